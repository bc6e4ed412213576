// The program's start-up login and exit upload against the reference server
// on 127.0.0.1.
#include <QRegularExpression>
#include <QSignalSpy>

#include "app/orchestrator.h"
#include "fakes.h"
#include "serverfixture.h"

namespace velmora::server {
namespace {

using refserver::ReferenceServer;

// Runs the whole program over fakes and records each new title of the waiting panel, so tests can
// see what the panel showed during start-up and exit.
class ServerAppTest : public ServerFixture {
  protected:
    ServerAppTest()
        : app(app::Services{
              clock, beeper, prompts,
              [this](const QString&) { return std::make_unique<fakes::FakeSerialDevice>(clock); },
              [] { return QStringList(); }, dir.path(), QString(), false}) {
        QObject::connect(&app.waiting(), &app::WaitingPanel::changed, [this] {
            const QString t = app.waiting().title();
            // Empty titles and a repeat of the last title are skipped, so a panel that refreshes
            // keeps one entry per title shown.
            if (!t.isEmpty() && (shown.isEmpty() || shown.last() != t)) {
                shown.append(t);
            }
        });
    }
    // Velmora.ini in the test folder, with language 1, the reference server's address and the
    // operator section given.
    void writeConfiguration(const QByteArray& operatorSection) {
        file(QStringLiteral("Velmora.ini"),
             "[Interface]\nLingua=1\n[Bench]\nServerUrl=" + server.url().toUtf8() +
                 "\n[Operator]\n" + operatorSection);
    }
    // Runs the event loop, moving the fake clock of the waiting panel along,
    // until the condition holds (at most five seconds of real requests).
    bool runUntil(const std::function<bool()>& done) {
        QEventLoop loop;
        QTimer step;
        // Each 2 ms step moves the fake clock 500 ms and polls the panel, so ten steps, about 20
        // ms of real time, count as five seconds for the panel.
        QObject::connect(&step, &QTimer::timeout, [&] {
            clock.advance(500);
            app.waiting().poll();
            if (done()) {
                loop.quit();
            }
        });
        // Real-time limit, in case the condition never holds.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        step.start(2);
        loop.exec();
        // Checked once more, so running out of time gives false.
        return done();
    }
    QByteArray iniFile() {
        QFile f(dir.filePath(QStringLiteral("Velmora.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    // Declared after the fakes it is handed, since members are built in declaration order.
    app::Orchestrator app;
    QStringList shown;
};

TEST_F(ServerAppTest, AnOldPasswordLeavesTheFileAndStartUpLogsIn) {
    writeConfiguration("User=bench\nPassword=secret\n");
    QSignalSpy login(&app.server(), &ServerLink::loginDone);
    app.FormCreate();
    // FormCreate takes the password out of the file but keeps the address.
    EXPECT_FALSE(iniFile().contains("secret"));
    EXPECT_TRUE(iniFile().contains("ServerUrl=" + server.url().toUtf8()));
    // No keychain here: the password lasts for the session and the operator is
    // told (in the language in force while the file is read).
    EXPECT_EQ(shown.filter(QRegularExpression(QStringLiteral("keychain|portachiavi"))).size(), 1);
    // The start-up login runs by itself after FormCreate, with the password that was read from the
    // file.
    ASSERT_TRUE(login.wait(5000));
    EXPECT_EQ(login.at(0).at(0).toInt(), 20);
    EXPECT_TRUE(app.bench().CONNESSOALSERVER);
    const QStringList log = app.logbookMemo().lines();
    EXPECT_EQ(log.filter(QStringLiteral("Richiesta connessione al server: bench 20")).size(), 1);
    // The logbook records the user and the code, and not the password.
    EXPECT_TRUE(log.filter(QStringLiteral("secret")).isEmpty());
}

TEST_F(ServerAppTest, TheExitWaitsForTheLogbooksUploadThenEnds) {
    writeConfiguration("User=bench\nPassword=secret\n");
    app.FormCreate();
    // Waits for the start-up login to end before the exit, so the only upload is the logbook's.
    ASSERT_TRUE(runUntil([this] { return !app.server().loginRunning(); }));
    server.script().delayMs = 300;
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    app.MenuItem16Click();
    app.MenuItem16Click();  // a second request while the upload runs changes nothing
    // However long the notices take, the exit waits for the server.
    clock.advance(60000);
    app.waiting().poll();
    // Sixty seconds of fake time ended no wait: the exit is held by the request, not by the
    // panel's clock.
    EXPECT_TRUE(quit.isEmpty());
    ASSERT_TRUE(runUntil([&] { return !quit.isEmpty(); }));
    ASSERT_EQ(server.uploads().size(), 1);
    // The logbook goes under the name log and holds the Termine programma line.
    EXPECT_EQ(server.uploads().at(0).serverName, QStringLiteral("log"));
    EXPECT_TRUE(server.uploads().at(0).bytes.contains("Termine programma"));
    EXPECT_FALSE(server.uploads().at(0).bytes.contains("secret"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Server connection")));
    EXPECT_FALSE(shown.filter(QStringLiteral("Server connection error")).size() > 0);
}

TEST_F(ServerAppTest, AnExitUploadWithoutAnswerEndsAfterTheTimeout) {
    writeConfiguration("User=bench\nPassword=secret\n");
    app.FormCreate();
    ASSERT_TRUE(runUntil([this] { return !app.server().loginRunning(); }));
    // With no answer ever, the 200 ms timeout ends the upload, -2 is shown, and the exit still
    // happens.
    server.script().delayMs = ReferenceServer::kNever;
    app.server().client().setTimeoutMs(200);
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    app.MenuItem16Click();
    ASSERT_TRUE(runUntil([&] { return !quit.isEmpty(); }));
    EXPECT_TRUE(shown.contains(QStringLiteral("Server connection error -2")));
}

TEST_F(ServerAppTest, AnExitUploadThatTricklesEndsAtTheDeadline) {
    writeConfiguration("User=bench\nPassword=secret\n");
    app.FormCreate();
    ASSERT_TRUE(runUntil([this] { return !app.server().loginRunning(); }));
    // Never silent, never done.
    server.script().endless = true;
    server.script().trickleMs = 20;
    // The trickle keeps the timeout from firing, so only the 300 ms deadline ends the upload.
    app.server().client().setDeadlineMs(300);
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    app.MenuItem16Click();
    ASSERT_TRUE(runUntil([&] { return !quit.isEmpty(); }));
    EXPECT_TRUE(shown.contains(QStringLiteral("Server connection error -2")));
}

TEST_F(ServerAppTest, WithoutAnAddressNothingIsSentAtStartOrExit) {
    // No ServerUrl, so the link has no address.
    file(QStringLiteral("Velmora.ini"), "[Interface]\nLingua=1\n[Operator]\nUser=bench\n");
    // The password is put straight into the store, so only the missing address can stop the login.
    app.server().passwords().set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    app.FormCreate();
    EXPECT_FALSE(app.server().loginRunning());
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    app.MenuItem16Click();
    ASSERT_TRUE(runUntil([&] { return !quit.isEmpty(); }));
    EXPECT_TRUE(server.requests().isEmpty());
    // Not even the panel's server title appears at exit.
    EXPECT_FALSE(shown.contains(QStringLiteral("Server connection")));
}

}  // namespace
}  // namespace velmora::server
