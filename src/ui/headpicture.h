#pragma once

#include <QFrame>

#include "core/fieldstore.h"

namespace velmora::ui {

// The head group (Ftestadimisura): a drawing of the measuring head seen from
// above with its three load cells and the lower gauge, the red circles and
// labels of overloaded sensors, the level indicator (a star, inclination) and
// the red dot of the horizontal force, the alarm panels over it and the load
// bar under it. Everything it shows comes from the fields.
class HeadPicture : public QFrame {
    Q_OBJECT
  public:
    HeadPicture(core::FieldStore& fields, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {280, 420}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void onField(const QString& name);
    QPointF toWidget(const QString& positionField) const;

    core::FieldStore& fields_;
};

}  // namespace velmora::ui
