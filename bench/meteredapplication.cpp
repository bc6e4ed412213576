#include "meteredapplication.h"

#include <QFile>
#include <ctime>

namespace velmora::bench {

namespace {

// The calling thread's CPU time; 0 where the platform has no such clock.
double threadCpuMs() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
#else
    return 0;
#endif
}

// The time stolen from all cores so far: the eighth figure of the "cpu" line
// of /proc/stat, in ticks of 1/100 s; -1 where there is no such file.
double stolenMs() {
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> figures = stat.readLine().simplified().split(' ');
    return figures.size() > 8 && figures.at(0) == "cpu" ? figures.at(8).toDouble() * 10 : -1;
}

}  // namespace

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
    stolenAtBeginMs_ = stolenMs();
}

void MeteredApplication::endStretch() {
    const double stolen = stolenMs();
    stretch_.stolenMs = stolen >= 0 && stolenAtBeginMs_ >= 0 ? stolen - stolenAtBeginMs_ : -1;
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
    const double cpuBegan = threadCpuMs();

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
        stretch_.longestCpuMs = threadCpuMs() - cpuBegan;
        if (!logged.isEmpty()) {
            stretch_.handler = logged;
        } else {
            stretch_.handler = name;
        }
    }
    return handled;
}

}  // namespace velmora::bench
