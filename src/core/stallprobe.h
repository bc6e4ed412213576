#pragma once

#include <QString>
#include <QtGlobal>

#include "interfaces.h"

class QEvent;
class QIODevice;
class QObject;

namespace velmora::core {

// Watches how long the window's event loop is held up by each delivery. The
// program tells it when a top-level delivery begins and ends and, while it
// runs, which operator action or timer it turned out to be; every delivery
// longer than the limit is written at once as "<ms since start> <ms> <name>",
// and finish() adds "longest <ms> <name>".
class StallProbe {
  public:
    static constexpr qint64 kLimitMs = 16;

    // Writes to an open device it does not own; times with the clock.
    StallProbe(QIODevice& log, const Clock& clock);

    // A delivery begins: until it ends, the event loop is held up.
    void begin(const QString& name);
    // Names the running delivery better (the action a click triggered).
    void rename(const QString& name);
    void end();
    // A delivery that opened a dialog waits in a loop of its own: the time
    // the loop sleeps is no stall, the time it works counts for the delivery.
    void loopSleeps();
    void loopWakes();
    // The last line; later deliveries are no longer written.
    void finish();

    // The receiver's name (its class and its nearest named owner where it has
    // none) and the event's kind.
    static QString deliveryName(const QObject& receiver, const QEvent& event);

    bool running() const { return running_; }
    // The last delivery's name, as renamed by the action or button it ran.
    const QString& name() const { return name_; }
    qint64 longestMs() const { return longestMs_; }
    QString longestName() const { return longestName_; }

  private:
    void closeSegment();
    void writeLine(const QString& line);

    QIODevice& log_;
    const Clock& clock_;
    qint64 startMs_;
    bool running_ = false;
    bool sleeping_ = false;
    bool finished_ = false;
    qint64 beganMs_ = 0;
    QString name_;
    qint64 longestMs_ = 0;
    QString longestName_;
};

}  // namespace velmora::core
