/*
 * Drives WaitingPanel with a fake clock; pass() advances the clock and polls, which is how timed
 * notices expire. ShowProgress takes a progress value, a title, a second line, a hold in seconds
 * and, optionally, whether the notice comes from the head. A notice at 100 hides after its hold;
 * one below 100 stays until it is replaced at 100. Waiting notices are shown in order, the
 * program's own before the head's; a duplicate of a waiting notice is not queued again, and the
 * head's notices are capped. A click or the end of a hold moves on to the next notice, and
 * callbacks run once the queue, or the program's own notices, are done.
 */
#include "app/waitingpanel.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace velmora::app {
namespace {

class WaitingPanelTest : public ::testing::Test {
  protected:
    void pass(qint64 ms) {
        clock.advance(ms);
        panel.poll();
    }
    fakes::FakeClock clock;
    WaitingPanel panel{clock};
};

TEST_F(WaitingPanelTest, ANoticeStaysForItsSecondsThenHides) {
    panel.ShowProgress(100, QStringLiteral("Saving"), QStringLiteral("file"), 3);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.title(), QStringLiteral("Saving"));
    EXPECT_EQ(panel.detail(), QStringLiteral("file"));
    // A 3 s hold lasts exactly 3000 ms: the notice is visible at 2999 and hidden at 3000.
    pass(2999);
    EXPECT_TRUE(panel.isVisible());
    pass(1);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(panel.idle());
}

TEST_F(WaitingPanelTest, NoticesQueueInOrderAndIdleCallbacksRunAfterTheLast) {
    QStringList order;
    panel.ShowProgress(100, QStringLiteral("one"), {}, 1);
    panel.ShowProgress(100, QStringLiteral("two"), {}, 3);
    panel.whenIdle([&] { order.append(QStringLiteral("done")); });
    order.append(panel.title());
    pass(1000);
    order.append(panel.title());
    EXPECT_TRUE(panel.isVisible());
    // At 1000 ms the first notice gave way to the second, whose 3 s hold ends at 4000. The idle
    // callback runs only then.
    pass(2999);
    EXPECT_TRUE(order.size() == 2);
    pass(1);
    EXPECT_EQ(order, (QStringList{"one", "two", "done"}));
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WaitingPanelTest, ProgressBelowHundredStaysUp) {
    panel.ShowProgress(40, QStringLiteral("Working"), {}, 0);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.progress(), 40);
    // Progress below 100 ignores the hold, so the notice is still up a minute later. The same
    // title at 100 with no hold hides it at once.
    pass(60000);
    EXPECT_TRUE(panel.isVisible());
    panel.ShowProgress(100, QStringLiteral("Working"), {}, 0);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WaitingPanelTest, ARepeatedNoticeWaitingItsTurnIsShownOnce) {
    panel.ShowProgress(100, QStringLiteral("one"), {}, 3);
    // Fifty identical notices waiting behind the first are queued only once, so the panel is
    // hidden after two holds.
    for (int i = 0; i < 50; ++i) {
        panel.ShowProgress(100, QStringLiteral("Message from head"), QStringLiteral("low"), 3);
    }
    pass(3000);
    EXPECT_EQ(panel.title(), QStringLiteral("Message from head"));
    pass(3000);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WaitingPanelTest, ANoticeIdenticalToAnyWaitingOneIsNotQueuedAgain) {
    panel.ShowProgress(100, QStringLiteral("on show"), {}, 3);
    for (int i = 0; i < 10; ++i) {
        panel.ShowProgress(100, QStringLiteral("Message from head"), QStringLiteral("low"), 3,
                           NoticeFrom::Head);
        panel.ShowProgress(100, QStringLiteral("Message from head"), QStringLiteral("hot"), 3,
                           NoticeFrom::Head);
    }
    // queued() counts waiting notices, not the one on show. The twenty calls add only the low and
    // hot pair.
    EXPECT_EQ(panel.queued(), 2);
    // The same title with another second line or progress is another notice.
    panel.ShowProgress(50, QStringLiteral("Message from head"), QStringLiteral("low"), 3);
    EXPECT_EQ(panel.queued(), 3);
}

TEST_F(WaitingPanelTest, BeyondTheCapTheOldestHeadNoticesGiveWayAndAreCounted) {
    panel.ShowProgress(100, QStringLiteral("head 0"), {}, 3, NoticeFrom::Head);
    panel.ShowProgress(100, QStringLiteral("saved"), {}, 1);
    const int sent = 100;
    for (int i = 1; i < sent; ++i) {
        panel.ShowProgress(100, QStringLiteral("head %1").arg(i), {}, 3, NoticeFrom::Head);
    }
    // Notices of the program are never dropped; of the head's, the newest stay.
    const int dropped = sent - 1 - WaitingPanel::kMaxHeadNotices;
    EXPECT_EQ(panel.queued(), 1 + 1 + WaitingPanel::kMaxHeadNotices);
    QStringList shown;
    while (!panel.idle()) {
        panel.PannelloAttesaClick();
        shown.append(panel.title() + QLatin1Char('|') + panel.detail());
    }
    EXPECT_EQ(shown.at(0), QStringLiteral("saved|"));
    EXPECT_EQ(shown.at(1), QStringLiteral("Too many notices from the head|Older notices "
                                          "dropped: %1")
                               .arg(dropped));
    EXPECT_EQ(shown.at(2), QStringLiteral("head %1|").arg(dropped + 1));
    EXPECT_EQ(shown.at(shown.size() - 2), QStringLiteral("head %1|").arg(sent - 1));
}

TEST_F(WaitingPanelTest, TheProgramsNoticesGoFirstAndTheExitDoesNotWaitForTheHead) {
    panel.ShowProgress(100, QStringLiteral("head 1"), {}, 3, NoticeFrom::Head);
    panel.ShowProgress(100, QStringLiteral("head 2"), {}, 3, NoticeFrom::Head);
    panel.ShowProgress(100, QStringLiteral("head 3"), {}, 3, NoticeFrom::Head);
    QStringList order;
    panel.ShowProgress(100, QStringLiteral("saving"), {}, 1);
    panel.ShowProgress(100, QStringLiteral("goodbye"), {}, 3);
    panel.whenOwnNoticesShown([&] { order.append(QStringLiteral("end")); });
    for (int step = 0; step < 4; ++step) {
        order.append(panel.title());
        // Each step passes to the end of the current hold. Head 1, already on show, finishes
        // first; then the program's saving and goodbye notices come before head 2, with the
        // callback running in between.
        pass(panel.holdUntilMs() - clock.tickMs());
    }
    EXPECT_EQ(order, (QStringList{"head 1", "saving", "goodbye", "end", "head 2"}));
    // With nothing of its own to show the end comes at once.
    bool ended = false;
    panel.whenOwnNoticesShown([&] { ended = true; });
    EXPECT_TRUE(ended);
}

TEST_F(WaitingPanelTest, AClickHidesAndMovesOnToTheNextNotice) {
    panel.ShowProgress(100, QStringLiteral("one"), {}, 3);
    panel.ShowProgress(100, QStringLiteral("two"), {}, 3);
    // A click ends the current hold at once.
    panel.PannelloAttesaClick();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.title(), QStringLiteral("two"));
    panel.PannelloAttesaClick();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(panel.idle());
}

}  // namespace
}  // namespace velmora::app
