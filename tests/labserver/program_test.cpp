// velmora-server as a program: its accounts from standard input, its address
// on the first line, 127.0.0.1 unless told otherwise, and the options it
// refuses.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "labfixture.h"

namespace velmora::labserver {
namespace {

// The path comes from the VELMORA_SERVER_PATH build macro, so every case starts the same built
// server program.
const QString kProgram = QStringLiteral(VELMORA_SERVER_PATH);

// What one run left behind: each refusal case checks the exit code, that standard error names the
// reason and that standard output stays empty.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The input is written and the write channel closed before waiting, so a command that reads its
// password from standard input sees end of file instead of blocking; the 30 s wait bounds a run
// that never ends.
Finished run(const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(kProgram, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Two runs manage accounts in one data folder, then a third serves it; the login over the printed
// address must return the code given at creation.
TEST(ServerProgramTest, AccountsComeFromStandardInputAndTheAddressIsTheFirstLine) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    EXPECT_EQ(run({"--data", data, "user", "add", "bench", "--code", "10"}, "s3cret\n").exitCode,
              0);
    // The options may follow the command as well as precede it: here --data comes after "user
    // list".
    EXPECT_EQ(run({"user", "list", "--data", data}).out, "bench\t10\t50\n");

    QProcess server;
    server.start(kProgram, {QStringLiteral("--data"), data});
    ASSERT_TRUE(server.waitForReadyRead(30000));
    const QString first = QString::fromUtf8(server.readLine()).trimmed();
    const QRegularExpressionMatch address =
        QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:(\\d+)/$")).match(first);
    ASSERT_TRUE(address.hasMatch()) << first.toStdString();
    server::ServerClient client;
    client.setAddress(first);
    const auto reply = await<server::LoginReply>([&](auto done) {
        client.VerificaCredenziali({QStringLiteral("bench"), QStringLiteral("s3cret")}, done);
    });
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 10);
    // The server runs until stopped, so it is terminated and must exit within 10 s.
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(10000));
}

// The test expects exit code 2 for malformed or unknown arguments (port out of range, missing
// --code, unknown command) and 1 for settings it cannot use.
TEST(ServerProgramTest, ItRefusesWhatItCannotUseSafely) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    struct Case {
        QStringList args;
        int exitCode;
        const char* said;
    };
    const Case cases[] = {
        {{"--database", "postgresql://lab:pw@127.0.0.1:1/db"}, 1, "password in --database"},
        {{"--database", "mysql://lab@127.0.0.1/db"}, 1, "postgresql://"},
        {{}, 1, "--data DIR"},
        {{"--data", data, "--port", "70000"}, 2, "--port"},
        {{"--data", data, "--listen", "not-an-address"}, 1, "cannot listen"},
        {{"--data", data, "user", "add", "x"}, 2, "--code"},
        {{"--data", data, "serve"}, 2, "unknown command"},
    };
    for (const Case& c : cases) {
        const Finished r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.constData();
    }
}

}  // namespace
}  // namespace velmora::labserver
