#pragma once

#include <QFrame>
#include <QPixmap>
#include <array>

#include "core/fieldstore.h"

namespace velmora::ui {

// The head group (Ftestadimisura): a drawing of the measuring head seen from
// above with its three load cells and the lower gauge, the red circles and
// labels of overloaded sensors, the level indicator (a star, inclination) and
// the red dot of the horizontal force, the alarm panels over it and the load
// bar under it. Everything it shows comes from the fields.
//
// The drawing keeps its proportions at any size: it is scaled alike across
// and down and centred, so the sensors' circles keep their distances.
class HeadPicture : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kSensors = 4;

    HeadPicture(core::FieldStore& fields, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {280, 420}; }

    // Where the sensors' circles stand (three upper cells, then the lower
    // gauge), and where each one's label goes beside it, in the widget.
    std::array<QRectF, kSensors> sensorCircles() const;
    QRectF sensorLabel(int sensor, const QString& text) const;
    // The alarm band over the picture, and its two texts' colours.
    QRectF alarmBand() const;
    static QColor alarmBandColour();
    static QColor alarmTextColour();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void onField(const QString& name);
    // The design's 280 x 420 picture: its scale and top-left in the widget.
    double scale() const;
    QPointF origin() const;
    QPointF fromDesign(QPointF design) const;
    QPointF toWidget(const QString& positionField) const;
    void paintAlarm(QPainter& p);
    const QPixmap& headDisc();

    core::FieldStore& fields_;
    QPixmap disc_;
};

}  // namespace velmora::ui
