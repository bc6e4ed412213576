/*
 * Checks the text frames the simulated head writes against the receiver-side parser. A frame is a
 * kind letter, tab-separated values and a trailing sixteen-bit checksum in brackets, and its
 * numbers must be written the way the receiver reads them. Streaming tests then run the head in
 * each mode, in calm and harsh conditions, and require every frame to verify. The same seed must
 * also reproduce the same bytes.
 */
#include <gtest/gtest.h>

#include "receiverside.h"
#include "sim/frameformat.h"
#include "sim/simulatedhead.h"

namespace velmora::sim {
namespace {

using testing::checkedValues;
using testing::cutFrames;
using testing::framesOver;

TEST(MeasureFrame, EnvironmentFrameCarriesTheSixteenBitSumOfItsValues) {
    const QByteArray frame =
        frames::measureFrame('A', {"12", "45.5", "21.3", "1013", "12000", "300", "0"});
    // 12 + 45.5 + 21.3 + 1013 + 12000 + 300 + 0 = 13391.8, and cutting the fraction gives 13391.
    EXPECT_EQ(frame, QByteArray("[A12\t45.5\t21.3\t1013\t12000\t300\t0\t13391]"));
    ASSERT_TRUE(checkedValues(frame));
}

TEST(MeasureFrame, NegativeSumsFollowTheReceiversRuleForEachKind) {
    // -5.5: environment and fast frames raise the sum by 65536 before cutting
    // the fraction (65530), all-measures frames cut first (-5 -> 65531).
    struct Case {
        char kind;
        int valueCount;
        quint16 checksum;
    };
    for (const Case& c : {Case{'A', 7, 65530}, Case{'N', 12, 65530}, Case{'M', 23, 65531}}) {
        QList<QByteArray> values(c.valueCount, "0");
        // -7.5 + 2, with every other value zero, makes the -5.5 sum described above.
        values[0] = "-7.5";
        values[1] = "2";
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(frames::checksum(c.kind, values), c.checksum);
        EXPECT_TRUE(checkedValues(frames::measureFrame(c.kind, values)));
    }
}

TEST(MeasureFrame, NumbersAreWrittenAsTheReceiverReadsThem) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding goes half away from zero (1008.25 to 1008.3, -3.5 to -4), and a result that rounds
    // to zero is written without a minus sign.
    for (const Case& c : {Case{-0.04, 1, "0.0"}, Case{1008.25, 1, "1008.3"}, Case{-3.5, 0, "-4"},
                          Case{48.0, 1, "48.0"}, Case{65535, 0, "65535"}}) {
        EXPECT_EQ(frames::number(c.value, c.decimals), QByteArray(c.text)) << c.value;
        EXPECT_TRUE(testing::readNumber(c.text));
    }
}

// Every measurement frame the head streams passes the receiver's check, in
// every run mode, also with negative values (cold air, strong tilt, lower gauge).
TEST(Streaming, EveryMeasurementFrameVerifies) {
    struct Case {
        const char* mode;
        const char* kinds;
        bool harshConditions;
    };
    const Case cases[] = {
        {"[I0]", "MA", false}, {"[I1]", "N", false}, {"[I2]", "A", false},
        {"[I0]", "MA", true},  {"[I1]", "N", true},  {"[I2]", "A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.harshConditions ? " harsh" : " calm"));
        HeadSettings settings;
        settings.identity.setFitted(Equipment::FourthHx711, true);
        SimulatedHead head(settings);
        if (c.harshConditions) {
            // Harsh runs push values below zero with a cold climate, negative tilt and a negative
            // placed load, with the relay on at high throttle.
            head.model().setClimate({-12.5, 981.0, 5.0, 30.0});
            head.model().setTilt(-30.0, -25.0);
            head.model().setDroneWeight(1500);
            head.model().setPlacedLoad(-900);
            head.receive("[RA]");
            head.model().setThrottle(0.9);
        }
        head.receive(c.mode);
        // Ten simulated seconds must give at least ten frames, each of a kind the mode allows.
        const QList<QByteArray> received = framesOver(head, 10000);
        ASSERT_GE(received.size(), 10);
        for (const QByteArray& frame : received) {
            EXPECT_TRUE(QByteArray(c.kinds).contains(frame[1])) << frame.constData();
            EXPECT_TRUE(checkedValues(frame)) << frame.constData();
        }
    }
}

TEST(Streaming, TheSameSeedGivesTheSameBytes) {
    auto run = [](quint64 seed) {
        HeadSettings settings;
        settings.seed = seed;
        SimulatedHead head(settings);
        head.model().setDroneWeight(1200);
        head.receive("[RA]");
        head.model().setThrottle(0.4);
        head.advance(3000);
        return head.takeOutput();
    };
    // Two runs with seed 7 must match byte for byte and a run with seed 8 must differ, so the
    // output depends on the seed.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace velmora::sim
