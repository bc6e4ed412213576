// A page coming on show is painted one group a turn of the event loop.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGraphicsView>
#include <QTabWidget>

#include "ui/pagereveal.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

class PageRevealTest : public testing::WindowFixture {
  protected:
    void SetUp() override {
        window->resize(1280, 800);
        QApplication::processEvents();
    }
    QWidget* page(const char* name) const { return window->findChild<QWidget*>(name); }
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

int waitingGroups(const QList<QWidget*>& groups) {
    return int(std::count_if(groups.begin(), groups.end(),
                             [](QWidget* group) { return !group->updatesEnabled(); }));
}

// Cases: the calibration tab's group boxes, and the result charts, whose
// views ask to be painted on their own.
TEST_F(PageRevealTest, APageIsPaintedOneGroupATurn) {
    for (const char* name : {"TabCalibrazione", "TabSheet7"}) {
        SCOPED_TRACE(name);
        QWidget* shown = page(name);
        ASSERT_NE(shown, nullptr);
        const QList<QWidget*> groups = PageReveal::groupsOf(*shown);
        ASSERT_GE(groups.size(), 5);
        QWidget* first = groups.first();
        auto* view = qobject_cast<QGraphicsView*>(first);
        QWidget* inside =
            view != nullptr ? view->viewport() : first->findChildren<QWidget*>().last();
        PaintCounter paints(*inside);

        window->tabs()->setCurrentWidget(shown);
        EXPECT_EQ(waitingGroups(groups), groups.size());
        window->repaint();
        EXPECT_EQ(paints.paints, 0) << "painted before its turn";

        for (qsizetype left = groups.size(); left > 0; --left) {
            EXPECT_EQ(window->pageReveal().revealNext(), left > 1);
            EXPECT_EQ(waitingGroups(groups), left - 1);
        }
        EXPECT_GT(paints.paints, 0);
        window->tabs()->setCurrentIndex(0);
    }
}

// The window's first showing (Home) and a change of tab (the calibration
// tab): some groups wait after the first turn, none after a few more.
TEST_F(PageRevealTest, TheEventLoopPaintsEveryGroupInTurns) {
    for (const char* name : {"TabHome", "TabCalibrazione"}) {
        SCOPED_TRACE(name);
        const QList<QWidget*> groups = PageReveal::groupsOf(*page(name));
        ASSERT_GE(groups.size(), 2);
        window->tabs()->setCurrentWidget(page(name));
        EXPECT_GT(waitingGroups(groups), 0);
        for (int turn = 0; turn < 50 && waitingGroups(groups) > 0; ++turn) {
            QApplication::processEvents();
        }
        EXPECT_EQ(waitingGroups(groups), 0);
        window->tabs()->setCurrentIndex(1);
    }
}

// Left or pictured before its turns are over, a page keeps no group waiting.
TEST_F(PageRevealTest, NoGroupIsLeftWaiting) {
    const QList<QWidget*> calibration = PageReveal::groupsOf(*page("TabCalibrazione"));
    window->tabs()->setCurrentWidget(page("TabCalibrazione"));
    window->tabs()->setCurrentWidget(page("TabSheet7"));
    EXPECT_EQ(waitingGroups(calibration), 0);

    const QList<QWidget*> charts = PageReveal::groupsOf(*page("TabSheet7"));
    EXPECT_EQ(waitingGroups(charts), charts.size());
    window->pageReveal().finish();
    EXPECT_EQ(waitingGroups(charts), 0);
}

}  // namespace
}  // namespace velmora::ui
