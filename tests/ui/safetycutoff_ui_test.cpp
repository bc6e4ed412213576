// The safety cut-off in the window on the simulated head: a limit passed cuts
// the drone's supply and a red banner stays until acknowledged; the STOP
// button and Esc cut it from every tab.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "measure/cutoff.h"
#include "simwindow.h"
#include "ui/banner.h"

namespace velmora::ui {
namespace {

class SafetyCutOffWindowTest : public ::testing::Test {
  protected:
    SafetyCutOffWindowTest() { bench.weighDrone(1500); }
    Banner* banner() { return bench.find<Banner>(QStringLiteral("CutOffBanner")); }
    // Switched on directly at the head, as if by the operator a moment ago.
    void relayOnAtTheHead() {
        bench.head->model().setRelay(true);
        bench.run(500);
        ASSERT_TRUE(app.linkControls().relayOn());
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
    testing::SimulatedWindow bench{dir.path(), clock, prompts};
    app::Orchestrator& app = bench.app;
};

TEST_F(SafetyCutOffWindowTest, ACurrentLimitEndsTheSupplyWithABannerUntilAcknowledged) {
    app.lingua(1);
    namespace controls = measure::cutoffcontrols;
    // The 5 A limit and its tick in the threshold grid, the master switch and
    // three frames, then Confirm.
    auto* grid = bench.find<QTableView>(QStringLiteral("ALLARMPAR"));
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* model = grid->model();
    model->setData(model->index(2, 3), QStringLiteral("5000"), Qt::EditRole);
    ASSERT_TRUE(model->flags(model->index(2, controls::kColumn)) & Qt::ItemIsUserCheckable);
    model->setData(model->index(2, controls::kColumn), Qt::Checked, Qt::CheckStateRole);
    bench.find<QCheckBox>(controls::kSwitch)->click();
    bench.find<QLineEdit>(controls::kFrames)->setText(QStringLiteral("3"));
    bench.click("KConfirm");
    ASSERT_TRUE(app.safety().settings().on);

    prompts.yesNo.enqueue(true);
    bench.click("start");
    bench.run(500);
    ASSERT_TRUE(app.testRunning());
    ASSERT_TRUE(bench.head->model().relayOn());
    EXPECT_FALSE(banner()->isVisible());
    bench.head->model().setThrottle(0.9);
    for (int t = 0; t < 5000 && bench.head->model().relayOn(); t += 50) {
        bench.run(50);
    }
    EXPECT_FALSE(bench.head->model().relayOn());
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_TRUE(banner()->message().startsWith(QStringLiteral("DRONE SUPPLY CUT OFF: current")));
    EXPECT_TRUE(banner()->message().contains(QStringLiteral("limit 5.00 A")));
    const core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
    QStringList reasons;
    for (int row = 1; row <= app.bench().PUNTATORESTORICO; ++row) {
        reasons.append(history.cell(11, row));
    }
    EXPECT_TRUE(reasons.contains(QStringLiteral("Cut-off: current")));
    EXPECT_EQ(app.logbookMemo().lines().filter(QStringLiteral("Cut-off: current")).size(), 1);
    bench.run(1000);
    EXPECT_LT(std::abs(app.bench().CORRENTE), 300);

    app.lingua(0);
    EXPECT_TRUE(banner()->message().startsWith(QStringLiteral("DRONE SPENTO")));
    bench.click("CutOffAcknowledge");
    EXPECT_FALSE(banner()->isVisible());
    EXPECT_FALSE(app.safety().holding());
    EXPECT_TRUE(app.testRunning());
}

TEST_F(SafetyCutOffWindowTest, EscStopsTheDroneFromEveryTabAndSoDoesTheStopButton) {
    app.MenuItem10Click();  // the engineering tabs too
    QTabWidget* tabs = bench.window->tabs();
    int stops = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) {
            continue;
        }
        tabs->setCurrentIndex(i);
        QWidget* page = tabs->currentWidget();
        SCOPED_TRACE(page->objectName().toStdString());
        relayOnAtTheHead();
        // A text field of the tab has the key, when the tab has one.
        QWidget* target = page;
        for (auto* edit : page->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && edit->isEnabled()) {
                target = edit;
                break;
            }
        }
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(bench.head->model().relayOn());
        EXPECT_TRUE(banner()->isVisible());
        ++stops;
        app.safety().acknowledge();
    }
    relayOnAtTheHead();
    bench.click("EmergencyStop");
    EXPECT_FALSE(bench.head->model().relayOn());
    EXPECT_EQ(app.logbookMemo().lines().filter(QStringLiteral("Cut-off: STOP")).size(), stops + 1);
}

}  // namespace
}  // namespace velmora::ui
