// Curves of a history: bins of equal width, their means and counts, the rows
// left out, and the selected units.
#include <gtest/gtest.h>

#include "compare/curves.h"
#include "compare/figures.h"
#include "runs/tableanalysis.h"

namespace velmora::compare {
namespace {

using measure::Quantity;

// One binning case: the keys to bin, the number of bins, and the points expected by hand.
struct BinCase {
    const char* name;
    QList<double> keys;  // each sample has x = key and y = 2 * key
    int bins;
    Curve expected;
};

class Bins : public ::testing::TestWithParam<BinCase> {};

// Each key gives a sample with x = key and y = 2 * key, so each expected y is twice its x.
TEST_P(Bins, GroupsRowsIntoBinsOfEqualWidth) {
    const BinCase& c = GetParam();
    QList<Sample> samples;
    for (double k : c.keys) {
        samples.append({k, 2 * k, k});
    }
    const Curve curve = binned(samples, c.bins);
    ASSERT_EQ(curve.size(), c.expected.size());
    for (int i = 0; i < curve.size(); ++i) {
        EXPECT_DOUBLE_EQ(curve.at(i).x, c.expected.at(i).x) << i;
        EXPECT_DOUBLE_EQ(curve.at(i).y, c.expected.at(i).y) << i;
        EXPECT_EQ(curve.at(i).rows, c.expected.at(i).rows) << i;
    }
}

// TwoBins: 0..10 in two bins of 5 puts 0, 1, 2 and 3 in the first (means 1.5 and 3, 4 rows) and 10
// in the second. EmptyBinsLeftOut: four bins of 2.5 leave the two middle ones empty, and they are
// omitted. EdgeGoesToTheUpperBin: 5 lies on the boundary and joins 10, mean 7.5. OneValueOneBin: a
// range of zero gives a single bin. NoRowsNoPoints: no samples give an empty curve.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, Bins,
    ::testing::Values(BinCase{"TwoBins", {0, 1, 2, 3, 10}, 2, {{1.5, 3, 4}, {10, 20, 1}}},
                      BinCase{"EmptyBinsLeftOut", {0, 10}, 4, {{0, 0, 1}, {10, 20, 1}}},
                      BinCase{"EdgeGoesToTheUpperBin", {0, 5, 10}, 2, {{0, 0, 1}, {7.5, 15, 2}}},
                      BinCase{"OneValueOneBin", {5, 5, 5}, 20, {{5, 10, 3}}},
                      BinCase{"NoRowsNoPoints", {}, 20, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A history in the table's units: time s, Forza Z g, current A, power W.
core::GridCells history(const QList<std::array<const char*, 4>>& rows) {
    // Twelve columns and one more row than the data, because row 0 is the header and data start at
    // row 1.
    core::GridCells cells(12, int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        // Time, Forza Z, current and power go to columns 0, 2, 6 and 7.
        cells.setCell(0, r + 1, QLatin1String(rows.at(r)[0]));
        cells.setCell(2, r + 1, QLatin1String(rows.at(r)[1]));
        cells.setCell(6, r + 1, QLatin1String(rows.at(r)[2]));
        cells.setCell(7, r + 1, QLatin1String(rows.at(r)[3]));
    }
    return cells;
}

// An index of 1 in the slot of a quantity selects the unit named beside it; the other quantities
// stay at index 0.
measure::UnitChoice kgfMilliampMilliwatt() {
    std::array<int, measure::kQuantityCount> selected{};
    selected[int(Quantity::Force)] = 1;    // kgF
    selected[int(Quantity::Current)] = 1;  // mA
    selected[int(Quantity::Power)] = 1;    // mW
    return measure::UnitChoice(selected);
}

void expectPoint(const CurvePoint& p, double x, double y, int rows) {
    // The tolerance is relative (1e-9), plus 1e-12 absolute so that zero expectations can still
    // match.
    EXPECT_NEAR(p.x, x, std::abs(x) * 1e-9 + 1e-12);
    EXPECT_NEAR(p.y, y, std::abs(y) * 1e-9 + 1e-12);
    EXPECT_EQ(p.rows, rows);
}

TEST(HistoryCurves, ThrustFromTheWeightInTheSelectedUnitsWithTextRowsSkipped) {
    // Drone weight 1000 g: thrusts 0, 400, (text), 1000 and 1200 g.
    const core::GridCells cells = history({{"0.00", "1000", "1.0", "12.0"},
                                           {"10.00", "600", "10.0", "100.0"},
                                           {"20.00", "abc", "20.0", "200.0"},
                                           {"30.00", "0", "30.0", "0.0"},
                                           {"40.00", "-200", "40.0", "480.0"}});
    // A counter of 6 covers the five rows, the weight is 1000 g and each curve has two bins.
    const HistoryCurves c = historyCurves(cells, 6, 1000, kgfMilliampMilliwatt(), 2);
    // Only the row with "abc" in Forza Z is skipped.
    EXPECT_EQ(c.skippedRows, 1);
    // Thrust 0 .. 1.2 kgF in two bins of 0.6: {0, 0.4} and {1.0, 1.2}.
    ASSERT_EQ(c.curves[PowerCurve].size(), 2);
    // Binned by thrust but plotted against power: (12 + 100) / 2 W = 56000 mW for the first bin,
    // and (0 + 480) / 2 W = 240000 mW for thrusts 1.0 and 1.2 kgF, mean 1.1.
    expectPoint(c.curves[PowerCurve][0], 56000, 0.2, 2);
    expectPoint(c.curves[PowerCurve][1], 240000, 1.1, 2);
    ASSERT_EQ(c.curves[CurrentCurve].size(), 2);
    // (1 + 10) / 2 A = 5500 mA and (30 + 40) / 2 A = 35000 mA.
    expectPoint(c.curves[CurrentCurve][0], 5500, 0.2, 2);
    expectPoint(c.curves[CurrentCurve][1], 35000, 1.1, 2);
    // The row without power has no thrust per watt: {0, 0.4} and {1.2}.
    ASSERT_EQ(c.curves[EfficiencyCurve].size(), 2);
    // 0 / 12000 mW and 0.4 kgF / 100000 mW = 4e-6 give a mean of 2e-6; then 1.2 / 480000 = 2.5e-6
    // from a single row.
    expectPoint(c.curves[EfficiencyCurve][0], 0.2, 2e-6, 2);
    expectPoint(c.curves[EfficiencyCurve][1], 1.2, 2.5e-6, 1);
    // Time 0 .. 40 s in two bins of 20 s: {0, 10} and {30, 40}.
    ASSERT_EQ(c.curves[TimeCurve].size(), 2);
    // The skipped row at 20 s leaves times 0, 10, 30 and 40; 30 and 40 share the upper bin, whose
    // mean thrust is 1.1 kgF.
    expectPoint(c.curves[TimeCurve][0], 5, 0.2, 2);
    expectPoint(c.curves[TimeCurve][1], 35, 1.1, 2);
}

TEST(HistoryCurves, OnlyTheRowsTheAnalysisCounts) {
    // A counter of 3 counts rows 1 and 2; row 3 is beyond it.
    const core::GridCells cells = history(
        {{"0.00", "1000", "1.0", "12.0"}, {"10.00", "600", "10.0", "100.0"}, {"x", "", "", ""}});
    // Default units keep thrust in grams, and 20 bins over 0..10 s put each row in its own bin.
    const HistoryCurves c = historyCurves(cells, 3, 1000, measure::UnitChoice(), 20);
    // Row 3 lies beyond the counter, so it is neither read nor counted as skipped.
    EXPECT_EQ(c.skippedRows, 0);
    ASSERT_EQ(c.curves[TimeCurve].size(), 2);
    // At 10 s the thrust is 1000 - 600 = 400 g.
    expectPoint(c.curves[TimeCurve][1], 10, 400, 1);
}

// The analysis of a small history, every figure converted from the table's
// units to newtons, milliwatts, milliamperes, grF/W, mWh and Ah.
TEST(FigureValues, EveryFigureInTheSelectedUnit) {
    // Five rows: header row 0 plus four data rows.
    core::GridCells cells(12, 5);
    const char* rows[4][6] = {{"0.00", "1000", "12", "1.0", "12.0", "0"},
                              {"10.00", "500", "12", "10.0", "120.0", "40.8"},
                              {"20.00", "5", "12", "20.0", "240.0", "40"},
                              {"30.00", "-500", "12", "30.0", "360.0", "40"}};
    // Columns 0, 2, 5, 6, 7 and 9 of the table.
    const int columns[6] = {0, 2, 5, 6, 7, 9};
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 6; ++k) {
            cells.setCell(columns[k], r + 1, QLatin1String(rows[r][k]));
        }
    }
    // Density and hovering tolerance are passed as text, as they are read from a summary.
    const runs::AnalysisFigures analysis =
        runs::analyseHistory(cells, 5, QStringLiteral("1.225"), QStringLiteral("10"));
    std::array<int, measure::kQuantityCount> selected{};
    selected[int(Quantity::Force)] = 2;     // N
    selected[int(Quantity::Power)] = 1;     // mW
    selected[int(Quantity::Current)] = 1;   // mA
    selected[int(Quantity::Index)] = 1;     // grF/W
    selected[int(Quantity::Energy)] = 1;    // mWh
    selected[int(Quantity::Capacity)] = 0;  // Ah
    const measure::UnitChoice units(selected);
    const FigureValues v = figureValues(analysis, units);
    // The maximum thrust 1000 - (-500) = 1500 g, converted to newtons.
    EXPECT_NEAR(*v[MaxThrust], 1500 * 0.009807, 1e-9);
    EXPECT_NEAR(*v[Payload], 500 * 0.009807, 1e-9);
    EXPECT_NEAR(*v[MeanPower], 180000, 1e-6);   // (120 + 240 + 360) / 4 W
    EXPECT_NEAR(*v[MeanCurrent], 20000, 1e-6);  // 180 W / 9.0 V
    // The one row within 10 g of zero Forza Z has Forza Z 5 and draws 240 W.
    EXPECT_NEAR(*v[HoveringPower], 240000, 1e-6);
    // The hovering row's 40 in column 9, converted to grF/W.
    EXPECT_NEAR(*v[Vmi], 40 * 0.101972, 1e-9);
    EXPECT_NEAR(*v[Vmis], 40 * 0.101972, 1e-9);
    EXPECT_NEAR(*v[Energy], 2000, 1e-6);  // 7200 W s
    // 2 Wh at 9.0 V.
    EXPECT_NEAR(*v[Capacity], 2.0 / 9.0, 1e-9);
    EXPECT_DOUBLE_EQ(*v[Duration], 30);
    // 1500 g of maximum thrust over the 1000 g weight.
    EXPECT_DOUBLE_EQ(*v[ThrustToWeight], 1.5);
    EXPECT_EQ(figureUnit(MaxThrust, units), QStringLiteral("[N]"));
    EXPECT_EQ(figureUnit(Energy, units), QStringLiteral("[mWh]"));
    // 1500 * 0.009807 = 14.71 N, shown with one decimal.
    EXPECT_EQ(figureText(MaxThrust, v[MaxThrust], units), QStringLiteral("14.7"));
}

TEST(FigureValues, NoHoveringLeavesItsFiguresOut) {
    // All three rows hold 1000 in Forza Z, far outside the 10 g tolerance, so no row counts as
    // hovering.
    core::GridCells cells(12, 4);
    for (int r = 1; r <= 3; ++r) {
        cells.setCell(0, r, QString::number(r * 10));
        cells.setCell(2, r, QStringLiteral("1000"));
        cells.setCell(5, r, QStringLiteral("12"));
        cells.setCell(7, r, QStringLiteral("100"));
    }
    const runs::AnalysisFigures analysis =
        runs::analyseHistory(cells, 4, QStringLiteral("1.225"), QStringLiteral("10"));
    const FigureValues v = figureValues(analysis, measure::UnitChoice());
    EXPECT_FALSE(v[HoveringPower]);
    EXPECT_FALSE(v[Vmi]);
    EXPECT_FALSE(v[MaxThrust]);
    EXPECT_TRUE(v[MeanPower]);
    // A missing figure gives no difference, shown as "---".
    EXPECT_EQ(differenceText(differencePercent(v[Vmi], 40.0)), QStringLiteral("---"));
    // (110 - 100) / 100 gives +10.0 %, with its sign.
    EXPECT_EQ(differenceText(differencePercent(110.0, 100.0)), QStringLiteral("+10.0 %"));
    // A reference of zero also gives "---" rather than a division by zero.
    EXPECT_EQ(differenceText(differencePercent(50.0, 0.0)), QStringLiteral("---"));
}

}  // namespace
}  // namespace velmora::compare
