/*
 * Writes a report to an A4 PDF through a QSaveFile, so the target is replaced only when commit()
 * succeeds. open() creates the temporary and the writer; the writer must be released before
 * commit.
 */
#include "pdffile.h"

#include <QCoreApplication>
#include <QPageLayout>

#include "render/reportjob.h"
#include "render/reportpainter.h"

namespace velmora::render {

namespace {
struct PdfTexts {
    Q_DECLARE_TR_FUNCTIONS(PdfFile)
};
}  // namespace

PdfFile::PdfFile(const QString& path) : file_(path) {}

PdfFile::~PdfFile() {
    writer_.reset();
    // Discards the temporary if commit() was not reached, leaving the target untouched.
    file_.cancelWriting();
}

bool PdfFile::open(const QString& title, QString* error) {
    if (!file_.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = PdfTexts::tr("Cannot write %1: %2").arg(file_.fileName(), file_.errorString());
        }
        return false;
    }
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kDotsPerInch);
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Velmora"));
    return true;
}

int PdfFile::pageWidth() const {
    // Valid only after a successful open(); writer_ is null before.
    return pageWidthUnits(*writer_);
}

void PdfFile::endWriting() {
    writer_.reset();
}

bool PdfFile::commit(QString* error) {
    // Destroying the writer first lets it finish the PDF before the file is committed.
    writer_.reset();
    if (!file_.commit()) {
        if (error) {
            *error = PdfTexts::tr("Cannot write %1: %2").arg(file_.fileName(), file_.errorString());
        }
        return false;
    }
    return true;
}

bool writeReportPdf(report::ReportDocument document, PdfFile& file, QString* error) {
    // The job draws onto the file's writer, so open() must have succeeded.
    ReportJob job(std::move(document), file.writer());
    if (!job.begin()) {
        if (error) {
            *error = PdfTexts::tr("Cannot draw the report");
        }
        return false;
    }
    // Draws every page in one step.
    job.step(job.pageCount());
    if (!job.end()) {
        if (error) {
            *error = PdfTexts::tr("Cannot draw the report");
        }
        return false;
    }
    return file.commit(error);
}

}  // namespace velmora::render
