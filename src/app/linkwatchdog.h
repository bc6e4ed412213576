#pragma once

#include <QObject>
#include <QTimer>

#include "app/appcontext.h"
#include "app/linkcontrols.h"
#include "app/linkfreshness.h"

namespace velmora::app {

// The link watchdog (Timer3Timer) and the clock (Timer4Timer). The watchdog
// asks a new head for its identity, declares a silent head lost after five
// ticks without a valid frame, closes the port, and searches for ports every
// 8 s while no head answers. The clock shows date and time and counts frames
// per second, and counts the seconds without data while the values are old.
class LinkWatchdog : public QObject {
    Q_OBJECT
  public:
    LinkWatchdog(AppContext& ctx, LinkControls& controls, LinkFreshness& freshness, QTimer& timer3,
                 QObject* parent = nullptr);

    void Timer3Timer();
    void Timer4Timer();
    // The clock fields, in the program's language.
    void showClock();
    // The port brings data but no valid frame: the operator is told why no
    // head is found; the watchdog goes on as for a silent head.
    void noValidFrames();

  signals:
    void headLost();

  private:
    void lost();

    AppContext& ctx_;
    LinkControls& controls_;
    LinkFreshness& freshness_;
    QTimer& timer3_;
};

}  // namespace velmora::app
