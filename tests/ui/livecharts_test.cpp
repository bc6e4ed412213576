/*
 * Checks the LiveCharts widget against the measure::Oscilloscope model it draws: the fixture shows
 * the charts at 900 by 500, feeds samples straight into the scope, then redraws and turns the
 * event loop until every chart is drawn. Tests compare each chart series with the model's points,
 * and watch pointsReplaced spies to count replacements. A redraw draws one chart per turn of the
 * event loop, so every check after a redraw needs those turns to have run. The slider and freeze
 * box are found by object name and drive the scope's period and frozen state.
 */
#include <gtest/gtest.h>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/livecharts.h"

namespace velmora::ui {
namespace {

using Scope = measure::Oscilloscope;

// Every series, in the order the replacement spies are kept; loops over it check each series
// against the scope.
constexpr std::array<Scope::Series, Scope::kSeriesCount> kAllSeries = {
    Scope::LTENSIONE, Scope::LTENSIONEBATT, Scope::LCORRENTE, Scope::LPOTENZA,
    Scope::LSPINTA,   Scope::LVMI,          Scope::LVMIS};
// The five charts in order: the per-chart series counts in ARedrawDrawsOneChartATurnOfTheEventLoop
// (2, 1, 1, 1, 2) follow this order, with voltage and index holding two series each.
constexpr std::array<LiveCharts::Chart, LiveCharts::kChartCount> kAllCharts = {
    LiveCharts::Voltage, LiveCharts::Current, LiveCharts::Power, LiveCharts::Thrust,
    LiveCharts::Index};

class LiveChartsTest : public ::testing::Test {
  protected:
    // Shown at a fixed size so each plot area has a real width; the long-sweep tests read that
    // width to bound the drawn points.
    LiveChartsTest() {
        charts.resize(900, 500);
        charts.show();
        QCoreApplication::processEvents();  // lays the charts out
    }

    // Every series gets its own value (100 per series apart) plus the sample number.
    void appendSamples(int count, double base = 0.0) {
        for (int i = 0; i < count; ++i) {
            Scope::Sample sample;
            for (int s = 0; s < Scope::kSeriesCount; ++s) {
                // Keeps series apart so a mix-up shows in the point comparisons: with base 5,
                // series 2 and sample 3 get 5 + 200 + 3 = 208.
                sample[s] = base + 100.0 * s + i;
            }
            scope.append(sample);
        }
    }

    void appendConstant(const Scope::Sample& sample, int count = 1) {
        for (int i = 0; i < count; ++i) {
            scope.append(sample);
        }
    }

    // A whole sweep of the longest length: a slow wave with noise on every sample.
    void appendLongestSweep() {
        // Sets the longest sweep; the single sample then ends the running sweep, so the next
        // kMaxPeriod - 1 samples fill one fresh sweep.
        slider()->setValue(Scope::kMaxPeriod);
        appendSamples(1);  // completes the current sweep
        for (int i = 0; i < Scope::kMaxPeriod - 1; ++i) {
            Scope::Sample sample;
            for (int s = 0; s < Scope::kSeriesCount; ++s) {
                // The noise term runs from 0 to 10.0 and jumps from sample to sample, so the
                // lowest and highest sample in a pixel column differ from its first and last.
                sample[s] = 100.0 * s + 50.0 + 40.0 * std::sin(i * 0.01) + (i * 7919 % 101) / 10.0;
            }
            scope.append(sample);
        }
    }

    // A redraw and the turns of the event loop it takes to draw every chart.
    void redraw() {
        charts.redraw();
        // Bounded at one turn per chart, since each turn draws one chart; a chart still drawing
        // after that fails the assertion.
        for (int turn = 0; turn < LiveCharts::kChartCount && charts.drawing(); ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(charts.drawing());
    }

    // A spy on each series' replacements, in the order of kAllSeries.
    std::vector<std::unique_ptr<QSignalSpy>> spyOnReplacements() {
        // Held through unique_ptr because QSignalSpy is a QObject and cannot be copied into the
        // vector.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (Scope::Series s : kAllSeries) {
            spies.push_back(
                std::make_unique<QSignalSpy>(charts.series(s), &QXYSeries::pointsReplaced));
        }
        return spies;
    }

    double plotWidth(Scope::Series series) {
        return charts.series(series)->chart()->plotArea().width();
    }

    QSlider* slider() { return charts.findChild<QSlider*>(QStringLiteral("TrackBar1")); }
    QCheckBox* freezeBox() {
        return charts.findChild<QCheckBox*>(QStringLiteral("FreezeOscilloscope"));
    }

    // Declared before charts, which takes it by reference, so the scope is built first and
    // destroyed last.
    Scope scope;
    LiveCharts charts{scope};
};

TEST_F(LiveChartsTest, SeriesSitInTheirNamedChartsWithTheirColours) {
    const struct {
        Scope::Series series;
        const char* chart;
        QColor colour;
    } expected[] = {
        {Scope::LTENSIONE, "ChartVoltage", QColor(0, 0, 255)},
        {Scope::LTENSIONEBATT, "ChartVoltage", QColor(255, 0, 0)},
        {Scope::LCORRENTE, "ChartCorrente", QColor(0, 0, 255)},
        {Scope::LPOTENZA, "ChartPotenza", QColor(0, 0, 255)},
        {Scope::LSPINTA, "ChartSpinta", QColor(0, 0, 255)},
        {Scope::LVMI, "ChartVMI", QColor(0, 0, 255)},
        {Scope::LVMIS, "ChartVMI", QColor(255, 0, 0)},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.chart);
        auto* view = charts.findChild<QChartView*>(QLatin1String(row.chart));
        ASSERT_NE(view, nullptr);
        QLineSeries* series = charts.series(row.series);
        EXPECT_EQ(series->chart(), view->chart());
        EXPECT_EQ(series->pen().color(), row.colour);
        EXPECT_FALSE(view->chart()->legend()->isVisible());
        // Antialiasing off and no animation are what let the pixel test find the pens' exact
        // colours straight after a redraw.
        EXPECT_FALSE(view->renderHints().testFlag(QPainter::Antialiasing));
        EXPECT_EQ(view->chart()->animationOptions(), QChart::NoAnimation);
    }
}

TEST_F(LiveChartsTest, DrawnLinesHaveExactlyTheSeriesColours) {
    // With antialiasing off the pixels of a line carry the pen's colour unblended.
    appendConstant({10, 30, 0, 0, 0, 0, 0}, 20);
    redraw();
    QChartView* view = charts.chartView(LiveCharts::Voltage);
    const QImage image = view->grab().toImage();
    int blue = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops alpha so only the RGB value is compared with the pens' colours.
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            blue += pixel == 0x0000FF;
            red += pixel == 0xFF0000;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
}

TEST_F(LiveChartsTest, HiddenChartsWaitAndCatchUpWhenShownAgain) {
    appendSamples(5);
    redraw();
    charts.hide();
    appendSamples(20, 5.0);
    // Hidden, the charts keep their old 5 points; shown again, one redraw brings in all 25
    // samples.
    redraw();
    EXPECT_EQ(charts.series(Scope::LSPINTA)->count(), 5);
    charts.show();
    redraw();
    for (Scope::Series s : kAllSeries) {
        SCOPED_TRACE(s);
        EXPECT_EQ(charts.series(s)->points(), scope.points(s));
    }
}

TEST_F(LiveChartsTest, ShortSweepsAreDrawnPointForPoint) {
    appendSamples(25);
    redraw();
    for (Scope::Series s : kAllSeries) {
        SCOPED_TRACE(s);
        EXPECT_EQ(charts.series(s)->points(), scope.points(s));
        EXPECT_EQ(charts.series(s)->count(), 25);
    }
    appendSamples(10, 5.0);
    redraw();
    for (Scope::Series s : kAllSeries) {
        SCOPED_TRACE(s);
        EXPECT_EQ(charts.series(s)->points(), scope.points(s));
    }
}

// Each pixel column may keep only its lowest and highest sample, so a plot 600.3 px wide allows at
// most 2 × (601 + 1) = 1204 drawn points.
TEST_F(LiveChartsTest, LongSweepsAreDrawnFromTheExtremesOfEachPixelColumn) {
    appendLongestSweep();
    redraw();
    // A chart laid out again once its axis was fitted (a wider label, a
    // narrower plot) is drawn again on its new columns at the next redraw.
    redraw();
    for (Scope::Series s : kAllSeries) {
        SCOPED_TRACE(s);
        const QList<QPointF>& held = scope.points(s);
        const QList<QPointF> drawn = charts.series(s)->points();
        const double width = plotWidth(s);
        ASSERT_GT(width, 150.0);
        // A plot whose edge falls within a pixel touches one column more.
        EXPECT_LE(drawn.size(), 2 * (std::ceil(width) + 1));

        // Drawn points are samples of the model, in the order they were taken.
        qsizetype next = 0;
        for (const QPointF& point : drawn) {
            // next is never reset, so a match proves the drawn points are held samples in their
            // taken order, not just any samples.
            while (next < held.size() && held[next] != point) {
                ++next;
            }
            ASSERT_LT(next, held.size()) << point.x();
        }

        // Within a pixel column's width of every sample the line reaches at
        // least as low and as high as that sample.
        const double column = Scope::kMaxPeriod / width;
        // column is the number of samples per pixel; with kMaxPeriod samples over the plot width,
        // a sample's extremes must be drawn within one column on either side.
        for (const QPointF& sample : held) {
            // lower_bound needs the drawn points sorted by x, which the subsequence check above
            // already ensures.
            auto near = std::lower_bound(drawn.begin(), drawn.end(), sample.x() - column,
                                         [](const QPointF& p, double x) { return p.x() < x; });
            bool below = false;
            bool above = false;
            for (; near != drawn.end() && near->x() <= sample.x() + column; ++near) {
                below = below || near->y() <= sample.y();
                above = above || near->y() >= sample.y();
            }
            ASSERT_TRUE(below && above) << sample.x();
        }
    }
}

TEST_F(LiveChartsTest, AWiderPlotRedrawsLongSweepsWithMoreColumns) {
    appendLongestSweep();
    redraw();
    const qsizetype narrow = charts.series(Scope::LPOTENZA)->count();
    QSignalSpy replaced(charts.series(Scope::LPOTENZA), &QXYSeries::pointsReplaced);
    // A wider window gives a wider plot; its one redraw replaces the points once, with more
    // columns and so more points.
    charts.resize(1800, 500);
    QCoreApplication::processEvents();
    redraw();
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_GT(charts.series(Scope::LPOTENZA)->count(), narrow);
    // Nothing changed since, so this redraw must not replace again.
    redraw();
    EXPECT_EQ(replaced.count(), 1);
}

TEST_F(LiveChartsTest, ReplacesOnlyWhenTheModelChanged) {
    const std::vector<std::unique_ptr<QSignalSpy>> replaced = spyOnReplacements();
    auto replacements = [&] {
        std::vector<int> counts;
        for (const auto& spy : replaced) {
            counts.push_back(int(spy->count()));
        }
        return counts;
    };
    const std::vector<int> none(Scope::kSeriesCount, 0);
    const std::vector<int> once(Scope::kSeriesCount, 1);

    // An empty model gives nothing to replace.
    redraw();
    EXPECT_EQ(replacements(), none);
    appendSamples(3);
    redraw();
    EXPECT_EQ(replacements(), once);
    // Same model, no replacement: redraw compares before replacing.
    redraw();
    EXPECT_EQ(replacements(), once);
    // Frozen, the scope takes no new samples, so the redraw still finds the model unchanged.
    freezeBox()->setChecked(true);
    appendSamples(3);
    redraw();
    EXPECT_EQ(replacements(), once);
}

TEST_F(LiveChartsTest, ARedrawDrawsOneChartATurnOfTheEventLoop) {
    const std::vector<std::unique_ptr<QSignalSpy>> replaced = spyOnReplacements();
    // How many series have been drawn.
    auto drawn = [&] {
        return std::count_if(replaced.begin(), replaced.end(),
                             [](const auto& spy) { return spy->count() > 0; });
    };
    appendSamples(3);
    // The voltage chart is drawn at once inside redraw(); the other four wait for event-loop
    // turns.
    charts.redraw();
    EXPECT_EQ(drawn(), 2);  // the voltage chart's two series
    EXPECT_TRUE(charts.drawing());
    charts.redraw();  // the timer again before the next turn: nothing more
    EXPECT_EQ(drawn(), 2);
    const qsizetype perChart[] = {2, 1, 1, 1, 2};
    // Starts at 2 for the voltage chart already drawn, so perChart[0] is never added.
    qsizetype expected = 2;
    for (int chart = 1; chart < LiveCharts::kChartCount; ++chart) {
        QCoreApplication::processEvents();
        expected += perChart[chart];
        EXPECT_EQ(drawn(), expected) << "chart " << chart;
    }
    EXPECT_FALSE(charts.drawing());
    for (const auto& spy : replaced) {
        EXPECT_EQ(spy->count(), 1);
    }
}

TEST_F(LiveChartsTest, AWrapEmptiesTheChartsAndTheHorizontalAxesFollowThePeriod) {
    for (LiveCharts::Chart c : kAllCharts) {
        // Before any sweep the horizontal axes are hidden and span the default period 0 to 60.
        EXPECT_FALSE(charts.horizontalAxis(c)->isVisible());
        EXPECT_EQ(charts.horizontalAxis(c)->min(), 0.0);
        EXPECT_EQ(charts.horizontalAxis(c)->max(), 60.0);
    }
    appendSamples(40);
    redraw();
    slider()->setValue(250);
    // The new period of 250 takes effect on a wrap: all series empty and every horizontal axis now
    // reaches 250.
    appendSamples(1);  // completes the sweep at once
    redraw();
    for (Scope::Series s : kAllSeries) {
        EXPECT_EQ(charts.series(s)->count(), 0) << s;
    }
    for (LiveCharts::Chart c : kAllCharts) {
        EXPECT_EQ(charts.horizontalAxis(c)->max(), 250.0) << c;
    }
    appendSamples(249);
    redraw();
    // A sweep of 250 holds 249 points, x 0 to 248; the 250th sample wraps and empties the charts
    // again.
    EXPECT_EQ(charts.series(Scope::LPOTENZA)->count(), 249);
    EXPECT_EQ(charts.series(Scope::LPOTENZA)->points().last().x(), 248.0);
    appendSamples(1);
    redraw();
    EXPECT_EQ(charts.series(Scope::LPOTENZA)->count(), 0);
}

TEST_F(LiveChartsTest, VoltageAxisIsFixedAndTheOthersFitTheSweep) {
    appendConstant({55, 55, 0, 0, 0, 0, 0}, 3);
    redraw();
    // Voltage stays at 0 to 40 whatever the samples; only the other vertical axes fit the data.
    EXPECT_EQ(charts.verticalAxis(LiveCharts::Voltage)->min(), 0.0);
    EXPECT_EQ(charts.verticalAxis(LiveCharts::Voltage)->max(), 40.0);

    // Per row: the series value of a sample and the range the thrust axis may show.
    const struct {
        double value;
        double lowestTop;
        double highestTop;
    } sweep[] = {
        {0.4, 0.4, 0.6},      // small values get a small axis
        {37.0, 37.0, 50.0},   // grows with the data, with headroom
        {12.0, 37.0, 50.0},   // never drops below the sweep's peak
        {1234, 1234, 1600},   // a plotted thrust of 1234 g
        {-20.0, 1234, 1600},  // negative values leave the top alone
    };
    for (const auto& row : sweep) {
        SCOPED_TRACE(row.value);
        appendConstant({0, 0, 0, 0, row.value, 0, 0});
        redraw();
        const QValueAxis* axis = charts.verticalAxis(LiveCharts::Thrust);
        EXPECT_EQ(axis->min(), 0.0);
        // The top must exceed the sweep's peak and stay within the row's headroom, e.g. a peak of
        // 1234 allows a top up to 1600.
        EXPECT_GT(axis->max(), row.lowestTop);
        EXPECT_LE(axis->max(), row.highestTop);
    }
    slider()->setValue(120);
    // The wrap drops the earlier peak of 1234, so the new sweep's values of 3 bring the top back
    // to 5 or less.
    appendConstant({0, 0, 0, 0, 3, 0, 0});  // wraps: the next sweep starts afresh
    appendConstant({0, 0, 0, 0, 3, 0, 0});
    redraw();
    EXPECT_LE(charts.verticalAxis(LiveCharts::Thrust)->max(), 5.0);
}

TEST_F(LiveChartsTest, EachFittedAxisFollowsOnlyItsOwnSeries) {
    // Each value sits on one series; Index holds 7 and 9, and its axis must follow the larger 9.
    appendConstant({0, 0, 2, 30, 400, 7, 9});
    redraw();
    const struct {
        LiveCharts::Chart chart;
        double peak;
    } expected[] = {{LiveCharts::Current, 2},
                    {LiveCharts::Power, 30},
                    {LiveCharts::Thrust, 400},
                    {LiveCharts::Index, 9}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.chart);
        EXPECT_GT(charts.verticalAxis(row.chart)->max(), row.peak);
        // The top stays between the peak and one and a half times it, so an axis fitted to another
        // chart's series would fail.
        EXPECT_LT(charts.verticalAxis(row.chart)->max(), 1.5 * row.peak);
    }
}

TEST_F(LiveChartsTest, SliderSetsTheSweepLengthAndItsLabel) {
    const struct {
        int position;
        const char* label;
    } positions[] = {{6000, "1200 sec"}, {61, "12 sec"}, {60, "12 sec"}, {1003, "200 sec"}};
    auto* label = charts.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(slider()->minimum(), 60);
    EXPECT_EQ(slider()->maximum(), 6000);
    EXPECT_EQ(slider()->tickInterval(), 200);
    EXPECT_EQ(slider()->value(), 60);
    EXPECT_EQ(label->text(), QStringLiteral("12 sec"));
    for (const auto& row : positions) {
        SCOPED_TRACE(row.position);
        slider()->setValue(row.position);
        EXPECT_EQ(scope.PERIODOOSCILLOSCOPIO(), row.position);
        // The scope's PUNTA tracks the period minus one, as the 249 points of a 250 sweep show
        // above.
        EXPECT_EQ(scope.PUNTA(), row.position - 1);
        EXPECT_EQ(label->text(), QLatin1String(row.label));
    }
}

TEST_F(LiveChartsTest, FreezeBoxAndMenuFreezeTheModel) {
    QSignalSpy changed(&charts, &LiveCharts::frozenChanged);
    // A real click, so the box's own toggle path sets the scope frozen.
    QTest::mouseClick(freezeBox(), Qt::LeftButton);
    EXPECT_TRUE(scope.frozen());
    appendSamples(5);
    redraw();
    EXPECT_EQ(charts.series(Scope::LCORRENTE)->count(), 0);

    charts.setFrozen(false);  // the menu item
    EXPECT_FALSE(freezeBox()->isChecked());
    EXPECT_FALSE(scope.frozen());
    charts.setFrozen(true);
    EXPECT_TRUE(freezeBox()->isChecked());
    EXPECT_TRUE(scope.frozen());
    // Three changes: the click to frozen, the menu's unfreeze, the menu's freeze, the last one
    // true.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(2).at(0).toBool(), true);
}

TEST_F(LiveChartsTest, TitlesAreReplaceable) {
    EXPECT_EQ(charts.chartView(LiveCharts::Current)->chart()->title(), QStringLiteral("Current"));
    EXPECT_EQ(freezeBox()->text(), QStringLiteral("Freeze"));
    charts.setTitles({"Voltage [V]", "Current [A]", "Power [W]", "Thrust [g]", "VMI [g/W]"});
    EXPECT_EQ(charts.chartView(LiveCharts::Thrust)->chart()->title(), QStringLiteral("Thrust [g]"));
    // retranslate puts back the widget's own titles, dropping the ones setTitles gave.
    charts.retranslate();
    EXPECT_EQ(charts.chartView(LiveCharts::Thrust)->chart()->title(), QStringLiteral("Thrust"));
}

}  // namespace
}  // namespace velmora::ui
