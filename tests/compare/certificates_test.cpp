// Certificates read for a comparison: the summary's density and tolerance, bad
// input told clearly, names told apart by folder, CSV and PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "compare/comparison.h"
#include "compare/comparisonexport.h"

namespace velmora::compare {
namespace {

// A summary with a hovering tolerance of 10 g and an air density of 1.225, shared by the tests
// that need a certificate that reads cleanly.
const QByteArray kSummary =
    "[Measure]\nTolleranzaHovering=10\n[Drone]\nBrand=Aero\n[Certificate]\ndensita aria=1.225\n";
// Three header lines, then four data rows of semicolon-separated cells. The counter of 5 is one
// more than the four rows, which is how the analysis counts them, as the row test below confirms.
const QByteArray kTable =
    "Tabella dati Velmora\nNome file: x\nNumero righe: 5\n"
    "0.00;;1000;0;0;12;1.0;12.0;0;0;0;Start;\n"
    "10.00;;500;0;0;12;10.0;120.0;0;40.8;0;Dforza;\n"
    "20.00;;5;0;0;12;20.0;240.0;0;40;0;Hovering;\n"
    "30.00;;-500;0;0;12;30.0;360.0;0;40;0;Spinta max;\n";

class Certificates : public ::testing::Test {
  protected:
    // Folders in the name, such as "bench1/T1", are created first so the write can open. A failed
    // open is only an expectation, so the test goes on and fails on what it then reads.
    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Writes the table as base.vmt beside the summary base.vmr and returns the .vmr path, the one
    // path compareCertificates is given for a certificate.
    QString pair(const QString& base, const QByteArray& summary, const QByteArray& table) {
        put(base + QStringLiteral(".vmt"), table);
        return put(base + QStringLiteral(".vmr"), summary);
    }
    // A new temporary folder for each test, so names like "A" or "T1" never meet files of another
    // test.
    QTemporaryDir dir;
};

TEST_F(Certificates, TheAnalysisTakesTheDensityAndToleranceTheSummaryRecorded) {
    const QByteArray summary =
        "[Measure]\nTolleranzaHovering=600\n[Certificate]\ndensita aria=1.0\n";
    // The empty second argument passes no further options to the comparison.
    const Comparison c = compareCertificates({pair(QStringLiteral("T1"), summary, kTable)}, {});
    ASSERT_EQ(c.certificates.size(), 1);
    const CertificateResult& r = c.certificates.first();
    ASSERT_TRUE(r.read) << r.problem.toStdString();
    // With 1000 g the only row outside the tolerance, the other three rows count as hovering.
    EXPECT_EQ(r.analysis.hovering, 3);  // |500|, |5| and |-500| are below 600 g
    // The density comes from this summary's 1.0, not from kSummary's 1.225.
    EXPECT_EQ(r.analysis.field(QStringLiteral("tden")), QStringLiteral("1.000"));
    // The index at standard density: 40.27 mN/W x (1.225 / 1.0)^1.5.
    EXPECT_EQ(r.analysis.field(QStringLiteral("tivms")), QStringLiteral("54.6"));
    // Four data rows, read from a counter of 5.
    EXPECT_EQ(r.rows, 4);
    EXPECT_TRUE(r.notes.isEmpty());
}

// One refused or damaged certificate: which files exist, whether it is still read, the words
// expected in its message, and how many rows and time-curve points survive.
struct BadInput {
    const char* name;
    QByteArray summary;  // empty: no summary file
    QByteArray table;    // empty: no table file
    bool read;
    const char* says;  // in the problem, or in a note of a certificate read
    // Data rows the certificate reports, zero when it is refused.
    int rows;
    // Points expected on the time curve after binning.
    int timePoints;
};

// Reuses the fixture's folder and put() while taking one BadInput per test.
class BadInputs : public Certificates, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, AreToldClearly) {
    const BadInput& t = GetParam();
    // An empty summary or table means that file is never written, which is how the missing-file
    // cases arise.
    if (!t.summary.isEmpty()) {
        put(QStringLiteral("B.vmr"), t.summary);
    }
    if (!t.table.isEmpty()) {
        put(QStringLiteral("B.vmt"), t.table);
    }
    // The .vmr path is always passed, even when that file was not written.
    const Comparison c = compareCertificates({dir.filePath(QStringLiteral("B.vmr"))}, {});
    const CertificateResult& r = c.certificates.first();
    EXPECT_EQ(r.read, t.read) << r.problem.toStdString();
    // A refused certificate explains itself in its problem; a certificate that was read explains
    // itself in its notes, joined one per line.
    const QString told = r.read ? r.notes.join(QLatin1Char('\n')) : r.problem;
    EXPECT_TRUE(told.contains(QLatin1String(t.says))) << told.toStdString();
    EXPECT_EQ(r.rows, t.rows);
    EXPECT_EQ(r.curves[TimeCurve].size(), t.timePoints);
}

// RefusedTable has text where the row count belongs, on the third line. NoRows and OneRow are
// still read but get a "too few" note. TextWhereANumberBelongs keeps its four rows but drops the
// row with "n/a" from the time curve, leaving three points and a note about one row.
INSTANTIATE_TEST_SUITE_P(
    Certificates, BadInputs,
    ::testing::Values(
        BadInput{"RefusedTable", kSummary,
                 "Tabella dati Velmora\nNome file: x\nNumero righe: many\n", false, "line 3", 0, 0},
        BadInput{"NoTable", kSummary, {}, false, "B.vmt", 0, 0},
        BadInput{"NoSummary", {}, kTable, false, "B.vmr", 0, 0},
        BadInput{"NotASummary", "just some text\n", kTable, false, "none of the keys", 0, 0},
        BadInput{"ATableOfAnotherKind", kSummary, "[Measure]\nx=1\n", false, "not a table file", 0,
                 0},
        BadInput{"NoRows", kSummary, "Tabella dati Velmora\nNome file: x\nNumero righe: 0\n", true,
                 "too few", 0, 0},
        BadInput{"OneRow", kSummary,
                 "Tabella dati Velmora\nNome file: x\nNumero righe: 2\n"
                 "0.00;;1000;0;0;12;1.0;12.0;0;0;0;Start;\n",
                 true, "too few", 1, 1},
        BadInput{"TextWhereANumberBelongs", kSummary, QByteArray(kTable).replace("-500", "n/a"),
                 true, "1 row", 4, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Both T1 certificates keep their folder in the label so they can be told apart, while T2, whose
// name is unique, is labelled by its name alone.
TEST_F(Certificates, TwoOfOneNameInDifferentFoldersAreBothShownByFolder) {
    const QString first = pair(QStringLiteral("bench1/T1"), kSummary, kTable);
    const QString second = pair(QStringLiteral("bench2/T1"), kSummary, kTable);
    const QString other = pair(QStringLiteral("bench2/T2"), kSummary, kTable);
    const Comparison c = compareCertificates({first, second, other}, {});
    // Both T1 certificates are read and kept, not merged into one.
    ASSERT_EQ(c.readOnes().size(), 3);
    EXPECT_EQ(c.certificates.at(0).label, QStringLiteral("bench1/T1"));
    EXPECT_EQ(c.certificates.at(1).label, QStringLiteral("bench2/T1"));
    EXPECT_EQ(c.certificates.at(2).label, QStringLiteral("T2"));
}

// B differs only in its last row, -100 g in place of -500 g.
TEST_F(Certificates, TheFiguresAsCsvWithTheDifferenceToTheReference) {
    const QString a = pair(QStringLiteral("A"), kSummary, kTable);
    const QString b =
        pair(QStringLiteral("B"), kSummary, QByteArray(kTable).replace("-500", "-100"));
    const Comparison c = compareCertificates({a, b}, {});
    const QStringList lines = figuresCsv(c).split(QLatin1Char('\n'));
    // One column per certificate label; B gets a difference column because A, the first, is the
    // reference.
    EXPECT_EQ(lines.value(0), QStringLiteral("Figure;Unit;A;B;B difference [%]"));
    // Maximum thrust 1500 g against 1100 g.
    EXPECT_EQ(lines.value(1), QStringLiteral("Maximum thrust;[grF];1500;1100;-26.7"));
    const QString out = dir.filePath(QStringLiteral("figures.csv"));
    QString error;
    ASSERT_TRUE(writeFiguresCsv(c, out, &error)) << error.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The written file holds exactly the text figuresCsv returns.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), figuresCsv(c));
}

TEST_F(Certificates, ThePdfIsWrittenWholeOrNotAtAll) {
    const Comparison c = compareCertificates({pair(QStringLiteral("A"), kSummary, kTable)}, {});
    const QString out = dir.filePath(QStringLiteral("compare.pdf"));
    QString error;
    ASSERT_TRUE(writeComparisonPdf(c, out, &error)) << error.toStdString();
    QFile pdf(out);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" only when it is followed by a newline or a space leaves "/Type
    // /Pages" out, so this checks that exactly two pages were written.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
    // The folder "missing" is never created, so this write has to fail.
    const QString nowhere = dir.filePath(QStringLiteral("missing/compare.pdf"));
    EXPECT_FALSE(writeComparisonPdf(c, nowhere, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("compare.pdf"))) << error.toStdString();
    // A failed write leaves no partial file at the target.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

}  // namespace
}  // namespace velmora::compare
