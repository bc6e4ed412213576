/*
 * Drives the console as an operator would: a command typed in its line edit and sent with Return
 * reaches the simulated head, the output echoes it after "> " with the reply "ok", and the input
 * is cleared.
 */
#include "ui/simulatorconsole.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "sim/simulatedhead.h"

namespace velmora::ui {
namespace {

TEST(SimulatorConsole, TheOperatorPlacesAWeightOnTheSimulatedHead) {
    sim::SimulatedHead head;
    SimulatorConsole console(head);
    auto* input = console.findChild<QLineEdit*>();
    auto* output = console.findChild<QPlainTextEdit*>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    input->setText(QStringLiteral("load 750"));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(head.model().placedLoad(), 750);
    EXPECT_TRUE(output->toPlainText().endsWith(QStringLiteral("> load 750\nok")));
    EXPECT_TRUE(input->text().isEmpty());
}

}  // namespace
}  // namespace velmora::ui
