// velmora-cli compare: the JSON of two certificates, their analysis as
// `analyse` prints it, and the exit codes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The test uses these columns: 0 is the time; 2 is a reading whose drop from the first row's 1000
// gives the thrust (0, 500, 995, 1500 g); 6 and 7 are averaged into the current and power curves.
// The header declares 6 rows though five follow, and the last row's x in column 2 makes it the one
// row compare skips.
const QByteArray kTable =
    "Tabella dati Velmora\nNome file: x\nNumero righe: 6\n"
    "0.00;;1000;0;0;12.0;1.0;12.0;0;0;0;Start;\n"
    "10.00;;500;0;0;12.0;10.0;120.0;0;40.83;0;Dforza;\n"
    "20.00;;5;0;0;12.0;20.0;240.0;0;40.00;0;Hovering;\n"
    "30.00;;-500;0;0;12.0;30.0;360.0;0;41.67;0;Spinta max;\n"
    "40.00;;x;0;0;12.0;30.0;360.0;0;41.67;0;End;\n";

// Holds what a finished run left: its exit code and everything it wrote to each stream.
struct Outcome {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

class CompareCommand : public ::testing::Test {
  protected:
    // Writes the bytes under the temporary folder and returns the full path. A failed open is only
    // an EXPECT, so the path is returned anyway.
    QString put(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Writes base.vmt first, then base.vmr with the hovering tolerance under [Measure] and the air
    // density under [Certificate]. It returns the .vmr path, which is what compare takes.
    QString certificate(const QString& base, const char* density, const char* tolerance,
                        const QByteArray& table) {
        put(base + QStringLiteral(".vmt"), table);
        return put(base + QStringLiteral(".vmr"),
                   QByteArray("[Measure]\nTolleranzaHovering=") + tolerance +
                       "\n[Certificate]\ndensita aria=" + density + "\n");
    }
    // Starts a new process per call in the temporary folder, so relative names resolve there. The
    // wait is 30 s because a compare run reads several files.
    Outcome run(const QStringList& args) {
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        cli.start(QStringLiteral(VELMORA_CLI_PATH), args);
        EXPECT_TRUE(cli.waitForFinished(30000));
        return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
    }
    QTemporaryDir dir;
};

// B differs in density, tolerance and one reading: -700 makes its thrust at that row 1700 g
// instead of 1500.
TEST_F(CompareCommand, TwoCertificatesWithTheAnalysisOfAnalyse) {
    const QString a = certificate(QStringLiteral("A"), "1.225", "10", kTable);
    const QString b =
        certificate(QStringLiteral("B"), "1.1", "600", QByteArray(kTable).replace("-500", "-700"));
    const Outcome compared =
        run({QStringLiteral("compare"), a, b, QStringLiteral("--bins"), QStringLiteral("2"),
             QStringLiteral("--language"), QStringLiteral("1")});
    ASSERT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(compared.out).object();
    EXPECT_EQ(json.value(QStringLiteral("units")).toObject(),
              (QJsonObject{{QStringLiteral("thrust"), QStringLiteral("grF")},
                           {QStringLiteral("power"), QStringLiteral("W")},
                           {QStringLiteral("current"), QStringLiteral("A")},
                           {QStringLiteral("efficiency"), QStringLiteral("grF/W")},
                           {QStringLiteral("time"), QStringLiteral("s")}}));
    const QJsonArray certificates = json.value(QStringLiteral("certificates")).toArray();
    ASSERT_EQ(certificates.size(), 2);
    // These are the same density and tolerance each summary holds, passed to analyse by hand.
    // Equal analysis objects therefore show that compare reads both values from the summary.
    const struct {
        QString table;
        const char* density;
        const char* tolerance;
    } analysed[] = {{dir.filePath(QStringLiteral("A.vmt")), "1.225", "10"},
                    {dir.filePath(QStringLiteral("B.vmt")), "1.1", "600"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject c = certificates.at(i).toObject();
        EXPECT_EQ(c.value(QStringLiteral("file")).toString(), i == 0 ? a : b);
        // The row whose Forza Z is text is left out of the curves.
        EXPECT_EQ(c.value(QStringLiteral("skipped_rows")).toInt(), 1);
        const Outcome alone =
            run({QStringLiteral("analyse"), analysed[i].table, QStringLiteral("--density"),
                 QLatin1String(analysed[i].density), QStringLiteral("--tolerance"),
                 QLatin1String(analysed[i].tolerance), QStringLiteral("--language"),
                 QStringLiteral("1")});
        ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
        EXPECT_EQ(c.value(QStringLiteral("analysis")).toObject(),
                  QJsonDocument::fromJson(alone.out).object())
            << i;
    }
    // A's thrusts 0, 500, 995 and 1500 g in two bins of 750 g.
    const QJsonObject curves =
        certificates.at(0).toObject().value(QStringLiteral("curves")).toObject();
    // The bin width is 1500/2 = 750. Bin 0 holds thrusts 0 and 500: mean 250, power (12+120)/2 =
    // 66. Bin 1 holds 995 and 1500: mean 1247.5, power (240+360)/2 = 300.
    EXPECT_EQ(curves.value(QStringLiteral("power")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("thrust"), 250},
                                      {QStringLiteral("power"), 66},
                                      {QStringLiteral("rows"), 2}},
                          QJsonObject{{QStringLiteral("thrust"), 1247.5},
                                      {QStringLiteral("power"), 300},
                                      {QStringLiteral("rows"), 2}}}));
    // In the same bin, current is (20+30)/2 = 25.
    EXPECT_EQ(curves.value(QStringLiteral("current")).toArray().at(1).toObject(),
              (QJsonObject{{QStringLiteral("thrust"), 1247.5},
                           {QStringLiteral("current"), 25},
                           {QStringLiteral("rows"), 2}}));
    EXPECT_EQ(curves.value(QStringLiteral("efficiency")).toArray().size(), 2);
    // Time for bin 0 is the mean of the 0 s and 10 s rows, which is 5.
    EXPECT_EQ(curves.value(QStringLiteral("time")).toArray().at(0).toObject(),
              (QJsonObject{{QStringLiteral("time"), 5},
                           {QStringLiteral("thrust"), 250},
                           {QStringLiteral("rows"), 2}}));
}

// Broken.vmt has a row count that is not a number. A is valid, yet nothing reaches stdout or the
// CSV, and the error names both the summary and its table.
TEST_F(CompareCommand, ACertificateThatCannotBeReadIsNamedAndNothingIsWritten) {
    const QString a = certificate(QStringLiteral("A"), "1.225", "10", kTable);
    put(QStringLiteral("Broken.vmr"), "[Certificate]\ndensita aria=1.2\n");
    put(QStringLiteral("Broken.vmt"), "Tabella dati Velmora\nNome file: x\nNumero righe: lots\n");
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    const Outcome r = run({QStringLiteral("compare"), a, dir.filePath(QStringLiteral("Broken.vmr")),
                           QStringLiteral("--csv"), csv});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Broken.vmr")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Broken.vmt")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFile::exists(csv));
}

// Each case must exit 2 and print nothing to stdout. The cases are: no certificate, zero or
// non-numeric bins, an unknown language, --csv without a path, an unknown option, and nine
// certificates.
TEST_F(CompareCommand, BadArgumentsExitWithTwo) {
    const QString a = certificate(QStringLiteral("A"), "1.225", "10", kTable);
    QStringList nine{QStringLiteral("compare")};
    for (int i = 0; i < 9; ++i) {
        nine.append(a);
    }
    const QList<QStringList> cases{
        {QStringLiteral("compare")},
        {QStringLiteral("compare"), a, QStringLiteral("--bins"), QStringLiteral("0")},
        {QStringLiteral("compare"), a, QStringLiteral("--bins"), QStringLiteral("ten")},
        {QStringLiteral("compare"), a, QStringLiteral("--language"), QStringLiteral("7")},
        {QStringLiteral("compare"), a, QStringLiteral("--csv")},
        {QStringLiteral("compare"), a, QStringLiteral("--colour"), QStringLiteral("red")},
        nine};
    for (const QStringList& args : cases) {
        const Outcome r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Two identical certificates are run without --language, and the figures go to both a CSV and a
// PDF.
TEST_F(CompareCommand, WritesTheFiguresAndThePdf) {
    const QString a = certificate(QStringLiteral("A"), "1.225", "10", kTable);
    const QString b = certificate(QStringLiteral("B"), "1.225", "10", kTable);
    const QString csv = dir.filePath(QStringLiteral("figures.csv"));
    const QString pdf = dir.filePath(QStringLiteral("figures.pdf"));
    const Outcome r = run({QStringLiteral("compare"), a, b, QStringLiteral("--csv"), csv,
                           QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // In row 1, after its first field, come the unit, then 1500 for each certificate (the maximum
    // thrust traced for kTable), then 0.0.
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // Italian by default; the figures are the same.
    EXPECT_EQ(table.readAll().split('\n').value(1).split(';').mid(1),
              (QList<QByteArray>{"[grF]", "1500", "1500", "0.0"}));
    QFile paper(pdf);
    ASSERT_TRUE(paper.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes %PDF.
    EXPECT_EQ(paper.read(4), QByteArray("%PDF"));
}

}  // namespace
