/*
 * Checks the simulated head behind the serial-device interface. A manually clocked device makes
 * frames only when advanced and announces them through one readyRead, while a real-time one
 * streams on its own from a timer. Written commands reach the head, and their answers are
 * announced from the event loop. Closing drops pending bytes, and a head passed as a shared
 * pointer keeps its state across devices.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "receiverside.h"
#include "sim/simulatedheaddevice.h"

namespace velmora::sim {
namespace {

using testing::cutFrames;
using testing::framesOfKind;

class SimulatedHeadDeviceTest : public ::testing::Test {
  protected:
    SimulatedHeadDeviceTest() {
        QObject::connect(&device, &link::SerialDevice::readyRead, [this] { ++readyReads; });
    }

    // Manual clocking means time moves only through advance, so each test decides exactly how many
    // frames exist.
    SimulatedHeadDevice device{SimulatedHeadDevice::Clocking::Manual};
    int readyReads = 0;
};

TEST_F(SimulatedHeadDeviceTest, AnyNameOpensAndFramesAreReadAfterTimeMoves) {
    EXPECT_STREQ(kSimulatedHeadPortName, "Simulated head");
    ASSERT_TRUE(device.open(QStringLiteral("whatever")));
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.setRts(true));
    EXPECT_EQ(device.bytesAvailable(), 0);

    // One second at the default rate makes five M frames, announced together by a single
    // readyRead.
    device.advance(1000);
    EXPECT_EQ(readyReads, 1);
    const qint64 waiting = device.bytesAvailable();
    ASSERT_GT(waiting, 10);
    // A partial read takes bytes off the front and leaves the rest waiting.
    QByteArray received = device.read(10);
    EXPECT_EQ(device.bytesAvailable(), waiting - 10);
    received += device.read(4000);
    EXPECT_EQ(device.bytesAvailable(), 0);
    EXPECT_EQ(framesOfKind(cutFrames(received), 'M').size(), 5);
    EXPECT_EQ(device.errorCode(), 0);
}

TEST_F(SimulatedHeadDeviceTest, AnswersAreAnnouncedFromTheEventLoop) {
    device.open(QString::fromLatin1(kSimulatedHeadPortName));
    ASSERT_TRUE(device.write("[V]"));
    EXPECT_EQ(readyReads, 0);  // not from inside write()
    // Processing pending events delivers the queued announcement.
    QCoreApplication::processEvents();
    EXPECT_EQ(readyReads, 1);
    EXPECT_TRUE(device.read(4000).startsWith("[L"));
}

TEST_F(SimulatedHeadDeviceTest, AClosedPortNeitherTakesNorGivesBytes) {
    device.open(QStringLiteral("x"));
    device.advance(1000);
    device.close();
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(device.write("[RA]"));
    EXPECT_FALSE(device.head().model().relayOn());
    EXPECT_EQ(device.bytesAvailable(), 0);
    EXPECT_TRUE(device.read(100).isEmpty());

    device.open(QStringLiteral("x"));  // what was sent meanwhile is gone
    EXPECT_EQ(device.bytesAvailable(), 0);
}

TEST(SimulatedHeadDeviceRealTime, StreamsOnItsOwnWhileTheEventLoopRuns) {
    SimulatedHeadDevice device;  // real time: its timer follows the wall clock
    int readyReads = 0;
    QObject::connect(&device, &link::SerialDevice::readyRead, [&] { ++readyReads; });
    device.open(QStringLiteral("x"));
    QElapsedTimer clock;
    clock.start();
    // Waits in slices of at most 50 ms, for up to three seconds, for the first announcement.
    while (readyReads == 0 && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_GT(readyReads, 0);
    const QList<QByteArray> frames = cutFrames(device.read(4000));
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(testing::checkedValues(frames.first())) << frames.first().constData();
}

TEST(SimulatedHeadDeviceSharing, TheHeadOutlivesTheDeviceThatOpenedIt) {
    auto head = std::make_shared<SimulatedHead>();
    {
        SimulatedHeadDevice first(head, SimulatedHeadDevice::Clocking::Manual);
        first.open(QStringLiteral("a"));
        // This head outlives the first device, so the commands written here still apply when the
        // second device opens it.
        first.write("[RA][I1]");
    }
    SimulatedHeadDevice second(head, SimulatedHeadDevice::Clocking::Manual);
    second.open(QStringLiteral("b"));
    second.advance(1000);
    const QList<QByteArray> fast = framesOfKind(cutFrames(second.read(10000)), 'N');
    // One second after those commands yields ten N frames.
    ASSERT_EQ(fast.size(), 10);
    EXPECT_EQ(testing::checkedValues(fast.first()).value()[11], 1.0);  // relay still on
}

}  // namespace
}  // namespace velmora::sim
