// Unsaved work in the window, on the simulated head: the close button, F12,
// the File menu and Start ask before the job is replaced; the recovery copy
// comes back when the window first shows.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "simwindow.h"

namespace velmora::ui {
namespace {

using core::SaveChoice;

class UnsavedWorkWindowTest : public ::testing::Test {
  protected:
    using Bench = testing::SimulatedWindow;
    static QPushButton* button(Bench& b, const char* name) {
        return b.find<QPushButton>(QLatin1String(name));
    }

    // A short test run from the window's Start and End buttons.
    void runATest(Bench& b) {
        b.weighDrone(1200);
        prompts.yesNo.enqueue(true);  // power on
        b.shortTest(3);
        EXPECT_GT(b.app.bench().PUNTATORESTORICO, 1);  // the test ran and recorded
        b.app.unsaved().recovery().finish();
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
};

TEST_F(UnsavedWorkWindowTest, TheWindowAsksBeforeItsActionsReplaceUnsavedWork) {
    Bench b(dir.path(), clock, prompts);
    b.app.lingua(1);
    auto* customer = b.window->findChild<QLineEdit*>(QStringLiteral("tnomcliente"));
    ASSERT_NE(customer, nullptr);
    QTest::keyClicks(customer, QStringLiteral("Aero Lab"));
    runATest(b);
    QSignalSpy quit(&b.app, &app::Orchestrator::quitRequested);
    const int rows = b.app.grids()[QStringLiteral("Gstorico")].rows();

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close button", [&] { EXPECT_FALSE(b.window->close()); }},
        {"F12", [&] { b.window->action(QStringLiteral("MenuItem16"))->trigger(); }},
        {"new job", [&] { b.window->action(QStringLiteral("MenuNewWork"))->trigger(); }},
        {"load", [&] { b.window->action(QStringLiteral("MenuItem11"))->trigger(); }},
        {"import", [&] { b.window->action(QStringLiteral("MenuItem9"))->trigger(); }},
        {"start", [&] { button(b, "start")->click(); }},
    };
    for (const auto& [way, act] : ways) {
        prompts.questions.clear();
        prompts.saveChoices.enqueue(SaveChoice::Cancel);
        act();
        EXPECT_EQ(prompts.questions.size(), 1) << way;
        EXPECT_TRUE(prompts.questions.value(0).startsWith(QStringLiteral("Unsaved data"))) << way;
    }
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(b.window->isVisible());
    EXPECT_FALSE(b.app.testRunning());
    EXPECT_EQ(b.app.grids()[QStringLiteral("Gstorico")].rows(), rows);
    EXPECT_EQ(customer->text(), QStringLiteral("Aero Lab"));

    // Saved from the question, the exit goes on and the recovery copy goes.
    prompts.saveChoices.enqueue(SaveChoice::Save);
    prompts.inputs.enqueue(QStringLiteral("Hover1"));
    b.app.lingua(9);  // no notices to wait for
    b.window->close();
    b.app.background().finish();
    while (!b.app.waiting().idle()) {
        b.app.waiting().PannelloAttesaClick();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("certificati/Hover1.vmr"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Velmora-recovery.vmr"))));
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(UnsavedWorkWindowTest, AnUnsavedTestComesBackWhenTheWindowNextShows) {
    {
        Bench b(dir.path(), clock, prompts);
        b.app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
        runATest(b);
        // The program is killed here: no exit procedure runs.
    }
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velmora-recovery.vmt"))));
    prompts.questions.clear();
    prompts.yesNo.enqueue(true);  // restore
    Bench again(dir.path(), clock, prompts);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(
        prompts.questions.first().startsWith(QStringLiteral("Trovata una prova non salvata")));
    auto* customer = again.window->findChild<QLineEdit*>(QStringLiteral("tnomcliente"));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->text(), QStringLiteral("Aero Lab"));
    EXPECT_EQ(again.app.grids()[QStringLiteral("Gstorico")].cell(11, 1), QStringLiteral("Start"));
    EXPECT_TRUE(again.app.unsaved().changed());
}

}  // namespace
}  // namespace velmora::ui
