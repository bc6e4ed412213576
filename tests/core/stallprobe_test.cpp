/*
 * Tests for StallProbe, which times each event delivery bracketed by begin() and end() against a
 * fake clock and writes "start busy name" to its log for deliveries longer than 16 ms. rename()
 * gives a running delivery a better name, loopSleeps() and loopWakes() leave out time a nested
 * loop spends waiting, and finish() writes one "longest" line, after which nothing more is
 * written. deliveryName() builds the names from the receiver and the event type.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QTimer>
#include <QTimerEvent>

#include "core/stallprobe.h"
#include "fakes.h"

namespace velmora::core {
namespace {

class StallProbeTest : public ::testing::Test {
  protected:
    // The buffer is opened for writing before any delivery is logged.
    StallProbeTest() { log.open(QIODevice::WriteOnly); }

    // One delivery that keeps the loop busy for the given time.
    void deliver(const QString& name, qint64 busyMs) {
        probe.begin(name);
        clock.advance(busyMs);
        probe.end();
    }
    QStringList lines() const {
        return QString::fromUtf8(log.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    fakes::FakeClock clock;
    QBuffer log;
    // Declared after clock and log, so both are built before the probe that takes them.
    StallProbe probe{log, clock};
};

TEST_F(StallProbeTest, WritesOnlyDeliveriesOverTheLimitAndTheLongestLast) {
    struct Delivery {
        const char* name;
        qint64 idleBeforeMs;
        qint64 busyMs;
    };
    // The limit lies between 16 ms, which is not written, and 17 ms, which is.
    const Delivery deliveries[] = {
        {"Timer4/Timer", 1000, 5},          // well under
        {"Timer2/Timer", 95, 16},           // at the limit: no stall
        {"MenuItem13", 200, 17},            // just over
        {"SaveTable", 300, 45},             // the longest
        {"FVelmora/UpdateRequest", 0, 20},  // right after, still counted alone
    };
    for (const Delivery& delivery : deliveries) {
        clock.advance(delivery.idleBeforeMs);
        deliver(QString::fromLatin1(delivery.name), delivery.busyMs);
    }
    // Start times follow the clock: 1000 + 5 + 95 = 1100 for the second delivery, then 1116 + 200
    // = 1316, then 1333 + 300 = 1633, and 1633 + 45 = 1678 for the last.
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("1316 17 MenuItem13"),
                                    QStringLiteral("1633 45 SaveTable"),
                                    QStringLiteral("1678 20 FVelmora/UpdateRequest")}));
    probe.finish();
    // finish() names the longest delivery written, 45 ms.
    EXPECT_EQ(lines().last(), QStringLiteral("longest 45 SaveTable"));
}

TEST_F(StallProbeTest, NamesTheDeliveryAfterTheActionItTriggered) {
    probe.begin(QStringLiteral("QMenu/MouseButtonRelease"));
    clock.advance(30);
    probe.rename(QStringLiteral("MenuItem16"));
    // An empty name is ignored, so MenuItem16 stays.
    probe.rename(QString());  // a control without a name keeps the better one
    probe.end();
    // A rename after end() changes nothing that was logged.
    probe.rename(QStringLiteral("late"));  // after the delivery: nothing to name
    probe.finish();
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("0 30 MenuItem16"),
                                    QStringLiteral("longest 30 MenuItem16")}));
}

// Each stretch of work between sleeps is judged on its own, so the 8000 ms wait counts for
// nothing.
TEST_F(StallProbeTest, ADialogsOwnLoopCountsOnlyWhileItWorks) {
    probe.begin(QStringLiteral("MenuItem18"));
    clock.advance(10);
    probe.loopSleeps();  // the file dialog waits for the operator
    clock.advance(8000);
    probe.loopWakes();
    clock.advance(25);  // reading the chosen configuration
    probe.loopSleeps();
    probe.loopWakes();
    clock.advance(5);
    probe.end();
    // The first 10 ms and the last 5 ms stay under the limit; only the 25 ms stretch from 8010 is
    // written.
    EXPECT_EQ(lines(), QStringList{QStringLiteral("8010 25 MenuItem18")});
}

TEST_F(StallProbeTest, EndsWithOneLongestLineEvenWithoutStalls) {
    deliver(QStringLiteral("Timer1/Timer"), 3);
    probe.finish();
    deliver(QStringLiteral("after the end"), 500);
    probe.finish();
    // No delivery was over the limit, so the longest line reads 0 and none, and the delivery and
    // the second finish() after the first finish() write nothing.
    EXPECT_EQ(lines(), QStringList{QStringLiteral("longest 0 none")});
}

TEST(StallProbeNames, NameTheReceiverOrItsClassAndTheEventKind) {
    QTimer timer;
    timer.setObjectName(QStringLiteral("Timer1"));
    const QTimerEvent tick(1);
    // The receiver's object name, then the event type's name.
    EXPECT_EQ(StallProbe::deliveryName(timer, tick), QStringLiteral("Timer1/Timer"));
    const QObject unnamed;
    const QEvent call(QEvent::MetaCall);
    // An unnamed receiver is named by its class.
    EXPECT_EQ(StallProbe::deliveryName(unnamed, call), QStringLiteral("QObject/MetaCall"));
    const QEvent custom(static_cast<QEvent::Type>(QEvent::User + 7));
    // A type with no name is written as its number, QEvent::User + 7 = 1007.
    EXPECT_EQ(StallProbe::deliveryName(unnamed, custom), QStringLiteral("QObject/1007"));
    QObject page;
    page.setObjectName(QStringLiteral("TabSheet7"));
    QObject view(&page);
    const QTimer scene(&view);
    // An unnamed receiver is placed by its nearest named ancestor, which here is two levels up
    // past the unnamed view.
    EXPECT_EQ(StallProbe::deliveryName(scene, call),
              QStringLiteral("QTimer in TabSheet7/MetaCall"));
}

}  // namespace
}  // namespace velmora::core
