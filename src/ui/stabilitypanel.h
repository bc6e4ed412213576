#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;

// The three flicker groups of the measurement details tab: scale, power and
// index, each with its minimum, maximum, mean, error %, spread, full scale,
// Freeze box and "Azzera" button.
class StabilityPanel : public QWidget {
    Q_OBJECT
  public:
    StabilityPanel(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    struct GroupWidgets {
        QGroupBox* box = nullptr;
        QList<QLabel*> labels;
        QCheckBox* freeze = nullptr;
        QPushButton* reset = nullptr;
        QWidget* error = nullptr;
    };
    QGroupBox* buildGroup(int group, FieldBinder& binder);

    app::Orchestrator& app_;
    GroupWidgets groups_[3];
};

}  // namespace velmora::ui
