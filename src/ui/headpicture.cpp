#include "headpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace velmora::ui {

namespace {
// The picture's outlines and texts.
constexpr QColor kInk{0x44, 0x54, 0x6A};
// Field names the picture shows.
const QStringList kShown{"bolla",   "bolla2",   "Sha1",    "sha2",       "sha3",
                         "Sha4",    "lsha1",    "lsha2",   "lsha3",      "lsha4",
                         "showerr", "showerr1", "pcarico", "pcaricoMin", "pcaricoMax"};
const QString kCircles[HeadPicture::kSensors] = {"Sha1", "sha2", "sha3", "Sha4"};
const QString kLabels[HeadPicture::kSensors] = {"lsha1", "lsha2", "lsha3", "lsha4"};
// The indicators' coordinates are those of a 280 x 420 picture, centre at (140, 270).
constexpr double kDesignWidth = 280;
constexpr double kDesignHeight = 420;
const QPointF kCentre(140, 270);
constexpr double kHeadRadius = 100;
constexpr double kCircleRadius = 12;
constexpr double kAlarmBandHeight = 70;
constexpr double kLabelGap = 3;
}  // namespace

HeadPicture::HeadPicture(core::FieldStore& fields, QWidget* parent)
    : QFrame(parent), fields_(fields) {
    setObjectName(QStringLiteral("Ftestadimisura"));
    setFrameShape(QFrame::StyledPanel);
    // Small enough to leave the status grids whole under it at 1280 x 800.
    setMinimumSize(160, 200);
    connect(&fields_, &core::FieldStore::changed, this, &HeadPicture::onField);
}

void HeadPicture::onField(const QString& name) {
    if (kShown.contains(name)) {
        update();
    }
}

double HeadPicture::scale() const {
    return qMin(width() / kDesignWidth, height() / kDesignHeight);
}

QPointF HeadPicture::origin() const {
    return {(width() - kDesignWidth * scale()) / 2, (height() - kDesignHeight * scale()) / 2};
}

QPointF HeadPicture::fromDesign(QPointF design) const {
    return origin() + design * scale();
}

QPointF HeadPicture::toWidget(const QString& positionField) const {
    const QStringList xy = fields_.text(positionField).split(QLatin1Char(','));
    const double x = xy.size() == 2 ? xy.at(0).toDouble() : 130;
    const double y = xy.size() == 2 ? xy.at(1).toDouble() : 260;
    return fromDesign({x + 10, y + 11});
}

std::array<QRectF, HeadPicture::kSensors> HeadPicture::sensorCircles() const {
    std::array<QRectF, kSensors> circles;
    const double r = kCircleRadius * scale();
    for (int cell = 0; cell < kSensors; ++cell) {
        // The three upper cells 120 degrees apart, the lower gauge below the centre.
        const double angle = cell < 3 ? (-90 + 120 * cell) * M_PI / 180 : M_PI / 2;
        const double distance = kHeadRadius * (cell < 3 ? 0.7 : 0.25);
        const QPointF at =
            fromDesign(kCentre + QPointF(std::cos(angle), std::sin(angle)) * distance);
        circles[cell] = QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    return circles;
}

QRectF HeadPicture::sensorLabel(int sensor, const QString& text) const {
    const std::array<QRectF, kSensors> circles = sensorCircles();
    const QRectF circle = circles[sensor];
    const QSizeF size(fontMetrics().horizontalAdvance(text) + 2, fontMetrics().height());
    // Away from the other circles: the left cell's label on its left, the
    // gauge's under it and the lower cells, the others on their right.
    QRectF label(QPointF(), size);
    if (sensor == 2) {
        label.moveTopRight(
            QPointF(circle.left() - kLabelGap, circle.center().y() - size.height() / 2));
    } else if (sensor == 3) {
        label.moveTop(qMax(circle.bottom(), circles[1].bottom()) + kLabelGap);
        label.moveLeft(circle.center().x() - size.width() / 2);
    } else {
        label.moveTopLeft(
            QPointF(circle.right() + kLabelGap, circle.center().y() - size.height() / 2));
    }
    // Inside the picture.
    label.moveLeft(qBound(0.0, label.left(), qMax(0.0, width() - label.width())));
    return label;
}

QRectF HeadPicture::alarmBand() const {
    return {0, origin().y(), double(width()), kAlarmBandHeight * scale()};
}

QColor HeadPicture::alarmBandColour() {
    return {0xB0, 0x00, 0x00};
}

QColor HeadPicture::alarmTextColour() {
    return Qt::white;
}

void HeadPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = scale();

    p.drawPixmap(0, 0, headDisc());
    const std::array<QRectF, kSensors> circles = sensorCircles();
    for (int cell = 0; cell < kSensors; ++cell) {
        const bool alarm = fields_.visible(kCircles[cell]) && fields_.contains(kCircles[cell]);
        p.setPen(QPen(kInk, 2));
        p.setBrush(alarm ? QColor(Qt::red) : QColor(0x89, 0xE0, 0xB7));
        p.drawEllipse(circles[cell]);
        if (alarm) {
            const QString text = fields_.text(kLabels[cell]);
            p.setPen(kInk);
            p.drawText(sensorLabel(cell, text), Qt::AlignCenter, text);
        }
    }
    p.setPen(QPen(kInk, 2));

    // The level indicator: a star; the horizontal force: a red dot.
    if (fields_.visible(QStringLiteral("bolla"))) {
        const QPointF star = toWidget(QStringLiteral("bolla"));
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0 ? 11 : 5) * s;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF v = star + QPointF(std::cos(a), std::sin(a)) * r;
            i == 0 ? path.moveTo(v) : path.lineTo(v);
        }
        path.closeSubpath();
        p.setBrush(QColor(0x20, 0x60, 0xC0));
        p.drawPath(path);
    }
    p.setBrush(Qt::red);
    p.drawEllipse(toWidget(QStringLiteral("bolla2")), 8 * s, 8 * s);

    paintAlarm(p);

    // The load bar: how much of the bench's capacity is in use.
    const double minimum = fields_.text(QStringLiteral("pcaricoMin")).toDouble();
    const double maximum = fields_.text(QStringLiteral("pcaricoMax")).toDouble();
    const double position = fields_.text(QStringLiteral("pcarico")).toDouble();
    const QRectF bar(fromDesign({10, kDesignHeight - 22}), QSizeF(260 * s, 12 * s));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(bar);
    if (maximum > minimum) {
        const double share = qBound(0.0, (position - minimum) / (maximum - minimum), 1.0);
        p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()),
                   QColor(0x20, 0x60, 0xC0));
    }
}

// The head's disc, drawn once per size: an anti-aliased shape of its height
// goes to the raster engine's threads, and the window waited for them.
const QPixmap& HeadPicture::headDisc() {
    const qreal ratio = devicePixelRatioF();
    if (disc_.size() != size() * ratio || disc_.devicePixelRatio() != ratio) {
        disc_ = QPixmap(size() * ratio);
        disc_.setDevicePixelRatio(ratio);
        disc_.fill(Qt::transparent);
        QPainter p(&disc_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xE4, 0xDC, 0xD6));
        const double s = scale();
        p.drawEllipse(fromDesign(kCentre), kHeadRadius * s, kHeadRadius * s);
    }
    return disc_;
}

// The alarm over the picture: white on dark red, so it reads at a glance;
// texts too long for the band are cut with an ellipsis.
void HeadPicture::paintAlarm(QPainter& p) {
    if (!fields_.visible(QStringLiteral("showerr")) ||
        !fields_.contains(QStringLiteral("showerr"))) {
        return;
    }
    const QRectF band = alarmBand();
    p.fillRect(band, alarmBandColour());
    p.setPen(alarmTextColour());
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    const QRectF upper = band.adjusted(4, 2, -4, -band.height() / 2);
    const QRectF lower = band.adjusted(4, band.height() / 2, -4, -2);
    p.setFont(title);
    p.drawText(upper, Qt::AlignCenter,
               p.fontMetrics().elidedText(fields_.text(QStringLiteral("showerr")), Qt::ElideRight,
                                          int(upper.width())));
    QFont detail = font();
    detail.setBold(true);
    p.setFont(detail);
    p.drawText(lower, Qt::AlignCenter,
               p.fontMetrics().elidedText(fields_.text(QStringLiteral("showerr1")), Qt::ElideRight,
                                          int(lower.width())));
    p.setFont(font());
}

}  // namespace velmora::ui
