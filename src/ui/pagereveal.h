#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTabWidget;
class QWidget;

namespace velmora::ui {

// Paints a page that comes on show in steps, one group a turn of the event
// loop, so the window goes on reading the head between them. A page's groups
// are its outermost group boxes, charts and tables; the rest of the page is
// painted with its first showing, and each group follows in a step of its
// own (painting the calibration tab's 300 widgets in one go held the window
// up to 21 ms). A group waiting for its step has its updates off: it is laid
// out, visible and takes input as ever, it is only not yet painted.
class PageReveal : public QObject {
    Q_OBJECT
  public:
    explicit PageReveal(QTabWidget& tabs, QObject* parent = nullptr);
    ~PageReveal() override;

    // Paints the page at `index` in steps from the next turn of the event
    // loop on; the window's first showing asks for it, a tab change does it.
    void reveal(int index);
    // Paints every group still waiting, at once: before a picture of the
    // window is taken.
    void finish();
    // Paints the next group waiting; false once none is left.
    bool revealNext();
    // The groups of `page`, as the steps take them.
    static QList<QWidget*> groupsOf(QWidget& page);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QTabWidget> tabs_;
    QList<QPointer<QWidget>> waiting_;
    QTimer step_;
};

}  // namespace velmora::ui
