#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace velmora::bench {

// velmora-headsim in a process of its own, streaming all-measures frames at
// the line's limit on a pseudo-terminal, so the head's work does not load
// the window's thread. Its console answers on its standard output.
class HeadsimProcess : public QObject {
    Q_OBJECT
  public:
    explicit HeadsimProcess(QObject* parent = nullptr);
    ~HeadsimProcess() override;

    // Starts it and reads the pseudo-terminal's path; false with the reason.
    bool start(QString* error);
    QString portPath() const { return portPath_; }
    // One console line; its answer is not awaited.
    void tell(const QString& line);
    // Asks how many all-measures frames the head has sent; the answer comes
    // from the event loop.
    void askFramesSent(std::function<void(qint64)> answer);

  private:
    void readAnswers();

    QProcess process_;
    QString portPath_;
    QByteArray pending_;
    QList<std::function<void(qint64)>> waiting_;
};

// velmora-refserver on 127.0.0.1 with one account, answering every request
// after a delay, in a process of its own.
class RefserverProcess {
  public:
    static constexpr char kUser[] = "bench";
    static constexpr char kPassword[] = "secret";

    ~RefserverProcess();
    bool start(int delayMs, QString* error);
    QString url() const { return url_; }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    QString url_;
};

}  // namespace velmora::bench
