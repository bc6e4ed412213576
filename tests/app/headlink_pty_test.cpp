// The whole link against the simulated head served on a real pseudo-terminal
// by headsim: the program's side opens the device path as a serial port.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "app/ports.h"
#include "core/systemclock.h"
#include "fakes.h"
#include "link/fieldnames.h"

namespace velmora::app {
namespace {

namespace names = link::names;

class HeadLinkPtyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headsim.start(QStringLiteral(VELMORA_HEADSIM_PATH),
                      {QStringLiteral("--rate"), QStringLiteral("10")});
        ASSERT_TRUE(headsim.waitForStarted(5000));
        ASSERT_TRUE(headsim.waitForReadyRead(5000));
        path = QString::fromLocal8Bit(headsim.readLine()).trimmed();
        ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/"))) << path.toStdString();
        app = std::make_unique<Orchestrator>(Services{clock, beeper, prompts, deviceFactory(),
                                                      [this] { return QStringList{path}; },
                                                      dir.path(), QString(), false});
        app->FormCreate();
        app->FormActivate();
    }
    void TearDown() override {
        app.reset();
        headsim.kill();
        headsim.waitForFinished(2000);
    }
    // Runs the event loop and the receive loop until the condition holds.
    template <typename Cond>
    bool pumpUntil(Cond cond, int ms = 5000) {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            app->Timer2Timer();
        }
        return cond();
    }
    void tell(const char* line) {
        headsim.write(line);
        headsim.write("\n");
        headsim.waitForBytesWritten(1000);
    }
    bool traced(const QString& start) {
        for (const QString& line : app->trace().lines()) {
            if (line.startsWith(start)) {
                return true;
            }
        }
        return false;
    }

    QTemporaryDir dir;
    QProcess headsim;
    QString path;
    core::SystemClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    std::unique_ptr<Orchestrator> app;
};

TEST_F(HeadLinkPtyTest, IdentityStreamingDamageSilenceAndRecovery) {
    ASSERT_TRUE(app->linkState().PORTREADY);
    EXPECT_EQ(app->fields().text(names::kStatusPort), path);
    QSignalSpy measured(&app->interpreter(), &FrameInterpreter::measured);
    QSignalSpy rejected(&app->interpreter(), &FrameInterpreter::rejected);
    QSignalSpy found(&app->receiveLoop(), &link::ReceiveLoop::headFound);
    QSignalSpy lost(&app->watchdog(), &LinkWatchdog::headLost);

    // Streaming starts by itself.
    ASSERT_TRUE(pumpUntil([&] { return measured.count() >= 5; }));
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(app->linkState().COUNTER, 5);

    // The watchdog asks for the identity; the memory frame comes back whole.
    int memoryFrames = 0;
    app->interpreter().hooks().memoryFrame = [&](const QString&, const link::MemoryFrame& m) {
        EXPECT_TRUE(m.identity.has_value());
        ++memoryFrames;
    };
    app->Timer3Timer();
    ASSERT_TRUE(pumpUntil([&] { return memoryFrames == 1; }));
    EXPECT_TRUE(pumpUntil([&] { return traced(QStringLiteral("[V]")); }));
    EXPECT_TRUE(traced(QStringLiteral("[L")));

    // Damaged frames are refused and traced.
    tell("damage 1");
    ASSERT_TRUE(pumpUntil([&] { return rejected.count() >= 1; }));
    // The refused frame is traced (the raw grid may already show a later good one).
    EXPECT_FALSE(app->trace().lines().filter(QStringLiteral("Checksum:")).isEmpty());

    // Silence: five watchdog ticks declare the head lost and close the port.
    tell("silent on");
    pumpUntil([] { return false; }, 300);  // what was on its way arrives
    for (int tick = 0; tick < 5; ++tick) {
        app->Timer3Timer();
    }
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(app->linkState().PORTREADY);
    EXPECT_EQ(app->fields().text(names::kStatusLink),
              QStringLiteral("Cavo testa di misura disconnesso"));

    // The head speaks again: the next tick's search finds it.
    tell("silent off");
    app->Timer3Timer();
    EXPECT_TRUE(app->linkState().PORTREADY);
    ASSERT_TRUE(pumpUntil([&] { return found.count() == 2; }));
    const int before = measured.count();
    ASSERT_TRUE(pumpUntil([&] { return measured.count() > before + 2; }));
}

TEST_F(HeadLinkPtyTest, AClosedPseudoTerminalIsNoticedAtOnce) {
    QSignalSpy measured(&app->interpreter(), &FrameInterpreter::measured);
    ASSERT_TRUE(pumpUntil([&] { return measured.count() >= 1; }));
    headsim.kill();
    headsim.waitForFinished(2000);
    // No receive tick is needed: the failing device reports itself.
    QElapsedTimer t;
    t.start();
    while (app->linkState().PORTREADY && t.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(app->linkState().PORTREADY);
    EXPECT_EQ(app->serial().HCOM(), nullptr);
    EXPECT_EQ(app->fields().text(names::kStatusLink),
              QStringLiteral("Cavo testa di misura disconnesso"));
}

}  // namespace
}  // namespace velmora::app
