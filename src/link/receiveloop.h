#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

#include "core/fieldstore.h"
#include "core/textmemo.h"
#include "link/linkstate.h"
#include "link/seriallink.h"

namespace velmora::link {

// The receiving half of the link (Timer2Timer): every 100 ms it drains the
// port into the receive buffer, within the 4000-character budget, and cuts
// complete frames out of it for the interpreter.
//
// A head is there while valid frames arrive (good measurement frames, and
// identity and memory frames that hold together): only they feed the
// watchdog. Data without a valid frame in it is no head, and is reported once.
class ReceiveLoop : public QObject {
    Q_OBJECT
  public:
    static constexpr int kBudget = 4000;
    // Bytes without a valid frame after which the port is said to bring no
    // valid frames.
    static constexpr int kNoValidFramesAfter = 2000;
    // Interprets one frame, "[" to "]"; true for a good measurement frame.
    using Interpreter = std::function<bool(const QByteArray& frame)>;

    ReceiveLoop(LinkState& state, SerialLink& serial, core::FieldStore& fields,
                core::TextMemo& trace, Interpreter interpret, QObject* parent = nullptr);

    void Timer2Timer();
    // The head stopped answering: the next data will announce it again.
    void forgetHead() { heardOpening_ = -1; }

  signals:
    // The first valid frame on a newly opened port, or after the head was lost.
    void headFound();
    // Data is about to be cut into frames while no head has been heard on
    // this opening (or since it was lost): what follows is a head newly on the line.
    void awaitingHead();
    // kNoValidFramesAfter bytes came and no valid frame among them: a wrong
    // device or a wrong speed. Said once until a valid frame arrives.
    void noValidFrames();

  private:
    // The number of valid frames cut.
    int cutFrames();
    void receiveError(int number);
    void heardHead();
    void heardNoFrame(qint64 bytes);

    LinkState& state_;
    SerialLink& serial_;
    core::FieldStore& fields_;
    core::TextMemo& trace_;
    Interpreter interpret_;
    int heardOpening_ = -1;
    qint64 bytesWithoutFrame_ = 0;
    bool noValidFramesSaid_ = false;
};

}  // namespace velmora::link
