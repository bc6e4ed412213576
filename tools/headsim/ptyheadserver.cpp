#include "ptyheadserver.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "sim/simulatedhead.h"

namespace velmora::sim {

namespace {

constexpr int kTickMs = 20;
constexpr qsizetype kUnsentLimit = 16384;

}  // namespace

PtyHeadServer::PtyHeadServer(SimulatedHead& head, QObject* parent) : QObject(parent), head_(head) {
    ticker_.setInterval(kTickMs);
    connect(&ticker_, &QTimer::timeout, this, &PtyHeadServer::onTick);
}

PtyHeadServer::~PtyHeadServer() {
    readNotifier_.reset();
    if (masterFd_ >= 0)
        ::close(masterFd_);
}

bool PtyHeadServer::start() {
    int slaveFd = -1;
    char name[256] = {};
    if (::openpty(&masterFd_, &slaveFd, name, nullptr, nullptr) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    termios settings{};
    ::tcgetattr(slaveFd, &settings);
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B115200);
    ::cfsetospeed(&settings, B115200);
    settings.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(slaveFd, TCSANOW, &settings);
    // The slave stays closed until a program opens it; that is how a missing
    // listener shows (the master reports a hang-up).
    ::close(slaveFd);
    ::fcntl(masterFd_, F_SETFL, ::fcntl(masterFd_, F_GETFL) | O_NONBLOCK);
    slavePath_ = QString::fromLocal8Bit(name);

    readNotifier_ = std::make_unique<QSocketNotifier>(masterFd_, QSocketNotifier::Read);
    readNotifier_->setEnabled(false);
    connect(readNotifier_.get(), &QSocketNotifier::activated, this, &PtyHeadServer::onReadable);
    wallClock_.start();
    ticker_.start();
    return true;
}

bool PtyHeadServer::clientConnected() const {
    pollfd query{masterFd_, 0, 0};
    return ::poll(&query, 1, 0) >= 0 && (query.revents & POLLHUP) == 0;
}

void PtyHeadServer::onTick() {
    head_.advance(wallClock_.restart());
    const bool connected = clientConnected();
    // A hung-up master is always "readable": listen only while someone is there.
    readNotifier_->setEnabled(connected);
    if (!connected) {
        head_.discardOutput();
        unsent_.clear();
        return;
    }
    sendPending();
}

void PtyHeadServer::sendPending() {
    unsent_ += head_.takeOutput();
    if (unsent_.size() > kUnsentLimit)
        unsent_.remove(0, unsent_.size() - kUnsentLimit);
    while (!unsent_.isEmpty()) {
        const ssize_t written = ::write(masterFd_, unsent_.constData(), unsent_.size());
        if (written <= 0)
            return;  // the line is full (or gone): try again on the next tick
        unsent_.remove(0, written);
    }
}

void PtyHeadServer::onReadable() {
    char buffer[512];
    const ssize_t count = ::read(masterFd_, buffer, sizeof buffer);
    if (count <= 0) {
        if (count == 0 || (errno != EAGAIN && errno != EINTR))
            readNotifier_->setEnabled(false);  // the listener left; the tick looks again
        return;
    }
    head_.receive(QByteArray(buffer, static_cast<qsizetype>(count)));
    sendPending();
}

}  // namespace velmora::sim
