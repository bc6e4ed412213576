#pragma once

#include <QList>
#include <QPointF>

namespace velmora::measure {

// A line with many points to each pixel column of its plot only strokes, within
// a column, from the column's lowest to its highest point. Keeps those two
// points of each column, in the order they were taken: the same pixels but for
// a few where the line crosses from one column to the next. A point's column
// is floor(left + x * perUnit).
QList<QPointF> columnExtremes(const QList<QPointF>& points, double left, double perUnit);

}  // namespace velmora::measure
