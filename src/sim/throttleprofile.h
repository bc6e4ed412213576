#pragma once

#include <QtGlobal>
#include <vector>

namespace velmora::sim {

// Throttle (0 to 1) over time: straight lines between points, held after the
// last point or started again from the first when the profile repeats.
class ThrottleProfile {
  public:
    struct Point {
        qint64 atMs;
        double throttle;
    };

    ThrottleProfile() : ThrottleProfile(0.0) {}
    // A throttle held for ever.
    explicit ThrottleProfile(double throttle);
    // Points in time order; the first one is taken as time 0 when it is later.
    ThrottleProfile(std::vector<Point> points, bool repeat);

    // A repeating triangle: 0 up to the peak and back down in one period.
    static ThrottleProfile sweep(double peak, qint64 periodMs);

    double at(qint64 msSinceStart) const;
    bool repeats() const { return repeat_; }
    const std::vector<Point>& points() const { return points_; }

  private:
    std::vector<Point> points_;
    bool repeat_ = false;
};

}  // namespace velmora::sim
