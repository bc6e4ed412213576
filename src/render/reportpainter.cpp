#include "reportpainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include "render/picturefile.h"

namespace velmora::render {

namespace {

// The smallest size a text is shrunk to when it must fit a width.
constexpr double kSmallestPoints = 5.0;
// Pen widths in 1/600 inch: the rules and frames, and the chart lines.
constexpr double kRuleWidth = 2.0;
constexpr double kChartLineWidth = 4.0;

QColor fromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace

QFont reportFont(double pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void paintPage(QPainter& painter, const report::Page& page) {
    QPaintDevice* device = painter.device();
    const double sx = device->logicalDpiX() / double(report::kUnitsPerInch);
    const double sy = device->logicalDpiY() / double(report::kUnitsPerInch);
    auto map = [sx, sy](const QPoint& p) { return QPointF(p.x() * sx, p.y() * sy); };
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const report::Operation& o : page) {
        switch (o.kind) {
            case report::Operation::Text: {
                if (o.text.isEmpty()) {
                    break;
                }
                QFont font = reportFont(o.size);
                const QFontMetricsF metrics(font, device);
                // A shrunk text keeps the baseline of its full size.
                const double baseline = map(o.at).y() + metrics.ascent();
                const double width = metrics.horizontalAdvance(o.text);
                const double room = o.maxWidth * sx;
                if (o.maxWidth > 0 && width > room) {
                    font.setPointSizeF(qMax(kSmallestPoints, o.size * room / width));
                }
                painter.setFont(font);
                painter.setPen(fromBgr(o.colour));
                painter.drawText(QPointF(o.at.x() * sx, baseline), o.text);
                break;
            }
            case report::Operation::Line:
                painter.setPen(QPen(fromBgr(o.colour), kRuleWidth * sx));
                painter.drawLine(map(o.at), map(o.to));
                break;
            case report::Operation::Polyline: {
                QPolygonF line;
                line.reserve(o.points.size());
                for (const QPoint& p : o.points) {
                    line.append(map(p));
                }
                painter.setPen(QPen(fromBgr(o.colour), kChartLineWidth * sx, Qt::SolidLine,
                                    Qt::RoundCap, Qt::RoundJoin));
                painter.drawPolyline(line);
                break;
            }
            case report::Operation::Picture: {
                // A picture that cannot be read leaves its box empty; the
                // caller has said so (pictureProblems).
                const QImage image = PictureFile::load(o.text).image;
                const QRectF box(map(o.at), map(o.to));
                const QRectF target = fittedRect(QSizeF(image.size()), box, o.alignment);
                if (!target.isEmpty()) {
                    painter.drawImage(target, image);
                }
                break;
            }
        }
    }
}

int pageWidthUnits(const QPagedPaintDevice& device) {
    constexpr double kMillimetresPerInch = 25.4;
    return int(device.pageLayout().fullRect(QPageLayout::Millimeter).width() / kMillimetresPerInch *
               report::kUnitsPerInch);
}

}  // namespace velmora::render
