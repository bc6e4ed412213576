// The values on show turn old when the head is lost, when the port brings no
// valid frames and when the port is closed; the next good frame makes them
// live again. Nothing recorded depends on it.
#include <QSignalSpy>
#include <functional>

#include "sim/operatorconsole.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

class LinkFreshnessTest : public SimulatedBench {
  protected:
    void SetUp() override {
        app.Timer3Timer();
        second();
        second();
        ASSERT_TRUE(app.bench().BANCOAZZERATO);
        ASSERT_FALSE(app.freshness().stale());
    }
    // One second of the bench: its frames, then the watchdog's and the clock's ticks.
    void second() {
        run(1000);
        app.Timer3Timer();
        app.Timer4Timer();
    }
    QString linkPanel() { return app.fields().text(link::names::kLinkPanel); }

    sim::OperatorConsole console{*head};
};

TEST_F(LinkFreshnessTest, EachWayOfLosingTheHeadMakesTheValuesOldUntilGoodFramesReturn) {
    struct Case {
        const char* name;
        std::function<void()> cut;
        std::function<void()> restore;
        // Old before the watchdog gave the head up (which closes the port).
        bool portStillOpen;
    };
    const Case cases[] = {
        {"the head goes silent", [this] { console.execute(QStringLiteral("silent on")); },
         [this] { console.execute(QStringLiteral("silent off")); }, false},
        // Fast enough that the bytes without a valid frame add up within a second.
        {"the port brings no valid frames",
         [this] {
             console.execute(QStringLiteral("rate 25"));
             console.execute(QStringLiteral("damage 75"));
         },
         [this] { console.execute(QStringLiteral("rate 5")); }, true},
        {"the port is closed", [this] { app.serial().OpenPort(QString()); },
         [this] { app.serial().cercaporta(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(linkPanel().startsWith(QLatin1String("RX: ")));
        ASSERT_NE(linkPanel(), QStringLiteral("RX: 0 s/s"));
        const QStringList logbook = app.logbookMemo().lines();
        QSignalSpy changes(&app.freshness(), &LinkFreshness::staleChanged);
        QSignalSpy seconds(&app.freshness(), &LinkFreshness::secondsWithoutDataChanged);

        c.cut();
        for (int s = 0; s < 12 && !app.freshness().stale(); ++s) {
            second();
        }
        ASSERT_TRUE(app.freshness().stale());
        EXPECT_EQ(app.linkState().PORTREADY, c.portStillOpen);
        ASSERT_EQ(changes.size(), 1);
        EXPECT_TRUE(changes.at(0).at(0).toBool());
        EXPECT_EQ(app.linkState().CSPEED, 0);
        EXPECT_EQ(linkPanel(), QStringLiteral("RX: 0 s/s"));
        // The seconds since the last good frame count up on the clock's tick.
        const int before = app.freshness().secondsWithoutData();
        EXPECT_EQ(seconds.last().at(0).toInt(), before);
        clock.advance(1000);
        app.Timer4Timer();
        EXPECT_EQ(seconds.last().at(0).toInt(), before + 1);
        EXPECT_EQ(app.logbookMemo().lines(), logbook);

        c.restore();
        for (int s = 0; s < 20 && app.freshness().stale(); ++s) {
            second();
        }
        EXPECT_FALSE(app.freshness().stale());
        ASSERT_EQ(changes.size(), 2);
        EXPECT_FALSE(changes.at(1).at(0).toBool());
        second();
        second();
    }
}

}  // namespace
}  // namespace velmora::app
