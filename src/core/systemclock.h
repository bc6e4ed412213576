/*
 * Runtime clock and beeper: ticks count milliseconds from the clock's construction, and the beeper
 * makes no sound at all.
 */
#pragma once

#include <QElapsedTimer>

#include "interfaces.h"

namespace velmora::core {

class SystemClock final : public Clock {
  public:
    SystemClock() { elapsed_.start(); }
    qint64 tickMs() const override { return elapsed_.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

  private:
    QElapsedTimer elapsed_;
};

class SilentBeeper final : public Beeper {
  public:
    void beep(int, int) override {}
};

}  // namespace velmora::core
