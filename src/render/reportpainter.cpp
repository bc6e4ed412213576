/*
 * Turns the report's laid-out operations into painting on a Qt device and supplies the font and
 * text measures the layout is made with. Layout positions are in 1/600 inch, and paintOperation
 * scales them by the device's logical resolution on each call, so a page lands in the same place
 * on any device. FontMetrics measures on a one-pixel image given the layout's own resolution and
 * caches one QFontMetricsF per point size. paintPage turns antialiasing on and paints a page's
 * operations in their order.
 */
#include "reportpainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <map>

#include "render/picturefile.h"

namespace velmora::render {

namespace {

// A printer whose resolution hints a fitted text a little wider than the
// layout measured draws it smaller rather than past its room, down to this.
constexpr double kSmallestPoints = 5.0;
// Pen widths in 1/600 inch: the rules and frames, and the chart lines.
constexpr double kRuleWidth = 2.0;
constexpr double kChartLineWidth = 4.0;

// The colour is packed with red in the lowest byte, green in the next and blue in the third, and
// any higher byte is ignored: 0x0000FF gives pure red.
QColor fromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Measures on a device of the layout's own resolution, so a width in pixels
// is a width in 1/600 inch.
class FontMetrics : public report::TextMetrics {
  public:
    FontMetrics() : device_(1, 1, QImage::Format_Mono) {
        // Dots per metre are the units per inch over 0.0254 metres per inch, rounded: 600 units
        // per inch give 23622.
        const int dotsPerMetre = qRound(report::kUnitsPerInch / 0.0254);
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }
    double width(const QString& text, double points) const override {
        return metrics(points).horizontalAdvance(text);
    }
    double height(double points) const override {
        const QFontMetricsF& m = metrics(points);
        // This is ascent plus descent, without the font's leading.
        return m.ascent() + m.descent();
    }
    double ascent(double points) const override { return metrics(points).ascent(); }

  private:
    // Each point size is measured once. A std::map node never moves on later insertions, so the
    // returned reference stays valid while the object lives.
    const QFontMetricsF& metrics(double points) const {
        auto found = cache_.find(points);
        if (found == cache_.end()) {
            found = cache_.emplace(points, QFontMetricsF(reportFont(points), &device_)).first;
        }
        return found->second;
    }
    QImage device_;
    mutable std::map<double, QFontMetricsF> cache_;
};

}  // namespace

// Each call makes a new measurer with an empty cache.
std::shared_ptr<const report::TextMetrics> reportMetrics() {
    return std::make_shared<const FontMetrics>();
}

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
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const report::Operation& o : page) {
        paintOperation(painter, o);
    }
}

void paintOperation(QPainter& painter, const report::Operation& o) {
    QPaintDevice* device = painter.device();
    // The scale runs from layout units to device pixels: a 1200 dpi printer gets 2, and a 300 dpi
    // one gets 0.5.
    const double sx = device->logicalDpiX() / double(report::kUnitsPerInch);
    const double sy = device->logicalDpiY() / double(report::kUnitsPerInch);
    auto map = [sx, sy](const QPoint& p) { return QPointF(p.x() * sx, p.y() * sy); };
    switch (o.kind) {
        case report::Operation::Text: {
            // An empty text draws nothing and leaves the painter's font and pen as they were.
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
                // The text shrinks in proportion to its overflow: 10 points measuring 1000 pixels
                // with 900 pixels of room become 9 points, but never less than kSmallestPoints. A
                // zero maxWidth means no limit.
                font.setPointSizeF(qMax(kSmallestPoints, o.size * room / width));
            }
            painter.setFont(font);
            painter.setPen(fromBgr(o.colour));
            painter.drawText(QPointF(o.at.x() * sx, baseline), o.text);
            break;
        }
        case report::Operation::Line:
            // The pen width is scaled by the horizontal factor alone.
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
            // Nothing is drawn when the fitted rectangle has no area.
            if (!target.isEmpty()) {
                painter.drawImage(target, image);
            }
            break;
        }
    }
}

int pageWidthUnits(const QPagedPaintDevice& device) {
    constexpr double kMillimetresPerInch = 25.4;
    // The full paper width, margins included, goes from millimetres to inches to units and is
    // truncated: A4's 210 mm give 4960.
    return int(device.pageLayout().fullRect(QPageLayout::Millimeter).width() / kMillimetresPerInch *
               report::kUnitsPerInch);
}

}  // namespace velmora::render
