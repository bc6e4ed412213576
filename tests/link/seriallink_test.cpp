/*
 * Checks SerialLink's opening, closing and port search using the fake devices built by
 * LinkFixture. Each test opens a port or runs a search, then reads back the ready flag, the
 * receive timer, the device handle, the status fields and the beeps. devicesMade shows how many
 * devices the factory built.
 */
#include "link/fieldnames.h"
#include "linkfixture.h"

namespace velmora::link {
namespace {

using SerialLinkTest = LinkFixture;

TEST_F(SerialLinkTest, OpensWithStatusBeepAndReceiveTimer) {
    // A partial frame is left in RXBUF, and opening must still set PUNTARXBUF back to 0.
    state.RXBUF = "[A1";
    ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyUSB0")));
    EXPECT_TRUE(state.PORTREADY);
    EXPECT_TRUE(serial.Timer2().isActive());
    EXPECT_EQ(state.PUNTARXBUF(), 0);
    EXPECT_EQ(fields.text(names::kStatusPort), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(fields.text(names::kStatusInfo), QString());
    EXPECT_EQ(fields.text(names::kStatusLink), QStringLiteral("Serial port opened 115200,8,2"));
    // A successful opening gives exactly one tone, given as frequency and duration.
    EXPECT_EQ(beeper.tones, (QList<fakes::Tone>{{2000, 300}}));
    // RTS low at rest, even though the device refuses modem lines.
    ASSERT_FALSE(port()->events.isEmpty());
    EXPECT_EQ(port()->events.first().what, QStringLiteral("RTS 0"));
}

TEST_F(SerialLinkTest, EmptyNameAndCom0BothClose) {
    // Both an empty name and COM0 close the port and report it closed, whether or not a port was
    // open.
    for (const QString& name : {QString(), QStringLiteral("COM0")}) {
        for (bool wasOpen : {true, false}) {
            if (wasOpen) {
                ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyUSB0")));
            }
            EXPECT_FALSE(serial.OpenPort(name));
            EXPECT_FALSE(state.PORTREADY);
            EXPECT_FALSE(serial.Timer2().isActive());
            EXPECT_EQ(serial.HCOM(), nullptr);
            EXPECT_EQ(fields.text(names::kStatusLink), QStringLiteral("Serial port closed"));
        }
    }
}

TEST_F(SerialLinkTest, OpeningASecondPortClosesTheFirst) {
    ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyUSB0")));
    ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyUSB1")));
    // A fresh device is built for the second port instead of reusing the first.
    EXPECT_EQ(devicesMade, 2);
    EXPECT_EQ(port()->openedName, QStringLiteral("/dev/ttyUSB1"));
}

TEST_F(SerialLinkTest, AMissingPortReportsTheSystemReasonAndStaysClosed) {
    // The factory's devices now refuse to open, so OpenPort fails and the link status shows the
    // system's reason text.
    refuseOpen = true;
    EXPECT_FALSE(serial.OpenPort(QStringLiteral("/dev/ttyNOPE")));
    EXPECT_FALSE(state.PORTREADY);
    EXPECT_FALSE(serial.Timer2().isActive());
    EXPECT_EQ(serial.HCOM(), nullptr);
    EXPECT_EQ(fields.text(names::kStatusPort), QStringLiteral("/dev/ttyNOPE"));
    EXPECT_EQ(fields.text(names::kStatusInfo), QStringLiteral("Error: serial port disconnected"));
    EXPECT_EQ(fields.text(names::kStatusLink), QStringLiteral("No such file or directory"));
}

TEST_F(SerialLinkTest, SearchOpensTheFirstListedPort) {
    ports = {QStringLiteral("/dev/ttyUSB3"), QStringLiteral("/dev/ttyUSB4")};
    // The search opens the first listed port, fills the selector with the whole list, selects
    // index 0 and shows the head group.
    serial.cercaporta();
    EXPECT_TRUE(state.PORTREADY);
    EXPECT_EQ(port()->openedName, QStringLiteral("/dev/ttyUSB3"));
    EXPECT_EQ(state.COUNTER, 5);
    EXPECT_TRUE(fields.visible(names::kHeadGroup));
    EXPECT_EQ(fields.items(names::kPortSelector), ports);
    EXPECT_EQ(fields.itemIndex(names::kPortSelector), 0);
}

TEST_F(SerialLinkTest, SearchWithNoPortsShowsTheNoPortState) {
    // The offered port stays in the selector, but the empty system list gives the no-port state
    // and no device is made.
    serial.setOfferedPort(QStringLiteral("Simulated head"));
    fields.setVisible(names::kHeadGroup, true);
    serial.cercaporta();
    EXPECT_FALSE(state.PORTREADY);
    EXPECT_EQ(state.COUNTER, 0);
    EXPECT_FALSE(fields.visible(names::kHeadGroup));
    EXPECT_EQ(fields.text(names::kStatusPort), QStringLiteral("No com"));
    EXPECT_EQ(fields.text(names::kStatusLink), QStringLiteral("No serial port available"));
    EXPECT_EQ(fields.text(names::kLinkPanel), QStringLiteral("CONNECT"));
    // The simulated head stays on offer but is never opened by the search.
    EXPECT_EQ(fields.items(names::kPortSelector), QStringList{QStringLiteral("Simulated head")});
    EXPECT_EQ(devicesMade, 0);
}

TEST_F(SerialLinkTest, AListedVirtualPortComesFirst) {
    ports = {QStringLiteral("/dev/ttyUSB0")};
    serial.setListedVirtualPort(QStringLiteral("Simulated head"));
    // The listed virtual port comes before the system ports, joined with commas.
    EXPECT_EQ(serial.GetSerialPortNames(), QStringLiteral("Simulated head,/dev/ttyUSB0"));
}

TEST_F(SerialLinkTest, AFailingDeviceIsReportedUpward) {
    ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyUSB0")));
    int failures = 0;
    QObject::connect(&serial, &SerialLink::deviceFailed, [&failures] { ++failures; });
    port()->unplug();
    // One unplug gives exactly one deviceFailed.
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace velmora::link
