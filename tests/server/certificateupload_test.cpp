// A saved certificate's uploads against the reference server on 127.0.0.1.
#include "server/certificateupload.h"

#include <QSignalSpy>

#include "serverfixture.h"

namespace velmora::server {
namespace {

using refserver::ReferenceServer;

// Drives one CertificateUpload at a time against the reference server and keeps both what its
// callback showed and the per-file codes, so each test can check the two after the run.
class CertificateUploadTest : public ServerFixture {
  protected:
    // Runs the uploads of the job to their end and returns the notices.
    QStringList upload(const CertificateUpload::Job& job) {
        QStringList shown;
        CertificateUpload upload(
            client, bench(), job, [&shown](int percent, const QString& t, const QString& d, int s) {
                // Each notice is flattened to percent, title, detail and last number; an empty
                // detail leaves two spaces between the bars, as in the 70 notice below.
                shown.append(QStringLiteral("%1 %2 | %3 | %4").arg(percent).arg(t, d).arg(s));
            });
        // The spy is made before start() so that it records finished; wait() then runs the event
        // loop in which the HTTP exchanges happen, and fails after five seconds.
        QSignalSpy finished(&upload, &CertificateUpload::finished);
        upload.start();
        EXPECT_TRUE(finished.wait(5000));
        // Read once finished has come, when every file that gets a code has it.
        results = upload.results();
        return shown;
    }
    QList<int> results;
};

TEST_F(CertificateUploadTest, SendsSummaryTableAndPhotosBelow900K) {
    const QString summary = file(QStringLiteral("Test1.vmr"), "[Cliente]\nNominativo=Acme\n");
    const QString table = file(QStringLiteral("Test1.vmt"), "TABELLA\n");
    // The two sizes straddle 900000 bytes by one 128-byte step: 899968 is 32 below and is sent,
    // while 900096 is 96 above and is refused, its notice reading 900 Kbyte.
    const QString small = file(QStringLiteral("front.jpg"), QByteArray(899968, 'a'));  // 899 K
    const QString large = file(QStringLiteral("side.jpg"), QByteArray(900096, 'b'));   // 900 K
    // The empty entry and the missing file give neither a notice nor a code; photos are numbered
    // by their place in the list, so the refused one is 4.
    CertificateUpload::Job job{QStringLiteral("SAcmeMMMMM202612130930"),
                               summary,
                               table,
                               {small, QString(), dir.filePath(QStringLiteral("gone.jpg")), large}};

    const QStringList shown = upload(job);
    EXPECT_EQ(shown,
              (QStringList{
                  QStringLiteral("70 Save data on the server |  | 3"),
                  QStringLiteral("80 Sent to server summary file | Answer from server: 1 | 1"),
                  QStringLiteral("85 Sent to server table file | Answer from server: 1 | 3"),
                  QStringLiteral("88 Picture sended 1 | Answer from server: 1 | 3"),
                  QStringLiteral("91 Picture not sent because too large 4 | "
                                 "Dimention: 900 Kbyte | 5"),
              }));
    EXPECT_EQ(results, (QList<int>{1, 1, 1}));
    ASSERT_EQ(server.uploads().size(), 3);
    for (const auto& u : server.uploads()) {
        EXPECT_EQ(u.serverName, QStringLiteral("SAcmeMMMMM202612130930"));
    }
    // The third upload is the small photo, arriving with all of its 899968 bytes.
    EXPECT_EQ(server.uploads().at(2).bytes.size(), 899968);
    EXPECT_TRUE(
        QFile::exists(dir.filePath(QStringLiteral("store/SAcmeMMMMM202612130930/front.jpg"))));
}

TEST_F(CertificateUploadTest, ACertificateRequestGoesUnderItsOwnNameAndFailuresDoNotStopIt) {
    const QString summary = file(QStringLiteral("Test1.vmr"), "x");
    // The table's name has a space: refused before sending, the rest goes on.
    const QString table = file(QStringLiteral("Test 1.vmt"), "y");
    const QStringList shown =
        upload({QStringLiteral("CAcmeMMMMM202612130930"), summary, table, {}});
    // The refused table still gets a code, and it is the one the table's notice shows as the
    // server's answer, -4.
    EXPECT_EQ(results, (QList<int>{1, result::kBadFileName}));
    EXPECT_EQ(shown.value(2),
              QStringLiteral("85 Sent to server table file | Answer from server: -4 | 3"));
    ASSERT_EQ(server.uploads().size(), 1);
    EXPECT_EQ(server.uploads().at(0).serverName, QStringLiteral("CAcmeMMMMM202612130930"));
}

TEST_F(CertificateUploadTest, AnUnreachableServerIsReportedForEachFile) {
    server.script().status = 503;
    const QStringList shown = upload({QStringLiteral("SAcme"),
                                      file(QStringLiteral("a.vmr"), "x"),
                                      file(QStringLiteral("a.vmt"), "y"),
                                      {file(QStringLiteral("p.jpg"), "z")}});
    // A 503 reply leaves every file at -2, and the notices are the opening one plus one per file.
    EXPECT_EQ(results, (QList<int>{-2, -2, -2}));
    EXPECT_EQ(shown.size(), 4);
}

}  // namespace
}  // namespace velmora::server
