/*
 * Times event deliveries with a stall probe. watch hooks the dispatcher's sleep and wake signals,
 * notify wraps each delivery in begin and end, and clicks on actions and buttons rename the
 * delivery in progress after the control. finishWatching closes the probe and drops it, so later
 * deliveries go straight to QApplication.
 */
#include "ui/probedapplication.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>

namespace velmora::ui {

ProbedApplication::ProbedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ProbedApplication::watch(core::StallProbe& probe) {
    probe_ = &probe;
    // With no dispatcher, no sleep or wake is reported, but deliveries are still timed.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (probe_ != nullptr) {
                probe_->loopSleeps();
            }
        });
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            if (probe_ != nullptr) {
                probe_->loopWakes();
            }
        });
    }
}

void ProbedApplication::finishWatching() {
    if (probe_ != nullptr) {
        probe_->finish();
        probe_ = nullptr;
    }
}

void ProbedApplication::nameControls(QObject& window) {
    if (probe_ == nullptr) {
        return;
    }
    // Connected after the window's own handlers: the name is settled while
    // the handler's delivery still runs.
    for (QAction* action : window.findChildren<QAction*>()) {
        connect(action, &QAction::triggered, this,
                [this, action] { rename(action->objectName()); });
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { rename(button->objectName()); });
    }
}

void ProbedApplication::rename(const QString& name) {
    if (probe_ != nullptr) {
        probe_->rename(name);
    }
}

bool ProbedApplication::notify(QObject* receiver, QEvent* event) {
    // A delivery made while the probe is already running passes untimed, so an outer delivery's
    // timing is not restarted. A null receiver or event is left to QApplication.
    if (probe_ == nullptr || probe_->running() || receiver == nullptr || event == nullptr) {
        return QApplication::notify(receiver, event);
    }
    probe_->begin(core::StallProbe::deliveryName(*receiver, *event));
    const bool handled = QApplication::notify(receiver, event);
    probe_->end();
    return handled;
}

}  // namespace velmora::ui
