/*
 * Checks CutOffWatch, which is fed one BenchState per frame and returns CutOff once a limit has
 * been exceeded for the set number of frames in a row. A trip is held with its limit, value and
 * frame count until acknowledge is called. While it is held, later frames may ask for the cut
 * again but start no new trip, and emergencyStop holds the same way. parseCutOffLimit and
 * watchedValue are checked for how limits are read from text and how bench values are converted
 * into each limit's unit.
 */
#include "measure/cutoff.h"

#include <gtest/gtest.h>

namespace velmora::measure {
namespace {

using Action = CutOffWatch::Action;

// A frame of the bench: the drone's current in mA and the relay's status bit.
BenchState frameWith(double currentMa, bool relayOn = true) {
    BenchState b;
    b.CORRENTE = currentMa;
    // Bit 0 of STATO is the relay being on.
    b.STATO = relayOn ? 0x01 : 0x00;
    return b;
}

// The actions of a series of frames against a 5 A maximum, 3 frames in a row.
QList<Action> run(const QList<BenchState>& frames, bool judged = true) {
    CutOffWatch watch;
    // A 5 A maximum on current that needs three frames in a row; frame is called without the lower
    // gauge.
    watch.setLimits({{Watched::Current, false, 5.0}}, 3);
    QList<Action> actions;
    for (const BenchState& b : frames) {
        actions.append(watch.frame(b, false, judged));
    }
    return actions;
}

TEST(CutOffWatch, FiresOnTheLastOfTheFramesInARowBeyondTheLimit) {
    const BenchState over = frameWith(6000);
    const BenchState under = frameWith(4000);
    const BenchState overRelayOff = frameWith(6000, false);
    struct Case {
        const char* name;
        QList<BenchState> frames;
        QList<Action> expected;
    };
    const Action none = Action::None;
    const Action cut = Action::CutOff;
    // A frame back within the limit, or with the relay off, restarts the count, and a value of
    // exactly 5 A does not count.
    for (const Case& c : {
             Case{"three in a row", {over, over, over}, {none, none, cut}},
             Case{"a frame within restarts the count",
                  {over, over, under, over, over, over},
                  {none, none, none, none, none, cut}},
             Case{"nothing counts while the relay is off",
                  {overRelayOff, overRelayOff, overRelayOff, over, over},
                  {none, none, none, none, none}},
             Case{"exactly at the limit is not beyond",
                  {frameWith(5000), frameWith(5000), frameWith(5000)},
                  {none, none, none}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.frames), c.expected);
    }
    // Frames of a bench not yet zeroed are not held against the limits.
    EXPECT_EQ(run({over, over, over}, false), (QList<Action>{none, none, none}));
}

TEST(CutOffWatch, HoldsUntilAcknowledgedAndFiresAgainWhileStillBeyond) {
    CutOffWatch watch;
    // Voltage is a minimum of 11.1 and current a maximum of 5 A, each needing two frames in a row.
    watch.setLimits({{Watched::Voltage, true, 11.1}, {Watched::Current, false, 5.0}}, 2);
    BenchState b = frameWith(7500);
    b.TENSIONEDRONE = 12.0;
    EXPECT_EQ(watch.frame(b, false, true), Action::None);
    EXPECT_EQ(watch.frame(b, false, true), Action::CutOff);
    ASSERT_TRUE(watch.tripped());
    EXPECT_EQ(watch.trip().limit, (CutOffLimit{Watched::Current, false, 5.0}));
    // The trip value is in amps: 7500 mA becomes 7.5.
    EXPECT_DOUBLE_EQ(watch.trip().value, 7.5);
    EXPECT_EQ(watch.trip().frames, 2);

    // The head still reports the relay on: the cut is asked for again, and
    // nothing else fires while the first waits for the operator.
    b.TENSIONEDRONE = 10.0;
    EXPECT_EQ(watch.frame(b, false, true), Action::None);
    // Two more frames with the relay still on bring CutAgain, and the voltage now under 11.1 does
    // not replace the recorded current trip.
    EXPECT_EQ(watch.frame(b, false, true), Action::CutAgain);
    b.STATO = 0;
    // With the relay off, no action comes at all.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(watch.frame(b, false, true), Action::None);
    }
    EXPECT_EQ(watch.trip().limit.measure, Watched::Current);

    watch.acknowledge();
    EXPECT_FALSE(watch.tripped());
    b.STATO = 1;  // switched on again, still beyond
    EXPECT_EQ(watch.frame(b, false, true), Action::None);
    // After acknowledge both limits are exceeded, and the recorded one is voltage, the first in
    // the list.
    EXPECT_EQ(watch.frame(b, false, true), Action::CutOff);
    EXPECT_EQ(watch.trip().limit.measure, Watched::Voltage);
}

TEST(CutOffWatch, TheHeadsOverloadIsItsErrorBitOrACellBeyondItsLimit) {
    struct Case {
        const char* name;
        int status;
        double f1, f4;
        bool lowerGauge;
        bool fires;
    };
    // Status 0x09 fires on its own, and F1 over MAXFORZACELLE fires. F4 only counts when the lower
    // gauge is fitted.
    for (const Case& c : {Case{"error bit", 0x09, 100, 0, false, true},
                          Case{"upper cell", 0x01, 4100, 0, false, true},
                          Case{"lower gauge fitted", 0x01, 100, 4100, true, true},
                          Case{"lower gauge not fitted", 0x01, 100, 4100, false, false},
                          Case{"within", 0x01, 3900, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        CutOffWatch watch;
        watch.setLimits({{Watched::HeadOverload, false, 0}}, 1);
        BenchState b;
        b.STATO = quint8(c.status);
        b.MAXFORZACELLE = 4000;
        b.F1 = c.f1;
        b.F4 = c.f4;
        EXPECT_EQ(watch.frame(b, c.lowerGauge, true) == Action::CutOff, c.fires);
        if (c.fires) {
            // The recorded limit is the cell maximum, 4000, not the 0 given to setLimits.
            EXPECT_DOUBLE_EQ(watch.trip().limit.limit, 4000);
        }
    }
}

TEST(CutOffWatch, AnEmergencyStopHoldsLikeACutOff) {
    CutOffWatch watch;
    watch.setLimits({{Watched::Current, false, 5.0}}, 1);
    watch.emergencyStop();
    ASSERT_TRUE(watch.tripped());
    EXPECT_TRUE(watch.trip().emergencyStop);
    // While the stop is held, a frame beyond the limit asks for the cut again instead of starting
    // a new cut-off.
    EXPECT_EQ(watch.frame(frameWith(9000), false, true), Action::CutAgain);
    watch.acknowledge();
    EXPECT_EQ(watch.frame(frameWith(9000), false, true), Action::CutOff);
}

TEST(CutOffLimits, ReadAsMaximaOrMinimaOfTheNamedMeasures) {
    struct Case {
        const char* text;
        std::optional<CutOffLimit> limit;
    };
    for (const Case& c : {
             // "=" sets a maximum and "<" a minimum, and a comma works as a decimal point. An
             // unknown name, a missing or non-numeric value, or head-overload gives nullopt with
             // an error text.
             Case{"current=5", CutOffLimit{Watched::Current, false, 5}},
             Case{"voltage<11.1", CutOffLimit{Watched::Voltage, true, 11.1}},
             Case{"load-z<-2000", CutOffLimit{Watched::LoadZ, true, -2000}},
             Case{"thrust=1500,5", CutOffLimit{Watched::Thrust, false, 1500.5}},
             Case{"current", std::nullopt},
             Case{"torque=3", std::nullopt},
             Case{"head-overload=1", std::nullopt},
             Case{"power=lots", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        QString error;
        EXPECT_EQ(parseCutOffLimit(QLatin1String(c.text), &error), c.limit);
        EXPECT_EQ(error.isEmpty(), c.limit.has_value());
    }
}

TEST(CutOffLimits, ValuesAreInTheLimitsUnitsAndSideLoadsCountEitherWay) {
    BenchState b;
    b.CORRENTE = 12500;
    b.SPINTA = -800;
    b.VFORZAX = -250;
    b.VFORZA = -300;
    // Current is converted from mA to A, thrust and the X side load become magnitudes, and LoadZ
    // keeps its sign.
    EXPECT_DOUBLE_EQ(watchedValue(b, Watched::Current, false), 12.5);
    EXPECT_DOUBLE_EQ(watchedValue(b, Watched::Thrust, false), 800);
    EXPECT_DOUBLE_EQ(watchedValue(b, Watched::LoadX, false), 250);
    EXPECT_DOUBLE_EQ(watchedValue(b, Watched::LoadZ, false), -300);
}

}  // namespace
}  // namespace velmora::measure
