/*
 * Writes the bench state into the window's grids and fields, formatted through Units.
 * VisualizzaMisure runs its sections in order: environment and electrical also overwrite bench
 * values they find missing or implausible. readOuts copies cells that earlier sections wrote into
 * the measures grid, so it must run last. Each grid is looked up by name once and its pointer
 * kept. Calibration and diagnostic fields are written only while their tab page is on show;
 * inclination and force geometry are drawn by separate calls.
 */
#include "livedisplay.h"

#include <cmath>

#include "core/numberformat.h"
#include "measure/computations.h"

namespace velmora::measure {

namespace {
const QString kDash = QStringLiteral("---");
const QString kMeasures = QStringLiteral("DBMEASURES");
const QString kStatus = QStringLiteral("DBSTATUS");
const QString kEnvironment = QStringLiteral("Ambiente");
const QString kStrain = QStringLiteral("DBMEASURES1");
const QString kPowerPanel = QStringLiteral("ppower");
constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kRed = 0x000000FF;
// Millivolt thresholds: a drone meter voltage at or below 5500 means no drone supply, and a head
// supply at or below 5000 means USB power only.
constexpr double kNoSupplyMv = 5500;
constexpr double kUsbOnlyMv = 5000;
}  // namespace

using core::fixed;

LiveDisplay::LiveDisplay(BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                         const Units& units)
    : b_(bench), fields_(fields), grids_(grids), units_(units) {}

bool LiveDisplay::pageActive(const QString& page) const {
    return fields_.text(QStringLiteral("PageControl1")) == page;
}

// Looks the grid up on first use and keeps the pointer in the member passed in, so each member
// must always be paired with the same name.
core::TextGrid& LiveDisplay::grid(core::TextGrid*& cached, const QString& name) {
    if (cached == nullptr) {
        cached = &grids_[name];
    }
    return *cached;
}

// Values go in column 1. Rows: 1 voltage, 2 current, 3 power, 4 pitch, 5 roll, 6–9 horizontal
// force and its direction, 10 resultant, 11 thrust, 12 specific power, 13 index.
void LiveDisplay::setMeasure(int row, const QString& text) {
    grid(measures_, kMeasures).setCell(1, row, text);
}

void LiveDisplay::VisualizzaMisure() {
    environment();
    headSupply();
    if (pageActive(QStringLiteral("TabCalibrazione"))) {
        calibrationFields();
    }
    // electrical must precede forces, which then sees POTENZA 0 when the supply is absent, and
    // readOuts, which copies the grid rows both of them write.
    electrical();
    forces();
    if (pageActive(QStringLiteral("TabSheet2"))) {
        diagnostics();
    }
    readOuts();
}

void LiveDisplay::environment() {
    core::TextGrid& env = grid(environment_, kEnvironment);
    // Missing or implausible readings are replaced in the bench state too.
    if (!fields_.checked(QStringLiteral("F4en3")) || b_.TEMPERATURA > 50) {
        // Without the temperature box F4en3 ticked, or above 50, the state itself falls back to 15
        // and the cell shows a dash.
        b_.TEMPERATURA = 15;
        env.setCell(1, 0, kDash);
    } else {
        env.setCell(1, 0, units_.show(Quantity::Temperature, b_.TEMPERATURA));
    }
    if (!fields_.checked(QStringLiteral("F4en2")) || b_.PRESSIONEARIA < 500 ||
        b_.PRESSIONEARIA > 1200) {
        b_.PRESSIONEARIA = 1013;
        env.setCell(1, 1, kDash);
    } else {
        env.setCell(1, 1, units_.show(Quantity::Pressure, b_.PRESSIONEARIA));
    }
    if (!fields_.checked(QStringLiteral("F4en1")) || b_.UMIDITA < 5 || b_.UMIDITA > 100) {
        b_.UMIDITA = 0;
        env.setCell(1, 2, kDash);
    } else {
        env.setCell(1, 2, fixed(b_.UMIDITA, 0));
    }
    const bool noise = fields_.checked(QStringLiteral("F4en4")) || b_.RUMO > 140;
    env.setCell(1, 3, noise ? fixed(b_.RUMO, 0) : kDash);
    const double ro = double(b_.RO);
    env.setCell(1, 4, units_.show(Quantity::Density, ro));
    // Density deviation from the standard 1.225, in percent: RO 1.2 shows −2.0.
    env.setCell(1, 5, fixed((ro - 1.225) * 100 / 1.225, 1));
    // Percent gap between the raw index and VMIS, 1 − 1.225^1.5 / RO^1.5, so RO 1.2 shows −3.1.
    env.setCell(
        1, 6, ro > 0 ? fixed((1 - kStandardDensityFactor / (std::sqrt(ro) * ro)) * 100, 1) : kDash);
}

void LiveDisplay::headSupply() {
    core::TextGrid& status = grid(status_, kStatus);
    const QString volts = units_.show(Quantity::Voltage, b_.TENSIONEBANCO / 1000);
    if (b_.TENSIONEBANCO <= kUsbOnlyMv) {
        // On USB power only the drone's supply goes off, once.
        status.setCell(1, 0, volts + QStringLiteral(" USB"));
        // Calls relayOff_ only while the power panel is still enabled and then disables the panel,
        // so a run of USB frames switches the drone off once, until the head supply rises again.
        if (fields_.enabled(kPowerPanel) && relayOff_) {
            relayOff_();
        }
        fields_.setEnabled(kPowerPanel, false);
        status.setCell(1, 1, kDash);
        status.setCell(1, 2, kDash);
    } else {
        fields_.setEnabled(kPowerPanel, true);
        status.setCell(1, 0, volts);
        status.setCell(1, 1, units_.show(Quantity::Current, b_.CORRENTEBANCO / 1000));
        status.setCell(1, 2,
                       units_.show(Quantity::Power, b_.CORRENTEBANCO * b_.TENSIONEBANCO / 1000000));
    }
}

void LiveDisplay::calibrationFields() {
    // Each field pairs with a raw acquisition or a calibrated value, shown with no decimals.
    const std::pair<const char*, double> values[] = {{"acquisizione5", b_.MISURE[3]},
                                                     {"acquisizione6", b_.MISURE[4]},
                                                     {"acquisizione8", b_.MISURE[5]},
                                                     {"acquisizione4", b_.MISURE[2]},
                                                     {"misura5", b_.F1},
                                                     {"misura6", b_.F2},
                                                     {"misura8", b_.F3},
                                                     {"misura4", b_.F4},
                                                     {"misura7", b_.CORRENTE},
                                                     {"acquisizione7", b_.NCORRENTE},
                                                     {"acquisizione9", b_.MISURE[19]},
                                                     {"misura9", b_.TENSIONEVM}};
    for (const auto& [name, value] : values) {
        fields_.setText(QLatin1String(name), fixed(value, 0));
    }
}

void LiveDisplay::electrical() {
    core::TextGrid& status = grid(status_, kStatus);
    if (b_.TENSIONEVM <= kNoSupplyMv) {
        // The drone's voltage, current and power are zeroed in the bench state too, so forces()
        // finds POTENZA 0 and dashes the index rows.
        b_.TENSIONEDRONE = 0;
        b_.CORRENTE = 0;
        b_.POTENZA = 0;
        for (int row = 1; row <= 3; ++row) {
            setMeasure(row, kDash);
        }
        status.setCell(1, 6, kDash);
        status.setCell(1, 7, kDash);
        return;
    }
    setMeasure(1, units_.show(Quantity::Voltage, b_.TENSIONEDRONE));
    setMeasure(2, units_.show(Quantity::Current, b_.CORRENTE / 1000));
    setMeasure(3, units_.show(Quantity::Power, b_.POTENZA));
    const double lost = double(b_.POTENZAPERSA);
    status.setCell(1, 6, fixed(lost, 0));
    // Share of the input lost in the measuring resistance, in percent: 5 W lost with 95 W
    // delivered shows 5.
    status.setCell(1, 7, b_.POTENZA > 0 ? fixed(lost * 100 / (b_.POTENZA + lost), 0) : kDash);
}

void LiveDisplay::forces() {
    setMeasure(6, units_.show(Quantity::Force, b_.BFX));
    setMeasure(7, units_.show(Quantity::Force, b_.BFY));
    setMeasure(8, units_.show(Quantity::Force, b_.BFXY));
    setMeasure(9, fixed(b_.BFXYDIREZIONE, 0));
    setMeasure(10, units_.show(Quantity::Force, b_.VFORZA));
    setMeasure(11, units_.show(Quantity::Force, b_.SPINTA));
    // Index rows appear only for an index strictly between 10 and 150 at over 10 W; INDICEVM 50
    // shows specific power 10000 / 50 = 200.
    if (b_.INDICEVM > 10 && b_.INDICEVM < 150 && b_.POTENZA > 10) {
        setMeasure(12, units_.show(Quantity::SpecificPower, 10000 / b_.INDICEVM));
        setMeasure(13, units_.show(Quantity::Index, b_.INDICEVM));
    } else {
        setMeasure(12, kDash);
        setMeasure(13, kDash);
    }
}

void LiveDisplay::diagnostics() {
    core::TextGrid& strain = grid(strain_, kStrain);
    const double f[] = {b_.F1, b_.F2, b_.F3};
    const double offset[] = {b_.OFFSETF1, b_.OFFSETF2, b_.OFFSETF3};
    const double ff[] = {b_.FF1, b_.FF2, b_.FF3};
    const double alfa[] = {b_.ALFA1, b_.ALFA2, b_.ALFA3};
    // One column per upper cell. Rows 1–6 hold force, zero, corrected force, its cosine and sine
    // parts and the angle in degrees; row 8 is the force divided by 1000, and rows 7, 9 and 10
    // stay 0.
    for (int c = 0; c < 3; ++c) {
        const int column = c + 1;
        strain.setCell(column, 1, units_.show(Quantity::Force, f[c]));
        strain.setCell(column, 2, units_.show(Quantity::Force, offset[c]));
        strain.setCell(column, 3, units_.show(Quantity::Force, ff[c]));
        strain.setCell(column, 4, fixed(std::cos(alfa[c]) * ff[c], 1));
        strain.setCell(column, 5, fixed(std::sin(alfa[c]) * ff[c], 1));
        strain.setCell(column, 6, fixed(alfa[c] * 180 / kPi, 1));
        strain.setCell(column, 7, fixed(0, 1));
        strain.setCell(column, 8, fixed(f[c] / 1000, 1));
        strain.setCell(column, 9, fixed(0, 1));
        strain.setCell(column, 10, fixed(0, 1));
    }
    fields_.setText(QStringLiteral("tks"), fixed(b_.KS, 0));
    const std::pair<const char*, double> forces[] = {
        {"TF3m", b_.FSUP},          {"Toffsetf1f2f3", b_.OFFSETF1 + b_.OFFSETF2 + b_.OFFSETF3},
        {"Toffsetf4", b_.OFFSETF4}, {"TF1m", b_.FINF},
        {"Ttara", b_.PTARA},        {"tpesocrudo", rawHeadWeight(b_)},
        {"Trisultante", b_.VFORZA}};
    for (const auto& [name, value] : forces) {
        fields_.setText(QLatin1String(name), units_.show(Quantity::Force, value));
    }
}

void LiveDisplay::readOuts() {
    // Copies the strings the measures grid already holds, dashes included, so the Home read-outs
    // match the grid.
    const core::TextGrid& measures = grid(measures_, kMeasures);
    fields_.setText(QStringLiteral("DisplaySpinta"), measures.cell(1, 11));
    fields_.setText(QStringLiteral("DisplayPot"), measures.cell(1, 3));
    fields_.setText(QStringLiteral("DisplayVolt"), measures.cell(1, 1));
    fields_.setText(QStringLiteral("DisplayVolt1"),
                    units_.show(Quantity::Voltage, b_.TENSIONEBATTERIA));
    fields_.setText(QStringLiteral("DisplayCorrente"), measures.cell(1, 2));
    fields_.setText(QStringLiteral("DisplayVMI"), units_.show(Quantity::Index, b_.VMIS));
    fields_.setText(QStringLiteral("DisplayVMI1"), units_.show(Quantity::Index, b_.INDICEVM));
}

void LiveDisplay::showInclination(bool accelerometer) {
    // computeMeasures already set both angles to 0 without an accelerometer; the rows show dashes
    // instead.
    setMeasure(4, accelerometer ? fixed(b_.BECCHEGGIO, 0) : kDash);
    setMeasure(5, accelerometer ? fixed(b_.ROLLIO, 0) : kDash);
}

void LiveDisplay::showForceGeometry() {
    const QString degree = QStringLiteral("°");
    // Radians go back to degrees with the same kPi 3.14, so ALFA1 shows the pitch itself.
    fields_.setText(QStringLiteral("lsha1"), fixed(b_.ALFA1 * 180 / kPi, 1) + degree);
    fields_.setText(QStringLiteral("lsha2"), fixed(b_.ALFA3 * 180 / kPi, 1) + degree);
    fields_.setText(QStringLiteral("lsha3"), fixed(b_.ALFA2 * 180 / kPi, 1) + degree);
    fields_.setTextColour(QStringLiteral("DisplaySpinta"), b_.SPINTA >= 0 ? kBlue : kRed);
    // Each bubble is written as "left,top" text; ROLLIO 3 with pitch 0 gives "160,260".
    const LevelPositions p = levelPositions(b_);
    fields_.setText(QStringLiteral("bolla"),
                    QStringLiteral("%1,%2").arg(p.bollaLeft).arg(p.bollaTop));
    fields_.setText(QStringLiteral("bolla2"),
                    QStringLiteral("%1,%2").arg(p.bolla2Left).arg(p.bolla2Top));
}

}  // namespace velmora::measure
