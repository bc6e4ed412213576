#pragma once

#include <QObject>

class QSocketNotifier;

namespace velmora::app {
class Orchestrator;
}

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

// What a signal does: the normal exit procedure. A test still running is ended
// first as its end button would, since the exit refuses to leave one running.
// Nobody reads the notices then: once the files are written they are cleared
// as a click on the waiting panel would, so the program ends at once (or when
// the logbook's upload is answered). A file being written or read on the
// worker is finished first. A second signal ends at once; even then a file
// being written is completed before the program ends.
class ExitOnSignal : public QObject {
    Q_OBJECT
  public:
    explicit ExitOnSignal(app::Orchestrator& app, QObject* parent = nullptr);

    void onSignal();

  private:
    void exitNow();

    app::Orchestrator& app_;
    bool exitRequested_ = false;
    bool quitting_ = false;
};

}  // namespace velmora::ui
