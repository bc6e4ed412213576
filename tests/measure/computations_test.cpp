/*
 * Checks the bench computations on hand-set BenchState values. computeEnvironment is checked for
 * air density, and computeMeasures for forces, tilt, the electrical chain and the status byte. The
 * head overlap, the sample filter, the level indicators and the one-second accumulation are
 * checked as well. Most tests start from unitBench, whose gains of 1 let expected values be worked
 * out by hand, and each test sets only the MISURE slots and offsets its step reads.
 */
#include "measure/computations.h"

#include <gtest/gtest.h>
#include <cmath>

#include "measure/samplefilter.h"

namespace velmora::measure {
namespace {

// A bench whose three upper cells read grams directly and whose drone side
// reads volts and milliamps as counts of 1 mV and 1 mA.
BenchState unitBench() {
    BenchState b;
    b.MSTRAIN1 = b.MSTRAIN2 = b.MSTRAIN3 = b.MSTRAIN4 = 1;
    b.MTENSIONE = 1;
    b.MCORRENTE = 1;
    b.FILTER = 1;
    return b;
}

void setCells(BenchState& b, double f1, double f2, double f3) {
    b.MISURE[3] = f1;
    b.MISURE[4] = f2;
    b.MISURE[5] = f3;
}

TEST(Environment, HumidAirDensityAndItsPlausibleRange) {
    BenchState b;
    // Slots 15, 16 and 0 set to 20, 1013 and 50 give PSAT near 2338.9 and RO near 1.19857.
    b.MISURE[15] = 20;
    b.MISURE[16] = 1013;
    b.MISURE[0] = 50;
    computeEnvironment(b);
    EXPECT_NEAR(double(b.PSAT), 2338.9, 0.1);
    EXPECT_NEAR(double(b.RO), 1.19857, 0.00001);
    EXPECT_EQ(b.PRESSIONEARIA, 1013);

    // At 250 or 2500 the density leaves the plausible range, and RO falls back to 1.225.
    for (double pressure : {250.0, 2500.0}) {  // densities near 0.3 and 3 kg/m3
        b.MISURE[16] = pressure;
        computeEnvironment(b);
        EXPECT_EQ(b.RO, 1.225L) << pressure;
    }
    b.MISURE[16] = 1012.5;  // halves go to the even neighbour
    computeEnvironment(b);
    EXPECT_EQ(b.PRESSIONEARIA, 1012);
}

TEST(Index, ThrustPerWattWithStrictBounds) {
    struct Case {
        double thrust, volts, amps;
        double index, specific;
    };
    // The drone side is in mV and mA, so 20 V and 20 A are written as 20000 each. Exactly 10 W or
    // exactly 40 g gives zero, so both bounds are strict, and a negative thrust gives the same
    // results as a positive one.
    const Case cases[] = {
        {2000, 20, 20, 49, 200},   // 400 W
        {2000, 10, 1, 0, 0},       // exactly 10 W
        {40, 20, 20, 0, 0},        // exactly 40 g
        {-2000, 20, 20, 49, 200},  // a lifting drone: magnitudes
    };
    for (const Case& c : cases) {
        BenchState b = unitBench();
        b.RO = 1.19857L;
        setCells(b, c.thrust, 0, 0);
        b.MISURE[19] = c.volts * 1000;
        b.MISURE[20] = c.amps * 1000;
        computeMeasures(b, {}, 1.0);
        EXPECT_NEAR(b.INDICEVM, c.index, 1e-9) << c.thrust << " " << c.volts * c.amps;
        EXPECT_NEAR(b.POTENZASPECIFICA, c.specific, 1e-9);
        if (c.index > 0) {
            EXPECT_NEAR(b.VMIS, 50.63, 0.01);
        }
    }
}

TEST(ForceGeometry, DirectionOfTheHorizontalImbalance) {
    struct Case {
        double f1, f2, f3;  // gives (BFX, BFY)
        double direction;
    };
    // The direction runs clockwise from +Y. For example, (30, 40) gives 36.84, its mirror across Y
    // gives 360 minus that, and its mirror across X gives 180 minus it. A resultant under 20 gives
    // 0.
    const Case cases[] = {
        {55, 0, 30, 36.84},    // (30, 40)
        {55, 30, 0, 323.16},   // (-30, 40)
        {-25, 0, 30, 143.16},  // (30, -40)
        {-40, 0, 0, 180},      // (0, -40)
        {40, 0, 0, 0},         // (0, 40)
        {15, 0, 10, 0},        // (10, 10): below 20 g
    };
    for (const Case& c : cases) {
        BenchState b = unitBench();
        b.F1 = c.f1;
        b.F2 = c.f2;
        b.F3 = c.f3;
        CalcolaFxyz(b, 1.0);
        EXPECT_NEAR(b.BFXYDIREZIONE, c.direction, 0.01) << c.f1 << "," << c.f2 << "," << c.f3;
    }
}

TEST(ForceGeometry, TruncationLowerGaugeAndLevelHead) {
    BenchState b = unitBench();
    // An offset of 12.7 on an empty cell gives -12.7, which FF1 keeps as -12.
    b.OFFSETF1 = 12.7;
    b.OFFSETF4 = 33;
    setCells(b, 0, 500.9, 300);
    b.MISURE[2] = 80;
    // With neither accelerometer nor lower gauge, angles and side forces stay zero, and VFORZA is
    // the three-cell sum scaled by the last argument, 1.021.
    computeMeasures(b, {/*accelerometer=*/false, /*lowerGauge=*/false}, 1.021);
    EXPECT_EQ(b.FF1, -12);  // toward zero, not rounded
    EXPECT_EQ(b.FF2, 500);
    EXPECT_EQ(b.F4, 0);
    EXPECT_EQ(b.OFFSETF4, 0);
    EXPECT_EQ(b.ALFA1 + b.ALFA2 + b.ALFA3, 0);
    EXPECT_EQ(b.FZ1, b.FF1);
    EXPECT_EQ(b.FR1 + b.FR2 + b.FR3, 0);
    EXPECT_EQ(b.VFORZAX, 0);
    EXPECT_EQ(b.VFORZAY, 0);
    EXPECT_DOUBLE_EQ(b.VFORZA, (-12 + 500 + 300) * 1.021);

    // With the lower gauge, F4 takes MISURE[2], which is 80, and is subtracted from the total.
    computeMeasures(b, {false, true}, 1.0);
    EXPECT_EQ(b.F4, 80);
    EXPECT_DOUBLE_EQ(b.VFORZA, -12 + 500 + 300 - 80);
}

TEST(ForceGeometry, TiltFromTheAccelerometer) {
    BenchState b = unitBench();
    b.MISURE[6] = 20;  // X: 20 units are 10 degrees of roll
    b.MISURE[7] = -40;
    setCells(b, 1000, 1000, 1000);
    // The -40 pitch reading gives -20 degrees, stored in ALFA1 as radians. The tilt lifts FZ1
    // above the raw 1000 and produces a Y side force.
    computeMeasures(b, {true, false}, 1.0);
    EXPECT_EQ(b.ROLLIO, 10);
    EXPECT_EQ(b.BECCHEGGIO, -20);
    EXPECT_NEAR(b.ALFA1, -20 * kPi / 180, 1e-12);
    EXPECT_GT(b.FZ1, 1000);
    EXPECT_NE(b.VFORZAY, 0);
}

TEST(ElectricalChain, DropsAcrossTheBenchAndItsLoss) {
    BenchState b = unitBench();
    b.RESTESTA = 2;
    b.RESDOPO = 3;
    b.RESPRIMA = 5;
    b.RESMISURA = 10;
    b.OFFSETCORRENTE = 100;
    b.MISURE[19] = 12000;
    // OFFSETCORRENTE removes 100 mA, leaving 10000 mA. RESPRIMA of 5 drops 5 * 10000 / 1e6 = 0.05
    // V, subtracted for the drone and added for the battery.
    b.MISURE[20] = 10100;  // 10 A
    computeMeasures(b, {}, 1.0);
    EXPECT_DOUBLE_EQ(b.CORRENTE, 10000);
    EXPECT_DOUBLE_EQ(b.TENSIONEDRONE, 12 - 5.0 * 10000 / 1e6);
    EXPECT_DOUBLE_EQ(b.TENSIONEBATTERIA, 12 + 5.0 * 10000 / 1e6);
    EXPECT_NEAR(double(b.POTENZAPERSA), 1.0, 1e-12);
    EXPECT_NEAR(b.POTENZA, 10 * (12 - 0.05), 1e-9);
}

TEST(StatusWord, LowByteOfAWholeWordAndNothingFromAnImpossibleOne) {
    const struct {
        double word;
        int stato;
    } cases[] = {{0x1234, 0x34}, {-1, 0xFF}, {1e300, 0}, {-1e300, 0}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        BenchState b = unitBench();
        b.MISURE[21] = c.word;
        computeMeasures(b, {}, 1.0);
        EXPECT_EQ(b.STATO, c.stato) << c.word;
    }
}

TEST(HeadOverlap, ShareOfThePropellerDiscAndErrorCodes) {
    // Ordinary inputs give a share such as 0.9584. A zero r2, n, d or r1 gives -3, -1, -2 or -4,
    // r2 of 160 against d of 150 gives -10, and the last two rows give 0.
    const std::tuple<double, double, double, int, double> cases[] = {
        {60, 120, 150, 4, 0.9584}, {60, 160, 150, 4, -10}, {60, 0, 150, 4, -3},
        {60, 120, 150, 0, -1},     {60, 120, 0, 4, -2},    {0, 120, 150, 4, -4},
        {100, 20, 50, 4, 0},       {60, 50, 200, 4, 0},
    };
    for (const auto& [r1, r2, d, n, expected] : cases) {
        EXPECT_NEAR(double(AttenuazioneTesta(r1, r2, d, n)), expected, 0.0001)
            << r1 << " " << r2 << " " << d << " " << n;
    }
}

TEST(SampleFilter, AveragesSmallStepsAndTakesLargeOnes) {
    BenchState b;
    b.FILTER = 10;
    b.SOGLIANOFILTRO = 1000;
    b.filterSeeded = true;  // the memory holds the head's (zero) readings
    b.MISURE1[3] = 500;
    b.MISURE1[4] = 1500;
    b.MISURE1[21] = 7;
    applySampleFilter(b);
    // 500 is within the threshold, so it moves a tenth of the way from 0. 1500 exceeds the
    // threshold and is taken whole, and slot 21 passes through unfiltered.
    EXPECT_DOUBLE_EQ(b.MISURE[3], 50);
    EXPECT_DOUBLE_EQ(b.MISURE[4], 1500);
    EXPECT_DOUBLE_EQ(b.MISURE[21], 7);
    b.FILTER = 1;
    applySampleFilter(b);
    // With FILTER at 1, the raw readings are copied straight through.
    EXPECT_EQ(b.MISURE, b.MISURE1);
}

TEST(SampleFilter, TheFirstFrameOfAHeadIsTakenAsItIsAndSeedsTheMemory) {
    BenchState b;
    b.FILTER = 10;
    b.SOGLIANOFILTRO = 1000;
    b.MISURE1[3] = 500;  // a step within the threshold, from an all-zero memory
    b.MISURE1[15] = 21.5;
    applySampleFilter(b);
    EXPECT_DOUBLE_EQ(b.MISURE[3], 500);
    EXPECT_DOUBLE_EQ(b.MISURE[15], 21.5);
    EXPECT_TRUE(b.filterSeeded);
    b.MISURE1[3] = 600;  // from then on the filter averages
    applySampleFilter(b);
    // 600 against the seeded 500 moves a tenth of the 100 step, giving 510.
    EXPECT_DOUBLE_EQ(b.MISURE[3], 510);
}

TEST(LevelIndicators, FollowTiltAndForceWithinTheirFrame) {
    BenchState b;
    b.ROLLIO = 5;
    b.BECCHEGGIO = -3;
    b.BFX = 100;
    b.BFY = -600;
    const LevelPositions p = levelPositions(b);
    EXPECT_EQ(p.bollaLeft, 180);
    EXPECT_EQ(p.bollaTop, 290);
    EXPECT_EQ(p.bolla2Left, 150);
    EXPECT_EQ(p.bolla2Top, 324);
    b.ROLLIO = -12;
    // A roll of -12 stops the bubble at 10, inside its frame.
    EXPECT_EQ(levelPositions(b).bollaLeft, 10);
}

TEST(OneSecond, AccumulatesEnergyAndCharge) {
    BenchState b;
    b.POTENZA = 360;
    b.CORRENTE = 36000;
    // Two steps at 360 W and 36000 mA add 360 * 2 / 3600 = 0.2 to ENERGIA and 36000 * 2 / 3600 =
    // 20 to CAPACITA.
    oneSecondStep(b);
    oneSecondStep(b);
    EXPECT_DOUBLE_EQ(b.ENERGIA, 0.2);
    EXPECT_DOUBLE_EQ(b.CAPACITA, 20);
}

}  // namespace
}  // namespace velmora::measure
