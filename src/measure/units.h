#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/fieldstore.h"

namespace velmora::measure {

// The kinds of quantity the operator picks a display unit for, each with its
// radio group of the settings tab.
enum class Quantity {
    Temperature,    // SCUMt
    Pressure,       // scump
    Density,        // scumd
    Force,          // scumf
    Distance,       // scumz
    SpecificPower,  // scumps
    Index,          // scumivm
    Weight,         // scumpe
    Voltage,        // scumv
    Current,        // scumI
    Power,          // scumw
    Energy,         // scumE
    Capacity,       // scumC
};
inline constexpr int kQuantityCount = 13;

// One kind's units: the group's items, and per item the symbol, the multiplier
// and offset from the internal unit, and the decimals shown.
struct UnitTable {
    QString group;
    QStringList items;
    QStringList symbols;
    QList<double> multipliers;
    QList<double> offsets;
    QList<int> decimals;
};

const UnitTable& unitTable(Quantity quantity);
// The radio groups whose choice is stored with the settings.
QList<Quantity> storedQuantities();

// The units selected at one moment, as a value: a worker thread may convert
// with it while the operator goes on choosing. By default the first unit of
// every kind.
class UnitChoice {
  public:
    UnitChoice() = default;
    explicit UnitChoice(const std::array<int, kQuantityCount>& selected) : selected_(selected) {}

    int selected(Quantity q) const { return selected_[int(q)]; }
    double convert(Quantity q, double internal) const;
    QString symbol(Quantity q) const;

  private:
    std::array<int, kQuantityCount> selected_{};
};

// Converts internal values to the units selected in the radio groups (read
// from the field store at the moment of use) and writes them for display.
class Units {
  public:
    explicit Units(const core::FieldStore& fields) : fields_(fields) {}

    // The selection as it stands now.
    UnitChoice choice() const;

    int selected(Quantity q) const;
    double convert(Quantity q, double internal) const;
    int decimals(Quantity q) const;
    // Fixed-point with the unit's decimals (or the given ones), the system's
    // decimal separator, no exponent, no thousands separator.
    QString show(Quantity q, double internal) const;
    QString show(Quantity q, double internal, int decimals) const;
    QString symbol(Quantity q) const;

  private:
    const core::FieldStore& fields_;
    // The selections as last read, valid while the store's selections stand.
    mutable std::array<int, kQuantityCount> selected_{};
    mutable quint64 readAt_ = ~quint64(0);
};

}  // namespace velmora::measure
