/*
 * Checks the simulated head's physics by reading its frames back through an independent receiver
 * calculation. Receiver takes its coefficients from the memory frame the head reports and averages
 * all-measures frames over a stretch of simulated time. It turns the raw counts into cell forces,
 * vertical force, drone current and battery voltage. Each test sets the truth in the head's model
 * (load, tilt, drone weight, throttle, relay, climate) and compares the readings with it. Receiver
 * has to be built before any measure, because its constructor consumes the head's pending output.
 * zero has to follow a measure of the state taken as empty.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "receiverside.h"
#include "sim/simulatedhead.h"

namespace velmora::sim {
namespace {

using testing::checkedValues;
using testing::cutFrames;
using testing::framesOfKind;
using testing::framesOver;
using testing::memoryWords;

// The receiver's arithmetic on the head's readings, with the coefficients
// taken from the memory the head reports: force = (counts - offset) x slope,
// current = (counts - zero) x slope, voltage = slope x counts.
class Receiver {
  public:
    explicit Receiver(SimulatedHead& head) : head_(head) {
        head_.receive("[V]");
        // The memory frame is the first frame of the output after "[V]", and all earlier output is
        // discarded with it.
        const QList<quint16> words = memoryWords(cutFrames(head_.takeOutput()).value(0));
        EXPECT_EQ(words.size(), 25);
        // k is the 1-based word number, and each word is read as signed 16-bit, so 0xFFFF becomes
        // -1.
        auto value = [&](int k) { return static_cast<double>(static_cast<qint16>(words[k - 1])); };
        // The fourth cell's offset and slope sit at words 18 and 17, not next to the first three.
        offsets_ = {value(1), value(2), value(3), value(18)};
        // Slopes are stored in thousandths: word 4 holding 1500 gives a slope of 1.5.
        slopes_ = {value(4) / 1000, value(5) / 1000, value(6) / 1000, value(17) / 1000};
        headWeight_ = value(8);
        // Resistance and current slope are in hundredths, while voltage slope and compensation are
        // in thousandths.
        resistanceBefore_ = value(20) / 100;
        currentZero_ = value(12);
        currentSlope_ = value(13) / 100;
        voltageSlope_ = value(14) / 1000;
        compensation_ = value(19) / 1000;
    }

    // Averages the all-measures frames of the next ms into the raw slots.
    void measure(qint64 ms) {
        // Clearing first makes each measure replace the earlier readings instead of adding to
        // them.
        raw_.fill(0.0);
        const QList<QByteArray> frames = framesOfKind(framesOver(head_, ms), 'M');
        // The ASSERT returns only from measure; the calling test goes on with raw_ all zero.
        ASSERT_FALSE(frames.isEmpty());
        for (const QByteArray& frame : frames) {
            // value() throws if a frame fails its checksum, which fails the test.
            const QList<double> values = checkedValues(frame).value();
            // Each value is divided by the frame count so raw_ ends as the mean: two frames
            // reading 100 and 104 give 102.
            for (int i = 0; i < kSlotCount; ++i)
                raw_[i] += values[i] / static_cast<double>(frames.size());
        }
    }

    double cellForce(int i) const {
        // Cells 0 to 2 read consecutive slots starting at Strain1, and cell 3 reads Strain4.
        const int slot =
            i < 3 ? static_cast<int>(Slot::Strain1) + i : static_cast<int>(Slot::Strain4);
        return (raw_[slot] - offsets_[i]) * slopes_[i];
    }
    double upperCellsTotal() const { return cellForce(0) + cellForce(1) + cellForce(2); }

    // The present forces become the zero offsets (the head is zeroed empty).
    void zero() {
        // All four cells are recorded, including the lower gauge, whether or not it is used later.
        for (int i = 0; i < 4; ++i)
            zeroForces_[i] = cellForce(i);
    }

    // Vertical force: the offset-corrected cells, each divided by the cosine
    // of its lean (from the accelerometer, whole degrees, pi taken as 3.14),
    // less the lower gauge, times the compensation.
    double verticalForce(bool lowerGauge) const {
        // Counts are scaled to degrees and truncated toward zero before conversion. For example,
        // 10 counts give 5.173, then 5 degrees, then 0.0872 rad.
        const double roll = std::trunc(raw_[static_cast<int>(Slot::AccelX)] * 0.5173) * 3.14 / 180;
        const double pitch = std::trunc(raw_[static_cast<int>(Slot::AccelY)] * 0.5173) * 3.14 / 180;
        // Cells 2 and 3 use the combined lean with opposite signs, which the cosine makes equal;
        // cell 1 uses pitch alone.
        const double lean2 = std::acos(std::cos(pitch) * std::cos(roll));
        const std::array<double, 3> lean = {pitch, lean2, -lean2};
        double sum = 0.0;
        for (int i = 0; i < 3; ++i)
            sum += std::trunc(cellForce(i) - zeroForces_[i]) / std::abs(std::cos(lean[i]));
        if (lowerGauge)
            sum += zeroForces_[3] - cellForce(3);
        return sum * compensation_;
    }

    double currentMa() const {
        return (raw_[static_cast<int>(Slot::DroneCurrent)] - currentZero_) * currentSlope_;
    }
    // Battery voltage: the head's reading plus the drop in the wiring before it.
    double batteryVolts() const {
        const double headMv = voltageSlope_ * raw_[static_cast<int>(Slot::DroneVoltage)];
        // The wiring drop is divided by 1e6 and the head's millivolts by 1000, so that the two
        // terms add in volts.
        return currentMa() * resistanceBefore_ / 1e6 + headMv / 1000;
    }
    double headWeight() const { return headWeight_; }

  private:
    SimulatedHead& head_;
    std::array<double, kSlotCount> raw_{};
    std::array<double, 4> offsets_{}, slopes_{}, zeroForces_{};
    double headWeight_ = 0, resistanceBefore_ = 0, currentZero_ = 0, currentSlope_ = 0;
    double voltageSlope_ = 0, compensation_ = 0;
};

TEST(Physics, AKnownWeightReadsBackThroughTheReportedMemory) {
    struct Case {
        double grams;
        double centreX, centreY;
        double roll, pitch;
        bool lowerGauge;
    };
    // The cases mix centred and off-centre loads and tilts both ways, with and without the fourth
    // gauge.
    const Case cases[] = {
        {1000, 0.0, 0.0, 0.6, -0.4, false}, {2500, 0.3, -0.2, 2.4, 1.3, false},
        {200, -0.4, 0.1, -3.5, 0.0, false}, {1500, -0.1, 0.2, 0.6, -0.4, true},
        {3800, 0.0, 0.5, 1.0, 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grams);
        HeadSettings settings;
        // The same flag sets whether the fourth HX711 is fitted and whether verticalForce counts
        // it.
        settings.identity.setFitted(Equipment::FourthHx711, c.lowerGauge);
        SimulatedHead head(settings);
        head.model().setTilt(c.roll, c.pitch);
        head.model().setLoadCentre(c.centreX, c.centreY);
        Receiver receiver(head);

        receiver.measure(3000);
        // Unloaded, the three upper cells must add up to the head weight the memory reports in
        // word 8.
        EXPECT_NEAR(receiver.upperCellsTotal(), receiver.headWeight(), 3.0);  // empty head
        receiver.zero();
        head.model().setPlacedLoad(c.grams);
        receiver.measure(3000);
        // The tolerance is 2 plus 0.2 % of the load: 4 g at 1000 g and 9.6 g at 3800 g.
        EXPECT_NEAR(receiver.verticalForce(c.lowerGauge), c.grams, 2.0 + 0.002 * c.grams);
    }
}

TEST(Physics, ThrustCurrentAndBatteryReadBackUnderThrottle) {
    HeadSettings settings;
    SimulatedHead head(settings);
    head.model().setDroneWeight(1250);
    Receiver receiver(head);
    receiver.measure(1000);
    receiver.zero();  // the drone's weight is part of the zero: the force is then -thrust
    // The relay is switched on only after zeroing, so the zero includes the drone's weight but no
    // thrust.
    head.receive("[RA]");

    double previousVolts = 1e9;
    for (double throttle : {0.0, 0.3, 0.6, 0.9}) {
        SCOPED_TRACE(throttle);
        head.model().setThrottle(throttle);
        // The model runs 200 ms at the new throttle before the averaging starts.
        head.advance(200);
        receiver.measure(1000);
        const HeadModel& truth = head.model();
        EXPECT_NEAR(-receiver.verticalForce(false), truth.thrustGrams(),
                    3.0 + 0.003 * truth.thrustGrams());
        EXPECT_NEAR(receiver.currentMa(), truth.droneCurrentMa(), 40.0);
        EXPECT_NEAR(receiver.batteryVolts(), truth.batteryVoltageMv() / 1000, 0.02);
        // previousVolts starts at 1e9 so that the first throttle always passes this check.
        EXPECT_LT(receiver.batteryVolts(), previousVolts);  // sags as the current grows
        previousVolts = receiver.batteryVolts();
    }
    // By the last throttle, 0.9, the model's current must exceed 20,000 mA.
    EXPECT_GT(head.model().droneCurrentMa(), 20000);
}

TEST(Physics, NoSupplyOnTheDroneSideWhileTheRelayIsOff) {
    SimulatedHead head;
    head.model().setDroneWeight(1250);
    // The throttle is set but the relay is never switched on.
    head.model().setThrottle(0.8);
    Receiver receiver(head);
    receiver.measure(1000);
    EXPECT_NEAR(receiver.currentMa(), 0.0, 40.0);
    EXPECT_LT(receiver.batteryVolts(), 0.1);
    EXPECT_DOUBLE_EQ(head.model().thrustGrams(), 0.0);
}

TEST(Physics, ARelayOffCommandTakesTheDronesCurrentAndThrustAtOnce) {
    SimulatedHead head;
    head.model().setDroneWeight(1500);
    head.receive("[RA]");
    head.model().setThrottle(0.9);
    Receiver receiver(head);
    receiver.measure(1000);
    ASSERT_GT(receiver.currentMa(), 5000);
    ASSERT_GT(head.model().thrustGrams(), 500);

    head.receive("[RD]");
    // The very next frame reads the drone's side of an open relay.
    receiver.measure(200);
    EXPECT_NEAR(receiver.currentMa(), 0.0, 40.0);
    EXPECT_DOUBLE_EQ(head.model().thrustGrams(), 0.0);
    EXPECT_DOUBLE_EQ(head.model().droneCurrentMa(), 0.0);
}

TEST(Physics, EnvironmentFramesCarryClimateAndTheHeadsSupply) {
    struct Case {
        Climate climate;
        double supplyMv;
    };
    for (const Case& c :
         {Case{{21.5, 1008.2, 48.0, 42.0}, 12000}, Case{{-4.0, 955.0, 85.0, 40.0}, 4900}}) {
        SCOPED_TRACE(c.supplyMv);
        SimulatedHead head;
        head.model().setClimate(c.climate);
        head.model().setBenchSupplyMillivolts(c.supplyMv);
        // [I2] streams environment frames only.
        head.receive("[I2]");
        const QList<QByteArray> frames = framesOfKind(framesOver(head, 2000), 'A');
        // That mode sends five A frames a second, so 2000 ms gives 10.
        ASSERT_EQ(frames.size(), 10);
        for (const QByteArray& frame : frames) {
            const QList<double> values = checkedValues(frame).value();
            // In an A frame, value 0 is the clock, then come humidity, temperature, pressure and
            // the head's supply in millivolts.
            EXPECT_NEAR(values[1], c.climate.humidityPercent, 0.6);
            EXPECT_NEAR(values[2], c.climate.temperatureC, 0.2);
            EXPECT_NEAR(values[3], c.climate.pressureMbar, 0.3);
            EXPECT_NEAR(values[4], c.supplyMv, 30);
        }
    }
}

}  // namespace
}  // namespace velmora::sim
