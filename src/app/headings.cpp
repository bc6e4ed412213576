/*
 * Writes the heading cells of the live grids and the Home read-out captions, using translated text
 * plus the symbols of the units selected now. applyGridHeadings must run before
 * applyReadOutCaptions, because four captions are copied from column 0 of DBMEASURES instead of
 * being translated again. Running both again after a change of language or units overwrites the
 * same cells.
 */
#include "headings.h"

#include <QCoreApplication>

#include "runs/tableanalysis.h"

namespace velmora::app {

using measure::Quantity;

namespace {

// The translation context of the headings.
struct Headings {
    // Gives this empty struct a static tr(), so every heading below is looked up under the
    // "Headings" context. QT_TRANSLATE_NOOP names the same context further down.
    Q_DECLARE_TR_FUNCTIONS(Headings)
};

// A heading whose unit stands inside the text in some languages ("%1").
QString trWithUnit(const char* text, const QString& symbol) {
    // The unit is substituted only when the translation holds "%1". With a translation
    // "Deformation %1" and symbol "in", the result is "Deformation in". The source text has no
    // "%1", so it stays as written, for example "Spring's deformation [mm]".
    const QString t = Headings::tr(text);
    return t.contains(QLatin1String("%1")) ? t.arg(symbol) : t;
}

// Writes texts[i] into (column, firstRow + i), so the list order is the row order. An empty list
// writes nothing.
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

    // Row 0 holds the column headings and column 0, from row 1, holds the measure names with their
    // unit symbols. applyReadOutCaptions reads rows 1, 2, 3 and 11 of this column, so the list
    // order below must stay as it is.
    core::TextGrid& measures = grids[QStringLiteral("DBMEASURES")];
    measures.setCell(0, 0, Headings::tr("Measure"));
    measures.setCell(1, 0, QStringLiteral("Live"));
    measures.setCell(2, 0, QStringLiteral("Nom."));
    measures.setCell(3, 0, QStringLiteral("Max"));
    setColumn(measures, 0, 1,
              {Headings::tr("Drone V. ") + volts, Headings::tr("Current ") + amps,
               Headings::tr("Power ") + watts, Headings::tr("Pitch [degree]"),
               Headings::tr("Roll [degree]"), Headings::tr("D.X load ") + force,
               Headings::tr("D.Y load ") + force, Headings::tr("D. XY load ") + force,
               Headings::tr("Direction [degree]"), Headings::tr("Z load ") + force,
               Headings::tr("Z thrust ") + force,
               Headings::tr("Spec.power std ") + units.symbol(Quantity::SpecificPower),
               Headings::tr("VM Index std ") + units.symbol(Quantity::Index)});

    // DBSTATUS has no heading row, so the names start at row 0.
    setColumn(grids[QStringLiteral("DBSTATUS")], 0, 0,
              {Headings::tr("Head voltage ") + volts, Headings::tr("Head current ") + amps,
               Headings::tr("Head power ") + watts,
               Headings::tr("Max drone weight ") + units.symbol(Quantity::Weight),
               QStringLiteral("Max payload ") + force, Headings::tr("Add resistance [mOhm]"),
               Headings::tr("Measure loss [W]"), Headings::tr("VM influence [%]")});

    setColumn(grids[QStringLiteral("Ambiente")], 0, 0,
              {Headings::tr("Temperature ") + units.symbol(Quantity::Temperature),
               Headings::tr("Atmospheric pressure ") + units.symbol(Quantity::Pressure),
               Headings::tr("Air humidity [%] "), Headings::tr("Noise [db] "),
               Headings::tr("Air density ") + units.symbol(Quantity::Density),
               Headings::tr("Variation thrust witth standard air density 1.225 kg/m3 "),
               Headings::tr("Variation VMI with standard air density 1.225 kg/m3 ")});

    // Row 0 names one strain gage per column, 1 to 3. Column 0, from row 1, names the quantity
    // each row shows for every gage.
    core::TextGrid& strain = grids[QStringLiteral("DBMEASURES1")];
    strain.setCell(0, 0, QStringLiteral("Strain Gage"));
    strain.setCell(1, 0, QStringLiteral("    1"));
    strain.setCell(2, 0, QStringLiteral("    2"));
    strain.setCell(3, 0, QStringLiteral("    3"));
    const QString distance = units.symbol(Quantity::Distance);
    setColumn(strain, 0, 1,
              {Headings::tr("Hortogonal load on the strain gage ") + force,
               Headings::tr("Offset hortogonal load ") + force,
               Headings::tr("Load - offset ") + force, Headings::tr("Load Z ") + force,
               Headings::tr("Load XY ") + force, Headings::tr("Strain gage tilt [°]"),
               trWithUnit(QT_TRANSLATE_NOOP("Headings", "Spring's deformation [mm]"), distance),
               trWithUnit(QT_TRANSLATE_NOOP("Headings", "Vertical movement [mm]"), distance),
               Headings::tr("Spring's load ") + force,
               Headings::tr("Horizzontal load on the head ") + force});

    // Row 0 of the history grid gets twelve headings, one for each of columns 0 to 11.
    core::TextGrid& history = grids[QStringLiteral("Gstorico")];
    const QStringList historyHeadings{
        Headings::tr("Time"),    Headings::tr("Noise"),  Headings::tr("Load Z"),
        Headings::tr("Load X"),  Headings::tr("Load Y"), Headings::tr("Voltage"),
        Headings::tr("Current"), Headings::tr("Power"),  Headings::tr("S.power"),
        QStringLiteral("VMI"),   Headings::tr("Losses"), Headings::tr("Reason")};
    for (int column = 0; column < historyHeadings.size(); ++column) {
        history.setCell(column, 0, historyHeadings.at(column));
    }

    runs::applyResultHeadings(grids[QStringLiteral("gstorico1")]);

    // What each word of the head's parameter memory holds, by its address.
    setColumn(grids[QStringLiteral("ParamTesta")], 3, 1,
              {Headings::tr("Offset straingage 1"),
               Headings::tr("Offset straingage 2"),
               Headings::tr("Offset straingage 3"),
               Headings::tr("K straingage 1"),
               Headings::tr("K straingage 2"),
               Headings::tr("K straingage 3"),
               Headings::tr("Head diameter"),
               Headings::tr("Head weight"),
               Headings::tr("Maximum strain gage strength"),
               Headings::tr("Maximum drone's weight"),
               Headings::tr("Head resistance [mOhm]"),
               Headings::tr("Current n0"),
               Headings::tr("Current m"),
               Headings::tr("Voltage m"),
               Headings::tr("Arm weight"),
               Headings::tr("Arm length"),
               Headings::tr("K straingauge 4"),
               Headings::tr("Offset straingauge 4"),
               Headings::tr("Measure compensation"),
               Headings::tr("Resistance before head"),
               Headings::tr("Resistance after head"),
               QStringLiteral("aux"),
               QStringLiteral("aux"),
               QStringLiteral("aux")});

    // Row 0 holds five column headings. Column 0, from row 1, lists seven measures whose units are
    // written in brackets and do not follow the selected units.
    core::TextGrid& thresholds = grids[QStringLiteral("ALLARMPAR")];
    thresholds.setCell(0, 0, Headings::tr("Measure"));
    thresholds.setCell(1, 0, QStringLiteral("DM"));
    thresholds.setCell(2, 0, QStringLiteral("Min"));
    thresholds.setCell(3, 0, QStringLiteral("Max"));
    thresholds.setCell(4, 0, Headings::tr("Cut-off"));
    setColumn(
        thresholds, 0, 1,
        {Headings::tr("Voltage [mV]"), Headings::tr("Current [mA]"),
         Headings::tr("VM Index [mN/W]"), Headings::tr("X load [gf]"), Headings::tr("Y load [gf]"),
         Headings::tr("Z load [gf]"), Headings::tr("Period [s]")});
}

// Sets the text of "<read-out>.label" for each read-out. The captions taken from DBMEASURES
// already carry the translation and the unit, so applyGridHeadings has to have run first.
void applyReadOutCaptions(core::FieldStore& fields, const core::Grids& grids,
                          const measure::Units& units) {
    const core::TextGrid& measures = grids[QStringLiteral("DBMEASURES")];
    const QString index = units.symbol(Quantity::Index);
    // cell(0, r) is column 0, row r of DBMEASURES. Rows 1, 2 and 3 are drone voltage, current and
    // power, and row 11 is Z thrust.
    const std::pair<const char*, QString> captions[] = {
        {"DisplayVolt", measures.cell(0, 1)},
        {"DisplayVolt1", Headings::tr("Battery V. ") + units.symbol(Quantity::Voltage)},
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
