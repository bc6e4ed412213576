#include "receiveloop.h"

#include "link/fieldnames.h"

namespace velmora::link {

namespace {
constexpr int kNoStart = 10000;
}

ReceiveLoop::ReceiveLoop(LinkState& state, SerialLink& serial, core::FieldStore& fields,
                         core::TextMemo& trace, Interpreter interpret, QObject* parent)
    : QObject(parent),
      state_(state),
      serial_(serial),
      fields_(fields),
      trace_(trace),
      interpret_(std::move(interpret)) {
    connect(&serial_.Timer2(), &QTimer::timeout, this, &ReceiveLoop::Timer2Timer);
    // A failing device is looked at at once rather than on the next tick.
    connect(&serial_, &SerialLink::deviceFailed, this, &ReceiveLoop::Timer2Timer,
            Qt::QueuedConnection);
}

void ReceiveLoop::receiveError(int number) {
    // The trace keeps one wording whatever the language.
    fields_.setText(names::kLinkPanel, tr("Error ") + QString::number(number));
    trace_.append(QStringLiteral("Error %1").arg(number));
}

void ReceiveLoop::Timer2Timer() {
    SerialDevice* port = serial_.HCOM();
    if (!state_.PORTREADY || port == nullptr) {
        return;
    }
    qint64 waiting = port->bytesAvailable();
    if (waiting < 0) {
        serial_.releasePort();
        fields_.setText(names::kStatusInfo, QString());
        fields_.setText(names::kStatusLink, tr("Measure head cable disconnected"));
        return;
    }
    if (port->errorCode() != 0) {
        fields_.setText(names::kStatusInfo, QString());
        fields_.setText(names::kStatusLink, port->errorString());
        serial_.releasePort();
        return;
    }
    if (waiting == 0) {
        return;
    }
    if (waiting > kBudget) {  // input overrun
        state_.RXBUF.clear();
        receiveError(2);
        serial_.releasePort();
        state_.COUNTER = 1;
        return;
    }
    if (state_.PUNTARXBUF() + waiting > kBudget) {  // buffer full
        // A buffer that fills without a frame's end is no sign of a head: the
        // watchdog's count is left as it is.
        port->read(kBudget);
        state_.RXBUF.clear();
        receiveError(3);
        heardNoFrame(waiting);
        return;
    }
    fields_.setText(QStringLiteral("Label2"),
                    tr("Queue:") + QString::number(state_.PUNTARXBUF() / 100));
    fields_.setVisible(QStringLiteral("Label2"), state_.PUNTARXBUF() >= 100);
    const QByteArray chunk = port->read(kBudget);
    if (chunk.size() >= kBudget) {
        state_.RXBUF.clear();
        receiveError(4);
    } else {
        state_.RXBUF.append(chunk);
    }
    if (heardOpening_ != serial_.openings()) {
        emit awaitingHead();
    }
    if (state_.PUNTARXBUF() > 0 && cutFrames() > 0) {
        heardHead();
    } else {
        heardNoFrame(chunk.size());
    }
}

void ReceiveLoop::heardHead() {
    state_.COUNTER = 5;
    bytesWithoutFrame_ = 0;
    noValidFramesSaid_ = false;
    if (heardOpening_ != serial_.openings()) {
        heardOpening_ = serial_.openings();
        emit headFound();
    }
}

void ReceiveLoop::heardNoFrame(qint64 bytes) {
    // Counted across openings, so a slow trickle of noise is noticed too.
    bytesWithoutFrame_ = qMin<qint64>(bytesWithoutFrame_ + bytes, kNoValidFramesAfter);
    if (bytesWithoutFrame_ >= kNoValidFramesAfter && !noValidFramesSaid_) {
        noValidFramesSaid_ = true;
        emit noValidFrames();
    }
}

int ReceiveLoop::cutFrames() {
    // The scan runs over the buffer as it was when it began, even when a frame
    // handler empties the buffer meanwhile.
    const QByteArray scan = state_.RXBUF;
    const quint32 headFramesBefore = state_.headFrames;
    int goodMeasures = 0;
    int start = kNoStart;
    int end = 0;
    for (int i = 0; i < scan.size(); ++i) {
        const char c = scan.at(i);
        if (c == '[') {
            start = i;
        } else if (c == ']') {
            end = i;
            if (start != kNoStart && end > 0 && start < end) {
                if (interpret_(scan.mid(start, end - start + 1))) {
                    ++goodMeasures;
                    ++state_.SPEED;
                    fields_.setText(names::kLinkPanel,
                                    QStringLiteral("RX: %1 s/s").arg(state_.CSPEED));
                }
            } else if (start == kNoStart) {
                end = 0;
            }
        }
    }
    if (start == kNoStart) {
        state_.RXBUF.clear();
    } else if (!state_.RXBUF.isEmpty()) {
        // Characters before the last frame's "]" are done with; an unfinished
        // frame waits for its "]".
        state_.RXBUF.remove(0, end);
    }
    return goodMeasures + static_cast<int>(state_.headFrames - headFramesBefore);
}

}  // namespace velmora::link
