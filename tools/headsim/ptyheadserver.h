#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace velmora::sim {

class SimulatedHead;

// Serves a simulated head on a pseudo-terminal: the program under test opens
// the slave side as its serial port. The head runs on the wall clock. While no
// program has the slave open, what the head sends is lost, as on a cable with
// nobody at the other end.
class PtyHeadServer : public QObject {
    Q_OBJECT
  public:
    explicit PtyHeadServer(SimulatedHead& head, QObject* parent = nullptr);
    ~PtyHeadServer() override;

    // Opens the pseudo-terminal in raw mode at 115200 8N1. False with the
    // reason in errorString() when the system refuses.
    bool start();
    QString slavePath() const { return slavePath_; }
    QString errorString() const { return error_; }

  private:
    void onTick();
    void onReadable();
    bool clientConnected() const;
    void sendPending();

    SimulatedHead& head_;
    int masterFd_ = -1;
    QString slavePath_;
    QString error_;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    QTimer ticker_;
    QElapsedTimer wallClock_;
    QByteArray unsent_;
};

}  // namespace velmora::sim
