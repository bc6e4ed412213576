/*
 * Lays out the result charts as page operations in 1/600 inch. appendChart finds the range of all
 * its series' points, always including zero, and picks round ticks for each axis with axisTicks.
 * It then frames the plot, adds the ticks with their labels, and appends one polyline per
 * non-empty series, its points first reduced to the plot's column count. Plot::map turns data
 * values into page units, with the value axis growing upward. chartPage stacks the charts
 * kChartBand apart, starting at kTop.
 */
#include "chartpage.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace velmora::report {

namespace {

constexpr int kTop = 500;          // below the page title
constexpr int kPlotLeft = 800;     // room for the value ticks
constexpr int kPlotTop = 200;      // below the chart's title, within its band
constexpr int kPlotHeight = 780;   //
constexpr int kRightMargin = 300;  //
// Tick labels are sized in points, unlike the positions around them.
constexpr int kTickSize = 7;       // points
constexpr int kTickLength = 40;
// Each plotted line keeps two points per this many units of the plot's width.
constexpr int kUnitsPerColumn = 6;

// The smallest 1, 2 or 5 times a power of ten that is not below value (> 0).
double roundStep(double value) {
    // For 0.3 the decade is 0.1; 0.1 and 0.2 fall short, so the step is 0.5. For 7, all three
    // factors fall short and the result is 10. The tolerance keeps 0.2000000001 at 0.2.
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * decade >= value * (1 - 1e-9)) {
            return factor * decade;
        }
    }
    return 10.0 * decade;
}

QString tickText(double value, double step) {
    // The decimals follow the step: 0.5 needs one, 0.02 two, and a step of 1 or more none. The
    // small subtraction keeps 0.1 at one decimal. A value within a millionth of a step of zero
    // prints as 0.
    const int decimals = step >= 1.0 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(std::abs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
}

struct Plot {
    QRect area;
    AxisTicks x;
    AxisTicks y;
    QPoint map(const QPointF& p) const {
        // Positions are fractions of the span from the first to the last tick.
        const double fx = (p.x() - x.first) / (x.last - x.first);
        const double fy = (p.y() - y.first) / (y.last - y.first);
        return {area.left() + int(std::lround(fx * area.width())),
                area.bottom() - int(std::lround(fy * area.height()))};
    }
};

}  // namespace

void appendChart(Page& page, const ResultChart& chart, const QString& timeAxis, int top,
                 int pageWidth) {
    // The ranges start at zero, so both axes include it even when every point is positive.
    double lowX = 0.0;
    double highX = 0.0;
    double lowY = 0.0;
    double highY = 0.0;
    for (const ResultSeries& s : chart.series) {
        for (const QPointF& p : s.points) {
            lowX = std::min(lowX, p.x());
            highX = std::max(highX, p.x());
            lowY = std::min(lowY, p.y());
            highY = std::max(highY, p.y());
        }
    }
    Plot plot{QRect(QPoint(kPlotLeft, top + kPlotTop),
                    QPoint(pageWidth - kRightMargin, top + kPlotTop + kPlotHeight)),
              axisTicks(lowX, highX), axisTicks(lowY, highY)};
    const QRect& a = plot.area;
    page.append(Operation::textAt(kPlotLeft, top, 10, chart.title));
    page.append(Operation::textAt(200, top + 60, kTickSize, chart.valueAxis));
    page.append(Operation::line(a.left(), a.top(), a.right(), a.top()));
    page.append(Operation::line(a.right(), a.top(), a.right(), a.bottom()));
    page.append(Operation::line(a.right(), a.bottom(), a.left(), a.bottom()));
    page.append(Operation::line(a.left(), a.bottom(), a.left(), a.top()));
    // The millionth-of-a-step allowance keeps the last tick when the summed steps overshoot it
    // slightly.
    for (double v = plot.y.first; v <= plot.y.last + plot.y.step * 1e-6; v += plot.y.step) {
        const int y = plot.map({plot.x.first, v}).y();
        page.append(Operation::line(a.left() - kTickLength, y, a.left(), y));
        page.append(Operation::textAt(200, y - 35, kTickSize, tickText(v, plot.y.step)));
    }
    for (double v = plot.x.first; v <= plot.x.last + plot.x.step * 1e-6; v += plot.x.step) {
        const int x = plot.map({v, plot.y.first}).x();
        page.append(Operation::line(x, a.bottom(), x, a.bottom() + kTickLength));
        page.append(
            Operation::textAt(x - 40, a.bottom() + 50, kTickSize, tickText(v, plot.x.step)));
    }
    page.append(Operation::textAt(a.right() - 600, a.bottom() + 130, kTickSize, timeAxis));
    for (const ResultSeries& s : chart.series) {
        if (s.points.isEmpty()) {
            continue;
        }
        Operation line;
        line.kind = Operation::Polyline;
        line.colour = s.colour;
        // There is one column per kUnitsPerColumn units of plot width: a 4960-unit page gives a
        // plot 3861 wide and 643 columns.
        for (const QPointF& p : reduceToColumns(s.points, a.width() / kUnitsPerColumn)) {
            line.points.append(plot.map(p));
        }
        page.append(line);
    }
}

AxisTicks axisTicks(double low, double high) {
    // An empty or inverted range, or a NaN bound, becomes one unit wide.
    if (!(high > low)) {
        high = low + 1.0;
    }
    const double step = roundStep((high - low) / 5.0);
    // The bounds round outward to whole steps: 0 to 37 gets step 10 and ticks from 0 to 40. The
    // 1e-9 keeps a bound that already sits on a tick from gaining one more.
    return {std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step, step};
}

Page chartPage(const ResultCharts& charts, int pageWidth) {
    Page page;
    int top = kTop;
    for (const ResultChart& chart : charts.charts) {
        appendChart(page, chart, charts.timeAxis, top, pageWidth);
        top += kChartBand;
    }
    return page;
}

}  // namespace velmora::report
