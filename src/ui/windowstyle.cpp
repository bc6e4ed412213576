#include "windowstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThreadPool>

namespace velmora::ui {

namespace {

// The colours of the Fusion group box's picture: a grey border at a fifth of
// full strength, a faint line inside it, and a fainter shade within.
constexpr QColor kBorder{0x75, 0x75, 0x75, 0x32};
constexpr QColor kInnerLine{0, 0, 0, 0x07};
constexpr QColor kShade{0, 0, 0, 0x03};
// Fusion's space above the frame, below the title when there is one.
constexpr int kTopMargin = 3;

// A one-pixel outline along the inside of `r`.
void outline(QPainter* painter, const QRect& r, const QColor& colour) {
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    fillInBands(painter, QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    fillInBands(painter, QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

// Fusion's tab page frame drawn at this size shows every part of it: its
// edges, at most a few pixels deep, and the flat colour within.
constexpr int kFrameSample = 16;
constexpr int kFrameEdge = 5;
static_assert(kFrameSample > 2 * kFrameEdge, "the sample has a flat middle");

}  // namespace

void fillInBands(QPainter* painter, const QRect& r, const QColor& colour) {
    // The raster engine hands a fill of more than about a hundred rows to
    // its pool of threads in slices and waits for them; bands this tall are
    // filled at once, which for a thin edge or a faint shade is far quicker.
    constexpr int kBandRows = 64;
    for (int top = r.top(); top <= r.bottom(); top += kBandRows) {
        painter->fillRect(QRect(r.left(), top, r.width(), qMin(kBandRows, r.bottom() - top + 1)),
                          colour);
    }
}

WindowStyle::WindowStyle(QStyle* base)
    : QProxyStyle(base),
      fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit && fusion_) {
        drawLineEditPanel(option, painter, widget);
        return;
    }
    if (element == PE_FrameTabWidget && fusion_ && option->rect.width() > kFrameSample &&
        option->rect.height() > kFrameSample) {
        drawTabFrame(option, painter, widget);
        return;
    }
    if (element != PE_FrameGroupBox || !fusion_) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts its frame: below the title or check box, if any.
    int top = kTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
        top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                    option->fontMetrics.height());
    }
    const QRect frame = option->rect.adjusted(1, top + 1, 0, 0);
    if (frame.width() < 5 || frame.height() < 5) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    outline(painter, frame, kBorder);
    outline(painter, frame.adjusted(1, 1, -1, -1), kInnerLine);
    fillInBands(painter, frame.adjusted(2, 2, -2, -2), kShade);
}

void WindowStyle::drawTabFrame(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    // Fusion draws the frame small, over nothing; its corners are copied and
    // its edges and inside are stretched with fills in bands. Each of
    // Fusion's strokes is laid over the one before, so laying the finished
    // picture over the page comes to the same.
    QImage sample(kFrameSample, kFrameSample, QImage::Format_ARGB32);
    sample.fill(Qt::transparent);
    {
        QPainter p(&sample);
        QStyleOptionTabWidgetFrame small;
        if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
            small = *frame;
        } else {
            small.QStyleOption::operator=(*option);
        }
        small.rect = sample.rect();
        QProxyStyle::drawPrimitive(PE_FrameTabWidget, &small, &p, widget);
    }
    const QRect r = option->rect;
    const auto colourAt = [&sample](int x, int y) { return QColor::fromRgba(sample.pixel(x, y)); };
    const int middle = kFrameSample / 2;
    // The four corners.
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QPoint from(corner.x() * (kFrameSample - kFrameEdge),
                          corner.y() * (kFrameSample - kFrameEdge));
        const QPoint to(r.left() + corner.x() * (r.width() - kFrameEdge),
                        r.top() + corner.y() * (r.height() - kFrameEdge));
        painter->drawImage(to, sample, QRect(from, QSize(kFrameEdge, kFrameEdge)));
    }
    const int across = r.width() - 2 * kFrameEdge;
    const int down = r.height() - 2 * kFrameEdge;
    for (int i = 0; i < kFrameEdge; ++i) {
        // Rows along the top and bottom, columns down the sides.
        painter->fillRect(QRect(r.left() + kFrameEdge, r.top() + i, across, 1),
                          colourAt(middle, i));
        painter->fillRect(QRect(r.left() + kFrameEdge, r.bottom() - kFrameEdge + 1 + i, across, 1),
                          colourAt(middle, kFrameSample - kFrameEdge + i));
        fillInBands(painter, QRect(r.left() + i, r.top() + kFrameEdge, 1, down),
                    colourAt(i, middle));
        fillInBands(painter, QRect(r.right() - kFrameEdge + 1 + i, r.top() + kFrameEdge, 1, down),
                    colourAt(kFrameSample - kFrameEdge + i, middle));
    }
    fillInBands(painter, r.adjusted(kFrameEdge, kFrameEdge, -kFrameEdge, -kFrameEdge),
                colourAt(middle, middle));
}

void WindowStyle::drawLineEditPanel(const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QSize size = option->rect.size();
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const QPalette& colours = option->palette;
    if (frame == nullptr || size.isEmpty() || size.width() > 2000 || size.height() > 200 ||
        colours.base().style() != Qt::SolidPattern) {
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
        return;
    }
    // Everything the panel's picture depends on: its size, state, frame,
    // colours (the field's own, the window's its outline comes from, the
    // highlight of a focused field), direction and the screen's pixel ratio.
    // Fields that show the same colours share one picture.
    const QString key = QStringLiteral("velmora-lineedit-%1x%2-%3-%4-%5-%6-%7-%8-%9-%10-%11")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(uint(option->state))
                            .arg(frame->lineWidth)
                            .arg(frame->midLineWidth)
                            .arg(uint(frame->features))
                            .arg(colours.color(QPalette::Base).rgba())
                            .arg(colours.color(QPalette::Window).rgba())
                            .arg(colours.color(QPalette::Highlight).rgba())
                            .arg(int(option->direction))
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap((QSizeF(size) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        QStyleOptionFrame at = *frame;
        at.rect = QRect(QPoint(), size);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at, &p, widget);
        p.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(option->rect.topLeft(), picture);
}

void WindowStyle::install() {
    // Over the style in use, so a style chosen with -style or
    // QT_STYLE_OVERRIDE is kept.
    if (qobject_cast<WindowStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(
            new WindowStyle(QStyleFactory::create(QApplication::style()->name())));
    }
    // The raster engine splits a large fill among the threads of the global
    // pool and waits for them; a thread the pool let go after 30 s idle would
    // be started anew while the window waits.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

}  // namespace velmora::ui
