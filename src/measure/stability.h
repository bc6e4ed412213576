#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "core/fieldstore.h"
#include "measure/benchstate.h"

namespace velmora::measure {

// How much one reading flickers while nothing should change: its extremes
// since the last reset, their mean, and their spread as a percentage of a
// full scale the operator enters.
struct FlickerGroup {
    static constexpr double kResetMinimum = 100000;
    static constexpr double kResetMaximum = -100000;

    double minimum = kResetMinimum;
    double maximum = kResetMaximum;
    double mean = 0;
    double errorPercent = 0;
    // False while the last spread could not be set against the full scale
    // (a full scale that is empty, zero, negative or not a whole number).
    bool errorKnown = true;

    void reset() { *this = FlickerGroup{}; }
    // Takes one sample into the extremes and the mean.
    void add(double sample);
    // The spread as a percentage of fullScale; unknown when fullScale <= 0.
    void setError(double fullScale);
};

// The three flicker groups of the engineering tab: the scale reading (grams,
// full scale in kilograms), the electrical power (watts) and the thrust per
// watt (g/W, taken only while more than 1 W flows). Each is fed one sample per
// measurement while the tab is on show, can be frozen, and is reset on its
// own; the index group's reset resets all three.
class StabilityStatistics : public QObject {
    Q_OBJECT
  public:
    enum Group { Scale = 0, Power = 1, Index = 2 };

    // Says once per episode that a group's full scale cannot be used.
    using Notice = std::function<void(const QString& title, const QString& detail)>;

    StabilityStatistics(const BenchState& bench, core::FieldStore& fields,
                        QObject* parent = nullptr);
    void setNotice(Notice notice) { notice_ = std::move(notice); }

    // One sample of the bench state into every group that is not frozen.
    void update();
    // The "Azzera" buttons: scale, power, and index (which resets all three).
    void sfzeroClick();
    void sfzero1Click();
    void sdzeroClick();

    const FlickerGroup& group(Group g) const { return groups_[g]; }
    // The last thrust per watt taken by the index group.
    double lastIndexSample() const { return lastIndex_; }
    // The field name of a group's box: "tsf", "tsp", "tsd" + min, max, medio,
    // error, gap, fs.
    static QString fieldName(Group g, const char* suffix);

  private:
    // False when the group is frozen.
    bool take(Group g, double sample);
    void show(Group g);
    void reset(Group g);
    // The full scale in the group's sample unit, or 0 when it cannot be used.
    double fullScale(Group g) const;

    const BenchState& b_;
    core::FieldStore& fields_;
    Notice notice_;
    std::array<FlickerGroup, 3> groups_{};
    std::array<bool, 3> badScaleSaid_{};
    double lastIndex_ = 0;
};

}  // namespace velmora::measure
