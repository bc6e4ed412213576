/*
 * Drives the main window that the fixture builds (window, app, dir) through what the operator
 * sees: which tabs show and in which language, the waiting panel and its progress strip, the exit
 * path, the about panel, the sweep slider's round trip through an ini file, and the power panel's
 * word. Widgets are found by object name, and each lookup is asserted before use, so a renamed
 * widget fails cleanly. The last test builds its own simulated bench, with scripted answers to
 * questions, to check force zeroing against a simulated head.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "link/fieldnames.h"
#include "simwindow.h"
#include "ui/overlays.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

class MainWindowTest : public testing::WindowFixture {
  protected:
    // Collects the texts of the shown tabs in tab order, so a test can compare the whole visible
    // set in one check. Hidden tabs are skipped here but keep their index in the tab widget, so
    // positions in this list and indexes passed to tabText can differ.
    QStringList visibleTabs() const {
        QStringList out;
        for (int i = 0; i < window->tabs()->count(); ++i) {
            if (window->tabs()->isTabVisible(i)) {
                out.append(window->tabs()->tabText(i));
            }
        }
        return out;
    }
};

TEST_F(MainWindowTest, OpensWithTheOperatorTabsInItalian) {
    // The expected list fixes both the set and the order of the visible tabs, so a reordered,
    // missing or extra tab fails the test.
    EXPECT_EQ(visibleTabs(),
              (QStringList{"Home", "Tabella misure", "Analisi", "Grafici", "Inserimento dati",
                           "Dettaglio", "Foto", "Config.", "Confronto"}));
    // This index counts hidden tabs too, so the fourth tab of the widget itself must be the charts
    // tab.
    EXPECT_EQ(window->tabs()->tabText(3), QStringLiteral("Grafici"));
    auto* status = window->findChild<QLabel*>(QStringLiteral("StatusBar1.0"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("/dev/ttyUSB0"));
    auto* selector = window->findChild<QComboBox*>(QStringLiteral("SerialChannel"));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->count(), 2);  // the system's port and the simulated head
}

TEST_F(MainWindowTest, DebugRevealsTheEngineeringTabsAndEnglishRenamesThem) {
    // MenuItem10 is a checkable toggle. The first trigger reveals the engineering tabs and checks
    // it, and the second trigger hides them again.
    window->action(QStringLiteral("MenuItem10"))->trigger();
    EXPECT_TRUE(visibleTabs().contains(QStringLiteral("Testa di misura")));
    EXPECT_TRUE(visibleTabs().contains(QStringLiteral("Text")));
    EXPECT_FALSE(visibleTabs().contains(QStringLiteral("Test di volo")));
    EXPECT_TRUE(window->action(QStringLiteral("MenuItem10"))->isChecked());
    // MenuItem4 switches to English. The tab revealed by debug and the fixed tab at index 1 must
    // both be renamed at once.
    window->action(QStringLiteral("MenuItem4"))->trigger();
    EXPECT_TRUE(visibleTabs().contains(QStringLiteral("Head of measure")));
    EXPECT_EQ(window->tabs()->tabText(1), QStringLiteral("Measures table"));
    // Hiding is checked by the English name, so the language switch must survive the debug toggle.
    window->action(QStringLiteral("MenuItem10"))->trigger();
    EXPECT_FALSE(visibleTabs().contains(QStringLiteral("Head of measure")));
}

TEST_F(MainWindowTest, NoticesShowOnTheWaitingPanelAndAClickHidesIt) {
    auto* panel = window->findChild<QWidget*>(QStringLiteral("PannelloAttesa"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // Any ShowProgress call must bring the panel up, and a left click on the panel itself must
    // dismiss it.
    app.ShowProgress(100, QStringLiteral("Notice"), QStringLiteral("second line"), 3);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowTest, TheWaitingPanelsBarFillsToTheProgress) {
    // Fills the strip to 40. Two pixels are sampled on row 2: one at a fifth of the width, which
    // must be filled, and one at four fifths, which must be empty. So the filled share has to fall
    // between 20% and 80%.
    app.ShowProgress(40, QStringLiteral("Printing"), QStringLiteral("Page 4 of 10"), 0);
    auto* strip = window->findChild<ProgressStrip*>(QStringLiteral("ProgressPannelloAttesa"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->value(), 40);
    const QImage picture = strip->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 5, 2)),
              strip->palette().color(QPalette::Highlight));
    EXPECT_EQ(QColor(picture.pixel(picture.width() * 4 / 5, 2)),
              strip->palette().color(QPalette::Base));
}

TEST_F(MainWindowTest, TheCloseButtonRunsTheExitProcedure) {
    QSignalSpy quit(&app, &app::Orchestrator::quitRequested);
    // The close is refused only while Timer1 runs. Stopping it and clearing the waiting panel is
    // what lets the second close through and emit quitRequested once.
    app.Timer1().start();
    EXPECT_FALSE(window->close());  // a test runs: the window stays
    EXPECT_TRUE(window->isVisible());
    app.Timer1().stop();
    app.waiting().PannelloAttesaClick();
    app.lingua(9);  // no notices to wait for
    window->close();
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, TheAboutPanelOpensFromTheMenuAndClosesOnAClick) {
    auto* about = window->findChild<QWidget*>(QStringLiteral("Panel3"));
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isVisible());
    window->action(QStringLiteral("About"))->trigger();
    EXPECT_TRUE(about->isVisible());
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

// writeConfig overwrites the ini with a given text. storedBase returns the value after the first
// trimmed line starting with 'BaseTempi=', or an empty array if no such line exists.
TEST_F(MainWindowTest, TheSweepSliderFollowsBaseTempiAndItsPositionIsSaved) {
    auto* slider = window->findChild<QSlider*>(QStringLiteral("TrackBar1"));
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(label, nullptr);
    const measure::Oscilloscope& scope = app.engine().scope();
    const QString path = QDir(dir.path()).filePath(QStringLiteral("sweep.ini"));
    auto writeConfig = [&path](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    auto storedBase = [&path] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.trimmed().startsWith("BaseTempi=")) {
                // mid(10) skips the ten characters of 'BaseTempi=', so the line '  BaseTempi=600'
                // gives '600'.
                return line.trimmed().mid(10);
            }
        }
        return QByteArray();
    };

    // One loaded value must reach three places at once: the slider position, the oscilloscope
    // period and the label text.
    writeConfig("[Interface]\nBaseTempi=600\n");
    app.config().LeggiDati(path);
    EXPECT_EQ(slider->value(), 600);
    EXPECT_EQ(scope.PERIODOOSCILLOSCOPIO(), 600);
    EXPECT_EQ(label->text(), QStringLiteral("120 sec"));

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);  // the operator moves it on
    // The PageUp step size is not assumed. The test only requires that the value rises and that
    // the scope period follows it.
    const int moved = slider->value();
    EXPECT_GT(moved, 600);
    EXPECT_EQ(scope.PERIODOOSCILLOSCOPIO(), moved);
    // The save must write the moved position, not the value that was loaded.
    ASSERT_GE(app.config().SalvaDati(path), 0);
    EXPECT_EQ(storedBase(), QByteArray::number(moved));

    // A stored length outside the slider's range is read as the default.
    writeConfig("[Interface]\nBaseTempi=9000\n");
    app.config().LeggiDati(path);
    // The default of 120 must also be what the next save writes, so the out-of-range 9000 does not
    // survive a round trip.
    EXPECT_EQ(slider->value(), 120);
    ASSERT_GE(app.config().SalvaDati(path), 0);
    EXPECT_EQ(storedBase(), QByteArray("120"));
}

// The power panel says in a word what its colour says, whoever changes it:
// the relay's toggles and the head's own report of its supply.
TEST_F(MainWindowTest, ThePowerPanelSaysOnOrOffBesideItsColour) {
    auto* state = window->findChild<QLabel*>(QStringLiteral("ppowerState"));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVisible());
    app.linkControls().Button2Click();  // on, without a question
    // ROSSO on the power panel is the colour the label must read as ON, and a second click must
    // turn the word back to OFF.
    EXPECT_EQ(app.fields().colour(link::names::kPowerPanel), app.bench().ROSSO);
    EXPECT_EQ(state->text(), QStringLiteral("ON"));
    app.linkControls().Button2Click();
    EXPECT_EQ(state->text(), QStringLiteral("OFF"));
    // Setting the colour straight on the field store must also update the word, so the label
    // follows the field and not the button.
    app.fields().setColour(link::names::kPowerPanel, app.bench().ROSSO);
    EXPECT_EQ(state->text(), QStringLiteral("ON"));
    // A language change must leave the word as it was.
    app.lingua(0);
    EXPECT_EQ(state->text(), QStringLiteral("ON"));
}

// "Azzera forze" (Ctrl+Z) zeroes what the head weighs, as "Zero" does.
TEST(MeasureMenuTest, AzzeraForzeZeroesTheForcesOnTheSimulatedHead) {
    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
    testing::SimulatedWindow bench(dir.path(), clock, prompts);
    bench.app.Timer3Timer();
    bench.run(1500);
    // After settling, a 500 weight on the simulated head must read above 400. After zeroing it
    // must read below 60 in magnitude.
    bench.head->model().setDroneWeight(500);
    bench.run(4000);
    bench.app.linkState().COUNTER = 5;
    ASSERT_GT(bench.app.bench().VFORZA, 400);
    // Zeroing asks one yes/no question. An empty queue afterwards shows that the question was
    // asked and took this answer.
    prompts.yesNo.enqueue(true);  // the drone is off the head, as asked
    bench.window->action(QStringLiteral("AzzeraForze"))->trigger();
    EXPECT_TRUE(prompts.yesNo.isEmpty());
    bench.run(2000);
    EXPECT_LT(std::abs(bench.app.bench().VFORZA), 60);  // from 500 g
}

}  // namespace
}  // namespace velmora::ui
