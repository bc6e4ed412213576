#pragma once

#include <QtGlobal>

namespace velmora::sim {

// A multirotor with its battery. Thrust grows with the square of the
// throttle and electrical power with its cube, as for fixed-pitch propellers.
struct DroneDesign {
    double maxThrustGrams = 3200.0;
    double maxPowerWatts = 520.0;
    double maxRpm = 9800.0;
    // Flight controller, receiver and idling speed controllers.
    double electronicsCurrentMa = 350.0;
    int batteryCells = 4;
    double batteryCapacityMah = 5000.0;
    double batteryResistanceMilliohm = 28.0;
};

class DroneModel {
  public:
    explicit DroneModel(const DroneDesign& design = {});

    const DroneDesign& design() const { return design_; }
    void setDesign(const DroneDesign& design);

    // Works out thrust, current and voltage for the throttle and draws the
    // battery down over durationMs. Unpowered, the motors stand still and the
    // battery rests at its open-circuit voltage.
    void run(double throttle, bool powered, double durationMs);

    double thrustGrams() const { return thrustGrams_; }
    double rpm() const { return rpm_; }
    double currentMa() const { return currentMa_; }
    // At the battery's terminals, after the sag across its own resistance.
    double terminalVoltageMv() const { return terminalVoltageMv_; }
    double stateOfCharge() const { return stateOfCharge_; }
    void setStateOfCharge(double fraction);

  private:
    double openCircuitVoltageMv() const;

    DroneDesign design_;
    double stateOfCharge_ = 0.95;
    double thrustGrams_ = 0.0;
    double rpm_ = 0.0;
    double currentMa_ = 0.0;
    double terminalVoltageMv_ = 0.0;
};

}  // namespace velmora::sim
