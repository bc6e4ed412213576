// The steps of a test on Home, on the simulated head: what each step still
// misses, where its link leads, and the guide giving way once a test has run.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include "simwindow.h"
#include "ui/testguide.h"

namespace velmora::ui {
namespace {

class TestGuideTest : public ::testing::Test {
  protected:
    using Bench = testing::SimulatedWindow;
    static TestGuide* guide(Bench& b) { return b.find<TestGuide>(QStringLiteral("TestGuide")); }
    // The text of a step as the operator reads it.
    static QString step(Bench& b, int number) {
        guide(b)->refresh();
        QLabel* label = b.find<QLabel>(QStringLiteral("TestGuide.%1").arg(number));
        QTextDocument plain;
        plain.setHtml(label->text());
        return plain.toPlainText();
    }
    static QString currentTab(Bench& b) { return b.window->tabs()->currentWidget()->objectName(); }
    // The control that has, or gets once the window is active, the keyboard.
    static QString focused(Bench& b) {
        const QWidget* w = b.window->focusWidget();
        return w != nullptr ? w->objectName() : QStringLiteral("(none)");
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
};

TEST_F(TestGuideTest, EachStepSaysWhatIsMissingUntilATestHasRun) {
    Bench b(dir.path(), clock, prompts);
    b.app.lingua(1);
    for (const char* name : {"tmarcadrone", "tdiamin", "tdiaeliche", "tbatttype"}) {
        b.app.fields().setText(QLatin1String(name), QString());
    }
    b.app.fields().setText(QStringLiteral("tdiamin"), QStringLiteral("450"));
    guide(b)->refresh();
    EXPECT_FALSE(guide(b)->isHidden());
    EXPECT_EQ(step(b, 1),
              QStringLiteral("1. Drone data: missing on the Data input tab: Brand, Propeller "
                             "dia., Batt.type"));
    EXPECT_TRUE(step(b, 2).startsWith(QStringLiteral("2. Drone weight: not captured")));
    const int counter = std::exchange(b.app.linkState().COUNTER, 0);
    EXPECT_TRUE(step(b, 3).contains(QStringLiteral("not connected"))) << step(b, 3).toStdString();
    b.app.linkState().COUNTER = counter;
    EXPECT_EQ(step(b, 7), QStringLiteral("7. Save: File > Save Data"));

    // Its link opens the data-input tab on the first missing field.
    guide(b)->go(QStringLiteral("drone"));
    EXPECT_EQ(currentTab(b), QStringLiteral("TabSheet5"));
    EXPECT_EQ(focused(b), QStringLiteral("tmarcadrone"));

    b.app.fields().setText(QStringLiteral("tmarcadrone"), QStringLiteral("Aero"));
    b.app.fields().setText(QStringLiteral("tdiaeliche"), QStringLiteral("10"));
    b.app.fields().setText(QStringLiteral("tbatttype"), QStringLiteral("4"));
    b.weighDrone(1500);
    EXPECT_EQ(step(b, 1), QStringLiteral("1. Drone data: \u2713 complete"));
    EXPECT_TRUE(step(b, 2).endsWith(QStringLiteral("g captured"))) << step(b, 2).toStdString();
    EXPECT_TRUE(step(b, 3).contains(QStringLiteral("supply is OFF"))) << step(b, 3).toStdString();

    prompts.yesNo.enqueue(true);  // power on at Start
    b.shortTest(2);
    guide(b)->refresh();
    EXPECT_TRUE(guide(b)->isHidden());

    // A new job has no test: the guide is back.
    b.app.unsaved().recovery().finish();
    b.app.testRun().MenuNewWork();
    guide(b)->refresh();
    EXPECT_FALSE(guide(b)->isHidden());
}

TEST_F(TestGuideTest, LinksLeadToTheirControlsInTheWindowsLanguage) {
    Bench b(dir.path(), clock, prompts);
    b.app.lingua(0);
    QApplication::processEvents();
    EXPECT_EQ(guide(b)->title(), QStringLiteral("Passi di una prova"));
    EXPECT_TRUE(step(b, 6).endsWith(QStringLiteral("nella scheda Analisi")))
        << step(b, 6).toStdString();

    const std::pair<const char*, const char*> controls[] = {
        {"weight", "Bcatturapeso"}, {"power", "Power"}, {"start", "start"}, {"end", "endtest"}};
    for (const auto& [link, control] : controls) {
        b.window->tabs()->setCurrentIndex(2);
        guide(b)->go(QLatin1String(link));
        EXPECT_EQ(currentTab(b), QStringLiteral("TabHome")) << link;
        EXPECT_EQ(focused(b), QLatin1String(control)) << link;
    }
    guide(b)->go(QStringLiteral("analysis"));
    EXPECT_EQ(currentTab(b), QStringLiteral("TabSheet12"));

    guide(b)->go(QStringLiteral("report"));
    auto* file = b.find<QMenu>(QStringLiteral("MenuItem1"));
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(file->activeAction(), b.window->action(QStringLiteral("MenuItem14")));
    file->close();
}

}  // namespace
}  // namespace velmora::ui
