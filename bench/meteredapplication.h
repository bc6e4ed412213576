#pragma once

#include <QBuffer>
#include <QElapsedTimer>
#include <QString>

#include "core/stallprobe.h"
#include "ui/probedapplication.h"

namespace velmora::bench {

// The program's probed application, with every top-level delivery also timed
// here, so that a stretch of the session (one operator action) gets its
// longest delivery whatever its length, named as the probe names it, and the
// number of stalls the probe logged meanwhile.
class MeteredApplication : public ui::ProbedApplication {
    Q_OBJECT
  public:
    struct Stretch {
        double longestMs = 0;
        QString handler;
        int stalls = 0;  // deliveries longer than the probe's limit
        // The window thread's own CPU time in the longest delivery: far less
        // than its length means the thread waited or was not let run.
        double longestCpuMs = 0;
        // The part of it the kernel spent for the thread (page faults,
        // memory compaction...).
        double longestKernelMs = 0;
        // Time the machine's hypervisor took from its cores meanwhile, summed
        // over the cores (Linux, in steps of the kernel's tick); -1 unknown.
        double stolenMs = -1;
    };

    MeteredApplication(int& argc, char** argv);

    // Starts the probe, writing its lines into log.
    void watchWith(core::StallProbe& probe, QBuffer& log);
    // Writes the probe's last line; the log is no longer read afterwards.
    void finish();
    void beginStretch();
    void endStretch();
    const Stretch& stretch() const { return stretch_; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    QBuffer* log_ = nullptr;
    core::StallProbe* probe_ = nullptr;
    int depth_ = 0;
    QElapsedTimer clock_;
    Stretch stretch_;
    double stolenAtBeginMs_ = -1;
};

}  // namespace velmora::bench
