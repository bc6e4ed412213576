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
class ReceiveLoop : public QObject {
    Q_OBJECT
  public:
    static constexpr int kBudget = 4000;
    // Interprets one frame, "[" to "]"; true for a good measurement frame.
    using Interpreter = std::function<bool(const QByteArray& frame)>;

    ReceiveLoop(LinkState& state, SerialLink& serial, core::FieldStore& fields,
                core::TextMemo& trace, Interpreter interpret, QObject* parent = nullptr);

    void Timer2Timer();
    // The head stopped answering: the next data will announce it again.
    void forgetHead() { heardOpening_ = -1; }

  signals:
    // The first data on a newly opened port, or after the head was lost.
    void headFound();

  private:
    void cutFrames();
    void receiveError(const QString& error);

    LinkState& state_;
    SerialLink& serial_;
    core::FieldStore& fields_;
    core::TextMemo& trace_;
    Interpreter interpret_;
    int heardOpening_ = -1;
};

}  // namespace velmora::link
