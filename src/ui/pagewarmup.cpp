#include "pagewarmup.h"

#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

namespace velmora::ui {

PageWarmUp::PageWarmUp(QTabWidget& tabs, QObject* parent) : QObject(parent), tabs_(&tabs) {}

void PageWarmUp::start() {
    QTimer::singleShot(0, this, [this] {
        if (readyNext()) {
            start();
        }
    });
}

bool PageWarmUp::readyNext() {
    if (!tabs_) {
        return false;
    }
    QWidget* shown = tabs_->currentWidget();
    while (next_ < tabs_->count() &&
           (tabs_->widget(next_) == shown || tabs_->widget(next_)->isVisible())) {
        ++next_;
    }
    if (next_ >= tabs_->count() || shown == nullptr) {
        return false;
    }
    QWidget* page = tabs_->widget(next_++);
    page->ensurePolished();
    page->resize(shown->size());
    // Rendering a hidden widget sends its pending resizes down the tree and
    // activates its layouts; one pixel of it is all that is painted.
    QPixmap pixel(1, 1);
    page->render(&pixel, QPoint(), QRegion(0, 0, 1, 1));
    return next_ < tabs_->count();
}

}  // namespace velmora::ui
