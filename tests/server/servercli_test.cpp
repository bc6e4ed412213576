// velmora-cli server login and send against the reference server on 127.0.0.1.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include "serverfixture.h"

namespace velmora::server {
namespace {

using refserver::ReferenceServer;

// Runs velmora-cli server commands as a child process against the in-process reference server.
class ServerCliTest : public ServerFixture {
  protected:
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // Runs the command while this process's event loop serves its requests.
    Run cli(const QStringList& args, const QByteArray& input = {}) {
        QProcess process;
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(QStringLiteral(VELMORA_CLI_PATH),
                      QStringList{QStringLiteral("server")} + args);
        // Standard input is written and closed at once, so a password read from - sees end of
        // input after it.
        process.write(input);
        process.closeWriteChannel();
        // The spy's wait keeps this event loop running, which the reference server needs in order
        // to answer the child's requests.
        EXPECT_TRUE(finished.wait(10000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }
    // Login arguments for the bench account, reading its password from the given file, or from
    // standard input when it is -.
    QStringList login(const QString& passwordFile) {
        return {QStringLiteral("login"),
                QStringLiteral("--url"),
                server.url(),
                QStringLiteral("--user"),
                QStringLiteral("bench"),
                QStringLiteral("--password-file"),
                passwordFile};
    }
};

TEST_F(ServerCliTest, LoginPrintsTheCodeAndWhatItAllows) {
    server.addAccount(QStringLiteral("bench"), QStringLiteral("p&s=w+o%rd x"), 10);
    server.script().version = 51;
    // The file's trailing newline is dropped and the rest goes out form-encoded, as the body below
    // shows.
    const Run run = cli(login(file(QStringLiteral("pw"), "p&s=w+o%rd x\n")));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "{\"code\": 10, \"connected\": true, \"certificates\": true, \"update\": true}\n");
    EXPECT_EQ(server.requests().last().body, "usern=bench&passw=p%26s%3Dw%2Bo%25rd+x");

    // - reads wrong from standard input; the server refuses it with 0, the run still exits 0, and
    // update stays true with version 51 still offered.
    const Run refused = cli(login(QStringLiteral("-")), "wrong\n");
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(refused.out,
              "{\"code\": 0, \"connected\": false, \"certificates\": false, \"update\": true}\n");
}

TEST_F(ServerCliTest, SendPrintsTheResultWhateverTheServerSaid) {
    const QString data = file(QStringLiteral("Test1.vmr"), "summary");
    QStringList args{QStringLiteral("send"),
                     QStringLiteral("--url"),
                     server.url(),
                     QStringLiteral("--user"),
                     QStringLiteral("bench"),
                     QStringLiteral("--password-file"),
                     file(QStringLiteral("pw"), "secret"),
                     QStringLiteral("--name"),
                     QStringLiteral("SAcmeMMMMM202612130930"),
                     data};
    Run run = cli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("result")).toInt(),
              ReferenceServer::kStored);
    EXPECT_EQ(server.uploads().size(), 1);

    // A space in the file name is refused before sending and printed as -4, still with exit 0.
    args.last() = file(QStringLiteral("My test.vmr"), "x");
    run = cli(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "{\"result\": -4}\n");

    // A 500 reply prints -2 as the result.
    server.script().status = 500;
    args.last() = data;
    run = cli(args);
    EXPECT_EQ(run.out, "{\"result\": -2}\n");
}

TEST_F(ServerCliTest, BadArgumentsExitOneAndSendNothing) {
    const QString pw = file(QStringLiteral("pw"), "secret");
    const QString empty = file(QStringLiteral("empty"), "");
    // No command; no address; an address without a scheme; a password given on the command line;
    // an empty or missing password file; and a send with no user and no file.
    const QStringList cases[] = {
        {},
        {QStringLiteral("login"), QStringLiteral("--user"), QStringLiteral("bench"),
         QStringLiteral("--password-file"), pw},
        {QStringLiteral("login"), QStringLiteral("--url"), QStringLiteral("127.0.0.1:80"),
         QStringLiteral("--password-file"), pw},
        {QStringLiteral("login"), QStringLiteral("--url"), server.url(),
         QStringLiteral("--password"), QStringLiteral("secret")},
        login(empty),
        login(dir.filePath(QStringLiteral("none"))),
        {QStringLiteral("send"), QStringLiteral("--url"), server.url(),
         QStringLiteral("--password-file"), pw, QStringLiteral("--name"), QStringLiteral("S")},
    };
    for (const QStringList& args : cases) {
        const Run run = cli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // The password never shows in the error text, not even when it was given as an argument.
        EXPECT_FALSE(run.err.contains("secret"));
    }
    // Checked after all cases: none of them reached the server.
    EXPECT_TRUE(server.requests().isEmpty());
}

}  // namespace
}  // namespace velmora::server
