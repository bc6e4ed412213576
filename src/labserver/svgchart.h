#pragma once

#include <QString>

#include "report/resultcharts.h"

namespace velmora::labserver {

// Whether each point of a series gets a dot of its own besides the line: for
// a few points that stand for something each, such as a curve's bins.
enum class ChartPoints { Line, Marked };

// One result chart as an SVG drawing: its title, both axes with their
// titles and end values, and each series as a polyline in its colour. A
// long series is thinned to the plot's columns first. Every text escaped.
QString chartSvg(const report::ResultChart& chart, const QString& timeAxis,
                 ChartPoints points = ChartPoints::Line);

// A colour 0x00BBGGRR as "#rrggbb".
QString svgColour(quint32 bgr);

}  // namespace velmora::labserver
