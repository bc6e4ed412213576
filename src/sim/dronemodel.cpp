/*
 * Models a battery-powered multirotor. Each run derives terminal voltage, current, thrust and rpm
 * from the throttle and the state of charge, then lowers that charge for the time run. The
 * constructor and both setters call run unpowered, so the readings show the resting voltage and
 * zero motor output at once.
 */
#include "sim/dronemodel.h"

#include <algorithm>
#include <cmath>

namespace velmora::sim {

DroneModel::DroneModel(const DroneDesign& design) : design_(design) {
    run(0.0, false, 0.0);
}

void DroneModel::setDesign(const DroneDesign& design) {
    design_ = design;
    run(0.0, false, 0.0);
}

void DroneModel::setStateOfCharge(double fraction) {
    stateOfCharge_ = std::clamp(fraction, 0.0, 1.0);
    run(0.0, false, 0.0);
}

double DroneModel::openCircuitVoltageMv() const {
    // Lithium-polymer cell: 4.2 V full, a nearly straight middle and a knee
    // below 10 % charge.
    const double soc = stateOfCharge_;
    // At 50 % a cell gives 3.55 + 0.325 = 3.875 V. At 10 % both branches give 3.615 V, so the
    // curve is continuous. Four full cells give 16800 mV.
    const double cellVolts = soc > 0.1 ? 3.55 + 0.65 * soc : 3.0 + 6.15 * soc;
    return cellVolts * design_.batteryCells * 1000.0;
}

void DroneModel::run(double throttle, bool powered, double durationMs) {
    const double openVolts = openCircuitVoltageMv() / 1000.0;
    if (!powered) {
        thrustGrams_ = rpm_ = currentMa_ = 0.0;
        terminalVoltageMv_ = openVolts * 1000.0;
        return;
    }
    throttle = std::clamp(throttle, 0.0, 1.0);
    const double ohms = design_.batteryResistanceMilliohm / 1000.0;
    const double electronicsAmps = design_.electronicsCurrentMa / 1000.0;
    const double motorWatts = design_.maxPowerWatts * throttle * throttle * throttle;
    // Terminal voltage V with V = Voc - (P / V + Ie) R, the larger root.
    const double a = openVolts - electronicsAmps * ohms;
    // Multiplying through by V gives V² − aV + PR = 0 with a = Voc − Ie·R. When the load exceeds
    // what the battery can deliver, the discriminant is clamped to 0 and V = a/2.
    const double discriminant = std::max(a * a - 4.0 * motorWatts * ohms, 0.0);
    // The 0.1 V floor keeps P / V finite when the current is computed below.
    const double volts = std::max((a + std::sqrt(discriminant)) / 2.0, 0.1);

    currentMa_ = (motorWatts / volts + electronicsAmps) * 1000.0;
    terminalVoltageMv_ = volts * 1000.0;
    thrustGrams_ = design_.maxThrustGrams * throttle * throttle;
    rpm_ = design_.maxRpm * throttle;

    // mA × ms / 3,600,000 = mAh, so 10 A for one second uses about 2.78 mAh.
    const double usedMah = currentMa_ * durationMs / 3'600'000.0;
    stateOfCharge_ = std::max(stateOfCharge_ - usedMah / design_.batteryCapacityMah, 0.0);
}

}  // namespace velmora::sim
