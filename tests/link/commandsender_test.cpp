#include "linkfixture.h"

namespace velmora::link {
namespace {

class CommandSenderTest : public LinkFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(serial.OpenPort(QStringLiteral("/dev/ttyFAKE0")));
        port()->events.clear();
    }

    // Moves the clock in 1 ms steps, running the sender's timer handler.
    void run(qint64 ms) {
        for (qint64 i = 0; i < ms; ++i) {
            clock.advance(1);
            sender.poll();
        }
    }
    // Times of the RTS rise, the write and the RTS fall, relative to `from`.
    QList<qint64> timeline(qint64 from) {
        QList<qint64> times;
        for (const auto& e : port()->events) {
            times.append(e.atMs - from);
        }
        return times;
    }
};

TEST_F(CommandSenderTest, WaitsForTheQuietGapAfterTheLastFrame) {
    struct Case {
        qint64 sinceFrame;  // -1: no frame yet
        qint64 rtsRise;
    };
    // 50 ms after a frame: RTS at 259, write 50 ms later. Older than 200 ms, or
    // no frame at all: RTS at 209.
    for (const Case c : {Case{50, 259}, Case{500, 209}, Case{200, 109}, Case{-1, 209}}) {
        port()->events.clear();
        state.TRXREADY = c.sinceFrame < 0 ? -1 : clock.tickMs() - c.sinceFrame;
        const qint64 start = clock.tickMs();
        sender.Tx(QStringLiteral("[SA]"));
        run(400);
        ASSERT_EQ(port()->events.size(), 3) << c.sinceFrame;
        EXPECT_EQ(port()->events[0].what, QStringLiteral("RTS 1"));
        EXPECT_EQ(port()->events[1].what, QStringLiteral("[SA]"));
        EXPECT_EQ(port()->events[2].what, QStringLiteral("RTS 0"));
        EXPECT_EQ(timeline(start), (QList<qint64>{c.rtsRise, c.rtsRise + 50, c.rtsRise + 51}))
            << c.sinceFrame;
    }
}

TEST_F(CommandSenderTest, HoldsRtsForTheTransmitTimeOfLongCommands) {
    const QString write = QStringLiteral("[s") + QString(100, QLatin1Char('0')) + QLatin1Char(']');
    ASSERT_EQ(write.size(), 103);
    const qint64 start = clock.tickMs();
    sender.Tx(write);
    run(400);
    EXPECT_EQ(timeline(start), (QList<qint64>{209, 259, 270}));
}

TEST_F(CommandSenderTest, QueuesCommandsInOrderWithoutBlocking) {
    sender.Tx(QStringLiteral("[RA]"));
    sender.Tx(QStringLiteral("[I0]"));
    sender.Tx(QStringLiteral("[V]"));
    EXPECT_TRUE(port()->events.isEmpty());  // returned at once
    EXPECT_EQ(sender.queued(), 2);
    run(1000);
    QStringList written;
    for (const auto& e : port()->events) {
        if (!e.what.startsWith(QStringLiteral("RTS"))) {
            written.append(e.what);
        }
    }
    EXPECT_EQ(written, (QStringList{"[RA]", "[I0]", "[V]"}));
    EXPECT_EQ(trace.lines(), written);
    EXPECT_FALSE(sender.busy());
}

TEST_F(CommandSenderTest, AnUrgentCommandGoesAtOnceAheadOfTheQueue) {
    struct Case {
        const char* name;
        qint64 queuedFor;     // ms the queue ran before the urgent command
        qint64 writtenAfter;  // ms from the call to the urgent write
        QStringList written;
    };
    // "[RA]" waits its quiet gap (209 ms), RTS up at 209, written at 259, on
    // the line until 260. An urgent "[RD]" that cancels "[RA]" drops it while
    // it waits and lets it finish once it is on the line.
    for (const Case& c :
         {Case{"idle", -1, 0, {"[RD]"}}, Case{"waiting its gap", 100, 0, {"[RD]", "[I0]"}},
          Case{"behind its RTS lead", 230, 0, {"[RD]", "[I0]"}},
          Case{"on the line", 259, 1, {"[RA]", "[RD]", "[I0]"}}}) {
        SCOPED_TRACE(c.name);
        run(1000);
        port()->events.clear();
        trace.clear();
        state.TRXREADY = -1;
        if (c.queuedFor >= 0) {
            sender.Tx(QStringLiteral("[RA]"));
            sender.Tx(QStringLiteral("[I0]"));
            run(c.queuedFor);
        }
        const qint64 called = clock.tickMs();
        sender.TxNow(QStringLiteral("[RD]"), {QStringLiteral("[RA]")});
        run(c.writtenAfter);
        qint64 rdAt = -1;
        for (const auto& e : port()->events) {
            if (e.what == QLatin1String("[RD]")) {
                rdAt = e.atMs - called;
            }
        }
        EXPECT_EQ(rdAt, c.writtenAfter);
        run(1000);
        QStringList written;
        for (const auto& e : port()->events) {
            if (!e.what.startsWith(QStringLiteral("RTS"))) {
                written.append(e.what);
            }
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(port()->events.last().what, QStringLiteral("RTS 0"));
        EXPECT_FALSE(sender.busy());
    }
}

TEST_F(CommandSenderTest, DropsCommandsWhenNoPortIsOpen) {
    serial.OpenPort(QString());
    sender.Tx(QStringLiteral("[SD]"));
    EXPECT_FALSE(sender.busy());
    EXPECT_TRUE(trace.lines().isEmpty());
}

TEST_F(CommandSenderTest, AbandonsTheQueueWhenThePortClosesMidway) {
    sender.Tx(QStringLiteral("[RA]"));
    sender.Tx(QStringLiteral("[I0]"));
    run(100);
    serial.OpenPort(QStringLiteral("COM0"));
    run(1000);
    EXPECT_FALSE(sender.busy());
    EXPECT_TRUE(trace.lines().isEmpty());
}

}  // namespace
}  // namespace velmora::link
