// The result charts' series from the history texts, in the selected units.
#include "report/resultcharts.h"

#include "report/chartpage.h"
#include "reportfixture.h"

namespace velmora::report {
namespace {

// Builds history rows cell by cell and reads single series back out of the charts.
class ResultChartsTest : public ReportFixture {
  protected:
    // One history row: time, Forza Z, voltage, current, power, VMI.
    void row(int r, const char* time, const char* forceZ, const char* volts, const char* amps,
             const char* watts, const char* vmi) {
        // Rows only grow here, so writing row 1 after row 2 keeps both.
        history.setRows(qMax(history.rows(), r + 1));
        const std::pair<int, const char*> cells[] = {{0, time}, {2, forceZ}, {5, volts},
                                                     {6, amps}, {7, watts},  {9, vmi}};
        for (const auto& [column, text] : cells) {
            history.setCell(column, r, QLatin1String(text));
        }
    }
    // The charts are rebuilt from the current history, fields and units on each call.
    ResultCharts charts() const { return buildResultCharts(history, fields, units); }
    static QList<double> ys(const ResultCharts& c, ResultCharts::Chart chart, int series) {
        QList<double> out;
        for (const QPointF& p : c.charts[chart].series[series].points) {
            out.append(p.y());
        }
        return out;
    }
};

TEST_F(ResultChartsTest, SevenSeriesOfEveryRowInTheBaseUnits) {
    fields.setText(QStringLiteral("tdensita"), QStringLiteral("1.225"));
    fields.setText(QStringLiteral("tpesodrone1"), QStringLiteral("1000"));
    // Thrust works out as 1000 minus the force: 1000 - 5 = 995 and 1000 - (-160) = 1160. The
    // second thrust series is the force negated: -5 and 160.
    row(1, "0.00", "5", "12.4", "0.5", "6.2", "0");
    row(2, "10.70", "-160", "12.0", "12.7", "152.4", "41.5");
    const ResultCharts c = charts();
    EXPECT_EQ(c.seriesCount(), 7);
    const auto& voltage = c.charts[ResultCharts::Voltage].series[0].points;
    ASSERT_EQ(voltage.size(), 2);
    // The time is read as whole seconds.
    EXPECT_EQ(voltage.at(1), QPointF(10, 12.0));
    EXPECT_EQ(ys(c, ResultCharts::Current, 0), (QList<double>{0.5, 12.7}));
    EXPECT_EQ(ys(c, ResultCharts::Power, 0), (QList<double>{6.2, 152.4}));
    EXPECT_EQ(ys(c, ResultCharts::Thrust, 0), (QList<double>{995, 1160}));
    EXPECT_EQ(ys(c, ResultCharts::Thrust, 1), (QList<double>{-5, 160}));
    // At standard density the index and its standard form coincide.
    EXPECT_EQ(ys(c, ResultCharts::Index, 0), (QList<double>{0, 41.5}));
    EXPECT_NEAR(ys(c, ResultCharts::Index, 1).at(1), 41.5, 1e-9);
    EXPECT_EQ(c.charts[ResultCharts::Index].series[0].colour, kChartBlue);
    EXPECT_EQ(c.charts[ResultCharts::Index].series[1].colour, kChartRed);
}

TEST_F(ResultChartsTest, ValuesAreShownInTheSelectedUnitWithoutTruncation) {
    fields.setText(QStringLiteral("tdensita"), QStringLiteral("1.0"));
    fields.setText(QStringLiteral("tpesodrone1"), QStringLiteral("1000"));
    row(1, "3.00", "-160", "14.6", "12.7", "185.4", "49");
    // Index 1 of each unit list selects the unit named beside it.
    fields.setItemIndex(QStringLiteral("scumv"), 1);    // mV
    fields.setItemIndex(QStringLiteral("scumI"), 1);    // mA
    fields.setItemIndex(QStringLiteral("scumw"), 1);    // mW
    fields.setItemIndex(QStringLiteral("scumf"), 1);    // kgF
    fields.setItemIndex(QStringLiteral("scumivm"), 1);  // grF/W
    const ResultCharts c = charts();
    // 14.6 V reads as 14600 mV. Thrust follows the same route: 1160 grF becomes 1.16 kgF, and 160
    // grF becomes 0.16 kgF.
    EXPECT_DOUBLE_EQ(ys(c, ResultCharts::Voltage, 0).at(0), 14600);
    EXPECT_DOUBLE_EQ(ys(c, ResultCharts::Current, 0).at(0), 12700);
    EXPECT_DOUBLE_EQ(ys(c, ResultCharts::Power, 0).at(0), 185400);
    EXPECT_DOUBLE_EQ(ys(c, ResultCharts::Thrust, 0).at(0), 1.16);
    EXPECT_DOUBLE_EQ(ys(c, ResultCharts::Thrust, 1).at(0), 0.16);
    EXPECT_NEAR(ys(c, ResultCharts::Index, 0).at(0), 49 * 0.101972, 1e-9);
    // At density 1.0 the second index series carries an extra factor compared with the first, as
    // well as the unit factor.
    EXPECT_NEAR(ys(c, ResultCharts::Index, 1).at(0), 49 * 1.355826546797 * 0.101972, 1e-9);
    // Titles and axes name the units.
    EXPECT_EQ(c.charts[ResultCharts::Voltage].title, QStringLiteral("Voltage [mV]"));
    EXPECT_EQ(c.charts[ResultCharts::Current].valueAxis, QStringLiteral("[mA]"));
    EXPECT_EQ(c.charts[ResultCharts::Thrust].title,
              QStringLiteral("Blue -> Thrust [kgF]  / Red -> Load [kgF]"));
    EXPECT_EQ(c.charts[ResultCharts::Index].title,
              QStringLiteral("Blue -> VMI [grF/W]  / Red -> VMIs [grF/W]"));
}

TEST_F(ResultChartsTest, ChartTitlesInItalian) {
    language.apply(0);
    const ResultCharts c = charts();
    EXPECT_EQ(c.charts[ResultCharts::Voltage].title, QStringLiteral("Tensione [V]"));
    // In the base units, the current and power titles end with a space and no unit in brackets.
    EXPECT_EQ(c.charts[ResultCharts::Current].title, QStringLiteral("Corrente "));
    EXPECT_EQ(c.charts[ResultCharts::Power].title, QStringLiteral("Potenza "));
    EXPECT_EQ(c.charts[ResultCharts::Thrust].title,
              QStringLiteral("Blu -> Spinta [grF]  / Rosso -> Forza [grF]"));
    EXPECT_EQ(c.charts[ResultCharts::Index].title,
              QStringLiteral("Blu -> VMI [mN/W]  / Rosso -> VMIs [mN/W]"));
    EXPECT_EQ(c.timeAxis, QStringLiteral("Tempo [s]"));
}

TEST_F(ResultChartsTest, BadCellsAndAMissingDensity) {
    // Row 1 has an unreadable time and an empty voltage. Row 2 has another unreadable time.
    row(1, "abc", "x", "", "1", "1", "40");
    row(2, "zz", "0", "1", "1", "1", "40");
    const ResultCharts c = charts();
    // A time that is not a number puts the point at 0, with one message.
    EXPECT_EQ(c.charts[ResultCharts::Voltage].series[0].points.at(0), QPointF(0, 0));
    // Only the first unreadable time, "abc", is named; "zz" adds no second message. The message is
    // expected in Italian.
    EXPECT_EQ(c.invalidTime, QStringLiteral("Il numero abc non è un numero valido"));
    // No recorded density: the standard-density index is all zeros.
    EXPECT_EQ(ys(c, ResultCharts::Index, 1), (QList<double>{0, 0}));
}

TEST_F(ResultChartsTest, AnEmptyHistoryGivesFiveEmptyCharts) {
    const ResultCharts c = charts();
    // An empty history still gives all seven series, each with no points.
    EXPECT_EQ(c.seriesCount(), 7);
    for (const ResultChart& chart : c.charts) {
        for (const ResultSeries& s : chart.series) {
            EXPECT_TRUE(s.points.isEmpty()) << chart.name.toStdString();
        }
    }
    // The page of charts still draws its frames and titles.
    EXPECT_FALSE(chartPage(c, kA4Width).isEmpty());
}

TEST(ReduceToColumns, KeepsEachColumnsExtremesInOrder) {
    QList<QPointF> points;
    for (int i = 0; i < 1000; ++i) {
        // A flat sawtooth from 0 to 9, with one spike to 90 at x 500 and one to -90 at x 501, side
        // by side.
        points.append(QPointF(i, i == 500 ? 90.0 : i == 501 ? -90.0 : (i % 10)));
    }
    const QList<QPointF> kept = reduceToColumns(points, 100);
    // 1000 points reduced to 100 columns must come back as at most 202 points.
    EXPECT_LE(kept.size(), 202);
    EXPECT_TRUE(kept.contains(QPointF(500, 90.0)));
    EXPECT_TRUE(kept.contains(QPointF(501, -90.0)));
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    // Few points come back whole.
    EXPECT_EQ(reduceToColumns(points.mid(0, 150), 100), points.mid(0, 150));
}

TEST(AxisTicks, RoundStepsAroundTheData) {
    // For data from 0 to 12.4 the step is 5 and the last tick is rounded up to 15.
    const AxisTicks a = axisTicks(0, 12.4);
    EXPECT_DOUBLE_EQ(a.first, 0);
    EXPECT_DOUBLE_EQ(a.step, 5);
    EXPECT_DOUBLE_EQ(a.last, 15);
    // From -160 to 1160 the step is 500, with ticks extending outward to -500 and 1500.
    const AxisTicks b = axisTicks(-160, 1160);
    EXPECT_DOUBLE_EQ(b.step, 500);
    EXPECT_DOUBLE_EQ(b.first, -500);
    EXPECT_DOUBLE_EQ(b.last, 1500);
    const AxisTicks empty = axisTicks(0, 0);
    // With no span in the data, the axis still runs up to 1.
    EXPECT_DOUBLE_EQ(empty.last, 1);
}

}  // namespace
}  // namespace velmora::report
