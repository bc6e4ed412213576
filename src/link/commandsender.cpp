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
    if (step_ == Step::Idle) {
        startNext();
        poll();
    }
}

void CommandSender::startNext() {
    if (queue_.isEmpty()) {
        step_ = Step::Idle;
        timer_.stop();
        return;
    }
    current_ = queue_.dequeue();
    const qint64 now = clock_.tickMs();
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
    step_ = Step::Idle;
    timer_.stop();
}

void CommandSender::poll() {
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
                startNext();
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
