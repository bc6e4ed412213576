#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include "core/interfaces.h"
#include "core/textmemo.h"
#include "link/linkstate.h"
#include "link/seriallink.h"

namespace velmora::link {

// The one sender of commands to the head (Tx). A command waits until 309 ms
// after the last frame began to be interpreted (209 ms when that was more than
// 200 ms ago), raises RTS, waits 50 ms, writes, waits the transmit time and
// lowers RTS. Commands queue in order and never block the event loop: the
// steps run from a timer, and poll() is the timer's handler.
class CommandSender : public QObject {
    Q_OBJECT
  public:
    CommandSender(LinkState& state, SerialLink& link, core::Clock& clock, core::TextMemo& trace,
                  QObject* parent = nullptr);

    // Queues one command; nothing happens without an open port.
    void Tx(const QString& command);
    // Writes a command that cannot wait (the drone's supply cut off) at once,
    // ahead of every queued one and without the quiet gap or the RTS lead:
    // only a command already on the line is let finish first. Commands named
    // in `cancelled` that are waiting and not yet written are dropped, so
    // a switch-on queued before the cut-off cannot follow it.
    void TxNow(const QString& command, const QStringList& cancelled = {});
    // Runs every step that is due now and schedules the next one.
    void poll();

    bool busy() const { return step_ != Step::Idle; }
    int queued() const { return static_cast<int>(queue_.size()); }
    // When the next step is due (tick ms), or -1 when idle.
    qint64 nextDueMs() const { return step_ == Step::Idle ? -1 : dueMs_; }

  signals:
    // A command has been written and RTS lowered again.
    void sent(const QString& command);

  private:
    enum class Step { Idle, RaiseRts, Write, LowerRts };

    void startNext();
    void schedule();
    void abandon();
    void writeCurrent();

    LinkState& state_;
    SerialLink& link_;
    core::Clock& clock_;
    core::TextMemo& trace_;
    QQueue<QString> queue_;
    QString current_;
    Step step_ = Step::Idle;
    qint64 dueMs_ = 0;
    // The command at the head of the queue is written the moment the line is free.
    bool urgentNext_ = false;
    QTimer timer_;
};

}  // namespace velmora::link
