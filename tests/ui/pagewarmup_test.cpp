// The tabs not yet shown are laid out while the window is idle, so a page's
// first showing only paints it.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>

#include "ui/pagewarmup.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

class PageWarmUpTest : public testing::WindowFixture {};

// Where the calibration page's fields stand, by their top-left corners.
QSet<QPoint> corners(const QWidget& content) {
    QSet<QPoint> out;
    for (const QLineEdit* field : content.findChildren<QLineEdit*>()) {
        out.insert(field->mapTo(&content, QPoint()));
    }
    return out;
}

TEST_F(PageWarmUpTest, AHiddenPageIsLaidOutBeforeItsFirstShowing) {
    QTabWidget& tabs = *window->tabs();
    auto* page = window->findChild<QWidget*>(QStringLiteral("TabCalibrazione"));
    ASSERT_NE(page, nullptr);
    auto* scroll = page->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_FALSE(page->isVisible());
    const QSet<QPoint> before = corners(*scroll->widget());

    PageWarmUp warmUp(tabs);
    while (warmUp.readyNext()) {
    }
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->size(), tabs.currentWidget()->size());
    const QRect content = scroll->widget()->geometry();
    const QSet<QPoint> placed = corners(*scroll->widget());
    EXPECT_NE(placed, before);

    // Shown at last, it stands as it was laid out.
    tabs.setCurrentWidget(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(scroll->widget()->geometry(), content);
    EXPECT_EQ(corners(*scroll->widget()), placed);
}

}  // namespace
}  // namespace velmora::ui
