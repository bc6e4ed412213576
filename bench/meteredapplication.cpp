#include "meteredapplication.h"

#include <sys/resource.h>
#include <QFile>

namespace velmora::bench {

namespace {

// The CPU time the calling thread has used, and the part of it spent in the
// kernel (page faults, memory compaction); zeros where the platform cannot
// tell.
struct ThreadTimes {
    double cpuMs = 0;
    double kernelMs = 0;
};

ThreadTimes threadTimes() {
#ifdef RUSAGE_THREAD
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), ms(usage.ru_stime)};
#else
    return {};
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
    probe_ = &probe;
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

bool MeteredApplication::notify(QObject* receiver, QEvent* event) {
    if (depth_ > 0 || log_ == nullptr || receiver == nullptr || event == nullptr) {
        return ProbedApplication::notify(receiver, event);
    }
    const qint64 logBefore = log_->size();
    const qint64 began = clock_.nsecsElapsed();
    const ThreadTimes timesBefore = threadTimes();

    ++depth_;
    const bool handled = ProbedApplication::notify(receiver, event);
    --depth_;

    const double ms = double(clock_.nsecsElapsed() - began) / 1e6;
    // The probe logs a line for each stall.
    if (log_->size() > logBefore) {
        ++stretch_.stalls;
    }
    if (ms > stretch_.longestMs) {
        stretch_.longestMs = ms;
        const ThreadTimes timesAfter = threadTimes();
        stretch_.longestCpuMs = timesAfter.cpuMs - timesBefore.cpuMs;
        stretch_.longestKernelMs = timesAfter.kernelMs - timesBefore.kernelMs;
        // Named by the probe, which named the delivery as it began.
        stretch_.handler = probe_->name();
    }
    return handled;
}

}  // namespace velmora::bench
