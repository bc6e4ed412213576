/*
 * Checks how the main window looks on fake ports: what each of the three layouts shows at two
 * screen sizes and in both languages, the head picture's geometry and alarm contrast, field
 * colours, the flicker statistics, hints, the flight test tab and the example. The layouts are
 * cycled by triggering the VistaRidotta action. overlapsOn is the geometry check shared by the
 * layout test and the head picture test. Every test starts from the window that WindowFixture
 * builds and shows. shoot saves pictures only when VELMORA_SHOTS names a folder.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/orchestrator.h"
#include "fakes.h"
#include "ui/headpicture.h"
#include "ui/mainwindow.h"
#include "ui/pagereveal.h"
#include "ui/viewlooks.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

// What overlaps on the head picture: two sensors' circles, or a sensor's
// label (a wide weight) and another sensor's circle; or what leaves the picture.
QStringList overlapsOn(const HeadPicture& picture) {
    QStringList found;
    const auto circles = picture.sensorCircles();
    const QRectF inside = QRectF(picture.rect());
    // Each sensor's label is laid out for this long negative reading with one decimal, so the
    // checks measure a wide label.
    const QString wide = QStringLiteral("-1799.0 gr");
    for (int a = 0; a < HeadPicture::kSensors; ++a) {
        // QRectF::contains of a rectangle needs the whole circle's box inside, so a circle that
        // only touches the picture's edge still counts as leaving it.
        if (!inside.contains(circles[a])) {
            found.append(QStringLiteral("circle %1 leaves the picture").arg(a));
        }
        const QRectF label = picture.sensorLabel(a, wide);
        if (!inside.contains(label)) {
            found.append(QStringLiteral("label %1 leaves the picture").arg(a));
        }
        // Labels are checked against every other circle. Circle pairs are checked only for b > a,
        // so each pair is reported once and no circle is tested against itself.
        for (int b = 0; b < HeadPicture::kSensors; ++b) {
            if (b != a && label.intersects(circles[b])) {
                found.append(QStringLiteral("label %1 on circle %2").arg(a).arg(b));
            }
            // Circles are round: apart when their centres are two radii apart.
            const QPointF between = circles[a].center() - circles[b].center();
            const double apart = std::hypot(between.x(), between.y());
            // Half the summed widths is the sum of the two radii. For example, widths 20 and 30
            // give radii 10 and 15, so centres less than 25 apart count as overlapping.
            if (b > a && apart < (circles[a].width() + circles[b].width()) / 2) {
                found.append(QStringLiteral("circles %1 and %2").arg(a).arg(b));
            }
        }
    }
    // An empty list means nothing overlaps. Callers join it with commas and compare it to an empty
    // string, so a failure names every overlap found.
    return found;
}

// The window on fake ports. With VELMORA_SHOTS set to a folder, the tests that
// show a layout or the example also save a picture of the window there.
class ViewLooksTest : public testing::WindowFixture {
  protected:
    // Stops the application's Timer1 in TearDown, which runs before the fixture's members are
    // destroyed.
    void TearDown() override { app.Timer1().stop(); }

    QWidget* part(const char* name) const { return window->findChild<QWidget*>(name); }
    // The fixed size takes effect in the layouts only after pending events run, so the checks that
    // follow see the new geometry.
    void fitTo(const QSize& size) {
        window->setFixedSize(size);
        QApplication::processEvents();
    }
    void shoot(const QString& name) {
        const QString folder = qEnvironmentVariable("VELMORA_SHOTS");
        if (!folder.isEmpty()) {
            QApplication::processEvents();
            // Finishes the page reveal so the saved picture shows the page painted whole.
            window->pageReveal().finish();
            window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
        }
    }
    // The shown part lies inside the window's central area.
    void expectInside(const char* name) const {
        QWidget* w = part(name);
        ASSERT_NE(w, nullptr) << name;
        const QRect area = window->centralWidget()->rect();
        // Maps the part's top-left into the central widget's coordinates so both rectangles share
        // one frame. The part passes only if its whole rectangle fits and its width is above zero.
        const QRect at(w->mapTo(window->centralWidget(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(at)) << name;
        EXPECT_GT(w->width(), 0) << name;
    }
};

TEST_F(ViewLooksTest, ThreeLayoutsShareTheWindowAtBothScreenSizes) {
    // pages covers the tab bar and the oscilloscope. side covers HomeSide. bars covers Panel13,
    // Panel8 and the status bar. loadBar covers the compact load bar.
    struct Expect {
        const char* file;
        bool pages, side, bars, loadBar;
    };
    app.fields().setVisible(QStringLiteral("Ftestadimisura"), true);
    auto* picture = window->findChild<HeadPicture*>();
    ASSERT_NE(picture, nullptr);
    // Each trigger of VistaRidotta moves to the next layout, and this list follows that cycle from
    // the starting layout. The three triggers per size therefore end back where they began, so
    // every size and language starts from the same layout.
    const Expect layouts[] = {{"reduced", true, false, false, true},
                              {"measures-only", false, true, true, false},
                              {"full", true, true, true, false}};
    for (int language : {0, 1}) {
        app.lingua(language);
        for (const QSize& size : {QSize(1280, 800), QSize(1920, 1080)}) {
            fitTo(size);
            for (const Expect& e : layouts) {
                window->findChild<QAction*>(QStringLiteral("VistaRidotta"))->trigger();
                QApplication::processEvents();
                const QString what = QStringLiteral("%1 %2x%3 %4")
                                         .arg(QLatin1String(e.file))
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(language);
                EXPECT_EQ(window->tabs()->tabBar()->isVisible(), e.pages) << what.toStdString();
                EXPECT_EQ(part("HomeSide")->isVisible(), e.side) << what.toStdString();
                EXPECT_EQ(part("oscilloscope")->isVisible(), e.pages) << what.toStdString();
                EXPECT_EQ(part("Panel13")->isVisible(), e.bars) << what.toStdString();
                EXPECT_EQ(part("Panel8")->isVisible(), e.bars) << what.toStdString();
                EXPECT_EQ(window->statusBar()->isVisible(), e.bars) << what.toStdString();
                EXPECT_EQ(part("pcaricoCompact")->isVisible(), e.loadBar) << what.toStdString();
                // The measures alone say how to get the rest back.
                auto* hint = window->findChild<QLabel*>(QStringLiteral("MeasuresOnlyHint"));
                ASSERT_NE(hint, nullptr);
                // The hint shows exactly when the tabs are hidden, that is, in measures-only.
                EXPECT_EQ(hint->isVisible(), !e.pages) << what.toStdString();
                EXPECT_TRUE(hint->text().contains(QStringLiteral("Ctrl+R"))) << what.toStdString();
                if (e.side) {
                    EXPECT_TRUE(picture->isVisible()) << what.toStdString();
                    EXPECT_EQ(overlapsOn(*picture).join(QLatin1Char(',')), QString())
                        << what.toStdString();
                }
                for (const char* shown : {"PageControl1", "DisplaySpinta"}) {
                    expectInside(shown);
                }
                if (e.side) {
                    expectInside("HomeSide");
                }
                if (e.loadBar) {
                    expectInside("pcaricoCompact");
                }
                // Pictures are taken only at 1280x800, one per layout and language, named with
                // "it" for language 0 and "en" for 1.
                if (size.width() == 1280) {
                    shoot(QStringLiteral("layout-%1-%2")
                              .arg(QLatin1String(e.file), language == 0 ? "it" : "en"));
                }
            }
        }
    }
}

// However the layouts shape the head picture, its sensors' circles keep
// apart and their labels stay off the other circles; the alarm over it reads
// in good contrast (4.5:1 at least).
TEST_F(ViewLooksTest, TheHeadPictureKeepsItsCirclesApartAtAnyShape) {
    // A picture outside the window is resized freely, through narrow, tall, flat and square
    // shapes, without the window's layouts getting in the way.
    HeadPicture picture(app.fields());
    for (const QSize& size : {QSize(160, 200), QSize(300, 290), QSize(600, 250), QSize(250, 700),
                              QSize(900, 900), QSize(220, 330)}) {
        picture.resize(size);
        EXPECT_EQ(overlapsOn(picture).join(QLatin1Char(',')), QString())
            << size.width() << "x" << size.height();
    }
    // Relative luminance: each channel in 0..1 is made linear, dividing by 12.92 up to 0.03928 and
    // otherwise raising (v + 0.055) / 1.055 to the power 2.4. The channels are then weighted by
    // how bright they look. White gives 1.0 and black gives 0.0.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double text = luminance(HeadPicture::alarmTextColour());
    const double band = luminance(HeadPicture::alarmBandColour());
    // Adding 0.05 to both sides keeps a black colour from dividing by zero. Using max and min
    // means it does not matter which colour is lighter. Black on white gives 1.05 / 0.05 = 21, the
    // highest possible ratio.
    EXPECT_GE((qMax(text, band) + 0.05) / (qMin(text, band) + 0.05), 4.5);
}

TEST_F(ViewLooksTest, MeasuresOnlyHoldsTheLiveMeasuresAndGivesThePageBack) {
    QAction* cycle = window->findChild<QAction*>(QStringLiteral("VistaRidotta"));
    // The test starts on TabSetting to show which layouts keep the chosen page and which one
    // replaces it.
    window->tabs()->setCurrentWidget(part("TabSetting"));
    cycle->trigger();  // reduced: the tabs stay
    EXPECT_EQ(window->tabs()->currentWidget(), part("TabSetting"));
    cycle->trigger();  // measures only
    EXPECT_EQ(window->tabs()->currentWidget(), part("TabHome"));
    // While only the measures show, choosing another page goes straight back to TabHome.
    window->tabs()->setCurrentWidget(part("TabSheet4"));  // a shortcut cannot leave it
    EXPECT_EQ(window->tabs()->currentWidget(), part("TabHome"));
    // Back in full, the page chosen before measures-only returns.
    cycle->trigger();  // full
    EXPECT_EQ(window->tabs()->currentWidget(), part("TabSetting"));
}

TEST_F(ViewLooksTest, AnOverloadInTheReducedLayoutShowsOnTheCompactLoadBar) {
    auto* bar = window->findChild<CompactLoadBar*>();
    ASSERT_NE(bar, nullptr);
    // With the range at -1000..500, a force of -200 lies inside it and 2000 lies above it.
    app.engine().checks().setLoadRange(-1000, 500);
    window->findChild<QAction*>(QStringLiteral("VistaRidotta"))->trigger();
    app.bench().VFORZA = -200;
    app.engine().checks().showmeasureerror(700, 700, 700, 0, 4000);
    EXPECT_FALSE(bar->overloaded());
    app.bench().VFORZA = 2000;
    app.engine().checks().showmeasureerror(700, 700, 700, 0, 4000);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->overloaded());
    // In the reduced layout the overload shows on the compact bar, and the showerr field stays
    // hidden.
    EXPECT_FALSE(app.fields().visible(QStringLiteral("showerr")));
}

TEST_F(ViewLooksTest, TheSchemePaintsFieldsByTheirKind) {
    auto* readOnly = window->findChild<QLineEdit*>(QStringLiteral("tcoloretesto"));
    auto* editable = window->findChild<QLineEdit*>(QStringLiteral("sfilter"));
    ASSERT_NE(readOnly, nullptr);
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(readOnly->palette().color(QPalette::Base), QColor(0xE4, 0xDC, 0xD6));
    EXPECT_EQ(editable->palette().color(QPalette::Base), QColor(0xF7, 0xEB, 0xDD));
    // The chooser always answers 0x000000FF. The test expects that value to paint red, so its
    // lowest byte is the red channel. The read-only field shows it in hex with a dollar sign.
    app.appearance().setColourChooser(
        [](quint32, const QString&) { return std::optional<quint32>(0x000000FF); });
    app.appearance().MenuItem35Click();
    EXPECT_EQ(readOnly->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(editable->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(readOnly->text(), QStringLiteral("$000000FF"));
    window->tabs()->setCurrentWidget(part("TabSetting"));
    shoot(QStringLiteral("settings-colours-it"));
}

TEST_F(ViewLooksTest, FlickerGroupsOnTheDetailsTab) {
    fitTo(QSize(1280, 800));
    window->action(QStringLiteral("MenuItem10"))->trigger();
    window->tabs()->setCurrentWidget(part("TabSheet2"));
    // Two readings of 1200 and 1210 give a gap of 10 on the details tab.
    for (double grams : {1200.0, 1210.0}) {
        app.bench().F1 = grams;
        app.engine().checks().ControlloValori();
    }
    auto text = [this](const char* name) {
        return window->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    EXPECT_EQ(text("tsfgap"), QStringLiteral("10"));
    EXPECT_EQ(text("tsferror"), QStringLiteral("0.200"));
    auto* freeze = window->findChild<QCheckBox*>(QStringLiteral("FreezeF"));
    freeze->click();
    EXPECT_TRUE(app.fields().checked(QStringLiteral("FreezeF")));
    // With FreezeF ticked, a new reading of 1500 leaves the shown maximum at 1210.
    app.bench().F1 = 1500;
    app.engine().checks().ControlloValori();
    EXPECT_EQ(text("tsfmax"), QStringLiteral("1210"));
    app.lingua(1);
    shoot(QStringLiteral("statistics-en"));
    // sdzero unticks the freeze and empties the statistics fields.
    window->findChild<QPushButton*>(QStringLiteral("sdzero"))->click();
    EXPECT_FALSE(freeze->isChecked());
    EXPECT_EQ(text("tsdmin"), QString());
}

// Counts the hint requests that reach it.
class HintProbe : public QWidget {
  public:
    using QWidget::QWidget;
    // Counts every ToolTip event that reaches the widget, then passes it on unchanged to
    // QWidget::event.
    int asked = 0;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            ++asked;
        }
        return QWidget::event(e);
    }
};

TEST_F(ViewLooksTest, HintsShowOnlyWhileTheItemIsTicked) {
    // The probe is parented to the central widget, so the window owns it. sendEvent delivers the
    // help event at once, so each count can be checked right after ask.
    auto* probe = new HintProbe(window->centralWidget());
    auto ask = [probe] {
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), probe->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(probe, &event);
    };
    ask();
    EXPECT_EQ(probe->asked, 1);
    auto* item = window->findChild<QAction*>(QStringLiteral("MenuItem34"));
    // The item starts ticked, so this first trigger unticks it. While it is unticked, the hint
    // request never reaches the probe and the count stays at 1.
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    ask();
    EXPECT_EQ(probe->asked, 1);
    item->trigger();
    ask();
    EXPECT_EQ(probe->asked, 2);
}

TEST_F(ViewLooksTest, TheFlightTestTabOpensFromTheViewMenu) {
    auto* item = window->findChild<QAction*>(QStringLiteral("ShowFlightTest"));
    ASSERT_NE(item, nullptr);
    auto* page = part("TabSheet8");
    const int index = window->tabs()->indexOf(page);
    EXPECT_FALSE(window->tabs()->isTabVisible(index));
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(window->tabs()->isTabVisible(index));
    // With no language chosen in this fixture, the tab reads in Italian.
    EXPECT_EQ(window->tabs()->tabText(index), QStringLiteral("Test di volo"));
    EXPECT_EQ(window->tabs()->currentIndex(), index);

    window->findChild<QPushButton*>(QStringLiteral("Panel11"))->click();
    auto* second = window->findChild<QCheckBox*>(QStringLiteral("test20"));
    // Each step's checkbox stays disabled until the one before it is ticked. Ticking test10
    // enables test20 and plays a 1000, 1000 tone.
    EXPECT_FALSE(second->isEnabled());
    window->findChild<QCheckBox*>(QStringLiteral("test10"))->click();
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(beeper.tones.last(), (fakes::Tone{1000, 1000}));
    for (int step = 2; step <= 3; ++step) {
        window->findChild<QCheckBox*>(QStringLiteral("test%1").arg(step * 10))->click();
    }
    EXPECT_TRUE(part("drones")->isVisible());
    shoot(QStringLiteral("flight-test-it"));
}

TEST_F(ViewLooksTest, TheExampleInBothLanguages) {
    fitTo(QSize(1280, 800));
    for (int language : {0, 1}) {
        app.lingua(language);
        auto* example = window->findChild<QAction*>(QStringLiteral("MenuItem8"));
        if (language == 1) {
            // In the second round the drone data from the first round is still there, so the
            // example asks before replacing it. The queued yes answers that question.
            prompts.yesNo.enqueue(true);  // replaces the drone data of the first round
        }
        example->trigger();
        EXPECT_TRUE(example->isChecked());
        EXPECT_EQ(window->windowTitle(), language == 0
                                             ? QStringLiteral("Velmora  Interfaccia utente")
                                             : QStringLiteral("Velmora  User Interface"));
        EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("tpesodrone"))->text(),
                  QStringLiteral("1160"));
        shoot(QStringLiteral("example-%1").arg(language == 0 ? "it" : "en"));
        // Unticks the example so the next round's trigger ticks it again.
        example->trigger();  // unticked for the next language
    }
}

}  // namespace
}  // namespace velmora::ui
