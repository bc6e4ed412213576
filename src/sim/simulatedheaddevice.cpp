/*
 * Adapts a SimulatedHead to the program's serial device interface: writes feed the head's command
 * input, reads drain its output queue, and readyRead() is emitted whenever bytes are waiting. Time
 * reaches the head only through advance(). In real time a 20 ms ticker calls it with the
 * wall-clock time since the previous tick; in manual clocking the caller calls it. While the port
 * is closed, reads return nothing, writes fail and advance() does nothing, but the shared head
 * keeps its state.
 */
#include "sim/simulatedheaddevice.h"

namespace velmora::sim {

namespace {

// Interval of the real-time ticker; each tick passes on the time that has actually elapsed, so a
// late tick loses no time.
constexpr int kTickMs = 20;

}  // namespace

SimulatedHeadDevice::SimulatedHeadDevice(Clocking clocking, QObject* parent)
    : SimulatedHeadDevice(std::make_shared<SimulatedHead>(), clocking, parent) {}

SimulatedHeadDevice::SimulatedHeadDevice(std::shared_ptr<SimulatedHead> head, Clocking clocking,
                                         QObject* parent)
    : link::SerialDevice(parent), head_(std::move(head)), clocking_(clocking) {
    ticker_.setInterval(kTickMs);
    connect(&ticker_, &QTimer::timeout, this, &SimulatedHeadDevice::onTick);
}

SimulatedHeadDevice::~SimulatedHeadDevice() = default;

bool SimulatedHeadDevice::open(const QString&) {
    if (open_)
        return true;
    open_ = true;
    head_->discardOutput();  // what the head sent with nobody listening is gone
    // Only real time starts the ticker; in manual clocking onTick never fires and wallClock_ is
    // never started.
    if (clocking_ == Clocking::RealTime) {
        wallClock_.start();
        ticker_.start();
    }
    return true;
}

void SimulatedHeadDevice::close() {
    open_ = false;
    ticker_.stop();
}

qint64 SimulatedHeadDevice::bytesAvailable() {
    return open_ ? head_->bytesPending() : 0;
}

QByteArray SimulatedHeadDevice::read(qint64 maxBytes) {
    // A negative count reaches the head as 0, not as its take-all request.
    return open_ ? head_->takeOutput(qMax<qint64>(maxBytes, 0)) : QByteArray();
}

bool SimulatedHeadDevice::write(const QByteArray& data) {
    if (!open_)
        return false;
    // Comparing the queue before and after tells whether the command produced an answer; only then
    // is readyRead() scheduled.
    const qint64 before = head_->bytesPending();
    head_->receive(data);
    // The answer is announced from the event loop, never from inside the
    // caller's write.
    if (head_->bytesPending() > before)
        QMetaObject::invokeMethod(this, &SimulatedHeadDevice::announceBytes, Qt::QueuedConnection);
    return true;
}

void SimulatedHeadDevice::advance(qint64 ms) {
    if (!open_)
        return;
    head_->advance(ms);
    announceBytes();
}

void SimulatedHeadDevice::onTick() {
    // restart() returns the milliseconds since the last start or restart and starts counting
    // again, so consecutive ticks cover back-to-back intervals.
    advance(wallClock_.restart());
}

void SimulatedHeadDevice::announceBytes() {
    if (open_ && head_->bytesPending() > 0)
        emit readyRead();
}

}  // namespace velmora::sim
