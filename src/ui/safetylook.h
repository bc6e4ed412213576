#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace velmora::app {
class SafetyCutOff;
}

namespace velmora::ui {

class Banner;

// The window's side of the safety cut-off: the red STOP button of the top
// bar, the Esc key that does the same from anywhere in the main window (a
// dialog keeps its own Esc), and the red banner that tells of a cut-off
// until the operator acknowledges it. What is cut and when is decided by
// app::SafetyCutOff; this only draws and forwards.
class SafetyLook : public QObject {
    Q_OBJECT
  public:
    SafetyLook(app::SafetyCutOff& safety, QWidget& window, QWidget* barParent,
               QWidget* bannerParent);

    QPushButton* stopButton() const { return stop_; }
    Banner* banner() const { return banner_; }
    void retranslate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showHolding();

    app::SafetyCutOff& safety_;
    QWidget& window_;
    QPushButton* stop_;
    Banner* banner_;
    QPushButton* acknowledge_;
};

}  // namespace velmora::ui
