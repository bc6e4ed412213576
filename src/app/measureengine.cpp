/*
 * Turns each decoded frame into shown and judged values. InterpreteA computes the environment, and
 * InterpreteN computes the forces, shows them and checks them. InterpreteM runs both, feeds the
 * oscilloscope while the home tab is active and may start the automatic zeroing. The units
 * converter is built before the display and the checks, which both take it, so the member order
 * matters. The freeze handlers copy or clear columns of the DBMEASURES grid.
 */
#include "measureengine.h"

#include <cmath>

#include "link/conversions.h"
#include "measure/computations.h"

namespace velmora::app {

using measure::Quantity;

MeasureEngine::MeasureEngine(AppContext& ctx, LinkControls& link, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      link_(link),
      units_(ctx.fields),
      display_(ctx.bench, ctx.fields, ctx.grids, units_),
      checks_(ctx.bench, ctx.fields, ctx.grids, units_) {
    // The display switches the drone relay off through the link controls; the check flag only asks
    // the operator when switching on.
    display_.setRelayOff([this] { link_.ReleBanco(false, true); });
}

void MeasureEngine::InterpreteA(bool show) {
    measure::computeEnvironment(ctx_.bench);
    if (show) {
        display_.VisualizzaMisure();
    }
}

void MeasureEngine::InterpreteN() {
    measure::BenchState& b = ctx_.bench;
    const core::FieldStore& f = ctx_.fields;
    measure::Fitted fitted;
    // Either of the two accelerometer boxes counts as fitted.
    fitted.accelerometer =
        f.checked(QStringLiteral("CheckBox2")) || f.checked(QStringLiteral("CheckBox9"));
    fitted.lowerGauge = f.checked(QStringLiteral("F4en"));
    // The recovery factor is read from the tRecupero text on every frame, so an edit takes effect
    // on the next frame.
    const double recovery = link::TXTTOFLOAT(f.text(QStringLiteral("tRecupero"))).value;
    measure::computeMeasures(b, fitted, recovery);
    // Bit 0 of STATO chooses the power lamp: set gives ROSSO, clear gives VERDE.
    ctx_.fields.setColour(QStringLiteral("ppower"), (b.STATO & 0x01) ? b.ROSSO : b.VERDE);
    display_.showInclination(fitted.accelerometer);
    display_.showForceGeometry();
    // Until the bench is zeroed the forces are raw readings, and until the head
    // has told its parameters not even calibrated ones: they are shown, but
    // nothing is judged on them, so no alarm, logbook line or history row
    // comes from them.
    const bool judged = b.BANCOAZZERATO;
    if (judged) {
        checks_.showmeasureerror(b.F1, b.F2, b.F3, b.F4, b.MAXFORZACELLE);
    } else {
        checks_.showLoad();
    }
    display_.VisualizzaMisure();
    if (judged) {
        checks_.ControlloValori();
    }
}

void MeasureEngine::InterpreteM() {
    InterpreteA(false);
    InterpreteN();
    if (homeActive()) {
        oscilloscope();
    }
    // Runs only with TESTALETTA set, the bench not yet zeroed and the hook assigned. As long as
    // BANCOAZZERATO stays false, each M frame tries again.
    if (ctx_.link.TESTALETTA && !ctx_.bench.BANCOAZZERATO && Azzeramento) {
        Azzeramento();
    }
}

void MeasureEngine::oscilloscope() {
    const measure::BenchState& b = ctx_.bench;
    measure::Oscilloscope::Sample sample{};
    sample[measure::Oscilloscope::LTENSIONE] = units_.convert(Quantity::Voltage, b.TENSIONEDRONE);
    sample[measure::Oscilloscope::LTENSIONEBATT] =
        units_.convert(Quantity::Voltage, b.TENSIONEBATTERIA);
    sample[measure::Oscilloscope::LCORRENTE] = units_.convert(Quantity::Current, b.CORRENTE / 1000);
    sample[measure::Oscilloscope::LPOTENZA] = units_.convert(Quantity::Power, b.POTENZA);
    // Thrust is negated and, after conversion, truncated toward zero: a converted 12.7 plots as
    // 12, and -3.9 as -3.
    sample[measure::Oscilloscope::LSPINTA] = std::trunc(units_.convert(Quantity::Force, -b.SPINTA));
    sample[measure::Oscilloscope::LVMI] = units_.convert(Quantity::Index, b.INDICEVM);
    sample[measure::Oscilloscope::LVMIS] = units_.convert(Quantity::Index, b.VMIS);
    scope_.append(sample);
}

void MeasureEngine::oneSecond() {
    measure::oneSecondStep(ctx_.bench);
}

void MeasureEngine::frz1Click() {
    core::TextGrid& grid = ctx_.grids[QStringLiteral("DBMEASURES")];
    grid.setCell(2, 0, QStringLiteral("FREEZE 1"));
    // Rows 1 to 13 of live column 1 are copied into column 2; row 0 keeps the freeze heading.
    for (int row = 1; row <= 13; ++row) {
        grid.setCell(2, row, grid.cell(1, row));
    }
}

void MeasureEngine::frz2Click() {
    core::TextGrid& grid = ctx_.grids[QStringLiteral("DBMEASURES")];
    grid.setCell(3, 0, QStringLiteral("FREEZE 2"));
    for (int row = 1; row <= 13; ++row) {
        grid.setCell(3, row, grid.cell(1, row));
    }
}

void MeasureEngine::frz3Click() {
    // Clears columns 2 and 3, rows 1 to 13; the headings in row 0 stay.
    ctx_.grids[QStringLiteral("DBMEASURES")].clearCells(2, 3, 1, 13);
}

void MeasureEngine::MenufreezeClick() {
    const QString item = QStringLiteral("Menufreeze");
    // The menu item's check mark is the state: each click inverts it and copies it to the
    // oscilloscope's freeze box and to the scope itself.
    const bool frozen = !ctx_.fields.checked(item);
    ctx_.fields.setChecked(item, frozen);
    ctx_.fields.setChecked(QStringLiteral("FreezeOscilloscope"), frozen);
    scope_.setFrozen(frozen);
}

void MeasureEngine::DBMEASURESClick(int row) {
    checks_.ColoreRiga(row, 0);
}

void MeasureEngine::DBMEASURESDblClick(int row) {
    checks_.ColoreRiga(row, 1);
}

}  // namespace velmora::app
