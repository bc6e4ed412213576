#pragma once

#include "report/reportdocument.h"
#include "report/resultcharts.h"

namespace velmora::report {

// The page of result charts after the table pages: the five charts one above
// the other, each with its title, framed plot, value and time ticks, and its
// lines, drawn from the same series as the charts tab. The report puts the
// page's title above them.
Page chartPage(const ResultCharts& charts, int pageWidth);

// One chart in a band of the page from `top` (1/600 inch): its title, the
// framed plot with value and horizontal ticks, the horizontal axis' title and
// every series' line in its colour. The band is 1160 units tall.
void appendChart(Page& page, const ResultChart& chart, const QString& horizontalAxis, int top,
                 int pageWidth);
inline constexpr int kChartBand = 1160;

// Ticks of an axis over [low, high]: a round step and the first and last tick.
struct AxisTicks {
    double first = 0.0;
    double last = 1.0;
    double step = 1.0;
};
AxisTicks axisTicks(double low, double high);

}  // namespace velmora::report
