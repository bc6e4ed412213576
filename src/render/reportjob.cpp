#include "reportjob.h"

#include <QElapsedTimer>
#include <QPagedPaintDevice>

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
    QElapsedTimer slice;
    slice.start();
    bool done = false;
    while (!done && slice.elapsed() < kSliceMs) {
        done = step(1);
    }
    emit progress(painted_, pageCount());
    if (done) {
        timer_.stop();
        emit finished(end());
    }
}

void ReportJob::abort() {
    timer_.stop();
    if (painter_.isActive()) {
        painter_.end();
    }
}

}  // namespace velmora::render
