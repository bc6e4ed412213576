/*
 * Draws a result chart as SVG text. bounds finds the smallest box around every point of every
 * series. chartSvg maps that box onto a fixed 640 × 300 drawing with margins, and writes the
 * title, two axis lines, the four end values and both axis titles. It then adds one polyline per
 * series, optionally with a dot per point.
 */
#include "svgchart.h"

#include <QRectF>

#include "labserver/htmlpage.h"

namespace velmora::labserver {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 300;
constexpr int kLeft = 60;
constexpr int kRight = 15;
constexpr int kTop = 30;
constexpr int kBottom = 45;

// In data terms, top holds the smallest y and bottom the largest, as QRectF keeps them. A chart
// with no points leaves the default null box.
QRectF bounds(const report::ResultChart& chart) {
    bool first = true;
    QRectF box;
    for (const report::ResultSeries& series : chart.series) {
        for (const QPointF& p : series.points) {
            if (first) {
                box = QRectF(p, QSizeF(0, 0));
                first = false;
            } else {
                box.setLeft(qMin(box.left(), p.x()));
                box.setRight(qMax(box.right(), p.x()));
                box.setTop(qMin(box.top(), p.y()));
                box.setBottom(qMax(box.bottom(), p.y()));
            }
        }
    }
    // A zero span, from one point or from equal values, is widened by 1, so x and y below never
    // divide by zero; for example, all y at 5 give the range 5 to 6.
    if (box.width() <= 0) {
        box.setRight(box.left() + 1);
    }
    if (box.height() <= 0) {
        box.setBottom(box.top() + 1);
    }
    return box;
}

QString number(double value) {
    return QString::number(value, 'g', 6);
}

}  // namespace

QString svgColour(quint32 bgr) {
    // Swaps the lowest and highest of the three colour bytes and ignores the top byte. For
    // example, 0x000000FF becomes 0xFF0000, written "#ff0000" in lower-case hex padded to six
    // digits.
    const quint32 rgb = ((bgr & 0xffu) << 16) | (bgr & 0xff00u) | ((bgr >> 16) & 0xffu);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QString chartSvg(const report::ResultChart& chart, const QString& timeAxis, ChartPoints marks) {
    const QRectF box = bounds(chart);
    // The plot is 565 × 225 pixels between the margins.
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    // Maps the box's left edge to x 60 and its right edge to 625.
    auto x = [&](double v) { return kLeft + (v - box.left()) / box.width() * plotWidth; };
    // SVG's y grows downward, so values are flipped: the smallest maps to 255 and the largest to
    // 30.
    auto y = [&](double v) {
        return kTop + plotHeight - (v - box.top()) / box.height() * plotHeight;
    };
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"%1\" "
                      "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">")
                      .arg(kWidth)
                      .arg(kHeight)
                      .arg(escaped(chart.title));
    svg +=
        QStringLiteral("<text x=\"%1\" y=\"18\" text-anchor=\"middle\" font-size=\"14\">%2</text>")
            .arg(kWidth / 2)
            .arg(escaped(chart.title));
    svg += QStringLiteral(
               "<path d=\"M%1 %2 V%3 H%4\" fill=\"none\" stroke=\"#333\" stroke-width=\"1\"/>")
               .arg(kLeft)
               .arg(kTop)
               .arg(kTop + plotHeight)
               .arg(kLeft + plotWidth);
    const QString label =
        QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"11\" text-anchor=\"%3\">%4</text>");
    // The largest value is labelled at the top of the axis and the smallest at its foot. Each arg
    // call with two strings fills %3 and %4 together.
    svg += label.arg(kLeft - 4).arg(kTop + 4).arg(QStringLiteral("end"), number(box.bottom()));
    svg +=
        label.arg(kLeft - 4).arg(kTop + plotHeight).arg(QStringLiteral("end"), number(box.top()));
    svg += label.arg(kLeft)
               .arg(kTop + plotHeight + 14)
               .arg(QStringLiteral("start"), number(box.left()));
    svg += label.arg(kLeft + plotWidth)
               .arg(kTop + plotHeight + 14)
               .arg(QStringLiteral("end"), number(box.right()));
    svg += label.arg(kLeft + plotWidth / 2)
               .arg(kHeight - 8)
               .arg(QStringLiteral("middle"), escaped(timeAxis));
    svg += QStringLiteral(
               "<text x=\"14\" y=\"%1\" font-size=\"11\" text-anchor=\"middle\" "
               "transform=\"rotate(-90 14 %1)\">%2</text>")
               .arg(kTop + plotHeight / 2)
               .arg(escaped(chart.valueAxis));
    for (const report::ResultSeries& series : chart.series) {
        // The bounds came from every point, so thinning changes the line but not the axes. A
        // series that thins to nothing is skipped.
        const QList<QPointF> points = report::reduceToColumns(series.points, int(plotWidth));
        if (points.isEmpty()) {
            continue;
        }
        QStringList coordinates;
        coordinates.reserve(points.size());
        for (const QPointF& p : points) {
            // One decimal place keeps the points attribute short.
            coordinates.append(
                QStringLiteral("%1,%2").arg(x(p.x()), 0, 'f', 1).arg(y(p.y()), 0, 'f', 1));
        }
        svg += QStringLiteral(
                   "<polyline fill=\"none\" stroke=\"%1\" stroke-width=\"1.5\" "
                   "points=\"%2\"><title>%3</title></polyline>")
                   .arg(svgColour(series.colour), coordinates.join(QLatin1Char(' ')),
                        escaped(series.name));
        // The dots take the line's colour through one group fill.
        if (marks == ChartPoints::Marked) {
            svg += QStringLiteral("<g fill=\"%1\">").arg(svgColour(series.colour));
            for (const QPointF& p : points) {
                svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"2.5\"/>")
                           .arg(x(p.x()), 0, 'f', 1)
                           .arg(y(p.y()), 0, 'f', 1);
            }
            svg += QStringLiteral("</g>");
        }
    }
    return svg + QStringLiteral("</svg>");
}

}  // namespace velmora::labserver
