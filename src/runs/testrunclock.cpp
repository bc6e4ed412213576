/*
 * Unwraps the head's 16-bit stamps into one rising count, keeping the last stamp seen and the
 * wraps added since reset.
 */
#include "testrunclock.h"

namespace velmora::runs {

namespace {
constexpr double kWrap = 65536;
}

void HeadStampUnwrap::reset() {
    previous_ = -1;
    wraps_ = 0;
}

double HeadStampUnwrap::unwrap(double stamp) {
    if (stamp < 0) {
        stamp += kWrap;
    }
    // A previous_ below zero marks the first stamp after reset, which is never taken as a wrap.
    if (previous_ >= 0 && stamp < previous_) {
        wraps_ += kWrap;
    }
    previous_ = stamp;
    return stamp + wraps_;
}

}  // namespace velmora::runs
