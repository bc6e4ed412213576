/*
 * Sends commands to the head one at a time through a timed state machine. Tx queues a command,
 * startNext takes the next one and sets when RTS may rise, and poll walks RaiseRts, Write and
 * LowerRts as each step's due tick arrives. schedule() then rearms the single-shot timer for the
 * next step. TxNow skips the queue: it writes at once through writeCurrent, or, while another
 * command is still on the line, sets urgentNext_ so the LowerRts step writes it next. step_ and
 * dueMs_ are the shared state that every path updates before polling.
 */
#include "commandsender.h"

#include <algorithm>

namespace velmora::link {

namespace {
constexpr qint64 kQuietAfterFrameMs = 309;
constexpr qint64 kRecentFrameMs = 200;
constexpr qint64 kAssumedSinceFrameMs = 100;
constexpr qint64 kRtsLeadMs = 50;

// Transmit time of a command at 115200 baud, rounded up generously.
qint64 transmitMs(const QString& command) {
    // Twelve characters give 2 ms, 25 give 3 ms. At about 0.087 ms per character at 115200 baud,
    // this is always longer than the real time.
    return command.size() / 10 + 1;
}
}  // namespace

CommandSender::CommandSender(LinkState& state, SerialLink& link, core::Clock& clock,
                             core::TextMemo& trace, QObject* parent)
    : QObject(parent), state_(state), link_(link), clock_(clock), trace_(trace) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &CommandSender::poll);
}

void CommandSender::Tx(const QString& command) {
    if (!state_.PORTREADY) {
        return;
    }
    queue_.enqueue(command);
    // When a command is already in progress, the new one waits until LowerRts calls startNext.
    // Calling poll here arms the timer for the first step.
    if (step_ == Step::Idle) {
        startNext();
        poll();
    }
}

void CommandSender::TxNow(const QString& command, const QStringList& cancelled) {
    if (!state_.PORTREADY || link_.HCOM() == nullptr) {
        return;
    }
    queue_.removeIf([&cancelled](const QString& queued) { return cancelled.contains(queued); });
    if (step_ == Step::LowerRts) {
        // A command is on the line: the urgent one is written as soon as it ends.
        queue_.prepend(command);
        urgentNext_ = true;
        poll();
        return;
    }
    if (step_ != Step::Idle && !cancelled.contains(current_)) {
        queue_.prepend(current_);  // not written yet: it goes after the urgent one
    }
    current_ = command;
    dueMs_ = clock_.tickMs();
    step_ = Step::RaiseRts;
    writeCurrent();
    poll();
}

void CommandSender::writeCurrent() {
    SerialDevice* port = link_.HCOM();
    port->setRts(true);
    port->write(current_.toLatin1());
    dueMs_ = clock_.tickMs() + transmitMs(current_);
    step_ = Step::LowerRts;
}

void CommandSender::startNext() {
    if (queue_.isEmpty()) {
        step_ = Step::Idle;
        timer_.stop();
        return;
    }
    current_ = queue_.dequeue();
    const qint64 now = clock_.tickMs();
    // No frame yet (TRXREADY < 0) or a frame more than 200 ms ago both count as 100 ms. A frame at
    // tick 1000 with now 1100 gives a due tick of 1309. A frame 250 ms ago gives now + 209.
    qint64 sinceFrame =
        state_.TRXREADY < 0 ? kAssumedSinceFrameMs + kRecentFrameMs : now - state_.TRXREADY;
    if (sinceFrame > kRecentFrameMs) {
        sinceFrame = kAssumedSinceFrameMs;
    }
    dueMs_ = now + kQuietAfterFrameMs - sinceFrame;
    step_ = Step::RaiseRts;
}

void CommandSender::abandon() {
    queue_.clear();
    urgentNext_ = false;
    step_ = Step::Idle;
    timer_.stop();
}

void CommandSender::poll() {
    // Every step whose tick has passed runs in one call, so a late timer catches up. RaiseRts at
    // 1309 is followed by Write at 1359 and LowerRts a few ms later.
    while (step_ != Step::Idle && clock_.tickMs() >= dueMs_) {
        SerialDevice* port = link_.HCOM();
        if (!state_.PORTREADY || port == nullptr) {
            abandon();  // the port closed while the command waited
            return;
        }
        switch (step_) {
            case Step::RaiseRts:
                port->setRts(true);
                dueMs_ += kRtsLeadMs;
                step_ = Step::Write;
                break;
            case Step::Write:
                port->write(current_.toLatin1());
                dueMs_ += transmitMs(current_);
                step_ = Step::LowerRts;
                break;
            case Step::LowerRts:
                port->setRts(false);
                trace_.append(current_);
                emit sent(current_);
                // The urgent command is written at once, with RTS left raised and no quiet gap.
                if (urgentNext_ && !queue_.isEmpty()) {
                    urgentNext_ = false;
                    current_ = queue_.dequeue();
                    writeCurrent();
                } else {
                    startNext();
                }
                break;
            case Step::Idle:
                break;
        }
    }
    schedule();
}

void CommandSender::schedule() {
    if (step_ == Step::Idle) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::max<qint64>(0, dueMs_ - clock_.tickMs())));
}

}  // namespace velmora::link
