#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace velmora::sim {
class OperatorConsole;
class SimulatedHead;
}  // namespace velmora::sim

namespace velmora::ui {

// The simulated head's bench: the operator places weights, hangs them over a
// cell, sets the drone's throttle, makes the head fall silent, and so on, by
// typing the console's commands ("help" lists them).
class SimulatorConsole : public QDialog {
    Q_OBJECT
  public:
    SimulatorConsole(sim::SimulatedHead& head, QWidget* parent = nullptr);
    ~SimulatorConsole() override;

  private:
    void run();

    std::unique_ptr<sim::OperatorConsole> console_;
    QLineEdit* input_;
    QPlainTextEdit* output_;
};

}  // namespace velmora::ui
