/*
 * Shows notices one at a time from a queue. A notice with seconds above zero holds the panel until
 * a clock deadline, checked by a single-shot timer, and then the next one is shown. Program
 * notices go ahead of head notices, and waiting head notices are capped, with a counter notice
 * standing for the dropped ones. Callbacks from whenIdle and whenOwnNoticesShown run in order,
 * each when its condition holds, whenever one is added and before each notice is taken.
 */
#include "waitingpanel.h"

#include <algorithm>

namespace velmora::app {

WaitingPanel::WaitingPanel(core::Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WaitingPanel::poll);
}

void WaitingPanel::ShowProgress(int percent, const QString& title, const QString& detail,
                                int seconds, NoticeFrom from) {
    Notice notice{percent, title, detail, seconds, from};
    // A notice repeated while its twin still waits its turn adds nothing but
    // delay (a head that keeps sending the same message): it is shown once.
    if (alreadyWaiting(notice)) {
        return;
    }
    if (from == NoticeFrom::Head) {
        // The counter notice is not counted, so the cap covers real head notices only.
        const auto waitingFromHead = std::count_if(queue_.cbegin(), queue_.cend(), [](auto& n) {
            return n.from == NoticeFrom::Head && n.dropped == 0;
        });
        if (waitingFromHead >= kMaxHeadNotices) {
            dropOldestHeadNotice();
        }
    }
    enqueue(std::move(notice));
    if (!holding_) {
        showNext();
    }
}

bool WaitingPanel::alreadyWaiting(const Notice& n) const {
    return std::any_of(queue_.cbegin(), queue_.cend(), [&n](const Notice& q) {
        return q.dropped == 0 && q.percent == n.percent && q.title == n.title &&
               q.detail == n.detail;
    });
}

void WaitingPanel::dropOldestHeadNotice() {
    const auto oldest = std::find_if(queue_.begin(), queue_.end(), [](const Notice& n) {
        return n.from == NoticeFrom::Head && n.dropped == 0;
    });
    if (oldest == queue_.end()) {
        return;
    }
    auto counter =
        std::find_if(queue_.begin(), queue_.end(), [](const Notice& n) { return n.dropped > 0; });
    int dropped = 1;
    if (counter == queue_.end()) {
        // The count takes the dropped notice's place, so it is seen early.
        *oldest = Notice{100, QString(), QString(), 3, NoticeFrom::Head, 0};
        counter = oldest;
    } else {
        dropped = counter->dropped + 1;
        // On later drops the oldest is erased and the counter found again, since the erase moves
        // the elements after it. The count then goes 2, 3 and so on.
        queue_.erase(oldest);
        counter = std::find_if(queue_.begin(), queue_.end(),
                               [](const Notice& n) { return n.dropped > 0; });
    }
    counter->dropped = dropped;
    counter->title = tr("Too many notices from the head");
    counter->detail = tr("Older notices dropped: %1").arg(dropped);
}

void WaitingPanel::enqueue(Notice n) {
    if (n.from == NoticeFrom::Program) {
        const auto firstFromHead = std::find_if(queue_.begin(), queue_.end(), [](const Notice& q) {
            return q.from == NoticeFrom::Head;
        });
        // Program notices go in front of the first head notice, behind earlier program notices.
        // For example, [P1, H1, H2] plus P2 gives [P1, P2, H1, H2].
        queue_.insert(firstFromHead, std::move(n));
    } else {
        queue_.append(std::move(n));
    }
}

bool WaitingPanel::ownNoticePending() const {
    // True while a notice not from the head is on show or still queued.
    return (holding_ && heldFrom_ != NoticeFrom::Head) ||
           std::any_of(queue_.cbegin(), queue_.cend(),
                       [](const Notice& n) { return n.from != NoticeFrom::Head; });
}

void WaitingPanel::showNext() {
    while (!holding_) {
        runDueCallbacks();
        if (holding_ || queue_.isEmpty()) {
            break;
        }
        const Notice n = queue_.takeFirst();
        visible_ = true;
        title_ = n.title;
        detail_ = n.detail;
        progress_ = n.percent;
        // Notices with zero seconds are passed over at once by the loop. Only the last one stays
        // up, unless it is at 100%, which hides the panel.
        if (n.seconds > 0) {
            holding_ = true;
            heldPercent_ = n.percent;
            heldFrom_ = n.from;
            // The clock holds the deadline, and the timer only wakes poll().
            holdUntilMs_ = clock_.tickMs() + qint64(n.seconds) * 1000;
            timer_.start(n.seconds * 1000);
        } else if (n.percent == 100) {
            visible_ = false;
        }
        emit changed();
    }
}

void WaitingPanel::finishCurrent() {
    holding_ = false;
    timer_.stop();
    // A held notice at 100% hides the panel when its time is up; any other stays visible until it
    // is replaced.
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
        // A timer that fires before the clock deadline is restarted for the rest. For example, a
        // deadline of 5000 with a tick of 4990 waits 10 ms more.
        timer_.start(int(holdUntilMs_ - clock_.tickMs()));
    }
}

// A click ends any hold at once and hides the panel, then the queue goes on.
void WaitingPanel::PannelloAttesaClick() {
    if (holding_) {
        holding_ = false;
        timer_.stop();
    }
    visible_ = false;
    emit changed();
    showNext();
}

void WaitingPanel::retranslate(const std::function<QString(const QString&)>& remake) {
    for (Notice& n : queue_) {
        n.title = remake(n.title);
        n.detail = remake(n.detail);
    }
    const QString title = remake(title_);
    const QString detail = remake(detail_);
    // A signal is emitted only when the shown texts change; queued texts are updated without one.
    if (title != title_ || detail != detail_) {
        title_ = title;
        detail_ = detail;
        emit changed();
    }
}

void WaitingPanel::whenIdle(std::function<void()> done) {
    callbacks_.append({std::move(done), false});
    runDueCallbacks();
}

void WaitingPanel::whenOwnNoticesShown(std::function<void()> done) {
    callbacks_.append({std::move(done), true});
    runDueCallbacks();
}

void WaitingPanel::runDueCallbacks() {
    // A callback may queue new notices; those still run before later callbacks.
    while (!callbacks_.isEmpty()) {
        // The first callback blocks all later ones until it is due, even when their own conditions
        // would hold.
        const bool due = callbacks_.first().ownNoticesOnly ? !ownNoticePending() : idle();
        if (!due) {
            break;
        }
        // The callback is taken out before it is called, so a reentrant call of this loop cannot
        // run it twice.
        const auto done = callbacks_.takeFirst().done;
        done();
    }
}

}  // namespace velmora::app
