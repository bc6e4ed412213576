#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFutureWatcherBase;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace velmora::app {
class Orchestrator;
}
namespace velmora::render {
class PdfFile;
class ReportJob;
}  // namespace velmora::render

namespace velmora::ui {

// File > "Stampa dati" and "Esporta PDF": the certificate of the current job
// on a printer chosen in the print dialog, or into a PDF file chosen in a
// save dialog. Both paint the same document page by page from a timer with
// the progress on the waiting panel, so the window goes on working; one
// report at a time. Both dialogs offer the result-charts page as a last page;
// the choice stands for the rest of the session, for either.
class ReportPrinting : public QObject {
    Q_OBJECT
  public:
    // Shows the print dialog for the printer, with the charts choice as it
    // stands; false when the operator cancels.
    using PrintDialog = std::function<bool(QPrinter&, bool& withCharts)>;
    // Asks for the PDF file (title, filter) with the charts choice; no name
    // when the operator cancels.
    using ExportDialog =
        std::function<std::optional<QString>(const QString&, const QString&, bool& withCharts)>;

    ReportPrinting(app::Orchestrator& app, QWidget* window, QObject* parent = nullptr);
    ~ReportPrinting() override;

    void MenuItem14Click();
    void EsportaPdfClick();

    // Tests answer the print dialog themselves.
    void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }
    void setExportDialog(ExportDialog dialog) { exportDialog_ = std::move(dialog); }
    bool withCharts() const { return withCharts_; }
    render::ReportJob* job() const { return job_.get(); }
    // Waits for a printed PDF file being put in place, and tells how it went
    // (tests; the window learns it from the worker).
    void finishSaving();

  private:
    struct Saved {
        bool ok = false;
        QString error;
    };

    bool refused();
    void run(int pageWidth, QPagedPaintDevice& device);
    void finish(bool ok);
    void tell(const Saved& saved);

    app::Orchestrator& app_;
    PrintDialog printDialog_;
    ExportDialog exportDialog_;
    bool withCharts_ = false;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<render::PdfFile> pdf_;
    std::unique_ptr<render::ReportJob> job_;
    QFutureWatcherBase* saving_ = nullptr;
    // The certifier's pictures this report prints without, each told once a
    // session.
    QStringList pictureProblems_;
    QSet<QString> toldPictureProblems_;
};

}  // namespace velmora::ui
