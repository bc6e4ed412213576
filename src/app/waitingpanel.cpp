#include "waitingpanel.h"

namespace velmora::app {

WaitingPanel::WaitingPanel(core::Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WaitingPanel::poll);
}

void WaitingPanel::ShowProgress(int percent, const QString& title, const QString& detail,
                                int seconds) {
    // A notice repeated while its twin still waits its turn adds nothing but
    // delay (a head that keeps sending the same message): it is shown once.
    if (!queue_.isEmpty() && queue_.last().title == title && queue_.last().detail == detail &&
        queue_.last().percent == percent) {
        return;
    }
    queue_.enqueue({percent, title, detail, seconds});
    if (!holding_) {
        showNext();
    }
}

void WaitingPanel::showNext() {
    while (!holding_ && !queue_.isEmpty()) {
        const Notice n = queue_.dequeue();
        visible_ = true;
        title_ = n.title;
        detail_ = n.detail;
        progress_ = n.percent;
        if (n.seconds > 0) {
            holding_ = true;
            heldPercent_ = n.percent;
            holdUntilMs_ = clock_.tickMs() + qint64(n.seconds) * 1000;
            timer_.start(n.seconds * 1000);
        } else if (n.percent == 100) {
            visible_ = false;
        }
        emit changed();
    }
    if (idle()) {
        runIdleCallbacks();
    }
}

void WaitingPanel::finishCurrent() {
    holding_ = false;
    timer_.stop();
    if (heldPercent_ == 100) {
        visible_ = false;
    }
    emit changed();
}

void WaitingPanel::poll() {
    if (holding_ && clock_.tickMs() >= holdUntilMs_) {
        finishCurrent();
        showNext();
    } else if (holding_) {
        timer_.start(int(holdUntilMs_ - clock_.tickMs()));
    }
}

void WaitingPanel::PannelloAttesaClick() {
    if (holding_) {
        holding_ = false;
        timer_.stop();
    }
    visible_ = false;
    emit changed();
    showNext();
}

void WaitingPanel::whenIdle(std::function<void()> done) {
    idleCallbacks_.append(std::move(done));
    if (idle()) {
        runIdleCallbacks();
    }
}

void WaitingPanel::runIdleCallbacks() {
    // A callback may queue new notices; those still run before later callbacks.
    while (idle() && !idleCallbacks_.isEmpty()) {
        auto done = idleCallbacks_.takeFirst();
        done();
    }
}

}  // namespace velmora::app
