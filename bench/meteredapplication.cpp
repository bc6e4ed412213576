#include "meteredapplication.h"

namespace velmora::bench {

MeteredApplication::MeteredApplication(int& argc, char** argv) : ProbedApplication(argc, argv) {
    clock_.start();
}

void MeteredApplication::watchWith(core::StallProbe& probe, QBuffer& log) {
    log_ = &log;
    watch(probe);
}

void MeteredApplication::finish() {
    finishWatching();
    log_ = nullptr;
}

void MeteredApplication::beginStretch() {
    stretch_ = {};
}

QString MeteredApplication::loggedSince(qint64 offset) const {
    if (log_ == nullptr || log_->size() <= offset) {
        return {};
    }
    // "<ms since start> <ms> <name>"
    const QByteArray& bytes = log_->buffer();
    const QByteArray line = bytes.mid(offset).trimmed().split('\n').last();
    return QString::fromUtf8(line).section(QLatin1Char(' '), 2);
}

bool MeteredApplication::notify(QObject* receiver, QEvent* event) {
    if (depth_ > 0 || log_ == nullptr || receiver == nullptr || event == nullptr) {
        return ProbedApplication::notify(receiver, event);
    }
    // Named before the delivery: the receiver may not outlive it.
    const QString name = core::StallProbe::deliveryName(*receiver, *event);
    const qint64 logBefore = log_->size();
    const qint64 began = clock_.nsecsElapsed();

    ++depth_;
    const bool handled = ProbedApplication::notify(receiver, event);
    --depth_;

    const double ms = double(clock_.nsecsElapsed() - began) / 1e6;
    const QString logged = loggedSince(logBefore);
    if (!logged.isEmpty()) {
        ++stretch_.stalls;
    }
    if (ms > stretch_.longestMs) {
        stretch_.longestMs = ms;
        if (!logged.isEmpty()) {
            stretch_.handler = logged;
        } else {
            stretch_.handler = name;
        }
    }
    return handled;
}

}  // namespace velmora::bench
