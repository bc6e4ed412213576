#include "reportjob.h"

#include <QPagedPaintDevice>
#include <algorithm>

#include "render/reportpainter.h"

namespace velmora::render {

ReportJob::ReportJob(report::ReportDocument document, QPagedPaintDevice& device, QObject* parent)
    : QObject(parent), document_(std::move(document)), device_(device) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ReportJob::poll);
    elapsed_.start();
}

ReportJob::~ReportJob() {
    abort();
}

double ReportJob::nowMs() const {
    return clock_ ? double(clock_->tickMs()) : double(elapsed_.nsecsElapsed()) / 1e6;
}

bool ReportJob::begin() {
    painted_ = 0;
    pageOpen_ = false;
    return painter_.begin(&device_);
}

void ReportJob::openPage() {
    if (painted_ > 0) {
        device_.newPage();
    }
    const double began = nowMs();
    page_ = document_.page(painted_);
    longestLayoutMs_ = std::max(longestLayoutMs_, nowMs() - began);
    next_ = 0;
    pageOpen_ = true;
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void ReportJob::paintNext() {
    if (next_ < page_.size()) {
        paintOperation(painter_, page_.at(next_));
        ++next_;
    }
    if (next_ >= page_.size()) {
        pageOpen_ = false;
        page_.clear();
        ++painted_;
    }
}

bool ReportJob::step(int pages) {
    for (int i = 0; i < pages && painted_ < pageCount(); ++i) {
        if (!pageOpen_) {
            openPage();
        }
        const int page = painted_;
        while (painted_ == page) {
            paintNext();
        }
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
    // The slice ends when its time is up, between two operations of a page
    // if need be; a page's layout is begun only while there is room for the
    // longest layout so far. The first step of a slice is always taken.
    const double started = nowMs();
    bool first = true;
    while (painted_ < pageCount()) {
        const double used = nowMs() - started;
        if (!first && (used >= kSliceMs || (!pageOpen_ && used + longestLayoutMs_ >= kSliceMs))) {
            break;
        }
        if (!pageOpen_) {
            openPage();
        }
        paintNext();
        first = false;
    }
    emit progress(painted_, pageCount());
}

void ReportJob::abort() {
    timer_.stop();
    if (painter_.isActive()) {
        painter_.end();
    }
}

}  // namespace velmora::render
