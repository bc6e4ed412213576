#pragma once

#include <QObject>
#include <QPointer>

class QTabWidget;

namespace velmora::ui {

// Readies the tabs not yet shown while the window is idle, one page per turn
// of the event loop: each is polished, given the size of the tabs' area and
// laid out (pending resizes sent, scroll areas' contents placed). A page's
// first showing then costs its painting only; laid out on the spot, the
// calibration page's 110 fields held the window over a frame.
class PageWarmUp : public QObject {
    Q_OBJECT
  public:
    explicit PageWarmUp(QTabWidget& tabs, QObject* parent = nullptr);

    // Begins with the next turn of the event loop (the window's first showing).
    void start();
    // Readies the next page not yet shown; false once every page is ready.
    bool readyNext();

  private:
    QPointer<QTabWidget> tabs_;
    int next_ = 0;
};

}  // namespace velmora::ui
