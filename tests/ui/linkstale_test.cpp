// The window on the simulated head: when the head goes silent every live
// read-out, grid and chart shows that its values are old and a banner counts
// the seconds without data; when frames return everything is live again.
#include <gtest/gtest.h>
#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "sim/operatorconsole.h"
#include "simwindow.h"
#include "ui/banner.h"
#include "ui/livecharts.h"
#include "ui/stalelook.h"

namespace velmora::ui {
namespace {

class LinkStaleTest : public ::testing::Test {
  protected:
    LinkStaleTest() { app.Timer3Timer(); }
    // One second of the bench: its frames, then the watchdog's and the clock's ticks.
    void second() {
        bench.run(1000);
        app.Timer3Timer();
        app.Timer4Timer();
    }
    template <typename T>
    T* find(const QString& name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // Every widget that shows values from the head, by what it is.
    QList<QWidget*> liveWidgets() {
        QList<QWidget*> out;
        for (const char* name :
             {"DisplaySpinta", "DisplayPot", "DisplayVolt", "DisplayCorrente", "DisplayVMI"}) {
            out.append(find<QLineEdit>(QLatin1String(name)));
        }
        for (const char* name : {"DBMEASURES", "DBSTATUS", "Ambiente", "DBMEASURES1"}) {
            out.append(find<QTableView>(QLatin1String(name)));
        }
        // The engineering tabs' live fields: forces on the ADC tab, a cell's
        // raw and calibrated reading on the calibration tab.
        for (const char* name : {"Trisultante", "acquisizione5", "misura5"}) {
            out.append(find<QLineEdit>(QLatin1String(name)));
        }
        auto* charts = find<LiveCharts>(QStringLiteral("oscilloscope"));
        out.append(charts->chartView(LiveCharts::Thrust));
        out.append(charts->chartView(LiveCharts::Voltage));
        return out;
    }
    void expectFaded(bool faded) {
        for (QWidget* widget : liveWidgets()) {
            EXPECT_EQ(StaleLook::faded(widget), faded) << widget->objectName().toStdString();
        }
        // The operator's controls beside them keep their look.
        EXPECT_FALSE(StaleLook::faded(find<QPushButton>(QStringLiteral("frz1"))));
        EXPECT_FALSE(StaleLook::faded(find<QWidget>(QStringLiteral("TrackBar1"))));
    }
    QString rate() { return find<QPushButton>(QStringLiteral("lfrequenzarx"))->text(); }
    // A corner of the thrust chart, as the window shows it.
    QRgb chartCorner() {
        QWidget* chart =
            find<LiveCharts>(QStringLiteral("oscilloscope"))->chartView(LiveCharts::Thrust);
        return chart->grab().toImage().pixel(4, 4);
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
    testing::SimulatedWindow bench{dir.path(), clock, prompts};
    app::Orchestrator& app = bench.app;
    std::unique_ptr<MainWindow>& window = bench.window;
    sim::OperatorConsole console{*bench.head};
};

TEST_F(LinkStaleTest, ASilentHeadGreysTheLiveValuesAndABannerCountsTheSecondsUntilFramesReturn) {
    second();
    second();
    auto* banner = find<Banner>(QStringLiteral("NoDataBanner"));
    ASSERT_TRUE(app.bench().BANCOAZZERATO);
    EXPECT_FALSE(banner->isVisible());
    expectFaded(false);
    EXPECT_TRUE(rate().startsWith(QLatin1String("RX: ")));
    EXPECT_NE(rate(), QStringLiteral("RX: 0 s/s"));
    const QStringList logbook = app.logbookMemo().lines();
    const int historyRows = app.bench().PUNTATORESTORICO;
    const QRgb liveCorner = chartCorner();

    console.execute(QStringLiteral("silent on"));
    for (int s = 0; s < 12 && !banner->isVisible(); ++s) {
        second();
    }
    ASSERT_TRUE(banner->isVisible());
    // Counted from the last good frame, which came with the first of the
    // watchdog's five ticks before the head was lost; the clock then counts on.
    const int seconds = app.freshness().secondsWithoutData();
    EXPECT_GE(seconds, 4);
    EXPECT_EQ(banner->message(), QStringLiteral("Nessun dato dalla testa da %1 s").arg(seconds));
    expectFaded(true);
    // Drawn under a wash of the window's colour, two thirds of the way to it.
    const QColor wash = window->palette().color(QPalette::Window);
    const QRgb fadedCorner = chartCorner();
    auto washed = [](int under, int wash) { return (under * (255 - 170) + wash * 170) / 255; };
    EXPECT_NEAR(qRed(fadedCorner), washed(qRed(liveCorner), wash.red()), 3);
    EXPECT_NEAR(qGreen(fadedCorner), washed(qGreen(liveCorner), wash.green()), 3);
    EXPECT_NEAR(qBlue(fadedCorner), washed(qBlue(liveCorner), wash.blue()), 3);
    EXPECT_EQ(rate(), QStringLiteral("RX: 0 s/s"));
    second();
    EXPECT_EQ(banner->message(),
              QStringLiteral("Nessun dato dalla testa da %1 s").arg(seconds + 1));
    window->action(QStringLiteral("MenuItem4"))->trigger();  // English
    EXPECT_EQ(banner->message(), QStringLiteral("No data from the head for %1 s").arg(seconds + 1));
    second();
    EXPECT_EQ(banner->message(), QStringLiteral("No data from the head for %1 s").arg(seconds + 2));

    console.execute(QStringLiteral("silent off"));
    for (int s = 0; s < 20 && banner->isVisible(); ++s) {
        second();
    }
    EXPECT_FALSE(banner->isVisible());
    expectFaded(false);
    EXPECT_EQ(chartCorner(), liveCorner);
    second();
    EXPECT_NE(rate(), QStringLiteral("RX: 0 s/s"));
    // What is recorded is as it was.
    EXPECT_EQ(app.logbookMemo().lines(), logbook);
    EXPECT_EQ(app.bench().PUNTATORESTORICO, historyRows);
}

}  // namespace
}  // namespace velmora::ui
