#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPainter>
#include <QTimer>

#include "core/interfaces.h"
#include "report/reportdocument.h"

class QPagedPaintDevice;

namespace velmora::render {

// Paints a report onto a paged device (a PDF file, a printer) in slices, so a
// long history prints while the window goes on working: each run of the timer
// paints for at most about kSliceMs, then hands control back, in the middle
// of a page if its time is up there (the painter stays open on the page); the
// run after the last page ends the document. Pages are laid out one at a time
// as they are painted, a layout begun only while the slice has room for the
// longest layout so far.
class ReportJob : public QObject {
    Q_OBJECT
  public:
    static constexpr int kSliceMs = 5;

    ReportJob(report::ReportDocument document, QPagedPaintDevice& device,
              QObject* parent = nullptr);
    ~ReportJob() override;

    // The clock the slices are timed by (tests); a monotonic timer otherwise.
    void setClock(const core::Clock* clock) { clock_ = clock; }

    // Begins the document on the device; false when the device refuses.
    bool begin();
    // Paints up to `pages` further pages whole (a page begun by poll() is
    // finished first); true once every page is painted.
    bool step(int pages);
    // Ends the document; false when the device reports a failure.
    bool end();

    // begin(), then poll() from a timer until done, then end(); finished()
    // tells the outcome. poll() is the timer's handler: one slice.
    void start();
    void poll();
    // Stops a running job; the device gets no further pages.
    void abort();

    int pagesPainted() const { return painted_; }
    int pageCount() const { return document_.pageCount(); }
    bool running() const { return timer_.isActive(); }

  signals:
    void progress(int painted, int total);
    void finished(bool ok);

  private:
    double nowMs() const;
    // Starts the next page on the device and lays it out.
    void openPage();
    // Paints the open page's next operation; the page is done after its last.
    void paintNext();

    report::ReportDocument document_;
    QPagedPaintDevice& device_;
    QPainter painter_;
    QTimer timer_;
    const core::Clock* clock_ = nullptr;
    QElapsedTimer elapsed_;
    int painted_ = 0;
    // The page being painted and its next operation.
    report::Page page_;
    qsizetype next_ = 0;
    bool pageOpen_ = false;
    // The longest a page's layout has taken, in milliseconds.
    double longestLayoutMs_ = 0;
};

}  // namespace velmora::render
