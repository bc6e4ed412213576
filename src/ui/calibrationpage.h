#pragma once

#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}
namespace velmora::calib {
class Calibration;
}

namespace velmora::ui {

class FieldBinder;

// Calibrazione: the six calibration groups with their live readings, the two
// acquisitions, the present and new coefficients and "Conferma"; "Salva" to
// the head, the level command and the connection-loss panel.
class CalibrationPage : public QWidget {
    Q_OBJECT
  public:
    CalibrationPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QGroupBox* buildGroup(app::Orchestrator& app, FieldBinder& binder, int channel);
    QGroupBox* buildLosses(app::Orchestrator& app, FieldBinder& binder);
    QGroupBox* buildRecovery(app::Orchestrator& app, FieldBinder& binder);
    QPushButton* button(const char* name, QWidget* parent);

    calib::Calibration& calibration_;
    QList<QObject*> fillsLowerGauge_;
    QList<QGroupBox*> groups_;
    QGroupBox* losses_ = nullptr;
    // Every caption that follows the language: the widget and its text's source.
    QList<std::pair<QWidget*, const char*>> captions_;
};

}  // namespace velmora::ui
