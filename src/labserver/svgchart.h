#pragma once

#include <QString>

#include "report/resultcharts.h"

namespace velmora::labserver {

// One result chart as an SVG drawing: its title, both axes with their
// titles and end values, and each series as a polyline in its colour. A
// long series is thinned to the plot's columns first. Every text escaped.
QString chartSvg(const report::ResultChart& chart, const QString& timeAxis);

// A colour 0x00BBGGRR as "#rrggbb".
QString svgColour(quint32 bgr);

}  // namespace velmora::labserver
