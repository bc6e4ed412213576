/*
 * Simulates the measuring head's physics and converters. HeadModel holds the operator-set state
 * (drone weight, placed load, load centre, tilt, relay, throttle profile or demo sweep, climate)
 * and turns it into one RawSample of noisy converter counts for each sample() call. Time moves
 * only in fixed 10 ms steps through advance(), and each step runs the drone model with the present
 * throttle. Setters that change what the drone sees call refreshDrone(0), so its outputs match the
 * new setting at once. SensorTruth::fromMemory scales the memory's integer words into the
 * calibration the converters use, and every noisy reading draws from the one seeded RandomSource.
 */
#include "sim/headmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::sim {

namespace {

// The drone model runs only in whole steps of this size: a call of 25 ms runs two steps and
// carries 5 ms to the next call.
constexpr qint64 kStepMs = 10;
// With the lower strain gauge fitted the upper cells carry 1 - 1/2.73 of a
// load and the lower gauge is relieved by 1/2.73 of it.
constexpr double kLowerGaugeRatio = 2.73;
// The lower gauge reads this with no net load, and a net load L takes L/2.73 off it: 546 g of net
// load leaves 600 - 200 = 400 g.
constexpr double kLowerGaugePreloadGrams = 600.0;
// One accelerometer unit is 0.5173 degrees of tilt near level.
const double kAccelerometerUnitsPerG = 1.0 / std::sin(0.5173 * std::numbers::pi / 180.0);
// Noise sensor: dB = counts x 0.14888 - 43.995.
constexpr double kNoiseDbPerCount = 0.14888;
constexpr double kNoiseDbAtZero = -43.995;
// Added at full throttle; readClimate scales it by the square root of the throttle, so a throttle
// of 0.25 adds 24 dB.
constexpr double kPropellerNoiseDb = 48.0;
// The bench current is the head's draw plus the relay coil while the relay is on: 160 mA off, 205
// mA on.
constexpr double kHeadSupplyCurrentMa = 160.0;
constexpr double kRelayCoilCurrentMa = 45.0;
// Peak and period handed to ThrottleProfile::sweep for the demo that the DA command starts.
constexpr double kDemoPeakThrottle = 0.7;
constexpr qint64 kDemoPeriodMs = 20000;

// Positions of the load cells on a unit circle: cell 1 towards +y, cells 2
// and 3 at -120 and +120 degrees from it.
constexpr std::array<std::array<double, 2>, 3> kCellPositions = {
    {{0.0, 1.0}, {-0.8660254037844386, -0.5}, {0.8660254037844386, -0.5}}};

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

// Memory words are fixed-point integers: the cell slopes and the voltage slope are in thousandths
// and the current slope in hundredths, so a slope word of 2500 gives 2.5 g per count.
SensorTruth SensorTruth::fromMemory(const HeadMemory& memory) {
    SensorTruth truth;
    const MemoryWord offsets[] = {MemoryWord::Offset1, MemoryWord::Offset2, MemoryWord::Offset3,
                                  MemoryWord::Offset4};
    const MemoryWord slopes[] = {MemoryWord::Slope1, MemoryWord::Slope2, MemoryWord::Slope3,
                                 MemoryWord::Slope4};
    for (int i = 0; i < 4; ++i) {
        truth.zeroCounts[i] = memory.signedWord(offsets[i]);
        truth.gramsPerCount[i] = memory.signedWord(slopes[i]) / 1000.0;
    }
    truth.currentZeroCounts = memory.signedWord(MemoryWord::CurrentZero);
    truth.milliampsPerCount = memory.signedWord(MemoryWord::CurrentSlope) / 100.0;
    truth.millivoltsPerCount = memory.signedWord(MemoryWord::VoltageSlope) / 1000.0;
    truth.headWeightGrams = memory.signedWord(MemoryWord::HeadWeight);
    // A compensation word of 1200 gives a load share of 1/1.2, about 0.833; zero or a negative
    // word falls back to the full load instead of dividing by it.
    const double compensation = memory.signedWord(MemoryWord::Compensation) / 1000.0;
    truth.loadShare = compensation > 0.0 ? 1.0 / compensation : 1.0;
    truth.resistanceBeforeMilliohm = memory.signedWord(MemoryWord::ResistanceBefore) / 100.0;
    // Read with word() rather than signedWord(), and scaled by 1000 into grams.
    truth.maxCellForceGrams = memory.word(MemoryWord::MaxCellForce) * 1000.0;
    return truth;
}

// A zero-length refresh makes thrust and current consistent before the first advance().
HeadModel::HeadModel(const SensorTruth& sensors, quint64 seed) : sensors_(sensors), random_(seed) {
    refreshDrone(0.0);
}

// Negative durations count as zero. pendingMs_ keeps the part below one step, so elapsedMs_ only
// ever grows in multiples of 10 ms.
void HeadModel::advance(qint64 ms) {
    pendingMs_ += std::max<qint64>(ms, 0);
    while (pendingMs_ >= kStepMs) {
        pendingMs_ -= kStepMs;
        elapsedMs_ += kStepMs;
        refreshDrone(kStepMs);
    }
}

// Setters call this with a duration of 0, so the drone's outputs follow a changed setting before
// the next step.
void HeadModel::refreshDrone(double durationMs) {
    drone_.run(throttle(), motorsPowered(), durationMs);
}

void HeadModel::setDroneWeight(double grams) {
    // A negative weight becomes 0, the no-drone case, and motorsPowered() then stays false even
    // with the relay on.
    droneWeightGrams_ = std::max(grams, 0.0);
    refreshDrone(0.0);
}

void HeadModel::setLoadCentre(double x, double y) {
    centreX_ = std::clamp(x, -1.0, 1.0);
    centreY_ = std::clamp(y, -1.0, 1.0);
}

void HeadModel::setThrottleProfile(const ThrottleProfile& profile) {
    profile_ = profile;
    // The profile's time counts from this moment, so each setThrottle call starts its constant
    // profile afresh.
    profileStartMs_ = elapsedMs_;
    refreshDrone(0.0);
}

// The sweep is built on the first call and shared by every model; the demo's time counts from
// demoStartMs_.
double HeadModel::throttle() const {
    static const ThrottleProfile demoSweep =
        ThrottleProfile::sweep(kDemoPeakThrottle, kDemoPeriodMs);
    if (demo_)
        return demoSweep.at(elapsedMs_ - demoStartMs_);
    return profile_.at(elapsedMs_ - profileStartMs_);
}

// Only a switch from off to on restarts the sweep; a repeated DA while the demo runs keeps its
// phase.
void HeadModel::setDemo(bool on) {
    if (on && !demo_)
        demoStartMs_ = elapsedMs_;
    demo_ = on;
    refreshDrone(0.0);
}

void HeadModel::setRelay(bool on) {
    relayOn_ = on;
    refreshDrone(0.0);
}

void HeadModel::setTilt(double rollDegrees, double pitchDegrees) {
    rollDegrees_ = rollDegrees;
    pitchDegrees_ = pitchDegrees;
}

// Stores the present readings as the level, which readMotionSensors subtracts. With the default
// roll 0.6 and pitch -0.4, X and Y then read 0 plus noise.
void HeadModel::zeroLevel() {
    levelX_ = kAccelerometerUnitsPerG * std::sin(radians(rollDegrees_));
    levelY_ = kAccelerometerUnitsPerG * std::sin(radians(pitchDegrees_));
}

void HeadModel::setDroneDesign(const DroneDesign& design) {
    drone_.setDesign(design);
    refreshDrone(0.0);
}

// Goes negative when the thrust exceeds the weight, which lowers the cell forces and raises the
// lower gauge.
double HeadModel::netLoadGrams() const {
    return droneWeightGrams_ + placedLoadGrams_ - drone_.thrustGrams();
}

// Example on a level head without a lower gauge: head weight 300 g, net load 900 g, share 1,
// centre (0, 0). Each cell gets 100 + 300 = 400 g. With the centre at (0, 1), cell 1's share is
// 1/3 + 2/3 = 1 and cells 2 and 3 get 1/3 - 1/3 = 0. The three shares always sum to 1 because the
// cell positions sum to zero.
std::array<double, 4> HeadModel::sensorForcesGrams() const {
    const bool lowerGauge = has(Equipment::FourthHx711);
    const double load = netLoadGrams() * sensors_.loadShare;
    // With the gauge fitted, a 1000 g load puts about 634 g on the three cells.
    const double upperLoad = lowerGauge ? load * (1.0 - 1.0 / kLowerGaugeRatio) : load;

    // A tilted cell feels the normal component only: cell 1 leans with the
    // pitch, cells 2 and 3 with pitch and roll together.
    const double cosPitch = std::cos(radians(pitchDegrees_));
    const double cosBoth = cosPitch * std::cos(radians(rollDegrees_));
    // The lean also scales the head's own weight, not only the load.
    const std::array<double, 3> lean = {cosPitch, cosBoth, cosBoth};

    std::array<double, 4> forces{};
    for (int i = 0; i < 3; ++i) {
        // A tripod shares a load at (x, y) as 1/3 + 2/3 of its projection on each cell.
        const double share =
            1.0 / 3.0 +
            2.0 / 3.0 * (kCellPositions[i][0] * centreX_ + kCellPositions[i][1] * centreY_);
        forces[i] = (sensors_.headWeightGrams / 3.0 + share * upperLoad) * lean[i];
    }
    // Falls below zero once the load passes 600 x 2.73 = 1638 g.
    forces[3] = lowerGauge ? kLowerGaugePreloadGrams - load / kLowerGaugeRatio : 0.0;
    return forces;
}

double HeadModel::accelerometer(double angleDegrees) const {
    return kAccelerometerUnitsPerG * std::sin(radians(angleDegrees));
}

// std::round rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
double HeadModel::counts(double value, double sigma) {
    return std::round(value + random_.gaussian(sigma));
}

// Refreshes the drone first so a setting changed since the last step is seen. Without motor power
// the throttle counts as 0 for the noise. The reads draw in a fixed order from one random
// sequence, so a seed gives the same samples only while this order stays.
RawSample HeadModel::sample() {
    refreshDrone(0.0);
    const double throttleNow = motorsPowered() ? throttle() : 0.0;
    RawSample raw;
    readLoadCells(raw, throttleNow);
    readMotionSensors(raw, throttleNow);
    readClimate(raw, throttleNow);
    readSupplies(raw);
    return raw;
}

void HeadModel::readLoadCells(RawSample& raw, double throttleNow) {
    // Converter noise plus vibration from the propellers.
    const std::array<double, 4> forces = sensorForcesGrams();
    // Throttle 0.5 gives a sigma of 1.2 + 3 = 4.2 counts.
    const double sigma = 1.2 + 6.0 * throttleNow;
    const Slot cellSlots[] = {Slot::Strain1, Slot::Strain2, Slot::Strain3, Slot::Strain4};
    bool overload = false;
    for (int i = 0; i < 4; ++i) {
        // Zero counts 8000 and 400 g at 0.5 g per count read 8800.
        const double reading = sensors_.zeroCounts[i] + forces[i] / sensors_.gramsPerCount[i];
        raw[cellSlots[i]] = counts(reading, sigma);
        // Only cells 1 to 3 are checked against the force limit.
        overload = overload || (i < 3 && forces[i] > sensors_.maxCellForceGrams);
    }
    // The fourth value is still drawn first, so the noise of the later readings does not depend on
    // the gauge being fitted.
    if (!has(Equipment::FourthHx711))
        raw[Slot::Strain4] = 0.0;

    int status = relayOn_ ? kStatusRelayOn : 0;
    if (accelerometerFault_)
        status |= kStatusAccelerometerError;
    if (overload)
        status |= kStatusLoadCellError;
    raw[Slot::Status] = status;
}

void HeadModel::readMotionSensors(RawSample& raw, double throttleNow) {
    // Slots of sensors not fitted keep the 0 that a new RawSample holds.
    if (has(Equipment::Gy801) || has(Equipment::Gy521)) {
        raw[Slot::AccelX] = counts(accelerometer(rollDegrees_) - levelX_, 0.4);
        raw[Slot::AccelY] = counts(accelerometer(pitchDegrees_) - levelY_, 0.4);
        // Unlike X and Y, Z is not offset by the level, so a level head reads about
        // kAccelerometerUnitsPerG.
        raw[Slot::AccelZ] = counts(kAccelerometerUnitsPerG * std::cos(radians(rollDegrees_)) *
                                       std::cos(radians(pitchDegrees_)),
                                   0.4);
        // The head does not rotate, so the gyros read noise only, and it grows with the throttle.
        const double gyroSigma = 0.8 + 25.0 * throttleNow;
        for (Slot slot : {Slot::GyroX, Slot::GyroY, Slot::GyroZ})
            raw[slot] = counts(0.0, gyroSigma);
    }
    if (has(Equipment::Gy801)) {
        raw[Slot::CompassX] = counts(212.0, 1.5);
        raw[Slot::CompassY] = counts(-87.0, 1.5);
        raw[Slot::CompassZ] = counts(402.0, 1.5);
    }
}

void HeadModel::readClimate(RawSample& raw, double throttleNow) {
    if (has(Equipment::NoiseSensor)) {
        // Ambient 42 dB at throttle 0 gives (42 + 43.995) / 0.14888, about 577.6, so about 578
        // counts.
        const double db = climate_.ambientNoiseDb + kPropellerNoiseDb * std::sqrt(throttleNow);
        raw[Slot::Noise] = counts((db - kNoiseDbAtZero) / kNoiseDbPerCount, 3.0);
    }
    if (has(Equipment::Bmp280) || has(Equipment::Bme280)) {
        // Climate values are not rounded to counts; RawSample::decimals sends them with one
        // decimal.
        raw[Slot::AirTemperature] = climate_.temperatureC + random_.gaussian(0.03);
        raw[Slot::AirPressure] = climate_.pressureMbar + random_.gaussian(0.05);
    }
    if (has(Equipment::Dht22) || has(Equipment::Bme280))
        raw[Slot::Humidity] =
            std::clamp(climate_.humidityPercent + random_.gaussian(0.15), 0.0, 100.0);
}

void HeadModel::readSupplies(RawSample& raw) {
    // The bench voltage is reported directly in mV, with a noise of 6 mV.
    raw[Slot::BenchVoltage] = counts(benchSupplyMv_, 6.0);
    raw[Slot::BenchCurrent] =
        counts(kHeadSupplyCurrentMa + (relayOn_ ? kRelayCoilCurrentMa : 0.0), 2.0);

    // The drone's supply is read on the drone side of the relay, after the
    // wiring from the battery; the current sensor sits in the same path.
    const double currentMa = relayOn_ ? drone_.currentMa() : 0.0;
    // A 12000 mV terminal, 10000 mA and 20 milliohm lose 10000 x 20 / 1000 = 200 mV, leaving 11800
    // mV.
    const double headSideMv = relayOn_ ? drone_.terminalVoltageMv() -
                                             currentMa * sensors_.resistanceBeforeMilliohm / 1000.0
                                       : 0.0;
    // The voltage is floored at 0 so noise cannot go negative with the relay off; the current
    // keeps its zero offset and is not floored.
    raw[Slot::DroneVoltage] = std::max(counts(headSideMv / sensors_.millivoltsPerCount, 0.8), 0.0);
    raw[Slot::DroneCurrent] =
        counts(sensors_.currentZeroCounts + currentMa / sensors_.milliampsPerCount, 0.8);
}

}  // namespace velmora::sim
