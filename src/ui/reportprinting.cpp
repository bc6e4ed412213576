/*
 * Prints or exports the history as a report. Both menu actions check refused, ask their dialog,
 * and hand a page width and paint device to run. run builds the document and starts a ReportJob
 * whose progress feeds the progress notice. finish drops the job; for a PDF it commits the file on
 * the worker pool behind a QFutureWatcher, then tell reports the outcome.
 */
#include "reportprinting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPrinter>
#include <QtConcurrent/QtConcurrentRun>

#include "app/orchestrator.h"
#include "core/backgroundwork.h"
#include "render/pdffile.h"
#include "render/picturefile.h"
#include "render/reportjob.h"
#include "render/reportpainter.h"
#include "report/chartpage.h"
#include "report/reportdocument.h"
#include "report/reportpictures.h"
#include "report/resultcharts.h"
#include "ui/reportdialogs.h"

namespace velmora::ui {

namespace {
constexpr int kNoticeSeconds = 2;
constexpr int kPictureNoticeSeconds = 3;
}  // namespace

ReportPrinting::ReportPrinting(app::Orchestrator& app, QWidget* window, QObject* parent)
    : QObject(parent),
      app_(app),
      printDialog_([window](QPrinter& printer, bool& withCharts) {
          return askPrinter(printer, withCharts, window);
      }),
      exportDialog_([window](const QString& title, const QString& filter, bool& withCharts) {
          return askPdfFile(title, filter, withCharts, window);
      }) {}

ReportPrinting::~ReportPrinting() {
    // A file being put in place is let finish, so none is left half written.
    if (saving_ != nullptr) {
        saving_->waitForFinished();
    }
}

// Returns true once the operator has been told why: a test is running, a report is under way, or
// the background check refuses.
bool ReportPrinting::refused() {
    if (app_.testRunning()) {
        app_.ShowProgress(100, tr("Operation not possible during the test"), QString(),
                          kNoticeSeconds);
        return true;
    }
    // Only one report at a time: a job still painting or a file still being committed refuses a
    // new one.
    if (job_ || saving_ != nullptr) {
        app_.ShowProgress(100, tr("A report is being printed"), QString(), kNoticeSeconds);
        return true;
    }
    // A history being read would print half old, half new.
    if (app_.background().refuse()) {
        return true;
    }
    return false;
}

void ReportPrinting::MenuItem14Click() {
    if (refused()) {
        return;
    }
    // printer_ is set only after the dialog is accepted, so a cancel leaves no state behind.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The layout places everything from the paper's corner.
    printer->setFullPage(true);
    if (!printDialog_(*printer, withCharts_)) {
        return;
    }
    printer->setDocName(report::Captions::current().title);
    printer_ = std::move(printer);
    run(render::pageWidthUnits(*printer_), *printer_);
}

void ReportPrinting::EsportaPdfClick() {
    if (refused()) {
        return;
    }
    auto chosen = exportDialog_(tr("Export PDF"), tr("PDF file (*.pdf)"), withCharts_);
    if (!chosen) {
        return;
    }
    QString path = *chosen;
    // A name without a suffix gets ".pdf": "run1" becomes "run1.pdf", while "run1.txt" stays as it
    // is.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    auto pdf = std::make_unique<render::PdfFile>(path);
    QString error;
    if (!pdf->open(report::Captions::current().title, &error)) {
        app_.context().prompts.message(error);
        return;
    }
    pdf_ = std::move(pdf);
    run(pdf_->pageWidth(), pdf_->writer());
}

void ReportPrinting::run(int pageWidth, QPagedPaintDevice& device) {
    report::ReportDocument document =
        report::ReportDocument::build(app_.fields(), app_.grids()[QStringLiteral("Gstorico")],
                                      app_.engine().units(), pageWidth, render::reportMetrics());
    document.placePictures(report::firstPagePictures(app_.fields(), app_.bench().CURRENTDIR));
    // Each picture problem is told once in this object's life: a second report with the same
    // problem stays silent about it.
    pictureProblems_.clear();
    for (const QString& problem : render::pictureProblems(document.page(0))) {
        if (!toldPictureProblems_.contains(problem)) {
            toldPictureProblems_.insert(problem);
            pictureProblems_.append(problem);
        }
    }
    if (withCharts_) {
        document.appendPage(
            report::chartPage(report::buildResultCharts(app_.grids()[QStringLiteral("Gstorico")],
                                                        app_.fields(), app_.engine().units()),
                              pageWidth));
    }
    job_ = std::make_unique<render::ReportJob>(std::move(document), device);
    const QString title = tr("Printing the report");
    connect(job_.get(), &render::ReportJob::progress, this, [this, title](int painted, int total) {
        // The percentage is capped at 99 until finish reports: 5 of 5 pages shows 99, not 100. A
        // total of 0 shows 0.
        app_.ShowProgress(total > 0 ? qMin(99, painted * 100 / total) : 0, title,
                          tr("Page %1 of %2").arg(painted).arg(total), 0);
    });
    connect(job_.get(), &render::ReportJob::finished, this, &ReportPrinting::finish);
    job_->start();
}

void ReportPrinting::finish(bool ok) {
    // The job is still inside its own signal: let it go once that returns.
    job_.release()->deleteLater();
    printer_.reset();
    // A failed job, or a print with no PDF, ends here; a failed PDF is dropped without being
    // committed.
    if (!ok || !pdf_) {
        pdf_.reset();
        tell({ok, QString()});
        return;
    }
    // The finished file is forced to the disk and put in place on a worker:
    // waiting for the disk held the window 10 ms and more.
    std::shared_ptr<render::PdfFile> pdf(pdf_.release());
    pdf->endWriting();
    auto* watcher = new QFutureWatcher<Saved>(this);
    saving_ = watcher;
    connect(watcher, &QFutureWatcher<Saved>::finished, this, [this, watcher, pdf] {
        saving_ = nullptr;
        watcher->deleteLater();
        tell(watcher->result());
    });
    // The file is let go on the window's thread, with the watcher: the worker
    // only borrows it.
    watcher->setFuture(QtConcurrent::run(&core::workerPool(), [file = pdf.get()] {
        Saved saved;
        saved.ok = file->commit(&saved.error);
        return saved;
    }));
}

void ReportPrinting::finishSaving() {
    if (saving_ != nullptr) {
        // Blocks until the commit ends, then delivers the watcher's posted finish so that tell has
        // run before this returns.
        saving_->waitForFinished();
        QCoreApplication::sendPostedEvents(saving_);
    }
}

void ReportPrinting::tell(const Saved& saved) {
    // The last argument is the notice's duration: 1 second for success, 3 for failure, with the
    // error as detail.
    app_.ShowProgress(100, saved.ok ? tr("Report printed") : tr("The report could not be printed"),
                      saved.error, saved.ok ? 1 : 3);
    // The picture notice follows only a successful report.
    if (saved.ok && !pictureProblems_.isEmpty()) {
        app_.ShowProgress(100, tr("The report was printed without a picture"),
                          pictureProblems_.join(QLatin1Char('\n')), kPictureNoticeSeconds);
    }
}

}  // namespace velmora::ui
