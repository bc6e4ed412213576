// A bench's connected save reaches velmora-server and its certificate page:
// velmora-cli certificate save --url, the program's own save and upload
// path, against the lab server on 127.0.0.1.
#include <QDir>
#include <QProcess>
#include <QSignalSpy>

#include "labfixture.h"

namespace velmora::labserver {
namespace {

using BenchSaveTest = LabFixture;

// The CLI runs as a child process against the in-process lab server, then the store, the
// certificate page and its report are checked.
TEST_P(BenchSaveTest, ACliSaveWithTheUrlAppearsWithItsReportAndCharts) {
    file(QStringLiteral("in.vmr"), sampleSummary(QStringLiteral("Aero Lab")));
    file(QStringLiteral("in.vmt"), sampleTable());
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const QString password = file(QStringLiteral("pw"), "secret\n");
    QProcess cli;
    // The spy is attached before start so that a quick exit cannot be missed.
    QSignalSpy finished(&cli, &QProcess::finished);
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("certificate"), QStringLiteral("save"), QStringLiteral("--from"),
               dir.filePath(QStringLiteral("in.vmr")), QStringLiteral("--dir"), out,
               QStringLiteral("--name"), QStringLiteral("Copy"), QStringLiteral("--url"),
               lab->url(), QStringLiteral("--user"), QStringLiteral("bench"),
               QStringLiteral("--password-file"), password});
    // The lab server answers from this process's event loop meanwhile.
    ASSERT_TRUE(finished.wait(30000));
    // On failure the CLI's stderr is printed next to the exit code.
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    const CertificateStore::ListPage found = lab->store().list({}, 1);
    // Exactly one certificate must have been stored by the CLI's upload.
    ASSERT_EQ(found.total, 1);
    // Only the name's prefix is fixed here; the rest is not compared.
    EXPECT_TRUE(found.entries.at(0).name.startsWith(QLatin1String("SAeroLabM")));
    EXPECT_EQ(found.entries.at(0).customer, QStringLiteral("Aero Lab"));
    // The expected 1500 pairs PesoDrone=1000 in the summary with the 500 force in the table's Max
    // row; value_or(0) turns a missing figure into a failure.
    EXPECT_EQ(found.entries.at(0).maxThrust.value_or(0), 1500.0);
    const Web web = webLogin();
    const QString page = QStringLiteral("/certificates/%1").arg(found.entries.at(0).id);
    const HttpAnswer shown = http("GET", page, {}, web.cookie);
    // Five charts are drawn as inline SVG on the page, and the file appears as Copy.vmr after
    // --name Copy.
    EXPECT_EQ(shown.body.count("<svg"), 5);
    EXPECT_TRUE(shown.body.contains("Copy.vmr"));
    const HttpAnswer pdf = http("GET", page + QStringLiteral("/report.pdf"), {}, web.cookie);
    // The report is recognised by the PDF magic bytes only.
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));
}

// Each test runs on both engines; the PostgreSQL run skips in SetUp when no cluster could be
// started.
INSTANTIATE_TEST_SUITE_P(Engines, BenchSaveTest,
                         ::testing::Values(Engine::Sqlite, Engine::Postgres), engineName);

}  // namespace
}  // namespace velmora::labserver
