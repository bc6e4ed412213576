#include "reportjob.h"

#include <QElapsedTimer>
#include <QPagedPaintDevice>
#include <algorithm>

#include "render/reportpainter.h"

namespace velmora::render {

ReportJob::ReportJob(report::ReportDocument document, QPagedPaintDevice& device, QObject* parent)
    : QObject(parent), document_(std::move(document)), device_(device) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ReportJob::poll);
}

ReportJob::~ReportJob() {
    abort();
}

bool ReportJob::begin() {
    painted_ = 0;
    return painter_.begin(&device_);
}

bool ReportJob::step(int pages) {
    for (int i = 0; i < pages && painted_ < pageCount(); ++i) {
        if (painted_ > 0) {
            device_.newPage();
        }
        paintPage(painter_, document_.page(painted_));
        ++painted_;
    }
    return painted_ >= pageCount();
}

bool ReportJob::end() {
    return painter_.isActive() && painter_.end();
}

void ReportJob::start() {
    if (!begin()) {
        emit finished(false);
        return;
    }
    emit progress(0, pageCount());
    timer_.start();
}

void ReportJob::poll() {
    if (painted_ >= pageCount()) {
        // Closing the document writes its page tree and cross-references,
        // which for a thousand pages takes a slice of its own.
        timer_.stop();
        emit finished(end());
        return;
    }
    QElapsedTimer slice;
    slice.start();
    // A page is begun only while the slice has room for the longest page
    // painted so far; the first page of a slice always is.
    do {
        QElapsedTimer page;
        page.start();
        step(1);
        longestPageMs_ = std::max(longestPageMs_, page.elapsed());
    } while (painted_ < pageCount() && slice.elapsed() + longestPageMs_ < kSliceMs);
    emit progress(painted_, pageCount());
}

void ReportJob::abort() {
    timer_.stop();
    if (painter_.isActive()) {
        painter_.end();
    }
}

}  // namespace velmora::render
