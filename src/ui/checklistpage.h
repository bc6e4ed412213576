#pragma once

#include <QFrame>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;

// A drawing of the drone on the bench: seen from above, or from the side.
class DronePicture : public QFrame {
    Q_OBJECT
  public:
    enum View { Top, Side };
    DronePicture(View view, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintTop(class QPainter& p, const QRectF& area);
    void paintSide(class QPainter& p, const QRectF& area);
    View view_;
};

// Flight test: the ten steps of the checklist, "Reset test", the TIME and
// SCORE read-outs, position and speed, and the drone pictures that show
// while the drone is armed.
class ChecklistPage : public QWidget {
    Q_OBJECT
  public:
    ChecklistPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QGroupBox* steps_ = nullptr;
    QList<QCheckBox*> boxes_;
    QPushButton* reset_ = nullptr;
    QList<QLabel*> labels_;
};

}  // namespace velmora::ui
