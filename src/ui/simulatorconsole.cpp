/*
 * A dialog that sends each line typed in the input field to an OperatorConsole driving the
 * simulated head, and writes the line (after "> ") and the console's reply into a read-only pane.
 * The pane starts with the console's help text.
 */
#include "simulatorconsole.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "sim/operatorconsole.h"

namespace velmora::ui {

SimulatorConsole::SimulatorConsole(sim::SimulatedHead& head, QWidget* parent)
    : QDialog(parent), console_(std::make_unique<sim::OperatorConsole>(head)) {
    setObjectName(QStringLiteral("SimulatorConsole"));
    setWindowTitle(tr("Simulated head"));
    auto* layout = new QVBoxLayout(this);
    output_ = new QPlainTextEdit(this);
    output_->setReadOnly(true);
    output_->setPlainText(sim::OperatorConsole::help());
    input_ = new QLineEdit(this);
    input_->setPlaceholderText(
        QStringLiteral("weight 1200 | load 1000 | centre 0 1 | throttle 0.6"));
    layout->addWidget(output_, 1);
    layout->addWidget(input_);
    connect(input_, &QLineEdit::returnPressed, this, &SimulatorConsole::run);
    resize(560, 360);
}

SimulatorConsole::~SimulatorConsole() = default;

void SimulatorConsole::run() {
    const QString line = input_->text().trimmed();
    // Blank or whitespace-only lines are ignored and left in the input field.
    if (line.isEmpty()) {
        return;
    }
    output_->appendPlainText(QStringLiteral("> ") + line);
    output_->appendPlainText(console_->execute(line));
    input_->clear();
}

}  // namespace velmora::ui
