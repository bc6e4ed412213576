#include "ui/exitsignals.h"

#include <QSocketNotifier>

#include "app/orchestrator.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace velmora::ui {

#ifdef Q_OS_UNIX
namespace {

// [0] is written by the handler, [1] read on the window's thread.
int signalSockets[2] = {-1, -1};

void onExitSignal(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // A full socket already holds a wake-up; nothing more is needed.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

ExitSignals::ExitSignals(QObject* parent) : QObject(parent) {
    if (signalSockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
        return;
    }
    // The handler never waits on a full socket, and started programs do not
    // inherit the pair.
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    for (const int socket : signalSockets) {
        ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    }
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    notifier_->setObjectName(QStringLiteral("ExitSignal"));
    connect(notifier_, &QSocketNotifier::activated, this, &ExitSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

ExitSignals::~ExitSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void ExitSignals::readSignal() {
    char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1) {
        emit received(static_cast<unsigned char>(byte));
    }
}

#else

ExitSignals::ExitSignals(QObject* parent) : QObject(parent) {}
ExitSignals::~ExitSignals() = default;
void ExitSignals::readSignal() {}

#endif

ExitOnSignal::ExitOnSignal(app::Orchestrator& app, QObject* parent) : QObject(parent), app_(app) {
    connect(&app_, &app::Orchestrator::quitRequested, this, [this] { quitting_ = true; });
}

void ExitOnSignal::onSignal() {
    if (exitRequested_) {
        app_.EsciVeloceClick();
        return;
    }
    exitRequested_ = true;
    // A certificate being written is finished whole first.
    app_.background().whenIdle([this] { exitNow(); });
}

void ExitOnSignal::exitNow() {
    if (app_.testRunning()) {
        app_.testRun().endtestClick();
    }
    app_.exitOnSignal();
    // Each click takes one notice off the panel; the bound only guards the loop.
    for (int shown = 0; shown < 1000 && !quitting_ && !app_.waiting().idle(); ++shown) {
        app_.waiting().PannelloAttesaClick();
    }
}

}  // namespace velmora::ui
