/*
 * Drives ReceiveLoop through a fake serial port. Each test appends bytes to the port and runs one
 * Timer2Timer tick. It then checks which frames reached the handler, what stays in state.RXBUF,
 * and how COUNTER, SPEED, the status fields and the headFound and noValidFrames signals react. The
 * fixture's handler records every frame but accepts only those starting with "[M", and that
 * acceptance is what counts as a valid frame here.
 */
#include "link/receiveloop.h"

#include "link/fieldnames.h"
#include "linkfixture.h"

namespace velmora::link {
namespace {

class ReceiveLoopTest : public LinkFixture {
  protected:
    ReceiveLoopTest()
        : loop(state, serial, fields, trace, [this](const QByteArray& f) {
              frames.append(f);
              return f.startsWith("[M");
          }) {}
    void SetUp() override { ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyFAKE0"))); }
    // One read: the bytes wait in the port until the tick pulls them into the buffer and scans it.
    void receive(const QByteArray& bytes) {
        port()->incoming += bytes;
        loop.Timer2Timer();
    }

    QList<QByteArray> frames;
    ReceiveLoop loop;
};

TEST_F(ReceiveLoopTest, CutsFramesOutOfReadsOfAnyShape) {
    struct Case {
        const char* name;
        QList<QByteArray> reads;
        QList<QByteArray> frames;
        QByteArray left;
    };
    // After a scan, the buffer keeps its text from the last closing bracket used onward, which is
    // why a lone "]" is left behind. With no "[" at all, nothing is kept.
    const Case cases[] = {
        {"two frames in one read", {"[M1]\r\n[A2]"}, {"[M1]", "[A2]"}, "]"},
        {"split over two reads", {"[M12", "34]"}, {"[M1234]"}, "]"},
        {"split at the very end", {"[M1234", "]"}, {"[M1234]"}, "]"},
        {"noise before the first frame", {"xx\r\n[A1]"}, {"[A1]"}, "]"},
        {"no frame start at all", {"noise]\r\n"}, {}, ""},
        {"unfinished frame waits", {"[A1][M2"}, {"[A1]"}, "][M2"},
        // A second "]" with no "[" between makes the same start a candidate again.
        {"stray closing bracket", {"[A1]x]"}, {"[A1]", "[A1]x]"}, "]"},
    };
    // Frames and buffer are reset for each case because all cases share one loop and one open
    // port.
    for (const Case& c : cases) {
        frames.clear();
        state.RXBUF.clear();
        for (const QByteArray& read : c.reads) {
            receive(read);
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(state.RXBUF, c.left) << c.name;
    }
}

// Two of the three frames are accepted, so SPEED ends at 2 and COUNTER is set to 5, while the
// panel shows CSPEED.
TEST_F(ReceiveLoopTest, CountsGoodFramesAndKeepsTheWatchdogFed) {
    state.CSPEED = 4;
    state.COUNTER = 1;
    receive("[M1][A2][M3]");
    EXPECT_EQ(state.SPEED, 2);
    EXPECT_EQ(state.COUNTER, 5);
    EXPECT_EQ(fields.text(names::kLinkPanel), QStringLiteral("RX: 4 s/s"));
}

// Both [V1] and [A2] still arrive from this read even though the handler clears the buffer, and
// the unfinished [M3 goes with the clear.
TEST_F(ReceiveLoopTest, AHandlerThatEmptiesTheBufferEndsTheScanOnlyForLaterReads) {
    ReceiveLoop emptying(state, serial, fields, trace, [this](const QByteArray& f) {
        frames.append(f);
        state.RXBUF.clear();  // as an identity frame does
        return false;
    });
    port()->incoming = "[V1][A2][M3";
    emptying.Timer2Timer();
    EXPECT_EQ(frames, (QList<QByteArray>{"[V1]", "[A2]"}));
    EXPECT_TRUE(state.RXBUF.isEmpty());
}

// A single read of 4001 bytes closes the port and leaves COUNTER alone. After reopening, 3900
// buffered bytes plus a 200-byte read are both discarded with Error 3. A read of exactly 4000
// bytes gives Error 4 while the port stays ready.
TEST_F(ReceiveLoopTest, OverrunsAndFullBuffers) {
    port()->incoming = QByteArray(4001, 'x');
    loop.Timer2Timer();
    EXPECT_EQ(fields.text(names::kLinkPanel), QStringLiteral("Error 2"));
    EXPECT_EQ(trace.lines().last(), QStringLiteral("Error 2"));
    EXPECT_FALSE(state.PORTREADY);
    EXPECT_EQ(state.COUNTER, 1);

    ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyFAKE0")));
    state.RXBUF = QByteArray(3900, '[');
    port()->incoming = QByteArray(200, 'x');
    state.COUNTER = 3;
    loop.Timer2Timer();
    EXPECT_EQ(fields.text(names::kLinkPanel), QStringLiteral("Error 3"));
    EXPECT_TRUE(state.RXBUF.isEmpty());
    EXPECT_TRUE(port()->incoming.isEmpty());
    EXPECT_EQ(state.COUNTER, 3);  // a full buffer is no sign of a head

    port()->incoming = QByteArray(4000, 'x');
    loop.Timer2Timer();
    EXPECT_EQ(fields.text(names::kLinkPanel), QStringLiteral("Error 4"));
    EXPECT_TRUE(state.RXBUF.isEmpty());
    EXPECT_TRUE(state.PORTREADY);
}

TEST_F(ReceiveLoopTest, ShowsTheQueueWhenItGrows) {
    // An M start plus 250 digits, then one more byte, leaves one unfinished frame that grows
    // across two reads.
    receive(QByteArray("[M") + QByteArray(250, '1'));
    receive("1");
    EXPECT_EQ(fields.text(QStringLiteral("Label2")), QStringLiteral("Queue:2"));
    EXPECT_TRUE(fields.visible(QStringLiteral("Label2")));
}

TEST_F(ReceiveLoopTest, AnUnpluggedAdapterClosesThePort) {
    // The unplugged device fails on the next tick, which closes and drops the device and stops the
    // receive timer.
    port()->unplug();
    loop.Timer2Timer();
    EXPECT_FALSE(state.PORTREADY);
    EXPECT_EQ(serial.HCOM(), nullptr);
    EXPECT_FALSE(serial.Timer2().isActive());
    EXPECT_EQ(fields.text(names::kStatusLink), QStringLiteral("Measure head cable disconnected"));
}

TEST_F(ReceiveLoopTest, AnnouncesTheHeadOncePerOpening) {
    int found = 0;
    // headFound fires on the first accepted frame after an opening; forgetHead or a fresh OpenPort
    // arms it again.
    QObject::connect(&loop, &ReceiveLoop::headFound, [&found] { ++found; });
    receive("[A1]");  // data, but not a valid frame
    EXPECT_EQ(found, 0);
    receive("[M1]");
    receive("[M1]");
    EXPECT_EQ(found, 1);
    loop.forgetHead();
    receive("[M1]");
    EXPECT_EQ(found, 2);
    ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyFAKE1")));
    receive("[M1]");
    EXPECT_EQ(found, 3);
}

TEST_F(ReceiveLoopTest, DataWithoutAValidFrameIsNoHeadAndIsReportedOnce) {
    int reported = 0;
    QObject::connect(&loop, &ReceiveLoop::noValidFrames, [&reported] { ++reported; });
    // Identity and memory frames that hold together count as a head too.
    ReceiveLoop identities(state, serial, fields, trace, [this](const QByteArray& f) {
        // This handler accepts nothing but raises headFrames for identity text, which also counts
        // as a head and sets COUNTER to 5.
        state.headFrames += f.contains("Seriale:") ? 1 : 0;
        return false;
    });
    state.COUNTER = 2;
    port()->incoming = "[Vx]";
    identities.Timer2Timer();
    EXPECT_EQ(state.COUNTER, 2);
    port()->incoming = "[VSeriale:1#]";
    identities.Timer2Timer();
    EXPECT_EQ(state.COUNTER, 5);

    state.COUNTER = 2;
    const QByteArray noise = "\x13[Qz]\xff]x[A9\t9]";
    // Three times the threshold in noise bytes still raises noValidFrames only once and never
    // touches COUNTER.
    for (int bytes = 0; bytes < 3 * ReceiveLoop::kNoValidFramesAfter; bytes += noise.size()) {
        receive(noise);
    }
    EXPECT_EQ(state.COUNTER, 2);
    EXPECT_EQ(reported, 1);
    // A valid frame ends the spell; the next one is reported again.
    receive("[M1]");
    EXPECT_EQ(state.COUNTER, 5);
    for (int bytes = 0; bytes < ReceiveLoop::kNoValidFramesAfter; bytes += noise.size()) {
        receive(noise);
    }
    EXPECT_EQ(reported, 2);
}

}  // namespace
}  // namespace velmora::link
