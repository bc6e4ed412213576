#include "headings.h"

#include <QCoreApplication>

namespace velmora::app {

using measure::Quantity;

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Headings", text);
}

// A heading whose unit stands inside the text in some languages ("%1").
QString trWithUnit(const char* text, const QString& symbol) {
    const QString t = tr(text);
    return t.contains(QLatin1String("%1")) ? t.arg(symbol) : t;
}

void setColumn(core::TextGrid& grid, int column, int firstRow, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        grid.setCell(column, firstRow + i, texts.at(i));
    }
}

}  // namespace

void applyGridHeadings(core::Grids& grids, const measure::Units& units) {
    const QString volts = units.symbol(Quantity::Voltage);
    const QString amps = units.symbol(Quantity::Current);
    const QString watts = units.symbol(Quantity::Power);
    const QString force = units.symbol(Quantity::Force);

    core::TextGrid& measures = grids[QStringLiteral("DBMEASURES")];
    measures.setCell(0, 0, tr("Measure"));
    measures.setCell(1, 0, QStringLiteral("Live"));
    measures.setCell(2, 0, QStringLiteral("Nom."));
    measures.setCell(3, 0, QStringLiteral("Max"));
    setColumn(
        measures, 0, 1,
        {tr("Drone V. ") + volts, tr("Current ") + amps, tr("Power ") + watts, tr("Pitch [degree]"),
         tr("Roll [degree]"), tr("D.X load ") + force, tr("D.Y load ") + force,
         tr("D. XY load ") + force, tr("Direction [degree]"), tr("Z load ") + force,
         tr("Z thrust ") + force, tr("Spec.power std ") + units.symbol(Quantity::SpecificPower),
         tr("VM Index std ") + units.symbol(Quantity::Index)});

    setColumn(grids[QStringLiteral("DBSTATUS")], 0, 0,
              {tr("Head voltage ") + volts, tr("Head current ") + amps, tr("Head power ") + watts,
               tr("Max drone weight ") + units.symbol(Quantity::Weight),
               QStringLiteral("Max payload ") + force, tr("Add resistance [mOhm]"),
               tr("Measure loss [W]"), tr("VM influence [%]")});

    setColumn(
        grids[QStringLiteral("Ambiente")], 0, 0,
        {tr("Temperature ") + units.symbol(Quantity::Temperature),
         tr("Atmospheric pressure ") + units.symbol(Quantity::Pressure), tr("Air humidity [%] "),
         tr("Noise [db] "), tr("Air density ") + units.symbol(Quantity::Density),
         tr("Variation thrust witth standard air density 1.225 kg/m3 "),
         tr("Variation VMI with standard air density 1.225 kg/m3 ")});

    core::TextGrid& strain = grids[QStringLiteral("DBMEASURES1")];
    strain.setCell(0, 0, QStringLiteral("Strain Gage"));
    strain.setCell(1, 0, QStringLiteral("    1"));
    strain.setCell(2, 0, QStringLiteral("    2"));
    strain.setCell(3, 0, QStringLiteral("    3"));
    const QString distance = units.symbol(Quantity::Distance);
    setColumn(
        strain, 0, 1,
        {tr("Hortogonal load on the strain gage ") + force, tr("Offset hortogonal load ") + force,
         tr("Load - offset ") + force, tr("Load Z ") + force, tr("Load XY ") + force,
         tr("Strain gage tilt [°]"), trWithUnit("Spring's deformation [mm]", distance),
         trWithUnit("Vertical movement [mm]", distance), tr("Spring's load ") + force,
         tr("Horizzontal load on the head ") + force});

    core::TextGrid& thresholds = grids[QStringLiteral("ALLARMPAR")];
    thresholds.setCell(0, 0, tr("Measure"));
    thresholds.setCell(1, 0, QStringLiteral("DM"));
    thresholds.setCell(2, 0, QStringLiteral("Min"));
    thresholds.setCell(3, 0, QStringLiteral("Max"));
    setColumn(thresholds, 0, 1,
              {tr("Voltage [mV]"), tr("Current [mA]"), tr("VM Index [gf/W]"), tr("X load [gf]"),
               tr("Y load [gf]"), tr("Z load [gf]"), tr("Period [s]")});
}

void applyReadOutCaptions(core::FieldStore& fields, const core::Grids& grids,
                          const measure::Units& units) {
    const core::TextGrid& measures = grids[QStringLiteral("DBMEASURES")];
    const QString index = units.symbol(Quantity::Index);
    const std::pair<const char*, QString> captions[] = {
        {"DisplayVolt", measures.cell(0, 1)},
        {"DisplayVolt1", tr("Battery V. ") + units.symbol(Quantity::Voltage)},
        {"DisplayCorrente", measures.cell(0, 2)},
        {"DisplayPot", measures.cell(0, 3)},
        {"DisplaySpinta", measures.cell(0, 11)},
        {"DisplayVMI", QStringLiteral("VmIs ") + index},
        {"DisplayVMI1", QStringLiteral("VmI ") + index}};
    for (const auto& [name, caption] : captions) {
        fields.setText(QLatin1String(name) + QStringLiteral(".label"), caption);
    }
}

}  // namespace velmora::app
