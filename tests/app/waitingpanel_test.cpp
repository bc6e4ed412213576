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
    pass(60000);
    EXPECT_TRUE(panel.isVisible());
    panel.ShowProgress(100, QStringLiteral("Working"), {}, 0);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WaitingPanelTest, ARepeatedNoticeWaitingItsTurnIsShownOnce) {
    panel.ShowProgress(100, QStringLiteral("one"), {}, 3);
    for (int i = 0; i < 50; ++i) {
        panel.ShowProgress(100, QStringLiteral("Message from head"), QStringLiteral("low"), 3);
    }
    pass(3000);
    EXPECT_EQ(panel.title(), QStringLiteral("Message from head"));
    pass(3000);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WaitingPanelTest, AClickHidesAndMovesOnToTheNextNotice) {
    panel.ShowProgress(100, QStringLiteral("one"), {}, 3);
    panel.ShowProgress(100, QStringLiteral("two"), {}, 3);
    panel.PannelloAttesaClick();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.title(), QStringLiteral("two"));
    panel.PannelloAttesaClick();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(panel.idle());
}

}  // namespace
}  // namespace velmora::app
