#include "textfit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "report/reportdocument.h"

namespace velmora::report {

namespace {

// Each shrinking step, in points: small enough that a text ends up only as
// much smaller as it must.
constexpr double kShrinkStep = 0.25;
const QChar kEllipsis(0x2026);

int roundUp(double width) {
    return int(std::ceil(width));
}

// The longest beginning of the text that fits with "…" after it; at least
// the ellipsis alone.
QString cutToFit(const QString& text, double size, int room, const TextMetrics& metrics) {
    int low = 0;
    int high = int(text.size());
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (metrics.width(text.left(middle).trimmed() + kEllipsis, size) <= room) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // Never split a character written as two UTF-16 units.
    if (low > 0 && text.at(low - 1).isHighSurrogate()) {
        --low;
    }
    return text.left(low).trimmed() + kEllipsis;
}

}  // namespace

FittedText fitText(const QString& text, double size, int room, const TextMetrics& metrics) {
    const double width = metrics.width(text, size);
    if (room <= 0 || width <= room) {
        return {text, size, roundUp(width)};
    }
    // Widths grow almost in proportion to the size: start from the
    // proportional size and step down while hinting keeps it too wide.
    double smaller = std::max(kSmallestReadablePoints,
                              std::floor(size * room / width / kShrinkStep) * kShrinkStep);
    while (smaller > kSmallestReadablePoints && metrics.width(text, smaller) > room) {
        smaller = std::max(kSmallestReadablePoints, smaller - kShrinkStep);
    }
    const double shrunk = metrics.width(text, smaller);
    if (shrunk <= room) {
        return {text, smaller, roundUp(shrunk)};
    }
    const QString cut = cutToFit(text, smaller, room, metrics);
    return {cut, smaller, roundUp(metrics.width(cut, smaller))};
}

void fitOperation(Operation& operation, const TextMetrics& metrics) {
    const FittedText fitted = fitText(operation.text, operation.size, operation.maxWidth, metrics);
    operation.text = fitted.text;
    if (fitted.size != operation.size) {
        operation.at.ry() +=
            int(std::lround(metrics.ascent(operation.size) - metrics.ascent(fitted.size)));
    }
    operation.size = fitted.size;
    operation.width = fitted.width;
}

namespace {
// Texts keep this far from the paper's edges and from the next column.
constexpr int kPageMargin = 200;
constexpr int kColumnGap = 50;
// A page title's line.
constexpr int kTitleY = 300;
constexpr double kTitlePoints = 14;

// The lowest line an operation covers: a text at its full size; anything
// else with a box (a picture) down to its second corner. Rules and chart
// lines are no neighbours.
std::optional<int> bottom(const Operation& o, const TextMetrics& metrics) {
    if (o.kind == Operation::Line || o.kind == Operation::Polyline) {
        return std::nullopt;
    }
    return o.kind == Operation::Text ? o.at.y() + int(metrics.height(o.size)) : o.to.y();
}

bool sameLine(const Operation& a, const Operation& b, const TextMetrics& metrics) {
    const std::optional<int> aBottom = bottom(a, metrics);
    const std::optional<int> bBottom = bottom(b, metrics);
    return aBottom && bBottom && a.at.y() < *bBottom && b.at.y() < *aBottom;
}
}  // namespace

QRect textBox(const Operation& text, const TextMetrics& metrics) {
    return {text.at, QSize(text.width, int(std::ceil(metrics.height(text.size))))};
}

Operation pageTitle(const QString& title, int pageWidth, const TextMetrics& metrics) {
    Operation o = Operation::textAt(kPageMargin, kTitleY, kTitlePoints, title);
    o.maxWidth = pageWidth - 2 * kPageMargin;
    fitOperation(o, metrics);
    o.at.setX((pageWidth - o.width) / 2);
    return o;
}

void fitToColumns(Page& page, int pageWidth, const TextMetrics& metrics) {
    // The columns are found from the texts at their full size, before any is
    // made smaller; a text's room ends where the nearest text or picture to
    // its right on the same line begins.
    QList<int> rooms;
    for (const Operation& o : page) {
        int right = pageWidth - kPageMargin;
        if (o.kind == Operation::Text) {
            for (const Operation& other : page) {
                if (other.at.x() > o.at.x() && sameLine(o, other, metrics)) {
                    right = std::min(right, other.at.x() - kColumnGap);
                }
            }
        }
        rooms.append(right - o.at.x());
    }
    for (int i = 0; i < page.size(); ++i) {
        Operation& o = page[i];
        if (o.kind == Operation::Text && o.width == 0) {
            o.maxWidth = o.maxWidth > 0 ? std::min(o.maxWidth, rooms.at(i)) : rooms.at(i);
            fitOperation(o, metrics);
        }
    }
}

}  // namespace velmora::report
