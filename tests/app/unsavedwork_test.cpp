// Nothing the operator did is lost: the question before the job in hand is
// replaced, and the recovery copy a test leaves behind.
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "savetoend.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

using core::SaveChoice;

// Each test first finishes an unsaved test on the simulated head, under the client Aero Lab and
// the certificate name Hover1. The recovery files are Velmora-recovery.vmr and
// Velmora-recovery.vmt in the fixture's folder.
class UnsavedWorkTest : public SimulatedBench {
  protected:
    void SetUp() override {
        app.lingua(1);
        app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
        app.fields().setText(QStringLiteral("NomeFileCertificato"), QStringLiteral("Hover1"));
    }
    // A test of `seconds` on the simulated head, ended and not saved.
    void finishedTest(int seconds) {
        app.Timer3Timer();
        run(1500);
        head->model().setDroneWeight(1200);
        run(3000);
        app.linkState().COUNTER = 5;
        app.zeroing().BcatturapesoClick();
        prompts.yesNo.enqueue(true);  // power on
        app.startClick();
        ASSERT_TRUE(app.testRunning());
        head->model().setThrottle(0.6);
        for (int s = 0; s < seconds; ++s) {
            run(1000);
            app.testRun().Timer1Timer();
        }
        app.testRun().endtestClick();
        app.unsaved().recovery().finish();
        ASSERT_TRUE(app.unsaved().changed());
    }
    int historyRows() { return app.grids()[QStringLiteral("Gstorico")].rows(); }
    QString recoveryFile(const char* extension) {
        return dir.filePath(QStringLiteral("Velmora-recovery.") + QLatin1String(extension));
    }
};

TEST_F(UnsavedWorkTest, EachActionThatReplacesTheJobAsksAndCancelChangesNothing) {
    finishedTest(3);
    const int rows = historyRows();
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    // Exit, new job, load, import and start each replace the job in hand. With Cancel, each one
    // asks exactly one question and consumes the one queued choice. Each leaves the history, the
    // stopped test and the changed flag as they were.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"exit", [&] { app.MenuItem16Click(); }}, {"new job", [&] { app.MenuNewWorkClick(); }},
        {"load", [&] { app.MenuItem11Click(); }}, {"import", [&] { app.MenuItem9Click(); }},
        {"start", [&] { app.startClick(); }},
    };
    for (const auto& [what, action] : actions) {
        prompts.questions.clear();
        prompts.saveChoices.enqueue(SaveChoice::Cancel);
        action();
        EXPECT_EQ(prompts.questions.size(), 1) << what;
        EXPECT_TRUE(prompts.saveChoices.isEmpty()) << what;
        EXPECT_EQ(historyRows(), rows) << what;
        EXPECT_FALSE(app.testRunning()) << what;
        EXPECT_TRUE(app.unsaved().changed()) << what;
    }
    // No quit was requested and no Velmora.ini was written, so the exit's procedure never began.
    EXPECT_EQ(quit.count(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Velmora.ini"))));
    EXPECT_EQ(app.fields().text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
}

TEST_F(UnsavedWorkTest, SaveWritesThePairThenGoesOnWithTheAction) {
    finishedTest(3);
    prompts.saveChoices.enqueue(SaveChoice::Save);
    // The name prompt takes Hover1. background().finish() lets the save's files be written before
    // the test looks for them.
    prompts.inputs.enqueue(QStringLiteral("Hover1"));
    app.MenuNewWorkClick();
    app.background().finish();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("certificati/Hover1.vmt"))));
    // The new job followed the save, and is itself nothing to lose.
    EXPECT_EQ(app.fields().text(QStringLiteral("tnomcliente")), QString());
    EXPECT_FALSE(app.unsaved().changed());
    // Saved: the recovery copy has gone with it.
    EXPECT_FALSE(QFile::exists(recoveryFile("vmr")));
}

TEST_F(UnsavedWorkTest, ASaveCancelledAtItsNameLeavesTheJobAndTheExitWaits) {
    finishedTest(3);
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    // Save is chosen but no name is queued, so the name prompt returns none. The save stops, and
    // the exit stops with it.
    prompts.saveChoices.enqueue(SaveChoice::Save);  // then no name is given
    app.MenuItem16Click();
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(app.unsaved().changed());
    // Discarded, the exit goes on as before.
    prompts.saveChoices.enqueue(SaveChoice::Discard);
    app.MenuItem16Click();
    // The exit's notices are clicked through until the panel is idle; only then is quitRequested
    // emitted, once.
    while (!app.waiting().idle()) {
        app.waiting().PannelloAttesaClick();
    }
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(QFile::exists(recoveryFile("vmr")));
}

TEST_F(UnsavedWorkTest, ASavedOrLoadedJobIsNotAskedAbout) {
    finishedTest(3);
    prompts.inputs.enqueue(QStringLiteral("Hover1"));
    // A job saved to its end, or one loaded from its .vmr, counts as unchanged. Loading asks no
    // question about the job it replaces.
    ASSERT_EQ(fakes::saveToEnd(app, QLatin1Char('S')), cert::Certificates::SaveResult::Saved);
    EXPECT_FALSE(app.unsaved().changed());
    prompts.questions.clear();
    prompts.files.enqueue(dir.filePath(QStringLiteral("certificati/Hover1.vmr")));
    app.MenuItem11Click();
    app.background().finish();
    EXPECT_FALSE(app.unsaved().changed());
    EXPECT_TRUE(prompts.questions.isEmpty());
    // Typing into the loaded job makes it worth asking about again.
    app.fields().setText(QStringLiteral("tmisnota"), QStringLiteral("gusty"));
    EXPECT_TRUE(app.unsaved().changed());
}

TEST_F(UnsavedWorkTest, ARunningTestKeepsARecoveryCopyEveryMinuteAndAtItsEnd) {
    finishedTest(1);
    // Discarding the first job removes its recovery copy.
    prompts.saveChoices.enqueue(SaveChoice::Discard);
    app.MenuNewWorkClick();
    ASSERT_FALSE(QFile::exists(recoveryFile("vmr")));

    // The head at rest again; an empty history: the start replaces nothing.
    run(3000);
    app.linkState().COUNTER = 5;
    prompts.questions.clear();
    prompts.yesNo.enqueue(true);  // power on
    app.startClick();
    // The history is empty after the new job, so the power question is the only one asked.
    EXPECT_EQ(prompts.questions.size(), 1);  // the power's question only
    ASSERT_TRUE(app.testRunning());
    // kRecoveryPeriodS − 1 ticks write no copy; the next tick writes both the .vmr and the .vmt.
    for (int s = 1; s < UnsavedWork::kRecoveryPeriodS; ++s) {
        app.testRun().Timer1Timer();
    }
    app.unsaved().recovery().finish();
    EXPECT_FALSE(QFile::exists(recoveryFile("vmr")));
    app.testRun().Timer1Timer();  // the minute
    app.unsaved().recovery().finish();
    EXPECT_TRUE(QFile::exists(recoveryFile("vmr")));
    EXPECT_TRUE(QFile::exists(recoveryFile("vmt")));
    // The end writes the copy again, so the table now holds the End row.
    app.testRun().endtestClick();
    app.unsaved().recovery().finish();
    QFile table(recoveryFile("vmt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(table.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("End;")));
    // The table names the file it became, not the temporary it was written to.
    EXPECT_TRUE(written.contains(QStringLiteral("Nome file: ") + recoveryFile("vmt")));
}

// A second program in the same folder, as after a crash.
TEST_F(UnsavedWorkTest, TheNextStartOffersTheCopyBackUnsavedUnderItsName) {
    finishedTest(3);
    const int rows = historyRows();
    {
        // A second Orchestrator is built on the same folder with its own scripted prompts. Between
        // FormCreate and FormActivate it finds the copy and asks one question, which names the
        // certificate Hover1.
        fakes::ScriptedPrompts again;
        again.yesNo.enqueue(true);  // restore
        Orchestrator next(Services{
            clock, beeper, again, {}, [] { return QStringList(); }, dir.path(), QString(), false});
        next.FormCreate();
        next.FormActivate();
        next.background().finish();
        ASSERT_EQ(again.questions.size(), 1);
        EXPECT_TRUE(again.questions.first().contains(QStringLiteral("Hover1")));
        EXPECT_EQ(next.grids()[QStringLiteral("Gstorico")].rows(), rows);
        EXPECT_EQ(next.fields().text(QStringLiteral("tnomcliente")), QStringLiteral("Aero Lab"));
        EXPECT_EQ(next.fields().text(QStringLiteral("NomeFileCertificato")),
                  QStringLiteral("Hover1"));
        EXPECT_TRUE(next.unsaved().changed());
        // Restoring leaves the copy in place and marks the job as changed.
        EXPECT_TRUE(QFile::exists(recoveryFile("vmr")));  // until saved or discarded
    }
    {
        fakes::ScriptedPrompts again;
        // Declining deletes both recovery files.
        again.yesNo.enqueue(false);  // discard
        Orchestrator next(Services{
            clock, beeper, again, {}, [] { return QStringList(); }, dir.path(), QString(), false});
        next.FormCreate();
        next.FormActivate();
        EXPECT_EQ(again.questions.size(), 1);
        EXPECT_FALSE(QFile::exists(recoveryFile("vmr")));
        EXPECT_FALSE(QFile::exists(recoveryFile("vmt")));
    }
}

}  // namespace
}  // namespace velmora::app
