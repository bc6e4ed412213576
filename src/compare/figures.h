#pragma once

#include <QString>
#include <array>
#include <optional>

#include "measure/units.h"
#include "runs/tableanalysis.h"

namespace velmora::compare {

// The analysis figures set side by side, in the order of the table.
enum Figure {
    MaxThrust,
    Payload,
    MeanPower,
    MeanCurrent,
    HoveringPower,
    Vmi,
    Vmis,
    Energy,
    Capacity,
    Duration,
    ThrustToWeight,
    kFigureCount
};
// A figure's value in the selected unit; nothing where the analysis has none.
using FigureValues = std::array<std::optional<double>, kFigureCount>;

// The figures of an analysis (made with the first unit of every kind: grams,
// watts, amperes, mN/W, Wh, mAh, seconds) in the selected units.
FigureValues figureValues(const runs::AnalysisFigures& analysis, const measure::UnitChoice& units);

// A figure's name in the language installed now.
QString figureName(Figure figure);
// Its unit in the selected units ("[grF]"), empty for a ratio.
QString figureUnit(Figure figure, const measure::UnitChoice& units);
// Its value written with the decimals of its unit.
QString figureText(Figure figure, const std::optional<double>& value,
                   const measure::UnitChoice& units);

// The difference of a value to the reference's in % of the reference's;
// nothing when either is missing or the reference is 0.
std::optional<double> differencePercent(const std::optional<double>& value,
                                        const std::optional<double>& reference);
// "+12.5 %", "-3.0 %", "---".
QString differenceText(const std::optional<double>& percent);

// Energy and capacity have no multipliers of their own in the unit tables:
// the analysis gives Wh and mAh, which become the selected unit here.
double energyIn(const measure::UnitChoice& units, double wattHours);
double capacityIn(const measure::UnitChoice& units, double milliampHours);

}  // namespace velmora::compare
