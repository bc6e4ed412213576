/*
 * Holds a throttle curve as time-sorted points and interpolates linearly between them. The
 * constructor sorts the points, clamps them to 0..1, makes sure there is a point at time 0, and
 * turns off repetition for a profile of zero length, so at() can always find two points on either
 * side of t.
 */
#include "sim/throttleprofile.h"

#include <algorithm>

namespace velmora::sim {

namespace {

double clampThrottle(double throttle) {
    return std::clamp(throttle, 0.0, 1.0);
}

}  // namespace

ThrottleProfile::ThrottleProfile(double throttle) : points_{{0, clampThrottle(throttle)}} {}

ThrottleProfile::ThrottleProfile(std::vector<Point> points, bool repeat)
    : points_(std::move(points)), repeat_(repeat) {
    // The stable sort keeps points with equal times in the order given, so two points at the same
    // time still form a step.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return a.atMs < b.atMs; });
    if (points_.empty())
        points_.push_back({0, 0.0});
    for (Point& point : points_)
        point.throttle = clampThrottle(point.throttle);
    // For example, a lone {500, 0.4} gets {0, 0.4} in front of it, so 0.4 holds from the start.
    if (points_.front().atMs > 0)
        points_.insert(points_.begin(), {0, points_.front().throttle});
    if (points_.back().atMs <= 0)
        repeat_ = false;  // a profile without length cannot repeat
}

ThrottleProfile ThrottleProfile::sweep(double peak, qint64 periodMs) {
    return ThrottleProfile({{0, 0.0}, {periodMs / 2, peak}, {periodMs, 0.0}}, true);
}

double ThrottleProfile::at(qint64 msSinceStart) const {
    const qint64 length = points_.back().atMs;
    qint64 t = std::max<qint64>(msSinceStart, 0);
    // The constructor makes length positive whenever repeat_ is set, so the modulo never divides
    // by zero. For sweep(1, 1000) at 1250 ms: t becomes 250, which lies between {0, 0} and {500,
    // 1}, giving 0.5.
    if (repeat_)
        t %= length;
    if (t >= length)
        return points_.back().throttle;
    // t is at least 0 and the first point is at or before 0, so after - 1 is valid. upper_bound
    // skips every point equal to t, so b.atMs is greater than a.atMs.
    auto after = std::upper_bound(points_.begin(), points_.end(), t,
                                  [](qint64 time, const Point& p) { return time < p.atMs; });
    const Point& b = *after;
    const Point& a = *(after - 1);
    const double fraction = static_cast<double>(t - a.atMs) / static_cast<double>(b.atMs - a.atMs);
    return a.throttle + (b.throttle - a.throttle) * fraction;
}

}  // namespace velmora::sim
