// The login, the manual upload, the start-up and exit steps and the password,
// against the reference server on 127.0.0.1.
#include "server/serverlink.h"

#include <QMap>
#include <QSignalSpy>

#include "fakes.h"
#include "serverfixture.h"

namespace velmora::server {
namespace {

using refserver::ReferenceServer;

// A keychain in memory; `available` false behaves as a desktop without one.
class MemorySecrets final : public SecretStore {
  public:
    // Counts every read, found or not, and answers with no value when the keychain is unavailable
    // or has no entry for the account.
    void read(const QString& account, std::function<void(std::optional<QString>)> done) override {
        ++reads;
        done(available && kept.contains(account) ? std::optional(kept.value(account))
                                                 : std::nullopt);
    }
    // Stores only when available and reports that availability as the outcome, so an unavailable
    // keychain reads as a failed write.
    void write(const QString& account, const QString& secret,
               std::function<void(bool)> done) override {
        if (available) {
            kept.insert(account, secret);
        }
        done(available);
    }
    void remove(const QString& account) override { kept.remove(account); }

    bool available = true;
    int reads = 0;
    QMap<QString, QString> kept;
};

class ServerLinkTest : public ServerFixture {
  protected:
    // The link keeps the bench state, fields, prompts and keychain, so it is declared after them:
    // members are built in declaration order. Its three callbacks collect notices, logbook lines
    // and a count of customer-code calls.
    ServerLinkTest()
        : link(bench_, fields, prompts, secrets,
               {[this](int, const QString& title, const QString& detail, int) {
                    shown.append(detail.isEmpty() ? title : title + QStringLiteral(" | ") + detail);
                },
                [this](const QString& line) { logbook.append(line); },
                [this] { ++customerCodes; }}) {
        fields.setText(QStringLiteral("User"), QStringLiteral("bench"));
        fields.setText(ServerLink::kAddressField, server.url());
    }
    // Runs the login and waits for its answer.
    int connect() {
        // The single-shot connection makes done run for this login only; -100 is returned when
        // await yields no value.
        return await<int>([&](auto done) {
                   QObject::connect(&link, &ServerLink::loginDone, &link, done,
                                    Qt::SingleShotConnection);
                   link.Connex1Click();
               })
            .value_or(-100);
    }
    bool certificatesShown() const { return fields.visible(QStringLiteral("RichiedeCertificato")); }

    measure::BenchState bench_;
    core::FieldStore fields;
    fakes::ScriptedPrompts prompts;
    MemorySecrets secrets;
    QStringList shown;
    QStringList logbook;
    int customerCodes = 0;
    ServerLink link;
};

TEST_F(ServerLinkTest, TheLoginReplyDecidesTheConnectionAndTheCertificateRight) {
    link.passwords().set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    const QString update = QStringLiteral("Download the new release of the program");
    const QString certificates =
        QStringLiteral("Connection to the server, enabled certifications!");
    const QString enabled = QStringLiteral("Connection to the server, user enabled");
    // Each reply is the raw text the reference server sends. It is paired with the code loginDone
    // reports, the connection flag, whether the certificate item stays visible and the exact
    // notices. A reply with nothing after the asterisk gives kNoLogin, and code 0 leaves the bench
    // disconnected even when a notice appears.
    const struct {
        QByteArray reply;
        int code;
        bool connected;
        bool certificateItem;
        QStringList notices;
    } cases[] = {
        {"10*51", 10, true, true, {update, certificates}},
        {"20*50", 20, true, false, {enabled}},
        {"7*49", 7, true, false, {}},
        {"10", kNoLogin, false, false, {}},
        {"10*", kNoLogin, false, false, {}},
        {"0*50", 0, false, false, {}},
        {"0*99", 0, false, false, {update}},
    };
    for (const auto& c : cases) {
        // Each login starts from a granted right and a connection.
        fields.setVisible(QStringLiteral("RichiedeCertificato"), true);
        // Starting from the opposite of the expected flag proves that this login set it.
        bench_.CONNESSOALSERVER = !c.connected;
        shown.clear();
        server.script().loginReply = c.reply;
        EXPECT_EQ(connect(), c.code) << c.reply.toStdString();
        EXPECT_EQ(bench_.CONNESSOALSERVER, c.connected) << c.reply.toStdString();
        EXPECT_EQ(certificatesShown(), c.certificateItem) << c.reply.toStdString();
        EXPECT_EQ(shown, c.notices) << c.reply.toStdString();
        // Every login logs the user name and its code; the loop below checks that the password
        // never reaches the logbook.
        EXPECT_EQ(logbook.last(),
                  QStringLiteral("Richiesta connessione al server: bench %1").arg(c.code));
    }
    for (const QString& line : logbook) {
        EXPECT_FALSE(line.contains(QStringLiteral("secret")));
    }
}

TEST_F(ServerLinkTest, F10DuringALoginSaysItIsUnderWayAndSendsNoOther) {
    link.passwords().set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    // The server never answers, so the first login can only end at the 200 ms client deadline.
    server.script().delayMs = ReferenceServer::kNever;
    link.client().setDeadlineMs(200);
    EXPECT_EQ(await<int>([&](auto done) {
                  QObject::connect(&link, &ServerLink::loginDone, &link, done,
                                   Qt::SingleShotConnection);
                  link.Connex1Click();
                  // The second click arrives while the first login is pending and only shows the
                  // under-way notice.
                  link.Connex1Click();
              }),
              kNoLogin);
    EXPECT_EQ(shown, QStringList{QStringLiteral("A login to the server is under way")});
    // Only the first click reached the server, and after the deadline no login is left running.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(link.loginRunning());
}

TEST_F(ServerLinkTest, WithoutAnAddressOrAPasswordTheLoginSendsNothing) {
    bench_.CONNESSOALSERVER = true;
    link.Connex1Click();
    EXPECT_FALSE(bench_.CONNESSOALSERVER);
    EXPECT_EQ(shown.value(0),
              QStringLiteral("No password for the server | Type it in the settings"));

    link.passwords().set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    fields.setText(ServerLink::kAddressField, QString());
    link.Connex1Click();
    EXPECT_TRUE(shown.value(1).startsWith(QStringLiteral("No server address")));
    // With an empty address neither the start-up login nor the logbook upload sends anything, and
    // the upload returns false.
    link.startUp();
    EXPECT_FALSE(link.loginRunning());
    EXPECT_FALSE(link.uploadLogbook(file(QStringLiteral("Velmora.log"), "x"), [](int) {}));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServerLinkTest, StartUpLogsInWithARememberedPasswordAndSkipsWithoutOne) {
    link.startUp();
    EXPECT_FALSE(link.loginRunning());  // no password known: nothing sent
    EXPECT_EQ(secrets.reads, 1);

    secrets.kept.insert(QStringLiteral("bench"), QStringLiteral("secret"));
    // This connection is not single-shot; the password read from the keychain drives one login,
    // answered with 20.
    EXPECT_EQ(await<int>([&](auto done) {
                  QObject::connect(&link, &ServerLink::loginDone, &link, done);
                  link.startUp();
              }),
              20);
    EXPECT_TRUE(bench_.CONNESSOALSERVER);
    EXPECT_TRUE(link.passwords().remembered());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ServerLinkTest, ThePasswordIsRememberedOnlyWhereAKeychainRuns) {
    PasswordStore& passwords = link.passwords();
    passwords.set(QStringLiteral("bench"), QStringLiteral("secret"), true);
    EXPECT_TRUE(passwords.remembered());
    EXPECT_EQ(secrets.kept.value(QStringLiteral("bench")), QStringLiteral("secret"));
    // Passing false takes the password out of the keychain but keeps it for this session.
    passwords.set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    EXPECT_FALSE(secrets.kept.contains(QStringLiteral("bench")));
    EXPECT_TRUE(passwords.known());

    // Without a keychain, asking to remember still replaces the password in memory and shows a
    // notice that it is kept for this session only.
    secrets.available = false;
    passwords.set(QStringLiteral("bench"), QStringLiteral("other"), true);
    EXPECT_FALSE(passwords.remembered());
    EXPECT_EQ(passwords.password(), QStringLiteral("other"));
    EXPECT_EQ(shown.value(0),
              QStringLiteral("No keychain service: the password is kept for this session only"));
}

TEST_F(ServerLinkTest, AnOldPasswordMovesIntoTheKeychainOrStaysForTheSession) {
    link.passwords().adoptOld(QStringLiteral("bench"), QStringLiteral("old"));
    EXPECT_EQ(secrets.kept.value(QStringLiteral("bench")), QStringLiteral("old"));
    EXPECT_TRUE(link.passwords().remembered());

    // A store over a keychain that is never available reports the same fallback through
    // sessionOnly, emitted once.
    MemorySecrets none;
    none.available = false;
    PasswordStore session(none);
    QSignalSpy sessionOnly(&session, &PasswordStore::sessionOnly);
    session.adoptOld(QStringLiteral("bench"), QStringLiteral("old"));
    EXPECT_EQ(session.password(), QStringLiteral("old"));
    EXPECT_EQ(sessionOnly.count(), 1);
}

TEST_F(ServerLinkTest, TheManualUploadChecksAndReportsItsResult) {
    link.passwords().set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    // With no customer name the click ends at once with a notice.
    link.SendDataClick();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Before save insert the customer name")});

    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Acme"));
    fields.setText(QStringLiteral("Progressivo"), QStringLiteral("AcmeMMMMM"));
    prompts.files.enqueue(file(QStringLiteral("My test.vl2"), "x"));
    prompts.files.enqueue(file(QStringLiteral("Test.vl2"), "x"));
    shown.clear();
    // The prompts hand out the two queued paths in order, one per awaited click.
    for (int i = 0; i < 2; ++i) {
        await<int>([&](auto done) {
            QObject::connect(&link, &ServerLink::manualUploadDone, &link, done,
                             Qt::SingleShotConnection);
            link.SendDataClick();
        });
    }
    EXPECT_EQ(customerCodes, 2);
    // The server answers -4 to the first file and 1 to the second, and each answer is shown after
    // the title.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Send file to server | Answer from server: -4"),
                                  QStringLiteral("Send file to server | Answer from server: 1")}));
    // Only one file was stored, with the Progressivo field's text as its server name.
    ASSERT_EQ(server.uploads().size(), 1);
    EXPECT_EQ(server.uploads().at(0).serverName, QStringLiteral("AcmeMMMMM"));
}

TEST_F(ServerLinkTest, TheLogbookGoesUpAsLog) {
    link.passwords().set(QStringLiteral("bench"), QStringLiteral("secret"), false);
    const QString log =
        file(QStringLiteral("Velmora.log"), "13/12/2026  09:30:00  Avvio programma");
    // uploadLogbook returns true once the upload starts and later calls done with the server's
    // answer.
    EXPECT_EQ(await<int>([&](auto done) { EXPECT_TRUE(link.uploadLogbook(log, done)); }),
              ReferenceServer::kStored);
    ASSERT_EQ(server.uploads().size(), 1);
    EXPECT_EQ(server.uploads().at(0).serverName, QStringLiteral("log"));
    EXPECT_EQ(server.uploads().at(0).fileName, QStringLiteral("Velmora.log"));
}

TEST_F(ServerLinkTest, TheConnectPanelOnlySaysNotConnected) {
    // The click only relabels the panel; no request reaches the server.
    link.bconnettiClick();
    EXPECT_EQ(fields.text(QStringLiteral("bconnetti")), QStringLiteral("Not connected"));
    EXPECT_TRUE(server.requests().isEmpty());
}

}  // namespace
}  // namespace velmora::server
