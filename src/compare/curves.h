#pragma once

#include <QList>
#include <QPointF>
#include <array>

#include "core/textgrid.h"
#include "measure/units.h"

namespace velmora::compare {

// One bin of a curve: the mean of its rows' two values and how many rows.
struct CurvePoint {
    double x = 0;
    double y = 0;
    int rows = 0;

    bool operator==(const CurvePoint&) const = default;
};
using Curve = QList<CurvePoint>;

// The performance curves of a test: thrust against electrical power, thrust
// against current, efficiency (thrust per watt) against thrust, and thrust
// against time. x and y are, in that order: power and thrust, current and
// thrust, thrust and efficiency, time and thrust.
enum CurveKind { PowerCurve, CurrentCurve, EfficiencyCurve, TimeCurve, kCurveCount };
using Curves = std::array<Curve, kCurveCount>;

inline constexpr int kDefaultBins = 20;
inline constexpr int kMostBins = 1000;

// Points grouped by `binOf` into `bins` bins of equal width of its value,
// from the lowest value to the highest (the highest falls in the last bin);
// each bin the mean x and mean y of its points and their count, in the order
// of the bins; empty bins are left out. All points fall in one bin when
// every value is the same.
struct Sample {
    double x = 0;
    double y = 0;
    double key = 0;  // the value the bins are taken over
};
Curve binned(const QList<Sample>& samples, int bins);

// The curves of a history's rows 1 to rows - 1 (as the analysis counts them),
// from the table's units (seconds, grams-force, amperes, watts) in the
// selected units. A row's thrust is the drone's weight less its Forza Z. A row
// without a number in its time, Forza Z, current or power is left out of every
// curve and counted; a row without positive power is left out of the
// efficiency curve only (it has no thrust per watt).
struct HistoryCurves {
    Curves curves;
    int skippedRows = 0;
};
HistoryCurves historyCurves(const core::GridCells& history, int rows, double droneWeight,
                            const measure::UnitChoice& units, int bins);

// Efficiency: the thrust in the selected force unit per the selected power unit.
double efficiency(double thrust, double power);

}  // namespace velmora::compare
