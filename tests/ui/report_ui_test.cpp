// The report and the result charts in the window: print and export in steps,
// the refusal during a test, the charts tab and its picture.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "app/orchestrator.h"
#include "fakes.h"
#include "render/reportjob.h"
#include "ui/mainwindow.h"
#include "ui/reportdialogs.h"
#include "ui/reportprinting.h"
#include "ui/resultchartspage.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

// Replaces the window's print and export dialogs with scripted ones, so print and export run
// without a modal window; the fields below record what the last dialog offered and set how it is
// answered.
class ReportWindowTest : public testing::WindowFixture {
  protected:
    ReportWindowTest() {
        printing = window->findChild<ReportPrinting*>();
        charts = window->findChild<ResultChartsPage*>(QStringLiteral("TabSheet7"));
        // Counts the print dialogs, records the charts box as offered, overrides it only when
        // tickCharts holds a value, and sends the printer to printed.pdf in the temporary folder
        // so a print leaves a file to read; returning acceptDialog lets a test cancel.
        printing->setPrintDialog([this](QPrinter& printer, bool& withCharts) {
            ++dialogs;
            shownCharts = withCharts;
            withCharts = tickCharts.value_or(withCharts);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
            return acceptDialog;
        });
        // Handles the charts box like the print dialog but is not counted in dialogs; the file
        // name comes from the scripted prompts, so every export must enqueue a path first.
        printing->setExportDialog(
            [this](const QString& title, const QString& filter, bool& withCharts) {
                shownCharts = withCharts;
                withCharts = tickCharts.value_or(withCharts);
                return prompts.saveFileName(title, filter);
            });
    }
    // A history of `rows` rows after the heading.
    void fillHistory(int rows) {
        // Row 0 is the heading and rows 1 to rows hold data: column 0 a time such as "1.00",
        // column 6 the value 12.7 that the charts read as the current in A, column 11 "row N",
        // which the PDF checks search for.
        core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
        history.setRows(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            history.setCell(0, r, QStringLiteral("%1.00").arg(r));
            history.setCell(6, r, QStringLiteral("12.7"));
            history.setCell(11, r, QStringLiteral("row %1").arg(r));
        }
        // Points one past the last filled row, equal to the grid's row count; fillHistory(3) gives
        // four grid rows and PUNTATORESTORICO 4.
        app.bench().PUNTATORESTORICO = rows + 1;
    }
    // Runs the printing job's timer until it is done.
    void finishJob() {
        // Polls the job directly instead of waiting on its timer; the cap of 1000 polls makes a
        // stuck job fail the assertion below instead of hanging the test.
        for (int i = 0; i < 1000 && printing->job() != nullptr; ++i) {
            printing->job()->poll();
        }
        // A failed ASSERT ends only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_EQ(printing->job(), nullptr);
        // Painting ends with the job; finishSaving then puts the file in place, so neither step
        // alone leaves a readable PDF.
        printing->finishSaving();
    }
    static QString pdfText(const QString& path) {
        QProcess p;
        // With "-" as its output, pdftotext writes the text to standard output; if it fails to
        // start or produce output, the result is empty and every contains check on it fails.
        p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void pressGrafici() { window->findChild<QPushButton*>(QStringLiteral("ShowGrafici"))->click(); }
    void showCharts() {
        pressGrafici();
        // Building may go on after the click, so the series are finished before any test reads
        // them.
        charts->finishBuilding();
    }
    // Sums the points over every series; 0 means no history has been put in the charts yet.
    int pointsShown() const {
        int points = 0;
        for (const QLineSeries* s : charts->allSeries()) {
            points += s->count();
        }
        return points;
    }

    ReportPrinting* printing = nullptr;
    ResultChartsPage* charts = nullptr;
    int dialogs = 0;
    // What the print dialog returns: false stands for the operator's Cancel.
    bool acceptDialog = true;
    // The charts box as the last dialog showed it, and how the operator
    // leaves it (as shown when empty).
    bool shownCharts = false;
    // Left empty, the box stays as the dialog showed it.
    std::optional<bool> tickCharts;
};

TEST_F(ReportWindowTest, PrintingIsRefusedDuringATestAndCancelPrintsNothing) {
    // A running Timer1 stands for a test in progress, during which printing is refused.
    app.Timer1().start();
    window->action(QStringLiteral("MenuItem14"))->trigger();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Operazione non consentita a test attivo"));
    window->action(QStringLiteral("EsportaPDF"))->trigger();
    // Only the print dialog increments dialogs.
    EXPECT_EQ(dialogs, 0);
    app.Timer1().stop();
    // Dismisses the refusal so the next request is not turned away by it.
    app.waiting().PannelloAttesaClick();

    // Cancel: the dialog is shown but no job starts and no file is written.
    acceptDialog = false;
    window->action(QStringLiteral("MenuItem14"))->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(printing->job(), nullptr);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("printed.pdf"))));
}

TEST_F(ReportWindowTest, PrintsInStepsWithProgressOnTheWaitingPanel) {
    fillHistory(120);  // page 1 and three table pages
    app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("Aerodyne Rossi"));
    window->action(QStringLiteral("MenuItem14"))->trigger();
    ASSERT_NE(printing->job(), nullptr);
    EXPECT_TRUE(app.waiting().isVisible());
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Stampa del certificato"));
    // A second request while printing is turned away.
    window->action(QStringLiteral("EsportaPDF"))->trigger();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Stampa del certificato in corso"));
    app.waiting().PannelloAttesaClick();
    // Clicking the panel clears the "in corso" notice before the job runs to its end.
    finishJob();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Stampa terminata"));
    const QString text = pdfText(dir.filePath(QStringLiteral("printed.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aerodyne Rossi")));
    EXPECT_TRUE(text.contains(QStringLiteral("Certificato test tramite banco di misura Velmora")));
    EXPECT_TRUE(text.contains(QStringLiteral("row 120")));
}

TEST_F(ReportWindowTest, ExportsTheSameDocumentToAPdfFile) {
    fillHistory(54);
    // Given without an extension; the checks below read export.pdf, so the export adds ".pdf".
    prompts.files.enqueue(dir.filePath(QStringLiteral("export")));
    window->action(QStringLiteral("EsportaPDF"))->trigger();
    // Nothing is in place until the last page is painted.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("export.pdf"))));
    // Polls the painting to its end without finishSaving, so the file is still pending when the
    // next request arrives.
    for (int i = 0; i < 1000 && printing->job() != nullptr; ++i) {
        printing->job()->poll();
    }
    // The file is put in place on a worker; until it is, another report waits.
    window->action(QStringLiteral("EsportaPDF"))->trigger();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Stampa del certificato in corso"));
    app.waiting().PannelloAttesaClick();
    // Only now is the file put in place and the second request's block lifted.
    printing->finishSaving();
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Stampa terminata"));
    const QString text = pdfText(dir.filePath(QStringLiteral("export.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tabella misure:")));
    EXPECT_TRUE(text.contains(QStringLiteral("row 54")));
}

TEST_F(ReportWindowTest, BothDialogsOfferTheChartsPageAndRememberTheChoice) {
    fillHistory(3);  // page 1 and one table page
    const QString exported = dir.filePath(QStringLiteral("export.pdf"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    // Each step: the action, how the box is left, how it should be offered, the file written and
    // whether the charts page is in it.
    const struct {
        const char* action;
        std::optional<bool> tick;
        bool shown;
        QString file;
        bool charts;
    } steps[] = {{"EsportaPDF", true, false, exported, true},
                 {"MenuItem14", std::nullopt, true, printed, true},
                 {"MenuItem14", false, true, printed, false},
                 {"EsportaPDF", std::nullopt, false, exported, false}};
    for (const auto& step : steps) {
        tickCharts = step.tick;
        // Only an export asks for a file name; printing always writes printed.pdf through the
        // print dialog.
        if (QString::fromLatin1(step.action) == QLatin1String("EsportaPDF")) {
            prompts.files.enqueue(exported);
        }
        window->action(QString::fromLatin1(step.action))->trigger();
        EXPECT_EQ(shownCharts, step.shown) << step.action;
        finishJob();
        const QString text = pdfText(step.file);
        EXPECT_EQ(text.contains(QStringLiteral("Pagina 3 di 3")), step.charts) << step.action;
        EXPECT_EQ(text.contains(QStringLiteral("Pagina 2 di 2")), !step.charts) << step.action;
    }
}

// The real dialogs: the box shows the choice as it stands and hands back the
// operator's.
TEST_F(ReportWindowTest, TheRealDialogsHoldTheChartsBox) {
    const QString file = dir.filePath(QStringLiteral("chosen.pdf"));
    for (bool shown : {false, true}) {
        // Starts opposite to the expected value, so a pass shows the answer ran and read the box.
        bool seen = !shown;
        // Answers the dialog once its event loop runs.
        auto answer = [&seen, &file](bool tick) {
            // The dialog blocks until accepted, so the answer is queued with a zero timer and runs
            // inside the dialog's own event loop; an ASSERT here ends only this lambda.
            QTimer::singleShot(0, [&seen, &file, tick] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("ReportWithCharts"));
                ASSERT_NE(box, nullptr);
                seen = box->isChecked();
                box->setChecked(tick);
                // Only the file dialog takes a file name; the print dialog is just accepted.
                if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                    files->selectFile(file);
                }
                dialog->accept();
            });
        };
        bool withCharts = shown;
        answer(!shown);
        EXPECT_EQ(askPdfFile(QStringLiteral("t"), QStringLiteral("PDF (*.pdf)"), withCharts,
                             window.get()),
                  std::optional(file));
        EXPECT_EQ(seen, shown);
        // The operator's tick comes back through the reference, flipping the choice the dialog was
        // given.
        EXPECT_EQ(withCharts, !shown);

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        withCharts = shown;
        answer(!shown);
        EXPECT_TRUE(askPrinter(printer, withCharts, window.get()));
        EXPECT_EQ(seen, shown);
        EXPECT_EQ(withCharts, !shown);
    }
}

TEST_F(ReportWindowTest, AMissingPictureIsToldOnceASessionAndTheReportPrintsWithoutIt) {
    app.fields().setText(QStringLiteral("tlogo"), QStringLiteral("absent.png"));
    app.fields().setText(QStringLiteral("timmaginefiera"), QString());
    const QString told = QStringLiteral("Il certificato è stato stampato senza un'immagine");
    QStringList details;
    // Keeps each distinct detail shown under the notice title, so a repeat of the same detail is
    // not counted twice.
    QObject::connect(&app.waiting(), &app::WaitingPanel::changed, [&] {
        if (app.waiting().title() == told && !details.contains(app.waiting().detail())) {
            details.append(app.waiting().detail());
        }
    });
    int notices = 0;
    // Two exports in one session: the notice is expected on the first only.
    for (int i = 0; i < 2; ++i) {
        const QString pdf = dir.filePath(QStringLiteral("export%1.pdf").arg(i));
        prompts.files.enqueue(pdf);
        window->action(QStringLiteral("EsportaPDF"))->trigger();
        finishJob();
        // Clicks through every queued message until the panel is idle, counting the picture
        // notices on the way.
        while (!app.waiting().idle()) {
            notices += app.waiting().title() == told ? 1 : 0;
            app.waiting().PannelloAttesaClick();
        }
        // The report is written without the picture.
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Dati certificatore")));
    }
    EXPECT_EQ(notices, 1);
    ASSERT_EQ(details.size(), 1);
    EXPECT_TRUE(details.first().startsWith(QStringLiteral("Immagine non trovata: ")));
    EXPECT_TRUE(details.first().endsWith(QStringLiteral("absent.png")));
}

TEST_F(ReportWindowTest, GraficiShowsOneSetOfSeriesInTheSelectedUnits) {
    fillHistory(3);
    app.fields().setItemIndex(QStringLiteral("scumI"), 1);  // mA
    showCharts();
    // Pressed twice, so the checks below show the second press replaces the series instead of
    // adding a set.
    showCharts();
    EXPECT_EQ(window->tabs()->currentIndex(), 3);
    EXPECT_EQ(window->tabs()->currentWidget(), charts);
    const QList<QLineSeries*> series = charts->allSeries();
    ASSERT_EQ(series.size(), ResultChartsPage::kSeriesCount);
    int attached = 0;
    // The series count over the five chart views equals kSeriesCount, each series attached to one
    // view.
    for (int c = 0; c < 5; ++c) {
        attached += int(charts->chartView(c)->chart()->series().size());
    }
    EXPECT_EQ(attached, ResultChartsPage::kSeriesCount);
    // The current, 12.7 A, in mA.
    const QLineSeries* current = series.at(1);
    ASSERT_EQ(current->count(), 3);
    EXPECT_DOUBLE_EQ(current->at(0).y(), 12700.0);
    EXPECT_EQ(charts->chartView(1)->chart()->title(), QStringLiteral("Corrente "));
    EXPECT_TRUE(app.logbookMemo().text().contains(QStringLiteral("Visualizza certificato")));
}

TEST_F(ReportWindowTest, TheSeriesOfALongHistoryArriveFromTheWorkerAndTheNewestWins) {
    fillHistory(1000);
    pressGrafici();
    // The titles at once; the old, empty series until the history is read.
    EXPECT_EQ(charts->chartView(1)->chart()->title(), QStringLiteral("Corrente "));
    // Right after the press only the titles change; the series keep their old, empty points.
    EXPECT_EQ(pointsShown(), 0);
    // The operator picks mA before the first reading is shown: only the
    // reading in mA is put in place, whichever thread ends first.
    app.fields().setItemIndex(QStringLiteral("scumI"), 1);
    pressGrafici();
    charts->finishBuilding();
    const QLineSeries* current = charts->allSeries().at(1);
    // The second press, made in mA, is the one shown: 1000 points starting at 12700.
    ASSERT_EQ(current->count(), 1000);
    EXPECT_DOUBLE_EQ(current->at(0).y(), 12700.0);
    // A later wake of the superseded worker changes nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(charts->allSeries().at(1)->count(), 1000);
    EXPECT_DOUBLE_EQ(charts->allSeries().at(1)->at(0).y(), 12700.0);
}

TEST_F(ReportWindowTest, AnEmptyHistoryStillShowsTheChartsTab) {
    showCharts();
    EXPECT_EQ(window->tabs()->currentIndex(), 3);
    // Even with no history, every series exists, each with no points.
    ASSERT_EQ(charts->allSeries().size(), ResultChartsPage::kSeriesCount);
    for (const QLineSeries* s : charts->allSeries()) {
        EXPECT_EQ(s->count(), 0);
    }
}

// After a test ends, the charts tab shows that test when it is next opened,
// and at once when it is on show: no need for "Grafici" on the table tab.
TEST_F(ReportWindowTest, TheChartsTabShowsTheTestThatEnded) {
    const core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
    // Finishes any building and returns the point count of the current series.
    auto charted = [this] {
        charts->finishBuilding();
        return int(charts->allSeries().at(1)->count());
    };
    fillHistory(5);
    app.testRun().endtestClick();  // adds the rows of its end
    // Rows after the heading, more than the five filled since ending the test adds rows.
    const int ended = history.rowCount() - 1;
    EXPECT_GT(ended, 5);
    // The test ended with the tab hidden, so nothing is charted until it is opened.
    EXPECT_EQ(pointsShown(), 0);
    window->tabs()->setCurrentWidget(charts);
    EXPECT_EQ(charted(), ended);
    // Opening the tab charts the test without writing the logbook line that ShowGrafici writes.
    EXPECT_FALSE(app.logbookMemo().text().contains(QStringLiteral("Visualizza certificato")));

    // Opened again with no new test: the charts stand as they are.
    fillHistory(20);
    window->tabs()->setCurrentIndex(0);
    window->tabs()->setCurrentWidget(charts);
    EXPECT_EQ(charted(), ended);

    app.testRun().endtestClick();  // while the tab is on show
    // Ending a test while the tab is on show charts it at once: the fresh 21 rows plus those added
    // at its end, after the heading.
    EXPECT_EQ(charted(), history.rowCount() - 1);
    EXPECT_GT(charted(), 20);
}

TEST_F(ReportWindowTest, TheChartsAreSavedAsAPngPicture) {
    fillHistory(20);
    // Gives the views a size before the charts are shown, so the picture has width to check.
    window->resize(1200, 800);
    showCharts();
    const QString png = dir.filePath(QStringLiteral("charts.png"));
    prompts.files.enqueue(png);
    // Saves to the path queued in the prompts.
    charts->findChild<QPushButton*>(QStringLiteral("SalvaGrafici"))->click();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    // A folder that does not exist: a message, no file.
    QString error;
    // A folder that does not exist: saveImage returns false and fills the error.
    EXPECT_FALSE(charts->saveImage(dir.filePath(QStringLiteral("no/charts.png")), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace velmora::ui
