#pragma once

#include <QObject>
#include <QPainter>
#include <QTimer>

#include "report/reportdocument.h"

class QPagedPaintDevice;

namespace velmora::render {

// Paints a report onto a paged device (a PDF file, a printer) a few pages at a
// time, so a long history prints while the window goes on working: each run
// of the timer paints pages for at most about kSliceMs, then hands control
// back; the run after the last page ends the document. Pages are laid out one
// at a time as they are painted. A table page takes a few milliseconds (its
// layout measures every cell's text), so a run stays inside a frame of the
// window.
class ReportJob : public QObject {
    Q_OBJECT
  public:
    static constexpr int kSliceMs = 8;

    ReportJob(report::ReportDocument document, QPagedPaintDevice& device,
              QObject* parent = nullptr);
    ~ReportJob() override;

    // Begins the document on the device; false when the device refuses.
    bool begin();
    // Paints up to `pages` further pages; true once every page is painted.
    bool step(int pages);
    // Ends the document; false when the device reports a failure.
    bool end();

    // begin(), then step() from a timer until done, then end(); finished()
    // tells the outcome. poll() is the timer's handler.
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
    report::ReportDocument document_;
    QPagedPaintDevice& device_;
    QPainter painter_;
    QTimer timer_;
    int painted_ = 0;
    // The longest a page has taken to paint, in milliseconds.
    qint64 longestPageMs_ = 0;
};

}  // namespace velmora::render
