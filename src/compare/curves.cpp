/*
 * Turns a history grid's rows into four performance curves. historyCurves reads each row's time,
 * Forza Z, current and power, converts them to the selected units and appends one sample per
 * curve; binned then averages each curve's samples into equal-width bins over their key. A row
 * with any unreadable number is counted and dropped from every curve, and the efficiency curve
 * takes only rows with positive power.
 */
#include "curves.h"

#include <algorithm>

#include "link/conversions.h"

namespace velmora::compare {

using measure::Quantity;

namespace {

// Running totals of one bin, divided by rows at the end to give the means.
struct Sums {
    double x = 0;
    double y = 0;
    int rows = 0;
};

}  // namespace

Curve binned(const QList<Sample>& samples, int bins) {
    if (samples.isEmpty() || bins < 1) {
        return {};
    }
    // The samples are not empty here, so both iterators point at real samples.
    const auto [low, high] =
        std::minmax_element(samples.begin(), samples.end(),
                            [](const Sample& a, const Sample& b) { return a.key < b.key; });
    const double first = low->key;
    const double span = high->key - first;
    QList<Sums> sums(bins);
    for (const Sample& s : samples) {
        // Example: keys 0 to 100 in 20 bins: key 37 gives int(0.37 * 20) = 7, and key 100 gives
        // 20, clamped to 19 so the highest lands in the last bin. When span is 0, every sample
        // goes to bin 0 and nothing is divided by zero.
        const int bin = span > 0 ? std::min(bins - 1, int((s.key - first) / span * bins)) : 0;
        Sums& b = sums[bin];
        b.x += s.x;
        b.y += s.y;
        ++b.rows;
    }
    Curve curve;
    for (const Sums& b : sums) {
        // Empty bins are skipped, so a curve can hold fewer points than bins, still in ascending
        // bin order.
        if (b.rows > 0) {
            curve.append({b.x / b.rows, b.y / b.rows, b.rows});
        }
    }
    return curve;
}

double efficiency(double thrust, double power) {
    return thrust / power;
}

HistoryCurves historyCurves(const core::GridCells& history, int rows, double droneWeight,
                            const measure::UnitChoice& units, int bins) {
    std::array<QList<Sample>, kCurveCount> samples;
    HistoryCurves result;
    // Capped by both the requested rows and the grid's last row. Row 0 is never read, and max(0,
    // last) keeps reserve from getting a negative count on an empty grid.
    const int last = std::min(rows - 1, history.rows() - 1);
    for (auto& s : samples) {
        s.reserve(std::max(0, last));
    }
    for (int row = 1; row <= last; ++row) {
        const link::FloatResult time = link::TXTTOFLOAT(history.cell(0, row));
        const link::FloatResult load = link::TXTTOFLOAT(history.cell(2, row));
        const link::FloatResult amps = link::TXTTOFLOAT(history.cell(6, row));
        const link::FloatResult watts = link::TXTTOFLOAT(history.cell(7, row));
        if (time.error || load.error || amps.error || watts.error) {
            ++result.skippedRows;
            continue;
        }
        // Example: weight 1500 and Forza Z 300 give 1200 in the table's force unit before
        // conversion.
        const double thrust = units.convert(Quantity::Force, droneWeight - load.value);
        const double power = units.convert(Quantity::Power, watts.value);
        const double current = units.convert(Quantity::Current, amps.value);
        // The power, current and efficiency curves are binned over thrust; the time curve is
        // binned over time.
        samples[PowerCurve].append({power, thrust, thrust});
        samples[CurrentCurve].append({current, thrust, thrust});
        if (power > 0) {
            samples[EfficiencyCurve].append({thrust, efficiency(thrust, power), thrust});
        }
        samples[TimeCurve].append({time.value, thrust, time.value});
    }
    for (int k = 0; k < kCurveCount; ++k) {
        result.curves[k] = binned(samples[k], bins);
    }
    return result;
}

}  // namespace velmora::compare
