#pragma once

namespace velmora::runs {

// The head's time stamp counts hundredths of a second in 16 bits and so wraps
// every 655.36 s. Followed through a test, each stamp lower than the one
// before adds 65536 from then on, so the unwrapped stamp keeps counting up.
// It must see the stamp at least once per wrap (the test clock looks every
// second); a stamp that wrapped more than once unseen, as over a long pause,
// shifts all later stamps alike, which differences of stamps do not notice.
class HeadStampUnwrap {
  public:
    // A new test: the next stamp starts a new count.
    void reset();
    // The stamp as the head sent it (negative ones are the upper half of the
    // 16-bit count), unwrapped.
    double unwrap(double stamp);

  private:
    double previous_ = -1;
    double wraps_ = 0;
};

}  // namespace velmora::runs
