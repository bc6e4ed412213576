#include "pagereveal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsView>
#include <QGroupBox>
#include <QTabWidget>

namespace velmora::ui {

namespace {

bool isGroup(const QWidget& widget) {
    return qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           qobject_cast<const QGraphicsView*>(&widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

void collectGroups(QWidget& parent, QList<QWidget*>& groups) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || widget->isHidden()) {
            continue;
        }
        if (isGroup(*widget)) {
            groups.append(widget);
        } else {
            collectGroups(*widget, groups);
        }
    }
}

}  // namespace

PageReveal::PageReveal(QTabWidget& tabs, QObject* parent) : QObject(parent), tabs_(&tabs) {
    step_.setSingleShot(true);
    step_.setInterval(0);
    connect(&step_, &QTimer::timeout, this, [this] {
        if (revealNext()) {
            step_.start();
        }
    });
    connect(&tabs, &QTabWidget::currentChanged, this, &PageReveal::reveal);
}

PageReveal::~PageReveal() {
    finish();
}

QList<QWidget*> PageReveal::groupsOf(QWidget& page) {
    QList<QWidget*> groups;
    collectGroups(page, groups);
    return groups;
}

void PageReveal::reveal(int index) {
    // The groups of a page left before its turns were over get their
    // updates back at once: hidden, they cost nothing to paint.
    finish();
    QWidget* page = tabs_ ? tabs_->widget(index) : nullptr;
    if (page == nullptr) {
        return;
    }
    const QList<QWidget*> groups = groupsOf(*page);
    if (groups.size() < 2) {
        return;
    }
    for (QWidget* group : groups) {
        // Updates someone else turned off are theirs to turn back on.
        if (group->updatesEnabled()) {
            group->setUpdatesEnabled(false);
            waiting_.append(group);
        }
    }
    if (!waiting_.isEmpty()) {
        qApp->installEventFilter(this);
        step_.start();
    }
}

bool PageReveal::eventFilter(QObject* watched, QEvent* event) {
    // A widget that asked to be painted before its group was set waiting is
    // still painted on its own, if it fills its whole area (a chart's view):
    // its group's paint waits for its step all the same.
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        for (auto* widget = static_cast<QWidget*>(watched); widget != nullptr;
             widget = widget->parentWidget()) {
            if (waiting_.contains(widget)) {
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PageReveal::revealNext() {
    while (!waiting_.isEmpty()) {
        QPointer<QWidget> group = waiting_.takeFirst();
        if (group == nullptr) {
            continue;
        }
        group->setUpdatesEnabled(true);
        group->repaint();
        break;
    }
    if (waiting_.isEmpty()) {
        qApp->removeEventFilter(this);
        return false;
    }
    return true;
}

void PageReveal::finish() {
    step_.stop();
    for (const QPointer<QWidget>& group : std::as_const(waiting_)) {
        if (group != nullptr) {
            group->setUpdatesEnabled(true);
        }
    }
    waiting_.clear();
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

}  // namespace velmora::ui
