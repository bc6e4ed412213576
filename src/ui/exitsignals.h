#pragma once

#include <QObject>

class QSocketNotifier;

namespace velmora::ui {

// SIGTERM and SIGINT (a logout, a service manager, Ctrl+C) arrive as the
// `received` signal on the window's thread, where the normal exit procedure
// can run. The handler itself only writes a byte into a socket pair. Where
// there are no such signals the object stays silent.
class ExitSignals : public QObject {
    Q_OBJECT
  public:
    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override;

    // Whether the handlers are in place.
    bool active() const { return notifier_ != nullptr; }

  signals:
    void received(int signalNumber);

  private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace velmora::ui
