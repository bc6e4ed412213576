#pragma once

#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/benchstate.h"
#include "measure/units.h"

namespace velmora::measure {

// The display pass (VisualizzaMisure): writes the bench state into the live
// grids, the head status and environment grids and the Home read-outs, in the
// operator's units, with the substitutions for missing sensors and supply.
class LiveDisplay {
  public:
    LiveDisplay(BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                const Units& units);

    // Switches the drone's supply off when the head runs on USB only.
    void setRelayOff(std::function<void()> relayOff) { relayOff_ = std::move(relayOff); }

    void VisualizzaMisure();
    // Pitch and roll rows, and the tilt labels of the force sensors.
    void showInclination(bool accelerometer);
    // The thrust read-out's colour and the level indicators.
    void showForceGeometry();

    // The page of the main tab control on show.
    bool pageActive(const QString& page) const;

  private:
    void environment();
    void headSupply();
    void calibrationFields();
    void electrical();
    void forces();
    void diagnostics();
    void readOuts();
    void setMeasure(int row, const QString& text);
    core::TextGrid& grid(core::TextGrid*& cached, const QString& name);

    BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    const Units& units_;
    std::function<void()> relayOff_;
    core::TextGrid* measures_ = nullptr;
    core::TextGrid* status_ = nullptr;
    core::TextGrid* environment_ = nullptr;
    core::TextGrid* strain_ = nullptr;
};

}  // namespace velmora::measure
