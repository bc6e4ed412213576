// The report painted: the same page at two resolutions, a real PDF read back
// with poppler's tools, written whole or not at all, in steps, and from the
// command line.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "render/pdffile.h"
#include "render/reportjob.h"
#include "render/reportpainter.h"
#include "reportfixture.h"

namespace velmora::report {
namespace {

// Gives each test its own temporary folder, which is removed with the fixture, and a helper that
// runs an external tool.
class RenderTest : public ReportFixture {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Only standard output is returned. A tool that cannot start, or is still running after 20
    // seconds, yields whatever it wrote, possibly nothing, so a later contains() check fails.
    static QString run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QTemporaryDir dir;
};

// Page 1 painted on an A4 image at the given resolution.
QImage paintedFirstPage(const ReportDocument& document, int dpi) {
    // 8.27 × 11.69 inches is the A4 sheet, so 300 dpi gives a 2481 × 3507 image. Setting dots per
    // metre to 300 / 0.0254 ≈ 11811 makes the image report that resolution to its painter.
    QImage image(qRound(8.27 * dpi), qRound(11.69 * dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new RGB32 image holds uninitialised pixels, and white is needed for dark() to mean ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    render::paintPage(painter, document.page(0));
    return image;
}

bool dark(const QImage& image, int x, int y) {
    // A pixel counts as ink when its grey level is below half.
    return qGray(image.pixel(x, y)) < 128;
}

TEST_F(RenderTest, ThePageScalesToTheDevicesResolution) {
    fillJob();
    const ReportDocument d = document();
    for (int dpi : {300, 600}) {
        const QImage image = paintedFirstPage(d, dpi);
        // The expected positions are those of a 600-dpi page, so s scales them. At 300 dpi the
        // rule at 1300 lands on row 650, and the row that must stay clear above it lands on 620.
        const double s = dpi / 600.0;
        // The first rule at y = 1300, the signature line at y = 5700.
        EXPECT_TRUE(dark(image, image.width() / 2, qRound(1300 * s))) << dpi;
        EXPECT_FALSE(dark(image, image.width() / 2, qRound(1240 * s))) << dpi;
        EXPECT_TRUE(dark(image, qRound(3000 * s), qRound(5700 * s))) << dpi;
        // x 2400 lies left of where the signature line begins, so that point on its row must stay
        // clear.
        EXPECT_FALSE(dark(image, qRound(2400 * s), qRound(5700 * s))) << dpi;
        // The long environment line ends before the paper's right margin.
        int rightmost = 0;
        // The band from 2750 to 2900 holds the environment line. The rightmost ink found in it
        // must pass x 3000 and stop at the right margin.
        for (int y = qRound(2750 * s); y < qRound(2900 * s); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (dark(image, x, y)) {
                    rightmost = qMax(rightmost, x);
                }
            }
        }
        EXPECT_GT(rightmost, qRound(3000 * s)) << dpi;
        // Two pixels of slack allow for rounding and antialiased glyph edges.
        EXPECT_LE(rightmost, qRound((kA4Width - 200) * s) + 2) << dpi;
    }
}

TEST_F(RenderTest, APdfReadsBackWithTheJobAndTheLastRow) {
    fillJob();
    fillHistory(60);
    for (int language : {0, 1}) {
        // Both languages go through the same checks, since names and figures must print the same
        // in each.
        this->language.apply(language);
        const QString pdf = path(QStringLiteral("report%1.pdf").arg(language));
        render::PdfFile file(pdf);
        QString error;
        ASSERT_TRUE(file.open(QStringLiteral("t"), &error)) << error.toStdString();
        EXPECT_EQ(file.pageWidth(), kA4Width);
        ASSERT_TRUE(
            render::writeReportPdf(ReportDocument::build(fields, history, units, file.pageWidth(),
                                                         render::reportMetrics()),
                                   file, &error));
        // 60 rows make three pages: page 1, then 53 rows, then 7. pdfinfo reads the file at its
        // final path right after writeReportPdf returns, with no commit call here.
        EXPECT_TRUE(
            run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages: +3")));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // "row 60" is the reason of the last row, so the final row of the third page must appear
        // in the text.
        const QStringList wanted{"Aerodyne Rossi", "Falco",  "X8 Pro", "Lucia Ferri", "44.1[mN/W]",
                                 "2260[grF]",      "97.80%", "60.00",  "row 60"};
        for (const QString& w : wanted) {
            EXPECT_TRUE(text.contains(w)) << w.toStdString() << " in language " << language;
        }
        // Words stay words: no ligature glyph in "Certificato".
        EXPECT_TRUE(text.contains(language == 0 ? QStringLiteral("Certificato test")
                                                : QStringLiteral("Certificator data")))
            << text.left(300).toStdString();
    }
}

TEST_F(RenderTest, AFailedOrAbandonedPdfLeavesNoFileAndTheOldOneWhole) {
    // A folder that does not exist makes open() fail with a message and leaves nothing at that
    // path.
    render::PdfFile nowhere(path(QStringLiteral("missing/folder/r.pdf")));
    QString error;
    EXPECT_FALSE(nowhere.open(QStringLiteral("t"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing/folder/r.pdf"))));

    const QString old = path(QStringLiteral("old.pdf"));
    {
        // An earlier report of known content, used to see whether an abandoned write touches it.
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old report");
    }
    {
        render::PdfFile file(old);
        ASSERT_TRUE(file.open(QStringLiteral("t"), &error));
        // One page is painted, then the job is aborted and the PdfFile is destroyed without
        // commit().
        render::ReportJob job(document(), file.writer());
        ASSERT_TRUE(job.begin());
        job.step(1);
        job.abort();
    }  // dropped without commit
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old report"));
    // The listing shows old.pdf alone, so the abandoned write also leaves no side file in the
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.pdf"});
}

TEST_F(RenderTest, AJobPaintsInStepsAndTellsItsProgress) {
    fillHistory(200);  // page 1 and four table pages
    render::PdfFile file(path(QStringLiteral("steps.pdf")));
    QString error;
    ASSERT_TRUE(file.open(QStringLiteral("t"), &error));
    render::ReportJob job(document(), file.writer());
    QSignalSpy progress(&job, &render::ReportJob::progress);
    QSignalSpy finished(&job, &render::ReportJob::finished);
    ASSERT_TRUE(job.begin());
    // step(2) paints two pages and returns false because pages remain. step(10) then stops at the
    // last page, five in all, and returns true.
    EXPECT_FALSE(job.step(2));
    EXPECT_EQ(job.pagesPainted(), 2);
    EXPECT_TRUE(job.step(10));
    EXPECT_EQ(job.pagesPainted(), 5);
    ASSERT_TRUE(job.end());
    ASSERT_TRUE(file.commit(&error));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {path(QStringLiteral("steps.pdf"))})
                    .contains(QRegularExpression("Pages: +5")));

    render::PdfFile second(path(QStringLiteral("timer.pdf")));
    ASSERT_TRUE(second.open(QStringLiteral("t"), &error));
    render::ReportJob timed(document(), second.writer());
    QSignalSpy timedProgress(&timed, &render::ReportJob::progress);
    QSignalSpy timedDone(&timed, &render::ReportJob::finished);
    // start() drives the job through poll() calls instead of explicit steps, and the loop polls
    // until finished is emitted.
    timed.start();
    EXPECT_TRUE(timed.running());
    while (timedDone.isEmpty()) {
        timed.poll();
    }
    // finished carries true on success, and the last progress signal reports 5 and 5 for five
    // pages.
    EXPECT_EQ(timedDone.first().first().toBool(), true);
    EXPECT_EQ(timedProgress.last().at(0).toInt(), 5);
    EXPECT_EQ(timedProgress.last().at(1).toInt(), 5);
}

// A clock on which every reading takes a millisecond: painting one operation
// of a page then costs about a millisecond of the slice.
class BusyClock final : public core::Clock {
  public:
    // Each reading advances the clock by one millisecond, so elapsed time grows with the number of
    // readings the job makes rather than with real time.
    qint64 tickMs() const override { return ++tick_; }
    QDateTime now() const override { return {}; }

  private:
    // Declared mutable because tickMs() is const yet must advance the count.
    mutable qint64 tick_ = 0;
};

// A slice ends when its time is up, in the middle of a page if need be, and
// the pages painted across slices make the same document.
TEST_F(RenderTest, ASliceEndsWhenItsTimeIsUpWhateverThePage) {
    fillHistory(200);  // page 1 and four table pages, each far over a slice
    render::PdfFile file(path(QStringLiteral("sliced.pdf")));
    QString error;
    ASSERT_TRUE(file.open(QStringLiteral("t"), &error));
    render::ReportJob job(document(), file.writer());
    BusyClock clock;
    job.setClock(&clock);
    QSignalSpy finished(&job, &render::ReportJob::finished);
    job.start();
    // One poll ends when its slice is up, before page 1 is done, so no page counts as painted yet.
    job.poll();
    EXPECT_EQ(job.pagesPainted(), 0);
    // This reading also ticks. The bound shows the first slice stopped near its budget, within two
    // slices' worth of readings.
    EXPECT_LE(clock.tickMs(), 2 * render::ReportJob::kSliceMs);
    int slices = 1;
    while (finished.isEmpty() && slices < 10000) {
        job.poll();
        ++slices;
    }
    ASSERT_FALSE(finished.isEmpty());
    EXPECT_TRUE(finished.first().first().toBool());
    // Over 50 slices means more than ten per page on average across the five pages.
    EXPECT_GT(slices, 5 * 10);
    ASSERT_TRUE(file.commit(&error));
    const QString pdf = path(QStringLiteral("sliced.pdf"));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages: +5")));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Rows 53 and 54 sit on either side of the break between the first two table pages, so pages
    // split across slices must keep both.
    for (const char* wanted : {"row 1", "row 53", "row 54", "row 200", "5"}) {
        EXPECT_TRUE(text.contains(QLatin1String(wanted))) << wanted;
    }
}

// A certificate whose table file holds a short test: start, 60 rows, end.
void writeTable(const QString& path) {
    QFile f(path);
    // A failed ASSERT inside this helper returns from the helper only, and the calling test
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three header lines come first. Each row after them has twelve semicolon-separated fields, as
    // many as the table has column titles.
    f.write("Tabella dati Velmora\nx\nNumero righe: 63\n");
    f.write("0.00;55;1160;3;-2;12.4;0.5;6.2;0;0.00;0;Start;\n");
    for (int r = 1; r <= 60; ++r) {
        // Rows 1 to 60 vary two fields with r % 9 and 40 + r % 5. Together with the Start and End
        // rows this makes 62 data rows.
        f.write(QStringLiteral("%1.00;55;-%2;3;-2;12.1;18.5;228.0;186;%3.00;0;DTempo;\n")
                    .arg(r)
                    .arg(r % 9)
                    .arg(40 + r % 5)
                    .toUtf8());
    }
    f.write("61.00;55;1100;2;-1;11.5;0.3;3.4;0;0.00;0;End;\n");
}

// The summary beside it: the customer and the drone.
void writeSummary(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Customer]\nCustomerName=Aero Lab\n[Drone]\nBrand=Ostrel\nModel=Falco X4\n");
}

TEST_F(RenderTest, TheCommandLineWritesTheAnalysedReport) {
    // The CLI is passed only the .vmr path yet reports the .vmt rows, so both files share one base
    // name in one folder.
    writeSummary(path(QStringLiteral("job.vmr")));
    writeTable(path(QStringLiteral("job.vmt")));
    const QString pdf = path(QStringLiteral("job.pdf"));
    QProcess cli;
    // VELMORA_CLI_PATH comes from the build. The tool prints a JSON summary with the page count on
    // standard output.
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("report"), path(QStringLiteral("job.vmr")), pdf,
               QStringLiteral("--language"), QStringLiteral("1"), QStringLiteral("--charts")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // Page 1, two table pages of 62 rows, the charts.
    EXPECT_EQ(QJsonDocument::fromJson(cli.readAllStandardOutput()).object().value("pages").toInt(),
              4);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The analysed figures: samples, the drone's weight from row 1, the last row.
    EXPECT_TRUE(text.contains(QStringLiteral("Aero Lab"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Falco X4")));
    EXPECT_TRUE(text.contains(QStringLiteral("Samples number: 62")));
    EXPECT_TRUE(text.contains(QStringLiteral("Drone weight: 1160.000[gr]")));
    EXPECT_TRUE(text.contains(QStringLiteral("End")));
    EXPECT_TRUE(text.contains(QStringLiteral("Blue -> Thrust [grF]")));
}

TEST_F(RenderTest, TheCommandLineTakesTheCertifierFromTheDataFolder) {
    writeSummary(path(QStringLiteral("job.vmr")));
    writeTable(path(QStringLiteral("job.vmt")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
    // Lingua=1 makes English the configured language. The operator, company and phone lines come
    // only from this file.
    const QByteArray configuration =
        "[Interface]\nLingua=1\n[Operator]\nOperatore=Mario Rossi\nAzienda=Aero Certifiers\n"
        "Telefono=0123 456\nPassword=secret\n";
    QFile ini(path(QStringLiteral("data/VELMORA.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(configuration);
    // The file is closed before the runs, so the CLI reads it complete.
    ini.close();
    const struct {
        QStringList before;
        QStringList after;
        QString workingDir;
        QString operatorLine;
    } cases[] = {
        // The configuration's language, unless --language says otherwise.
        {{},
         {QStringLiteral("--data-dir"), path(QStringLiteral("data"))},
         dir.path(),
         QStringLiteral("Operator: Mario Rossi")},
        {{QStringLiteral("--data-dir=") + path(QStringLiteral("data"))},
         {},
         dir.path(),
         QStringLiteral("Operator: Mario Rossi")},
        {{},
         {QStringLiteral("--language"), QStringLiteral("0")},
         path(QStringLiteral("data")),
         QStringLiteral("Operatore: Mario Rossi")},
    };
    for (const auto& c : cases) {
        const QString pdf = path(QStringLiteral("job.pdf"));
        QProcess cli;
        // The first two cases pass the data folder with --data-dir, after the command or as
        // --data-dir= before it. The third passes none, runs inside the data folder itself and
        // overrides the language to 0.
        cli.setWorkingDirectory(c.workingDir);
        cli.start(QStringLiteral(VELMORA_CLI_PATH),
                  c.before +
                      QStringList{QStringLiteral("report"), path(QStringLiteral("job.vmr")), pdf} +
                      c.after);
        ASSERT_TRUE(cli.waitForFinished(20000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(c.operatorLine)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Aero Certifiers")));
        EXPECT_TRUE(text.contains(QStringLiteral("Tel. 0123 456")));
    }
    // Read, never written: the old password stays where it was.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), configuration);
}

TEST_F(RenderTest, TheCommandLineFailsWithoutLeavingAFile) {
    const QString pdf = path(QStringLiteral("none.pdf"));
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("report"), path(QStringLiteral("absent.vmr")), pdf});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_FALSE(cli.readAllStandardError().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));

    writeSummary(path(QStringLiteral("job.vmr")));
    writeTable(path(QStringLiteral("job.vmt")));
    // The input is good but the output folder does not exist. Afterwards the folder holds only the
    // two inputs, with no partial PDF.
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("report"), path(QStringLiteral("job.vmr")),
               path(QStringLiteral("no/such/folder/r.pdf"))});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"job.vmr", "job.vmt"}));
}

}  // namespace
}  // namespace velmora::report
