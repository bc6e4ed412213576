// The "Confronto" tab offscreen with three certificates: charts, table,
// check boxes, units and exports.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include "ui/comparepage.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

// A test whose thrust rises with power, `scale` making it stronger or weaker,
// and a last hovering row.
QByteArray table(double scale) {
    // Each row lowers the force from 1000 by 150 × scale, so over the 11 rows it drops by 1500,
    // 1800 or 1200 for scales 1.0, 1.2 and 0.8. Those are the maximum thrusts the table test
    // expects.
    QByteArray t = "Tabella dati Velmora\nNome file: x\nNumero righe: 13\n";
    for (int r = 0; r < 11; ++r) {
        const double force = 1000 - r * 150 * scale;
        t += QByteArray::number(r * 10) + ".00;;" + QByteArray::number(force, 'f', 0) +
             ";0;0;12.0;" + QByteArray::number(r * 2.0, 'f', 1) + ";" +
             QByteArray::number(r * 24.0, 'f', 1) + ";0;40.00;0;Dforza;\n";
    }
    // The closing row at 110 carries force 0 and the Hovering marker in place of Dforza.
    return t + "110.00;;0;0;0;12.0;10.0;120.0;0;40.00;0;Hovering;\n";
}

// The series a chart shows; the others wait for a certificate.
QList<QAbstractSeries*> shownSeries(const QChart* chart) {
    // A hidden series stays in chart->series() at its own index (the check-box test relies on
    // this), so only isVisible tells which series are drawn.
    QList<QAbstractSeries*> shown;
    for (QAbstractSeries* s : chart->series()) {
        if (s->isVisible()) {
            shown.append(s);
        }
    }
    return shown;
}

// Builds certificate files in the fixture's folder and reaches the Confronto page through the
// window. Every test reads the English texts set in SetUp.
class ComparePageTest : public testing::WindowFixture {
  protected:
    // Language 1 gives the English headings and axis titles the expectations compare against, such
    // as Maximum thrust and Thrust [grF].
    void SetUp() override { app.lingua(1); }
    // Writes base.vmr with the hovering tolerance and air density, and base.vmt with table(scale)
    // beside it. It returns the .vmr path, which is what compare() takes.
    QString certificate(const QString& name, double scale) {
        const QString base = dir.filePath(name);
        // Names such as first/Prop carry a folder, which must exist before the writes can open
        // their files. Two certificates both called Prop then stay apart and are labelled by their
        // relative path.
        QDir().mkpath(QFileInfo(base).absolutePath());
        write(base + QStringLiteral(".vmr"),
              "[Measure]\nTolleranzaHovering=10\n[Certificate]\ndensita aria=1.225\n");
        write(base + QStringLiteral(".vmt"), table(scale));
        return base + QStringLiteral(".vmr");
    }
    // Must return void because ASSERT_TRUE returns from the enclosing function on failure. A file
    // that cannot be opened fails the test and gets nothing written.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ComparePage& page() { return *window->comparePage(); }
    // The first certificate listed is the reference the others are measured against. In every
    // test, finishReading follows compare before anything is checked.
    void compareThree() {
        page().compare({certificate(QStringLiteral("first/Prop"), 1.0),
                        certificate(QStringLiteral("second/Prop"), 1.2),
                        certificate(QStringLiteral("Other"), 0.8)});
        page().finishReading();
    }
    // Takes the item without a null check, so a cell the page left empty crashes the test rather
    // than failing it.
    QString cell(int row, int column) { return page().figuresTable()->item(row, column)->text(); }
};

TEST_F(ComparePageTest, TheViewMenuAndTheFileMenuOpenThePage) {
    // ShowCompare alone must bring the page forward. Moving back to tab 0 afterwards makes the
    // second check prove that CompareCertificates also switches tabs.
    window->action(QStringLiteral("ShowCompare"))->trigger();
    EXPECT_EQ(window->tabs()->currentWidget(), &page());
    window->tabs()->setCurrentIndex(0);
    // A chooser returning no files lets the file menu action run without a dialog.
    page().setChooser([](const QString&) { return QStringList(); });
    window->action(QStringLiteral("CompareCertificates"))->trigger();
    EXPECT_EQ(window->tabs()->currentWidget(), &page());
}

TEST_F(ComparePageTest, ThreeCertificatesInTheirColoursWithTheReferenceFirst) {
    compareThree();
    for (int c = 0; c < compare::kCurveCount; ++c) {
        const QChart* chart = page().chartView(c)->chart();
        // All three series are visible on every curve chart, in the order given to compare.
        ASSERT_EQ(shownSeries(chart).size(), 3) << c;
        EXPECT_EQ(chart->series().at(0)->name(), QStringLiteral("first/Prop"));
        EXPECT_EQ(chart->series().at(1)->name(), QStringLiteral("second/Prop"));
        EXPECT_EQ(chart->series().at(2)->name(), QStringLiteral("Other"));
        EXPECT_TRUE(chart->legend()->isVisible());
        EXPECT_FALSE(static_cast<QLineSeries*>(chart->series().at(0))->points().isEmpty());
    }
    const auto* thrust = qobject_cast<QValueAxis*>(
        page().chartView(compare::PowerCurve)->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(thrust, nullptr);
    EXPECT_EQ(thrust->titleText(), QStringLiteral("Thrust [grF]"));
    EXPECT_EQ(page().certificateList()->item(0)->text(), QStringLiteral("first/Prop (reference)"));
    // Figure, unit, the reference, then each other certificate with its difference.
    QTableWidget* t = page().figuresTable();
    // Seven columns: figure and unit, the reference value, then value and difference for each of
    // the two others (2 + 1 + 2 × 2).
    ASSERT_EQ(t->columnCount(), 7);
    EXPECT_EQ(cell(compare::MaxThrust, 0), QStringLiteral("Maximum thrust"));
    EXPECT_EQ(cell(compare::MaxThrust, 1), QStringLiteral("[grF]"));
    // The weight and 10 x 150 g, times each one's scale.
    EXPECT_EQ(cell(compare::MaxThrust, 2), QStringLiteral("1500"));
    EXPECT_EQ(cell(compare::MaxThrust, 3), QStringLiteral("1800"));
    // Differences are taken against the reference: (1800 − 1500) / 1500 = +20.0 % here, and (1200
    // − 1500) / 1500 = −20.0 % below.
    EXPECT_EQ(cell(compare::MaxThrust, 4), QStringLiteral("+20.0 %"));
    EXPECT_EQ(cell(compare::MaxThrust, 5), QStringLiteral("1200"));
    EXPECT_EQ(cell(compare::MaxThrust, 6), QStringLiteral("-20.0 %"));
}

TEST_F(ComparePageTest, ACheckBoxHidesItsCertificate) {
    compareThree();
    // Unchecking list row 1, second/Prop, hides its series and its legend marker on every chart,
    // while the series keeps its index 1.
    page().certificateList()->item(1)->setCheckState(Qt::Unchecked);
    for (int c = 0; c < compare::kCurveCount; ++c) {
        const QChart* chart = page().chartView(c)->chart();
        EXPECT_TRUE(chart->series().at(0)->isVisible());
        EXPECT_FALSE(chart->series().at(1)->isVisible());
        EXPECT_FALSE(chart->legend()->markers(chart->series().at(1)).first()->isVisible());
    }
    // Its value and difference are columns 3 and 4; column 5, the next certificate's value, stays
    // shown.
    EXPECT_TRUE(page().figuresTable()->isColumnHidden(3));
    EXPECT_TRUE(page().figuresTable()->isColumnHidden(4));
    EXPECT_FALSE(page().figuresTable()->isColumnHidden(5));
    // Checking the box again makes the series visible again.
    page().certificateList()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(page().chartView(0)->chart()->series().at(1)->isVisible());
}

TEST_F(ComparePageTest, EveryValueInTheUnitsSelectedNow) {
    // The unit is chosen before compare, so the axis titles and the table are built in it.
    app.fields().setItemIndex(QStringLiteral("scumf"), 2);  // N
    compareThree();
    const auto* thrust = qobject_cast<QValueAxis*>(
        page().chartView(compare::PowerCurve)->chart()->axes(Qt::Vertical).value(0));
    EXPECT_EQ(thrust->titleText(), QStringLiteral("Thrust [N]"));
    EXPECT_EQ(cell(compare::MaxThrust, 1), QStringLiteral("[N]"));
    // 1.5 kg × 9.80665 m/s² ≈ 14.71 N, shown with one decimal.
    EXPECT_EQ(cell(compare::MaxThrust, 2), QStringLiteral("14.7"));  // 1500 g
}

TEST_F(ComparePageTest, ABadCertificateIsNamedAndTheOthersShown) {
    const QString good = certificate(QStringLiteral("Good"), 1.0);
    const QString bad = dir.filePath(QStringLiteral("Missing.vmr"));
    // A path with no file on disk is given beside a good certificate.
    page().compare({good, bad});
    page().finishReading();
    EXPECT_EQ(shownSeries(page().chartView(0)->chart()).size(), 1);
    EXPECT_EQ(page().certificateList()->count(), 2);
    // The failed entry stays in the list as row 1 but cannot be checked, and the notes pane names
    // the file that failed.
    EXPECT_FALSE(page().certificateList()->item(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(page()
                    .findChild<QPlainTextEdit*>(QStringLiteral("CompareNotes"))
                    ->toPlainText()
                    .contains(QStringLiteral("Missing.vmr")));
}

TEST_F(ComparePageTest, ExportsTheTableAndThePage) {
    compareThree();
    const QString csv = dir.filePath(QStringLiteral("figures.csv"));
    const QString pdf = dir.filePath(QStringLiteral("compare.pdf"));
    const QString png = dir.filePath(QStringLiteral("compare.png"));
    // The save prompts take their answers from this queue in order. The files must therefore be
    // queued in the same order as the clicks below: CSV, PDF, PNG.
    for (const QString& file : {csv, pdf, png}) {
        prompts.files.enqueue(file);
    }
    page().findChild<QPushButton*>(QStringLiteral("CompareCsv"))->click();
    page().findChild<QPushButton*>(QStringLiteral("ComparePdf"))->click();
    page().findChild<QPushButton*>(QStringLiteral("ComparePng"))->click();
    // Any message the page raised, such as a failed save, is printed with the failure.
    EXPECT_TRUE(prompts.messages.isEmpty())
        << prompts.messages.join(QLatin1Char('\n')).toStdString();
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // The CSV header names the reference first, then the second certificate, separated by
    // semicolons.
    EXPECT_TRUE(table.readAll().startsWith("Figure;Unit;first/Prop;second/Prop;"));
    QFile paper(pdf);
    ASSERT_TRUE(paper.open(QIODevice::ReadOnly));
    // A PDF file begins with the four bytes %PDF. The PNG must load as a non-null image.
    EXPECT_TRUE(paper.read(4) == "%PDF");
    EXPECT_FALSE(QImage(png).isNull());
}

}  // namespace
}  // namespace velmora::ui
