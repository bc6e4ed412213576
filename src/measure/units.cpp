/*
 * Holds a conversion table for each display quantity and turns internal values into the unit the
 * operator picked in the matching radio group. Units reads every group's index from the field
 * store and caches the indices until the store's selection revision changes; UnitChoice is a copy
 * of those indices for use elsewhere. A value converts as internal × multiplier + offset and is
 * shown with the unit's decimals.
 */
#include "units.h"

#include <array>

#include "core/numberformat.h"

namespace velmora::measure {

namespace {

// Each table has one entry more than its group has items (a spare that cannot
// be selected).
const std::array<UnitTable, kQuantityCount>& tables() {
    // Entries must follow the order of Quantity, since unitTable indexes this array by
    // int(quantity).
    static const std::array<UnitTable, kQuantityCount> all{{
        {QStringLiteral("SCUMt"),
         {"°C", "°F", "K"},
         {"°C", "°F", "K", " "},
         {1.0, 1.8, 1.0, 1.0},
         {0, 32, 273.15, 0},
         {0, 0, 0, 0}},
        {QStringLiteral("scump"),
         {"mbar", "psi", "kPa"},
         {"[mbar]", "[psi]", "[kPa]", " "},
         {1.0, 0.0145, 0.1, 1.0},
         {0, 0, 0, 0},
         {0, 0, 0, 0}},
        {QStringLiteral("scumd"),
         {"Kg/m3", "lb/in3", "lb/ft3"},
         {"[kg/m3]", "[lb/in3]", "[lb/ft3]", " "},
         {1.0, 0.0000361, 0.06243, 1.0},
         {0, 0, 0, 0},
         // lb/in3 is about 4e-5 of kg/m3: seven decimals keep three significant digits.
         {3, 7, 3, 3}},
        {QStringLiteral("scumf"),
         {"grF", "kgF", "N", "lbf", "ozf"},
         {"[grF]", "[kgF]", "[N]", "[lbf]", "[ozf]", " "},
         {1.0, 0.001, 0.009807, 0.00220462, 0.035274, 1.0},
         {0, 0, 0, 0, 0, 0},
         {0, 3, 1, 1, 0, 0}},
        {QStringLiteral("scumz"),
         {"mm", "cm", "m", "in", "ft"},
         {"[mm]", "[cm]", "[m]", "[in]", "[ft]", " "},
         {1, 1, 1, 1, 1, 1},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0}},
        {QStringLiteral("scumps"),
         {"W/kgF", "W/N", "W/lbf"},
         {"[W/kgF]", "[W/N]", "[W/lbf]", " "},
         {1.0, 0.10197, 0.4535, 1.0},
         {0, 0, 0, 0},
         {0, 0, 0, 0}},
        {QStringLiteral("scumivm"),
         {"mN/W", "grf/W", "oz/W"},
         {"[mN/W]", "[grF/W]", "[ozf/W]", " "},
         {1.0, 0.101972, 0.003597, 1.0},
         {0, 0, 0, 0},
         {0, 1, 3, 0}},
        {QStringLiteral("scumpe"),
         {"gr", "kg", "lb", "oz"},
         {"[gr]", "[kg]", "[lb]", "[oz]", " "},
         {1.0, 0.001, 0.002204, 0.0353, 1.0},
         {0, 0, 0, 0, 0},
         {0, 2, 2, 0, 0}},
        {QStringLiteral("scumv"),
         {"V", "mV"},
         {"[V]", "[mV]", " "},
         {1.0, 1000.0, 1.0},
         {0, 0, 0},
         {1, 0, 0}},
        {QStringLiteral("scumI"),
         {"A", "mA"},
         {"[A]", "[mA]", " "},
         {1.0, 1000.0, 1.0},
         {0, 0, 0},
         {1, 0, 0}},
        {QStringLiteral("scumw"),
         {"W", "mW"},
         {"[W]", "[mW]", " "},
         {1.0, 1000.0, 1.0},
         {0, 0, 0},
         {1, 0, 0}},
        {QStringLiteral("scumE"),
         {"Wh", "mWh"},
         {"[Wh]", "[mWh]", " "},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0}},
        {QStringLiteral("scumC"),
         {"Ah", "mAh"},
         {"[Ah]", "[mAh]", " "},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0}},
    }};
    // Built once, on the first call, as a function-local static.
    return all;
}

}  // namespace

const UnitTable& unitTable(Quantity quantity) {
    return tables()[int(quantity)];
}

QList<Quantity> storedQuantities() {
    // Voltage, Current, Power, Energy and Capacity are not among them.
    return {Quantity::Temperature, Quantity::Pressure,      Quantity::Density, Quantity::Force,
            Quantity::Weight,      Quantity::SpecificPower, Quantity::Index,   Quantity::Distance};
}

double UnitChoice::convert(Quantity q, double internal) const {
    const UnitTable& t = unitTable(q);
    // Temperature in °F: 20 × 1.8 + 32 = 68.
    return internal * t.multipliers.at(selected(q)) + t.offsets.at(selected(q));
}

QString UnitChoice::symbol(Quantity q) const {
    // Returns the symbols entry, such as "[kgF]", not the radio item text.
    return unitTable(q).symbols.at(selected(q));
}

UnitChoice Units::choice() const {
    // Called for its side effect: it refreshes all thirteen selections together, so the copy below
    // is current.
    selected(Quantity::Temperature);  // reads the selections again if they changed
    return UnitChoice(selected_);
}

int Units::selected(Quantity q) const {
    // readAt_ starts at the largest quint64, so the first call reads the groups unless the
    // revision is that value.
    if (readAt_ != fields_.selectionRevision()) {
        for (int k = 0; k < kQuantityCount; ++k) {
            const UnitTable& t = unitTable(Quantity(k));
            const int index = fields_.itemIndex(t.group);
            // Out of range selections (a stored value from elsewhere) use the first unit.
            selected_[k] = index >= 0 && index < t.items.size() ? index : 0;
        }
        readAt_ = fields_.selectionRevision();
    }
    return selected_[int(q)];
}

double Units::convert(Quantity q, double internal) const {
    const UnitTable& t = unitTable(q);
    const int i = selected(q);
    return internal * t.multipliers.at(i) + t.offsets.at(i);
}

int Units::decimals(Quantity q) const {
    return unitTable(q).decimals.at(selected(q));
}

QString Units::show(Quantity q, double internal) const {
    const UnitTable& t = unitTable(q);
    const int i = selected(q);
    // 1500 grF shown in kgF: 1500 × 0.001 = 1.5, with the table's 3 decimals.
    return core::fixed(internal * t.multipliers.at(i) + t.offsets.at(i), t.decimals.at(i));
}

QString Units::show(Quantity q, double internal, int decimals) const {
    // The given decimals replace the table's; the conversion is the same.
    return core::fixed(convert(q, internal), decimals);
}

QString Units::symbol(Quantity q) const {
    // Takes a fresh snapshot each call, refreshing the cache if the selections changed.
    return choice().symbol(q);
}

}  // namespace velmora::measure
