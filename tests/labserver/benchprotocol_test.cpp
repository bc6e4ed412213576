// The bench's login and uploads against velmora-server, driven by the bench
// program's own client, on SQLite and on a real PostgreSQL.
#include <QCryptographicHash>
#include <QSqlQuery>

#include "labfixture.h"
#include "server/formencoding.h"

namespace velmora::labserver {
namespace {

using BenchProtocolTest = LabFixture;

TEST_P(BenchProtocolTest, TheLoginAnswersTheAccountsCodeAndOfferedVersion) {
    ASSERT_TRUE(
        lab->accounts().add(QStringLiteral("certifier"), QStringLiteral("pw 2"), 10, 50, nullptr));
    struct Case {
        const char* user;
        const char* password;
        int code;
        int version;
    };
    // Each refusal in the table, from wrong letter case, an unknown user or quote-laden text,
    // answers code 0 with version 50.
    const Case cases[] = {
        {"bench", "secret", 20, 51},
        {"certifier", "pw 2", 10, 50},
        {"bench", "Secret", 0, 50},
        {"nobody", "secret", 0, 50},
        {"bench' OR '1'='1", "x' OR '1'='1", 0, 50},
    };
    for (const Case& c : cases) {
        const server::LoginReply reply =
            login(QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        EXPECT_EQ(reply.code, c.code) << c.user;
        EXPECT_EQ(reply.version, c.version) << c.user;
    }
}

TEST_P(BenchProtocolTest, ASummaryAndTableUnderOneNameBecomeOneSearchableCertificate) {
    // The pair gives the certificate its summary and table files; the photo sent under the same
    // name joins it as a third file.
    ASSERT_TRUE(sendPair(QStringLiteral("SAcmeMMMM202612130930")));
    EXPECT_EQ(send(QStringLiteral("SAcmeMMMM202612130930"), QStringLiteral("front.jpg"),
                   QByteArray(3000, 'j')),
              upload::kStored);

    // The lowercase search "velo" finds the drone "Velo X4".
    const CertificateStore::ListPage found = lab->store().list(QStringLiteral("velo"), 1);
    ASSERT_EQ(found.total, 1);
    const CertificateListEntry& entry = found.entries.at(0);
    EXPECT_EQ(entry.name, QStringLiteral("SAcmeMMMM202612130930"));
    EXPECT_EQ(entry.customer, QStringLiteral("Acme Drones"));
    EXPECT_EQ(entry.drone, QStringLiteral("Velo X4"));
    EXPECT_EQ(entry.bench, QStringLiteral("bench"));
    ASSERT_TRUE(entry.maxThrust.has_value());
    // The thrust comes from sampleTable's rows.
    EXPECT_DOUBLE_EQ(*entry.maxThrust, 1500.0);
    const auto record = lab->store().certificate(entry.id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->facts.serial, QStringLiteral("SN-42"));
    EXPECT_EQ(record->facts.operatorName, QStringLiteral("Mario Rossi"));
    EXPECT_EQ(record->problem, QString());

    const QList<StoredFile> files = lab->store().files(entry.id);
    ASSERT_EQ(files.size(), 3);
    for (const StoredFile& f : files) {
        // The size and SHA-256 recorded for each file must match the bytes served back.
        const QByteArray bytes = *lab->store().content(entry.id, f.id);
        EXPECT_EQ(f.size, bytes.size());
        EXPECT_EQ(f.sha256, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    EXPECT_EQ(files.at(0).kind, QStringLiteral("photo"));
    EXPECT_EQ(*lab->store().content(entry.id, files.at(2).id), sampleTable());
    // Every upload is in the audit log.
    EXPECT_EQ(count(QStringLiteral("audit WHERE event = 'upload'")), 3);
}

TEST_P(BenchProtocolTest, SendingTheSameFileAgainStoresNoDuplicate) {
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    // A second identical pair adds no certificate or file, and records one upload-again event per
    // file.
    EXPECT_EQ(count(QStringLiteral("certificates")), 1);
    EXPECT_EQ(count(QStringLiteral("files")), 2);
    EXPECT_EQ(count(QStringLiteral("audit WHERE event = 'upload-again'")), 2);
    // Other bytes under the same name replace the file.
    ASSERT_TRUE(sendPair(QStringLiteral("S1"), sampleSummary(QStringLiteral("Beta"))));
    EXPECT_EQ(count(QStringLiteral("files")), 2);
    EXPECT_EQ(lab->store().list({}, 1).entries.value(0).customer, QStringLiteral("Beta"));
}

TEST_P(BenchProtocolTest, AnOldSummarysServerPasswordIsNotKept) {
    // The summary uses CRLF line ends, and a second Password key sits in another section.
    const QByteArray summary = "[Operator]\r\nUser=bench\r\nPassword=topsecret\r\nMail=a@b\r\n" +
                               sampleSummary() + "[Other]\nPassword=kept\n";
    ASSERT_EQ(send(QStringLiteral("S9"), QStringLiteral("Old.vmr"), summary), upload::kStored);
    const QByteArray stored = *lab->store().content(1, 1);
    // Only the [Operator] password is blanked; every other byte, including the [Other] password,
    // is stored as sent.
    EXPECT_EQ(stored, QByteArray(summary).replace("Password=topsecret", "Password="));
    // Sent again, it is the same file.
    ASSERT_EQ(send(QStringLiteral("S9"), QStringLiteral("Old.vmr"), summary), upload::kStored);
    EXPECT_EQ(count(QStringLiteral("audit WHERE event = 'upload-again'")), 1);
}

TEST_P(BenchProtocolTest, AFileThatDoesNotParseIsKeptAndFlagged) {
    // Unparseable content is still answered with kStored.
    EXPECT_EQ(send(QStringLiteral("S2"), QStringLiteral("Broken.vmr"), "not a summary at all"),
              upload::kStored);
    // The title lacks "Velmora", so the table does not parse either.
    EXPECT_EQ(send(QStringLiteral("S2"), QStringLiteral("Broken.vmt"), "Tabella dati\nnope\n"),
              upload::kStored);
    const auto entries = lab->store().list({}, 1).entries;
    ASSERT_EQ(entries.size(), 1);
    const auto record = lab->store().certificate(entries.at(0).id);
    // The certificate and each of its files carry a problem text, and no thrust is known.
    EXPECT_FALSE(record->problem.isEmpty());
    EXPECT_FALSE(entries.at(0).maxThrust.has_value());
    const QList<StoredFile> files = lab->store().files(entries.at(0).id);
    ASSERT_EQ(files.size(), 2);
    for (const StoredFile& f : files) {
        EXPECT_FALSE(f.problem.isEmpty()) << f.name.toStdString();
    }
    // The broken summary is kept exactly as sent.
    EXPECT_EQ(*lab->store().content(entries.at(0).id, files.at(0).id), "not a summary at all");
}

TEST_P(BenchProtocolTest, EveryUploadResultCodeForItsCause) {
    // The dati field is "hello" in Base64, URL-encoded as the bench's client sends it.
    const QByteArray data = "&dati=" + server::EncodeURL(QByteArray("hello").toBase64());
    struct Case {
        const char* what;
        QByteArray body;
        int result;
    };
    // %2F is "/" and %5C is "\\" once decoded; "%21%21" decodes to "!!", which is not Base64.
    const Case cases[] = {
        {"stored", "usern=bench&passw=secret&nome=a.txt&nomecli=S3" + data, upload::kStored},
        {"wrong password", "usern=bench&passw=nope&nome=a.txt&nomecli=S3" + data, upload::kRefused},
        {"slash in file", "usern=bench&passw=secret&nome=..%2Fa.txt&nomecli=S3" + data,
         upload::kBadName},
        {"backslash in name", "usern=bench&passw=secret&nome=a.txt&nomecli=..%5CS3" + data,
         upload::kBadName},
        {"dot dot name", "usern=bench&passw=secret&nome=a.txt&nomecli=.." + data, upload::kBadName},
        {"no data", "usern=bench&passw=secret&nome=a.txt&nomecli=S3&dati=", upload::kBadData},
        {"not base64", "usern=bench&passw=secret&nome=a.txt&nomecli=S3&dati=%21%21",
         upload::kBadData},
    };
    for (const Case& c : cases) {
        // The reply body is just the result code as a decimal number.
        EXPECT_EQ(http("POST", QStringLiteral("/send.asp"), c.body).body,
                  QByteArray::number(c.result))
            << c.what;
    }
    // The bench's own client passes "/" in a server name (it lies within "-" to "z").
    EXPECT_EQ(send(QStringLiteral("a/b"), QStringLiteral("x.txt"), "x"), upload::kBadName);
    // Of all these uploads only the first case stored a file.
    EXPECT_EQ(count(QStringLiteral("files")), 1);
}

TEST_P(BenchProtocolTest, TheSchemaIsCreatedOnceAndVersioned) {
    EXPECT_EQ(db->schemaVersion(), LabDatabase::kSchemaVersion);
    QSqlQuery versions = db->prepare(QStringLiteral("SELECT COUNT(*) FROM schema_version"));
    ASSERT_TRUE(db->run(versions, {}) && versions.next());
    // The schema_version table holds exactly one row.
    EXPECT_EQ(versions.value(0).toInt(), 1);
}

TEST_P(BenchProtocolTest, TwentyBenchesUploadingAtOnceLoseNothing) {
    constexpr int kBenches = 20;
    // One client for each bench account, so the uploads go out through separate connections.
    std::vector<std::unique_ptr<server::ServerClient>> clients;
    int answered = 0;
    int stored = 0;
    QEventLoop loop;
    for (int i = 0; i < kBenches; ++i) {
        const QString user = QStringLiteral("bench%1").arg(i);
        ASSERT_TRUE(lab->accounts().add(user, QStringLiteral("pw"), 20, 50, nullptr));
        auto& c = clients.emplace_back(std::make_unique<server::ServerClient>());
        c->setAddress(lab->url());
        const QString name = QStringLiteral("S%1").arg(i);
        for (const auto& [fileName, bytes] :
             {std::pair{QStringLiteral("T%1.vmr").arg(i), sampleSummary(name)},
              std::pair{QStringLiteral("T%1.vmt").arg(i), sampleTable()}}) {
            c->SendToServer({user, QStringLiteral("pw")}, name, file(fileName, bytes),
                            [&](int result) {
                                stored += result == upload::kStored;
                                if (++answered == 2 * kBenches) {
                                    loop.quit();
                                }
                            });
        }
    }
    // Sixty seconds of safety, so a lost answer shows up as wrong counts instead of a hung test.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(stored, 2 * kBenches);
    EXPECT_EQ(count(QStringLiteral("certificates")), kBenches);
    EXPECT_EQ(count(QStringLiteral("files")), 2 * kBenches);
    // Every certificate got its thrust from its own table, so no summary was paired with the wrong
    // table.
    EXPECT_EQ(count(QStringLiteral("certificates WHERE max_thrust = 1500")), kBenches);
}

// The same tests run on both engines, named by engineName.
INSTANTIATE_TEST_SUITE_P(Engines, BenchProtocolTest,
                         ::testing::Values(Engine::Sqlite, Engine::Postgres), engineName);

}  // namespace
}  // namespace velmora::labserver
