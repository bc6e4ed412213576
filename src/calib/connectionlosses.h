#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "measure/benchstate.h"

namespace velmora::calib {

// The connection-loss panel: the resistances of the battery cable, of the
// head's power module and of the drone cable, from voltages read with an
// external meter at a known current, checked and stored in the head's
// parameter table.
class ConnectionLosses : public QObject {
    Q_OBJECT
  public:
    // A notice on the waiting panel (title, second line, seconds).
    using Notice = std::function<void(const QString&, const QString&, int)>;

    ConnectionLosses(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                     Notice notice, QObject* parent = nullptr);

    void bacq21Click();       // "Perdite": open the panel
    void bacq20Click();       // "Chiudi"
    void CalibracaviClick();  // "Acquisizione": measure
    void bconferma10Click();  // "Conferma": store

  private:
    // The number in a field; nothing (and a notice naming the field) when the
    // text is not a number.
    std::optional<double> number(const char* field, const QString& caption);

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    Notice notice_;
};

}  // namespace velmora::calib
