/*
 * Reads an analysis's text fields and its hovering row as numbers, converts them to the selected
 * units, and writes them out for the comparison table. figureValues fills one optional per figure.
 * figureName, figureUnit and figureText give each figure's label, unit and value text, and
 * differencePercent with differenceText give the column against the reference. A missing or
 * unreadable value stays std::nullopt all the way through and is written "---".
 */
#include "figures.h"

#include <QCoreApplication>
#include <cmath>
#include <functional>

#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::compare {

using measure::Quantity;

namespace {

// Only gives tr() the CompareFigures context for the translated figure names.
struct FigureTexts {
    Q_DECLARE_TR_FUNCTIONS(CompareFigures)
};

// The text is trimmed first; any text that TXTTOFLOAT reports as an error gives no value.
std::optional<double> number(const QString& text) {
    const link::FloatResult v = link::TXTTOFLOAT(text.trimmed());
    if (v.error) {
        return std::nullopt;
    }
    return v.value;
}

// The hovering row of the result grid (row 8), one column.
QString hovering(const runs::AnalysisFigures& a, int column) {
    // Gives empty text when hovering is not positive or the result grid has fewer than nine rows;
    // QList::value also gives empty text for a column past the row's end.
    return a.hovering > 0 && a.results.size() > 8 ? a.results.at(8).value(column) : QString();
}

// The conversion runs only when a value is present; a missing value passes through unchanged.
std::optional<double> converted(const std::optional<double>& v,
                                const std::function<double(double)>& to) {
    return v ? std::optional<double>(to(*v)) : std::nullopt;
}

// The decimals of the currently selected unit of q, looked up in that quantity's unit table.
int decimalsOf(const measure::UnitChoice& units, Quantity q) {
    return measure::unitTable(q).decimals.at(units.selected(q));
}

}  // namespace

double energyIn(const measure::UnitChoice& units, double wattHours) {
    // Example: with unit 1 selected, 2.5 Wh gives 2500; with any other unit the value is kept as
    // given.
    return units.selected(Quantity::Energy) == 1 ? wattHours * 1000 : wattHours;
}

double capacityIn(const measure::UnitChoice& units, double milliampHours) {
    // Example: with unit 0 selected, 2200 mAh gives 2.2; with any other unit the value is kept as
    // given.
    return units.selected(Quantity::Capacity) == 0 ? milliampHours / 1000 : milliampHours;
}

FigureValues figureValues(const runs::AnalysisFigures& a, const measure::UnitChoice& units) {
    // in(q) returns a converter bound to q. It holds units by reference, which is fine because
    // converted calls it at once.
    auto in = [&units](Quantity q) {
        return [&units, q](double v) { return units.convert(q, v); };
    };
    FigureValues v;
    v[MaxThrust] = converted(number(a.field(QStringLiteral("spimax"))), in(Quantity::Force));
    v[Payload] = converted(number(a.field(QStringLiteral("paymax"))), in(Quantity::Force));
    v[MeanPower] = converted(number(a.field(QStringLiteral("Tpotenzamedia"))), in(Quantity::Power));
    v[MeanCurrent] =
        converted(number(a.field(QStringLiteral("Tcorrentemedia"))), in(Quantity::Current));
    v[HoveringPower] = converted(number(hovering(a, 7)), in(Quantity::Power));
    v[Vmi] = converted(number(hovering(a, 9)), in(Quantity::Index));
    v[Vmis] = converted(number(hovering(a, 10)), in(Quantity::Index));
    // Energy and capacity stand as "---" when the mean voltage was not positive.
    if (number(a.field(QStringLiteral("TEnergiaConsumata")))) {
        // The values come from the analysis's numeric energy and capacity; the text field above
        // only decides whether they are present.
        v[Energy] = energyIn(units, a.energy);
        v[Capacity] = capacityIn(units, a.capacity);
    }
    // Duration and thrust/weight are taken without any unit conversion.
    v[Duration] = number(a.field(QStringLiteral("TDurataProva")));
    v[ThrustToWeight] = number(a.field(QStringLiteral("PowerIndex")));
    return v;
}

QString figureName(Figure figure) {
    switch (figure) {
        case MaxThrust:
            return FigureTexts::tr("Maximum thrust");
        case Payload:
            return FigureTexts::tr("Payload");
        case MeanPower:
            return FigureTexts::tr("Mean power");
        case MeanCurrent:
            return FigureTexts::tr("Mean current");
        case HoveringPower:
            return FigureTexts::tr("Hovering power");
        case Vmi:
            // The index names are not passed through tr(), so they read the same in every
            // language.
            return QStringLiteral("VMI");
        case Vmis:
            return QStringLiteral("VMIs");
        case Energy:
            return FigureTexts::tr("Energy");
        case Capacity:
            return FigureTexts::tr("Capacity");
        case Duration:
            return FigureTexts::tr("Duration");
        case ThrustToWeight:
            return FigureTexts::tr("Thrust/weight");
        case kFigureCount:
            break;
    }
    return {};
}

QString figureUnit(Figure figure, const measure::UnitChoice& units) {
    switch (figure) {
        case MaxThrust:
        case Payload:
            return units.symbol(Quantity::Force);
        case MeanPower:
        case HoveringPower:
            return units.symbol(Quantity::Power);
        case MeanCurrent:
            return units.symbol(Quantity::Current);
        case Vmi:
        case Vmis:
            return units.symbol(Quantity::Index);
        case Energy:
            return units.symbol(Quantity::Energy);
        case Capacity:
            return units.symbol(Quantity::Capacity);
        case Duration:
            // Duration is always in seconds; thrust/weight falls through to the empty unit.
            return QStringLiteral("[s]");
        case ThrustToWeight:
        case kFigureCount:
            break;
    }
    return {};
}

QString figureText(Figure figure, const std::optional<double>& value,
                   const measure::UnitChoice& units) {
    if (!value) {
        return QStringLiteral("---");
    }
    // Duration and thrust/weight keep this default of 2 decimals.
    int decimals = 2;
    switch (figure) {
        case MaxThrust:
        case Payload:
            decimals = decimalsOf(units, Quantity::Force);
            break;
        case MeanPower:
        case HoveringPower:
            decimals = decimalsOf(units, Quantity::Power);
            break;
        case MeanCurrent:
            decimals = decimalsOf(units, Quantity::Current);
            break;
        case Vmi:
        case Vmis:
            // The indices get one decimal more than their unit table gives.
            decimals = decimalsOf(units, Quantity::Index) + 1;
            break;
        case Energy:
            // These match the scaling in energyIn and capacityIn: energy scaled by 1000 is written
            // with 0 decimals, and capacity divided by 1000 with 3.
            decimals = units.selected(Quantity::Energy) == 1 ? 0 : 2;
            break;
        case Capacity:
            decimals = units.selected(Quantity::Capacity) == 0 ? 3 : 0;
            break;
        case Duration:
        case ThrustToWeight:
        case kFigureCount:
            break;
    }
    return core::fixed(*value, decimals);
}

std::optional<double> differencePercent(const std::optional<double>& value,
                                        const std::optional<double>& reference) {
    if (!value || !reference || *reference == 0) {
        return std::nullopt;
    }
    // Example: 110 against 100 gives +10. The abs keeps the sign meaningful for negative
    // references: -90 against -100 gives (10 / 100) * 100 = +10.
    return (*value - *reference) / std::abs(*reference) * 100;
}

QString differenceText(const std::optional<double>& percent) {
    if (!percent) {
        return QStringLiteral("---");
    }
    const QString text = core::fixed(*percent, 1);
    // Zero and positive differences get an explicit "+", so 12.5 becomes "+12.5 %".
    return (*percent >= 0 ? QStringLiteral("+") : QString()) + text + QStringLiteral(" %");
}

}  // namespace velmora::compare
