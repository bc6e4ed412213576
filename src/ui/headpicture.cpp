#include "headpicture.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

namespace {
// Field names the picture shows.
const QStringList kShown{"bolla",   "bolla2",   "Sha1",    "sha2",       "sha3",
                         "Sha4",    "lsha1",    "lsha2",   "lsha3",      "lsha4",
                         "showerr", "showerr1", "pcarico", "pcaricoMin", "pcaricoMax"};
// The indicators' coordinates are those of a 280 x 420 picture, centre at (140, 270).
constexpr double kDesignWidth = 280;
constexpr double kDesignHeight = 420;
}  // namespace

HeadPicture::HeadPicture(core::FieldStore& fields, QWidget* parent)
    : QFrame(parent), fields_(fields) {
    setObjectName(QStringLiteral("Ftestadimisura"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(220, 330);
    connect(&fields_, &core::FieldStore::changed, this, &HeadPicture::onField);
}

void HeadPicture::onField(const QString& name) {
    if (kShown.contains(name)) {
        update();
    }
}

QPointF HeadPicture::toWidget(const QString& positionField) const {
    const QStringList xy = fields_.text(positionField).split(QLatin1Char(','));
    const double x = xy.size() == 2 ? xy.at(0).toDouble() : 130;
    const double y = xy.size() == 2 ? xy.at(1).toDouble() : 260;
    return {(x + 10) * width() / kDesignWidth, (y + 11) * height() / kDesignHeight};
}

void HeadPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = width() / kDesignWidth;
    const double sy = height() / kDesignHeight;
    const QPointF centre(140 * sx, 270 * sy);
    const double radius = 100 * qMin(sx, sy);

    // The head and its three upper cells 120 degrees apart, the lower gauge below.
    p.setPen(QPen(QColor(0x44, 0x54, 0x6A), 2));
    p.setBrush(QColor(0xE4, 0xDC, 0xD6));
    p.drawEllipse(centre, radius, radius);
    const QString circles[4] = {"Sha1", "sha2", "sha3", "Sha4"};
    const QString labels[4] = {"lsha1", "lsha2", "lsha3", "lsha4"};
    for (int cell = 0; cell < 4; ++cell) {
        const double angle = cell < 3 ? (-90 + 120 * cell) * M_PI / 180 : M_PI / 2;
        const double distance = cell < 3 ? radius * 0.7 : radius * 0.25;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * distance;
        const bool alarm = fields_.visible(circles[cell]) && fields_.contains(circles[cell]);
        p.setBrush(alarm ? QColor(Qt::red) : QColor(0x89, 0xE0, 0xB7));
        p.drawEllipse(at, 12 * sx, 12 * sx);
        if (alarm) {
            p.drawText(at + QPointF(16 * sx, 4), fields_.text(labels[cell]));
        }
    }

    // The level indicator: a star; the horizontal force: a red dot.
    if (fields_.visible(QStringLiteral("bolla"))) {
        const QPointF star = toWidget(QStringLiteral("bolla"));
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0 ? 11 : 5) * sx;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF v = star + QPointF(std::cos(a), std::sin(a)) * r;
            i == 0 ? path.moveTo(v) : path.lineTo(v);
        }
        path.closeSubpath();
        p.setBrush(QColor(0x20, 0x60, 0xC0));
        p.drawPath(path);
    }
    p.setBrush(Qt::red);
    p.drawEllipse(toWidget(QStringLiteral("bolla2")), 8 * sx, 8 * sx);

    // Alarm panels over the picture.
    if (fields_.visible(QStringLiteral("showerr")) && fields_.contains(QStringLiteral("showerr"))) {
        const QRectF band(0, 0, width(), 70 * sy);
        p.fillRect(band, Qt::red);
        p.setPen(Qt::blue);
        QFont f = font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.6);
        p.setFont(f);
        p.drawText(band.adjusted(0, 4, 0, -band.height() / 2), Qt::AlignCenter,
                   fields_.text(QStringLiteral("showerr")));
        p.setFont(font());
        p.drawText(band.adjusted(0, band.height() / 2, 0, 0), Qt::AlignCenter,
                   fields_.text(QStringLiteral("showerr1")));
    }

    // The load bar: how much of the bench's capacity is in use.
    const double minimum = fields_.text(QStringLiteral("pcaricoMin")).toDouble();
    const double maximum = fields_.text(QStringLiteral("pcaricoMax")).toDouble();
    const double position = fields_.text(QStringLiteral("pcarico")).toDouble();
    const QRectF bar(10 * sx, height() - 22 * sy, width() - 20 * sx, 12 * sy);
    p.setPen(QPen(QColor(0x44, 0x54, 0x6A), 1));
    p.setBrush(Qt::white);
    p.drawRect(bar);
    if (maximum > minimum) {
        const double share = qBound(0.0, (position - minimum) / (maximum - minimum), 1.0);
        p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()),
                   QColor(0x20, 0x60, 0xC0));
    }
}

}  // namespace velmora::ui
