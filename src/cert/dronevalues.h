#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/benchstate.h"

namespace velmora::cert {

// SetDrone: the values derived from the drone data of the certificate pages:
// battery voltage and peak current, the resistance of the cables and
// connectors, the overall size, how much the propellers overlap the head and
// the frame losses.
class DroneValues {
  public:
    struct Hooks {
        // A notice on the waiting panel (title, second line, seconds).
        std::function<void(const QString&, const QString&, int)> notice;
        std::function<void(const QString&)> AddLogbook;
        // The whole message for a text that should be a number and is not.
        std::function<void(const QString&)> invalidNumber;
    };

    DroneValues(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                Hooks hooks)
        : b_(bench), fields_(fields), grids_(grids), hooks_(std::move(hooks)) {}

    void SetDrone();
    // A drone field SetDrone needs and finds empty: its control and its
    // caption on the data-input tab.
    struct MissingField {
        QString name;
        QString caption;
    };
    static QList<MissingField> missing(const core::FieldStore& fields);
    // The names of the controls SetDrone fills.
    static QStringList controls();

  private:
    int whole(const QString& text) const;
    double real(const QString& text) const;
    // Each row's resistance into column 5; the sum in ohms.
    double cableResistance();
    double connectorResistance();
    void propellerOverlap(double propellerRadius, double rotorRadius);

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    Hooks hooks_;
};

}  // namespace velmora::cert
