#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;
class OperatorGroup;
class ServerGroup;

// Settings: the units of measure with their presets, the thresholds of the
// value checks with the filter and hovering settings, the server group, the
// operator and certifier group and the colour codes.
class SettingsPage : public QWidget {
    Q_OBJECT
  public:
    SettingsPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QGroupBox* buildUnits();
    QGroupBox* buildThresholds(FieldBinder& binder);
    QGroupBox* buildCutOff(FieldBinder& binder);
    void showSelections();

    app::Orchestrator& app_;
    QGroupBox* units_ = nullptr;
    QGroupBox* thresholds_ = nullptr;
    ServerGroup* server_ = nullptr;
    OperatorGroup* operator_ = nullptr;
    QList<QGroupBox*> unitGroups_;
    QList<QButtonGroup*> unitButtons_;
    QList<QPushButton*> presets_;
    QPushButton* defaults_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QCheckBox* beeps_ = nullptr;
    QGroupBox* cutOffGroup_ = nullptr;
    QCheckBox* cutOff_ = nullptr;
    QCheckBox* cutOffOverload_ = nullptr;
    QLabel* cutOffFrames_ = nullptr;
    QList<QLabel*> fieldLabels_;
};

}  // namespace velmora::ui
