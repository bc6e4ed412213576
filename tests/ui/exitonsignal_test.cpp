/*
 * Builds the orchestrator without its window, on a fake clock, beeper, prompts and serial port,
 * starts a test, and checks what ExitOnSignal does when a signal arrives. The test must end and
 * quitRequested must fire at once with 0. The settings file must be written and the logbook must
 * close with Fine test, then Termine programma. A second signal asks to quit again without running
 * the exit procedure a second time.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "fakes.h"
#include "ui/exitsignals.h"

namespace velmora::ui {
namespace {

// The program without its window, on a fake port, with a test running.
class ExitOnSignalTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so dir, clock, beeper and prompts exist before app
    // takes them, and exit is built after app.
    ExitOnSignalTest()
        : app(app::Services{
              clock, beeper, prompts,
              [this](const QString&) { return std::make_unique<fakes::FakeSerialDevice>(clock); },
              [] { return QStringList{QStringLiteral("/dev/ttyUSB0")}; }, dir.path(), QString(),
              false}) {
        app.FormCreate();
        app.lingua(1);
        app.linkState().COUNTER = 5;
        app.bench().VPESO = 1200;
        app.bench().VFORZA = 1200;
        // The waiting panel is clicked until it is idle, so no notice is pending when a signal
        // arrives.
        app.testRun().startClick();
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
    }
    // Timer1 is stopped before app is destroyed.
    ~ExitOnSignalTest() override { app.Timer1().stop(); }
    QStringList logbook() const {
        QFile file(app.filePath(QStringLiteral("Velmora.log")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    app::Orchestrator app;
    ExitOnSignal exit{app};
};

TEST_F(ExitOnSignalTest, EndsARunningTestThenLeavesWithoutWaitingOnNotices) {
    ASSERT_TRUE(app.testRunning());
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    exit.onSignal();
    EXPECT_FALSE(app.testRunning());
    ASSERT_EQ(quit.count(), 1);  // at once: no notice held the exit up
    EXPECT_EQ(quit.first().first().toInt(), 0);
    EXPECT_TRUE(QFile::exists(app.filePath(QStringLiteral("Velmora.ini"))));
    const QStringList lines = logbook();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QStringLiteral("Fine test")));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Termine programma")));
}

TEST_F(ExitOnSignalTest, ASecondSignalEndsAtOnce) {
    // The spy is created after the first signal, so its single count comes from the second one.
    exit.onSignal();
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    exit.onSignal();
    EXPECT_EQ(quit.count(), 1);
    // The exit procedure ran once: one closing line in the logbook.
    EXPECT_EQ(logbook().filter(QStringLiteral("Termine programma")).size(), 1);
}

}  // namespace
}  // namespace velmora::ui
