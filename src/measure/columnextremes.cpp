/*
 * Thins a densely sampled line to each pixel column's lowest and highest point in one pass,
 * flushing each column's pair as the next column starts and once more after the last point.
 */
#include "columnextremes.h"

#include <algorithm>
#include <cmath>

namespace velmora::measure {

QList<QPointF> columnExtremes(const QList<QPointF>& points, double left, double perUnit) {
    QList<QPointF> kept;
    qsizetype low = 0;
    qsizetype high = 0;
    auto keepColumn = [&] {
        // The smaller index goes first, which keeps input order; a one-point or flat column keeps
        // a single point.
        kept.append(points[std::min(low, high)]);
        if (low != high) {
            kept.append(points[std::max(low, high)]);
        }
    };
    double column = 0.0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double here = std::floor(left + points[i].x() * perUnit);
        if (i == 0 || here != column) {
            if (i > 0) {
                keepColumn();
            }
            column = here;
            low = high = i;
        } else if (points[i].y() < points[low].y()) {
            low = i;
        } else if (points[i].y() > points[high].y()) {
            high = i;
        }
    }
    if (!points.isEmpty()) {
        keepColumn();
    }
    return kept;
}

}  // namespace velmora::measure
