#pragma once

#include <QObject>

#include "core/fieldstore.h"
#include "core/interfaces.h"
#include "link/linkstate.h"

namespace velmora::app {

// Whether the values on show are live. They turn old when the head is lost,
// when the port brings no valid frames and when the port is closed; the next
// good measurement frame makes them live again. The seconds without data count
// up on the clock's tick. Only what is shown depends on it: nothing recorded
// (history, logbook, files) does.
class LinkFreshness : public QObject {
    Q_OBJECT
  public:
    LinkFreshness(link::LinkState& state, core::Clock& clock, core::FieldStore& fields,
                  QObject* parent = nullptr);

    // The link begins: the seconds without data count from now.
    void start();
    // A good measurement frame arrived.
    void goodFrame();
    // The head was lost, the port brings no valid frames or it was closed.
    void headGone();
    // The clock's tick (Timer4): while old, the seconds without data count up.
    void tick();

    bool stale() const { return state_.stale; }
    // Whole seconds since the last good measurement frame.
    int secondsWithoutData() const;

  signals:
    // The values on show turned old (true) or live again (false).
    void staleChanged(bool stale);
    // While old, once a second: the seconds without data.
    void secondsWithoutDataChanged(int seconds);

  private:
    // The link panel's frame rate reads 0 (other texts there stay).
    void showNoRate();

    link::LinkState& state_;
    core::Clock& clock_;
    core::FieldStore& fields_;
};

}  // namespace velmora::app
