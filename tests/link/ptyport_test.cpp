#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "link/qtserialdevice.h"

namespace velmora::link {
namespace {

// A pseudo-terminal pair: the test plays the head on the master side.
class Pty {
  public:
    Pty() {
        char name[256] = {};
        ok = openpty(&master, &slave, name, nullptr, nullptr) == 0;
        path = QString::fromLocal8Bit(name);
        if (ok) {
            termios t{};
            tcgetattr(slave, &t);
            cfmakeraw(&t);
            tcsetattr(slave, TCSANOW, &t);
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~Pty() {
        closeMaster();
        if (slave >= 0) {
            ::close(slave);
        }
    }
    void closeMaster() {
        if (master >= 0) {
            ::close(master);
            master = -1;
        }
        // The slave stays open only through the program's own handle.
        if (slave >= 0) {
            ::close(slave);
            slave = -1;
        }
    }
    bool ok = false;
    int master = -1;
    int slave = -1;
    QString path;
};

// Runs the event loop until the condition holds or two seconds pass.
template <typename Cond>
bool waitFor(Cond cond) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return cond();
}

TEST(PtySerialPort, OpensExchangesBytesAndNoticesTheOtherEndClosing) {
    Pty pty;
    ASSERT_TRUE(pty.ok);

    QtSerialDevice device;
    ASSERT_TRUE(device.open(pty.path)) << device.errorString().toStdString();
    EXPECT_EQ(device.errorCode(), 0);
    device.setRts(false);  // refused by a pty; must not break the link
    EXPECT_EQ(device.errorCode(), 0);

    const QByteArray frame = "[A\t1\t2\t3]";
    ASSERT_EQ(::write(pty.master, frame.constData(), frame.size()), frame.size());
    ASSERT_TRUE(waitFor([&] { return device.bytesAvailable() >= frame.size(); }));
    EXPECT_EQ(device.read(4000), frame);

    ASSERT_TRUE(device.write("[V]"));
    QByteArray got;
    ASSERT_TRUE(waitFor([&] {
        char buf[16];
        const ssize_t n = ::read(pty.master, buf, sizeof buf);
        if (n > 0) {
            got.append(buf, n);
        }
        return got == "[V]";
    }));

    QSignalSpy failed(&device, &SerialDevice::failed);
    pty.closeMaster();
    ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
    // Once, and the device is closed rather than spinning on the error.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(device.isOpen());
    EXPECT_NE(device.errorCode(), 0);
    EXPECT_EQ(device.bytesAvailable(), -1);
}

// The reason is the program's own text, which the catalogue makes Italian.
TEST(PtySerialPort, AMissingDeviceFailsWithItsReason) {
    QtSerialDevice device;
    EXPECT_FALSE(device.open(QStringLiteral("/dev/velmora-no-such-port")));
    EXPECT_EQ(device.errorString().toStdString(), "The port does not exist");
    EXPECT_NE(device.errorCode(), 0);
}

}  // namespace
}  // namespace velmora::link
