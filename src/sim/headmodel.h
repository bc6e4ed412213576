#pragma once

#include <array>

#include "sim/dronemodel.h"
#include "sim/headidentity.h"
#include "sim/headmemory.h"
#include "sim/randomsource.h"
#include "sim/rawsample.h"
#include "sim/throttleprofile.h"

namespace velmora::sim {

// What the head's converters really do, whatever its memory says. A head
// leaves the factory with the two in agreement; a write to the memory changes
// the memory, not the sensors.
struct SensorTruth {
    // Load cells 1 to 3, then the lower strain gauge.
    std::array<double, 4> zeroCounts{};
    std::array<double, 4> gramsPerCount{1.0, 1.0, 1.0, 1.0};
    double currentZeroCounts = 0.0;
    double milliampsPerCount = 1.0;
    double millivoltsPerCount = 1.0;
    // The part of the head that rests on the load cells.
    double headWeightGrams = 0.0;
    // Share of a load on the head that reaches the sensors; the rest goes
    // through the frame and the cable.
    double loadShare = 1.0;
    // Wiring from the battery to the head: the voltage is read after it.
    double resistanceBeforeMilliohm = 0.0;
    double maxCellForceGrams = 0.0;

    static SensorTruth fromMemory(const HeadMemory& memory);
};

// The air around the bench and the background noise.
struct Climate {
    double temperatureC = 21.5;
    double pressureMbar = 1008.2;
    double humidityPercent = 48.0;
    double ambientNoiseDb = 42.0;
};

// The measuring head with a drone on it: loads on the cells, tilt, the drone's
// supply through the relay, climate and the head's own supply. Time moves
// only through advance(); noise comes from a seeded source.
class HeadModel {
  public:
    explicit HeadModel(const SensorTruth& sensors, quint64 seed = 1);

    // Moves time on in steps of 10 ms (a remainder is carried to the next call).
    void advance(qint64 ms);
    qint64 elapsedMs() const { return elapsedMs_; }

    // One reading of every converter, noise included; the clock slot is 0.
    RawSample sample();

    void setFitted(const std::array<bool, kEquipmentCount>& fitted) { fitted_ = fitted; }
    bool has(Equipment part) const { return fitted_[static_cast<int>(part)]; }

    // The drone standing on the head; 0 means no drone.
    void setDroneWeight(double grams);
    double droneWeight() const { return droneWeightGrams_; }
    // A known mass placed on the head besides the drone.
    void setPlacedLoad(double grams) { placedLoadGrams_ = grams; }
    double placedLoad() const { return placedLoadGrams_; }
    // Where the loads stand, as a fraction of the cell radius from the centre:
    // +y towards cell 1, +x towards cell 3.
    void setLoadCentre(double x, double y);

    void setThrottle(double throttle) { setThrottleProfile(ThrottleProfile(throttle)); }
    // The profile starts now.
    void setThrottleProfile(const ThrottleProfile& profile);
    // The throttle now: the demo sweep while demo runs, else the profile.
    double throttle() const;
    void setDemo(bool on);
    bool demo() const { return demo_; }

    void setRelay(bool on);
    bool relayOn() const { return relayOn_; }

    void setTilt(double rollDegrees, double pitchDegrees);
    // The present tilt becomes the level: the accelerometer reads 0, 0 from now on.
    void zeroLevel();
    void setAccelerometerFault(bool fault) { accelerometerFault_ = fault; }

    void setBenchSupplyMillivolts(double millivolts) { benchSupplyMv_ = millivolts; }
    double benchSupplyMillivolts() const { return benchSupplyMv_; }
    void setClimate(const Climate& climate) { climate_ = climate; }
    const Climate& climate() const { return climate_; }

    const SensorTruth& sensors() const { return sensors_; }
    void setSensors(const SensorTruth& sensors) { sensors_ = sensors; }
    const DroneModel& drone() const { return drone_; }
    void setDroneDesign(const DroneDesign& design);

    // The true quantities behind the readings.
    bool motorsPowered() const { return relayOn_ && droneWeightGrams_ > 0.0; }
    double thrustGrams() const { return drone_.thrustGrams(); }
    double droneCurrentMa() const { return drone_.currentMa(); }
    double batteryVoltageMv() const { return drone_.terminalVoltageMv(); }
    // Weight of drone and placed mass, less the thrust.
    double netLoadGrams() const;
    // The force on each sensor (cells 1 to 3, lower gauge), without noise.
    std::array<double, 4> sensorForcesGrams() const;

  private:
    void refreshDrone(double durationMs);
    double accelerometer(double angleDegrees) const;
    // A converter reading: the value with noise, rounded to whole counts.
    double counts(double value, double sigma);
    void readLoadCells(RawSample& raw, double throttleNow);
    void readMotionSensors(RawSample& raw, double throttleNow);
    void readClimate(RawSample& raw, double throttleNow);
    void readSupplies(RawSample& raw);

    SensorTruth sensors_;
    RandomSource random_;
    DroneModel drone_;
    Climate climate_;
    std::array<bool, kEquipmentCount> fitted_ = HeadIdentity{}.fitted;

    qint64 elapsedMs_ = 0;
    qint64 pendingMs_ = 0;
    double droneWeightGrams_ = 0.0;
    double placedLoadGrams_ = 0.0;
    double centreX_ = 0.0;
    double centreY_ = 0.0;
    ThrottleProfile profile_;
    qint64 profileStartMs_ = 0;
    bool demo_ = false;
    qint64 demoStartMs_ = 0;
    bool relayOn_ = false;
    double rollDegrees_ = 0.6;
    double pitchDegrees_ = -0.4;
    double levelX_ = 0.0;
    double levelY_ = 0.0;
    bool accelerometerFault_ = false;
    double benchSupplyMv_ = 12000.0;
};

}  // namespace velmora::sim
