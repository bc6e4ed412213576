#pragma once

#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

#include "report/reportdocument.h"

namespace velmora::render {

// A PDF file written whole or not at all: the pages go to a temporary beside
// the target, which replaces the target only on commit(); a failed or
// abandoned file leaves nothing behind and the old file as it was.
// A4 at 600 dots per inch, the paper's corner as the origin.
class PdfFile {
  public:
    static constexpr int kDotsPerInch = 600;

    explicit PdfFile(const QString& path);
    ~PdfFile();

    // False with the reason when the file cannot be created.
    bool open(const QString& title, QString* error);
    QPdfWriter& writer() { return *writer_; }
    // The paper's width in 1/600 inch.
    int pageWidth() const;
    // Lets the painting device go; the file can then be committed on
    // another thread.
    void endWriting();
    // Replaces the target with the finished file.
    bool commit(QString* error);

  private:
    QSaveFile file_;
    std::unique_ptr<QPdfWriter> writer_;
};

// The whole report as a PDF file, at once (for the command line); false with
// the reason when it cannot be written, leaving no file behind.
bool writeReportPdf(report::ReportDocument document, PdfFile& file, QString* error);

}  // namespace velmora::render
