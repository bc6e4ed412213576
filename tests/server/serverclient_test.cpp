// The client against the reference server on 127.0.0.1.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>

#include "link/conversions.h"
#include "serverfixture.h"

namespace velmora::server {
namespace {

using refserver::ReferenceServer;

TEST_F(ServerFixture, AnUploadArrivesDecodedUnderItsServerName) {
    // Base64 of these bytes holds "+", "/" and "=".
    const QByteArray bytes("\xfb\xff\xbf\xff", 4);
    const QString path = file(QStringLiteral("Test1.vmr"), bytes);
    // The fixture's send uses the bench account with password secret, as the body below shows.
    EXPECT_EQ(send(QStringLiteral("SAcmeMMMMM202612130930"), path), ReferenceServer::kStored);

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().at(0).path, QStringLiteral("/send.asp"));
    // Fields go in the order usern, passw, nome, nomecli, dati; nome is the bare file name and
    // dati the Base64 +/+//w== percent-encoded.
    EXPECT_EQ(server.requests().at(0).body,
              "usern=bench&passw=secret&nome=Test1.vmr&nomecli=SAcmeMMMMM202612130930"
              "&dati=%2B%2F%2B%2F%2Fw%3D%3D");
    QFile stored(dir.filePath(QStringLiteral("store/SAcmeMMMMM202612130930/Test1.vmr")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), bytes);
}

TEST_F(ServerFixture, TheChecksComeInTheirOrderAndSendNothing) {
    const QString plain = file(QStringLiteral("Test1.vmr"), "data");
    const QString spaced = file(QStringLiteral("My test.vmr"), "data");
    const QString emptySpaced = file(QStringLiteral("My empty.vmr"), QByteArray());
    const QString empty = file(QStringLiteral("Empty.vmr"), QByteArray());
    const QString missing = dir.filePath(QStringLiteral("Missing.vmr"));
    const QString name = QStringLiteral("SAcmeMMMMM202612130930");
    const QString accented = QStringLiteral("SNicolòMM202612130930");
    // The pairs show the order of the checks: a missing path wins over everything, the server name
    // is checked before the file's existence, the file name before the server name, and both names
    // before an empty file; a directory counts as a missing file.
    const struct {
        QString serverName;
        QString path;
        int result;
    } cases[] = {
        {QString(), QString(), result::kNoPath},
        {QString(), plain, result::kNoServerName},
        {QString(), missing, result::kNoServerName},
        {name, missing, result::kFileMissing},
        {accented, spaced, result::kBadFileName},
        {name, emptySpaced, result::kBadFileName},
        {accented, plain, result::kBadServerName},
        {accented, empty, result::kBadServerName},
        {name, empty, result::kNothingToSend},
        {QStringLiteral("S{Acme}"), plain, result::kBadServerName},
        {name, dir.path(), result::kFileMissing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send(c.serverName, c.path), c.result)
            << c.serverName.toStdString() << " " << c.path.toStdString();
    }
    // Only the case with a valid name reaches the existence check, so the missing file is named
    // once; the empty-name case stops earlier.
    EXPECT_TRUE(server.requests().isEmpty());
    // A missing file is named on the waiting panel.
    EXPECT_EQ(notices.count(QStringLiteral("File: %1 not found").arg(missing)), 1);
}

TEST_F(ServerFixture, LoginAnswersTheAccountsCodeAndTheOfferedVersion) {
    server.script().version = 51;
    // The login's version is whatever the server offered, here 51; a wrong password gives code 0.
    const LoginReply known = login(bench());
    EXPECT_EQ(known.code, 20);
    EXPECT_EQ(known.version, 51);
    EXPECT_EQ(login({QStringLiteral("bench"), QStringLiteral("wrong")}).code, 0);
    // A login body carries only the two credentials.
    EXPECT_EQ(server.requests().at(0).body, "usern=bench&passw=secret");
}

TEST_F(ServerFixture, APasswordWithFormCharactersArrivesIntact) {
    const QString password = QStringLiteral("p&s=w+o%rd x");
    server.addAccount(QStringLiteral("op@maker"), password, 10);
    const Credentials who{QStringLiteral("op@maker"), password};
    EXPECT_EQ(login(who).code, 10);
    // @ passes unencoded in the user, while the &, =, +, % and space of the password are encoded.
    EXPECT_EQ(server.requests().last().body, "usern=op@maker&passw=p%26s%3Dw%2Bo%25rd+x");
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x"), who),
              ReferenceServer::kStored);
}

TEST_F(ServerFixture, RepliesThatAreNotASuccessCountAsNoAnswer) {
    const QString path = file(QStringLiteral("a.vmt"), "x");
    server.script().status = 500;
    EXPECT_EQ(send(QStringLiteral("SAcme"), path), result::kNotCompleted);
    // A failing status is no answer for both calls: kNotCompleted for a send, kNoLogin for a
    // login.
    EXPECT_EQ(login(bench()).code, kNoLogin);

    server.script().status = 200;
    server.script().sendReply = "<html><body>Error 42</body></html>";
    EXPECT_EQ(send(QStringLiteral("SAcme"), path), result::kNotCompleted);
    // An HTML page under status 200 also counts as no answer and, unlike the plain word in the
    // next test, raises no invalid-number message.
    EXPECT_TRUE(invalid.isEmpty());
}

TEST_F(ServerFixture, AReplyThatIsNotANumberGivesZeroAndItsMessage) {
    server.script().sendReply = "stored";
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")), 0);
    // A non-numeric plain reply gives 0 with one message quoting it.
    EXPECT_EQ(invalid, QStringList{link::invalidNumberMessage(QStringLiteral("stored"))});
    server.script().sendReply = "-12";
    // A negative reply passes through unchanged as the result.
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")), -12);
}

TEST_F(ServerFixture, AClosedPortIsNoAnswer) {
    QTcpServer probe;
    // A port that was free a moment ago and is now closed, so the connection is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    client.setAddress(QStringLiteral("http://127.0.0.1:%1").arg(port));
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")),
              result::kNotCompleted);
    EXPECT_EQ(login(bench()).code, kNoLogin);
}

TEST_F(ServerFixture, AServerThatNeverAnswersGivesUpAfterTheTimeoutWhileTheProgramRuns) {
    server.script().delayMs = ReferenceServer::kNever;
    client.setTimeoutMs(200);
    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&ticks] { ++ticks; });
    other.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")),
              result::kNotCompleted);
    // At least the 200 ms timeout, less a little timer slack.
    EXPECT_GE(elapsed.elapsed(), 190);
    // Timers kept firing while the request waited.
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(login(bench()).code, kNoLogin);
    // No request is left open after giving up.
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(ServerFixture, AReplyIsReadUpToTheLimitAndALongerOneIsNoAnswer) {
    const QString path = file(QStringLiteral("a.vmt"), "x");
    const qsizetype limit = ServerClient::kMaxReplyBytes;
    const struct {
        qsizetype size;
        int result;
    } cases[] = {
        {limit, 1}, {limit + 1, result::kNotCompleted}, {8 * limit, result::kNotCompleted}};
    for (const auto& c : cases) {
        // A 1 followed by spaces, size bytes in all; the spaces are ignored when the number is
        // read, so only the length decides the result.
        server.script().sendReply = "1" + QByteArray(c.size - 1, ' ');
        EXPECT_EQ(send(QStringLiteral("SAcme"), path), c.result) << c.size;
    }
}

TEST_F(ServerFixture, AnEndlessReplyIsCutOffAndNothingMoreIsRead) {
    server.script().endless = true;
    // Made before the send, since the stream may end while send runs; the check below looks at
    // what was already caught before waiting.
    QSignalSpy ended(&server, &ReferenceServer::streamEnded);
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")),
              result::kNotCompleted);
    // The client closed the connection while the body was still coming.
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(2000));
    EXPECT_TRUE(server.stream().closedByClient);
    // The server had sent more than the limit when the client hung up.
    EXPECT_GT(server.stream().bytesSent, ServerClient::kMaxReplyBytes);
    server.script().loginReply = "20*50";
    // The stream is still endless, so even a valid login reply is cut off.
    EXPECT_EQ(login(bench()).code, kNoLogin);
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(ServerFixture, AReplyThatTricklesIsAbandonedAtTheDeadline) {
    // A byte every 20 ms: never silent long enough for the transfer timeout.
    server.script().trickleMs = 20;
    // 201 bytes at one every 20 ms would take about four seconds; the 300 ms deadline ends the
    // read first.
    server.script().sendReply = "1" + QByteArray(200, ' ');
    client.setDeadlineMs(300);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")),
              result::kNotCompleted);
    EXPECT_GE(elapsed.elapsed(), 290);
    // Well under the four seconds a full read would take.
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(ServerFixture, AReplyThatTricklesWithinTheDeadlineCounts) {
    EXPECT_EQ(client.deadlineMs(), 30000);
    server.script().trickleMs = 10;
    // Four bytes 10 ms apart end long before the default deadline.
    server.script().sendReply = "1   ";
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")),
              ReferenceServer::kStored);
}

TEST_F(ServerFixture, AReplysControlCharactersNeverReachItsMessage) {
    server.script().sendReply = "st\x1b[2J\x1b]0;title\x07or\ted\x1b[31m!\x7f";
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")), 0);
    // The cursor and title escape sequences vanish whole, the tab becomes a space and DEL is
    // dropped, leaving stor ed!.
    EXPECT_EQ(invalid, QStringList{link::invalidNumberMessage(QStringLiteral("stor ed!"))});
}

TEST_F(ServerFixture, ASlowAnswerWithinTheTimeoutCounts) {
    // 100 ms of delay is well inside a 2 s timeout.
    server.script().delayMs = 100;
    client.setTimeoutMs(2000);
    EXPECT_EQ(login(bench()).code, 20);
}

TEST_F(ServerFixture, WithoutAnAddressNothingIsSent) {
    client.setAddress(QString());
    // An empty address leaves the client offline, and both calls give their no-answer codes
    // without a request.
    EXPECT_FALSE(client.online());
    EXPECT_EQ(send(QStringLiteral("SAcme"), file(QStringLiteral("a.vmt"), "x")),
              result::kNotCompleted);
    EXPECT_EQ(login(bench()).code, kNoLogin);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServerFixture, AnAddressWithAPathPrefixIsFollowed) {
    client.setAddress(server.url() + QStringLiteral("/velmora"));
    EXPECT_EQ(login(bench()).code, 20);
    ASSERT_EQ(server.requests().size(), 1);
    // The address's path is kept in front of the script name.
    EXPECT_EQ(server.requests().at(0).path, QStringLiteral("/velmora/checklogin.asp"));
}

}  // namespace
}  // namespace velmora::server
