/*
 * Judges each sample against operator thresholds and sensor limits. showmeasureerror() writes the
 * four sensor weights, flags out-of-range sensors on the head picture and shows one alarm text,
 * beeping and logging only when an alarm begins. ControlloValori() compares the bench state with
 * the last recorded row (LASTREC) and with the limits readThresholds() took from the ALLARMPAR
 * grid. It beeps, colours live grid rows during a test, records current and payload peaks and
 * hovering samples into DBMEASURES, and passes the reason for a new record to AddStorico.
 */
#include "valuechecks.h"

#include <cmath>

#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::measure {

namespace {
const QString kMeasures = QStringLiteral("DBMEASURES");
const QString kThresholds = QStringLiteral("ALLARMPAR");
const QString kTitle = QStringLiteral("showerr");
const QString kText = QStringLiteral("showerr1");
const QString kLabels[4] = {QStringLiteral("lsha1"), QStringLiteral("lsha2"),
                            QStringLiteral("lsha3"), QStringLiteral("lsha4")};
const QString kCircles[4] = {QStringLiteral("Sha1"), QStringLiteral("sha2"), QStringLiteral("sha3"),
                             QStringLiteral("Sha4")};
// Text and background colours of an alarm row in ColoreRiga.
constexpr quint32 kAlarmText = 0x00000000;
constexpr quint32 kAlarmBack = 0x000000FF;

// The defaults of the threshold grid: DM, Min, Max of rows 1 to 7.
const char* const kDefaults[7][3] = {
    {"100", "11100", "14400"}, {"200", "", "50000"}, {"1", "", ""}, {"100", "", "200"},
    {"100", "", "200"},        {"20", "", "2000"},   {"10", "", ""}};
}  // namespace

ValueChecks::ValueChecks(BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                         const Units& units, QObject* parent)
    : QObject(parent), b_(bench), fields_(fields), grids_(grids), units_(units) {}

QString ValueChecks::alarmText(int kind) {
    switch (kind) {
        case 0:
            return tr("Allarm");
        case 1:
            return tr("Measure head overload");
        case 2:
            return tr("Thrust too high");
        case 3:
            return tr("Load cell overload");
        case 5:
            return tr("Overload drone weigth");
        default:
            return {};
    }
}

void ValueChecks::beep(int hz, int ms) {
    if (hooks_.beep) {
        hooks_.beep(hz, ms);
    }
}

void ValueChecks::beepIfEnabled(int hz, int ms) {
    if (fields_.checked(QStringLiteral("Bipenable"))) {
        beep(hz, ms);
    }
}

void ValueChecks::setLoadRange(int minimum, int maximum) {
    loadMinimum_ = minimum;
    fields_.setText(QStringLiteral("pcaricoMin"), QString::number(minimum));
    fields_.setText(QStringLiteral("pcaricoMax"), QString::number(maximum));
}

void ValueChecks::showLoad() {
    // Negated and truncated toward zero: a VFORZA of -1234.7 shows 1234.
    fields_.setText(QStringLiteral("pcarico"), QString::number(-std::trunc(b_.VFORZA)));
}

void ValueChecks::showmeasureerror(double f1, double f2, double f3, double f4, double fmax) {
    showLoad();
    // With MODOVISTA 1 only the load bar is refreshed.
    if (b_.MODOVISTA == 1) {
        return;
    }
    const double forces[4] = {f1, f2, f3, f4};
    for (int i = 0; i < 4; ++i) {
        fields_.setText(kLabels[i],
                        units_.show(Quantity::Weight, forces[i]) + units_.symbol(Quantity::Weight));
    }
    const bool lowerGauge = fields_.checked(QStringLiteral("F4en"));
    auto flag = [this](int sensor) {
        fields_.setVisible(kLabels[sensor], true);
        fields_.setVisible(kCircles[sensor], true);
    };
    int kind = 0;
    // Later checks override kind: a load-cell overload (3) wins over the lower gauge (1), which
    // wins over thrust (2), which wins over the weight check (5). A sensor under 200 and another
    // over fmax give 3.
    if (-b_.VFORZA < loadMinimum_) {
        kind = 5;
    }
    for (int i = 0; i < 3; ++i) {
        if (forces[i] < 200) {
            flag(i);
            kind = 2;
        }
    }
    if (lowerGauge && f4 < 200) {
        flag(3);
        kind = 1;
    }
    for (int i = 0; i < 4; ++i) {
        // The fourth sensor counts only while F4en is checked.
        if (forces[i] > fmax && (i < 3 || lowerGauge)) {
            flag(i);
            kind = 3;
        }
    }
    // Flagged sensors stay shown while any alarm lasts; all are hidden only here.
    if (kind == 0) {
        for (const QString& name : {kTitle, kText}) {
            fields_.setVisible(name, false);
        }
        for (int i = 0; i < 4; ++i) {
            fields_.setVisible(kLabels[i], false);
            fields_.setVisible(kCircles[i], false);
        }
        return;
    }
    fields_.setText(kTitle, alarmText(0));
    fields_.setText(kText, alarmText(kind));
    // A hidden title means no alarm was showing, so the beep and logbook entry happen once per
    // alarm, not on every sample.
    if (!fields_.visible(kTitle)) {  // the alarm begins
        beep(1000, 100);
        if (hooks_.AddLogbook) {
            hooks_.AddLogbook(fields_.text(kTitle) + QStringLiteral("  ") + fields_.text(kText) +
                              QStringLiteral("  f1=") + fields_.text(kLabels[0]) +
                              QStringLiteral("   f2=") + fields_.text(kLabels[1]) +
                              QStringLiteral("  f3=") + fields_.text(kLabels[2]) +
                              QStringLiteral("   f4=") + fields_.text(kLabels[3]));
        }
    }
    fields_.setVisible(kTitle, true);
    fields_.setVisible(kText, true);
}

void ValueChecks::copyLiveColumn(int toColumn) {
    core::TextGrid& measures = grids_[kMeasures];
    for (int row = 1; row <= 13; ++row) {
        // Column 1 holds the live values; rows 1 to 13 are copied.
        measures.setCell(toColumn, row, measures.cell(1, row));
    }
}

void ValueChecks::ControlloValori() {
    QString reason;
    const auto& last = b_.LASTREC;
    // Each later test overwrites reason, so the last one that fires names the record, including
    // the peaks and hovering below; e.g. a force step plus elapsed time gives "DTempo".
    if (std::fabs(b_.VFORZA - last[0]) > b_.DELTAFORZA) {
        reason = QStringLiteral("Dforza");
    }
    if (std::fabs(b_.VFORZAX - last[1]) > b_.DELTAFORZAX) {
        reason = QStringLiteral("DforzaX");
    }
    if (std::fabs(b_.VFORZAY - last[2]) > b_.DELTAFORZAY) {
        reason = QStringLiteral("DforzaY");
    }
    // The voltage step is compared after scaling by 1000, the same scale as the millivolt limits
    // below; a 0.15 V step gives 150.
    if (std::fabs(b_.TENSIONEDRONE - last[3]) * 1000 > b_.DELTATENSIONE) {
        reason = QStringLiteral("Dtensione");
    }
    if (std::fabs(b_.CORRENTE - last[4]) > b_.DELTACORRENTE) {
        reason = QStringLiteral("Dcorrente");
    }
    if (b_.T - last[5] >= b_.DELTATEMPO) {
        reason = QStringLiteral("DTempo");
    }

    if (std::fabs(b_.VFORZAX) >= b_.AFORZAX) {
        beepIfEnabled(1000, 30);
    }
    if (std::fabs(b_.VFORZAY) >= b_.AFORZAY) {
        beepIfEnabled(1000, 30);
    }
    if (b_.CORRENTE >= b_.ACORRENTE) {
        beepIfEnabled(1000, 30);
        ColoreRiga(2, 1);
    } else {
        ColoreRiga(2, 0);
    }
    // Row 1 is set back to normal on each sample and gets the alarm colours again only while the
    // voltage is outside a limit; a limit of 0 or less is not checked.
    ColoreRiga(1, 0);
    const double millivolts = b_.TENSIONEDRONE * 1000;
    if ((b_.ATENSIONEMAX > 0 && millivolts > b_.ATENSIONEMAX) ||
        (b_.ATENSIONEMIN > 0 && millivolts < b_.ATENSIONEMIN)) {
        beepIfEnabled(2000, 300);
        ColoreRiga(1, 1);
    }
    // As with voltage, a limit of 0 or less switches these checks off; VFORZA is compared with the
    // negated max and with the plain min.
    if (b_.AFORZAZMAX > 0 && b_.VFORZA < -b_.AFORZAZMAX) {
        beepIfEnabled(1000, 30);
    }
    if (b_.AFORZAZMIN > 0 && b_.VFORZA > b_.AFORZAZMIN) {
        beepIfEnabled(1000, 30);
    }
    if (hooks_.stabilityStatistics &&
        fields_.text(QStringLiteral("PageControl1")) == QLatin1String("TabSheet2")) {
        hooks_.stabilityStatistics();
    }

    core::TextGrid& measures = grids_[kMeasures];
    // CORRENTEMAX only rises, and currents of 1 or less never count; each new peak is copied to
    // column 3.
    if (b_.CORRENTE > b_.CORRENTEMAX && b_.CORRENTE > 1) {
        b_.CORRENTEMAX = b_.CORRENTE;
        measures.setCell(1, 12, core::fixed(b_.POTENZASPECIFICA, 0));
        measures.setCell(1, 13, units_.show(Quantity::Index, b_.INDICEVM, 0));
        copyLiveColumn(3);
        reason = QStringLiteral("I max");
    }
    // VCARICO holds the most negative VFORZA seen while VPESO is positive.
    if (b_.VPESO > 0 && b_.VFORZA < 0 && b_.VFORZA < b_.VCARICO) {
        b_.VCARICO = b_.VFORZA;
        fields_.setText(QStringLiteral("tpayload"), core::fixed(b_.VCARICO, 0));
        copyLiveColumn(3);
        reason = QStringLiteral("Spinta max");
    }
    // A hovering sample is copied to column 2 and counted against PUNTATORESTORICO in tsamples.
    if (std::fabs(b_.SPINTA) > 100 && std::fabs(b_.VFORZA) < b_.HRANGE) {
        copyLiveColumn(2);
        reason = QStringLiteral("Hovering");
        ++b_.NSAMPLES;
        fields_.setText(QStringLiteral("tsamples"),
                        QStringLiteral("%1/%2").arg(b_.NSAMPLES).arg(b_.PUNTATORESTORICO));
    }
    // A record is asked for only during a test and only when some check gave a reason.
    if (hooks_.testRunning && hooks_.testRunning() && !reason.isEmpty() && hooks_.AddStorico) {
        hooks_.AddStorico(reason);
    }
}

void ValueChecks::ColoreRiga(int row, int kind) {
    // Outside a test the grid keeps its colours; rows outside 0 to 13 are ignored.
    if (!(hooks_.testRunning && hooks_.testRunning()) || row > 13 || row < 0) {
        return;
    }
    core::TextGrid& measures = grids_[kMeasures];
    for (int column = 0; column <= 3; ++column) {
        if (kind == 1) {
            measures.setCellColours(column, row, kAlarmText, kAlarmBack);
        } else {
            measures.setCellColours(column, row, b_.COLORETESTO, colours::liveRowBackground(row));
        }
    }
}

void ValueChecks::DefaultParClick() {
    core::TextGrid& grid = grids_[kThresholds];
    for (int row = 1; row <= 7; ++row) {
        for (int column = 1; column <= 3; ++column) {
            // Empty defaults clear the cell, leaving Min or Max blank.
            grid.setCell(column, row, QString::fromLatin1(kDefaults[row - 1][column - 1]));
        }
    }
}

void ValueChecks::readThresholds() {
    core::TextGrid& grid = grids_[kThresholds];
    auto value = [&grid](int column, int row) {
        return link::TXTTOFLOAT(grid.cell(column, row)).value;
    };
    // The voltage and current steps never go below 100.
    auto floored = [&grid, &value](int row) {
        double v = value(1, row);
        // A step of 50 becomes 100 and the cell is rewritten to show it.
        if (v < 100) {
            v = 100;
            grid.setCell(1, row, QStringLiteral("100"));
        }
        return v;
    };
    b_.DELTATENSIONE = floored(1);
    b_.ATENSIONEMIN = value(2, 1);
    b_.ATENSIONEMAX = value(3, 1);
    b_.DELTACORRENTE = floored(2);
    b_.ACORRENTE = value(3, 2);
    b_.DELTAFORZAX = value(1, 4);
    b_.AFORZAX = value(3, 4);
    b_.DELTAFORZAY = value(1, 5);
    b_.AFORZAY = value(3, 5);
    b_.DELTAFORZA = value(1, 6);
    // Row 6's Min and Max serve both as the force alarm limits and as the drone's weight and
    // payload values. Row 3 is not read.
    b_.AFORZAZMIN = b_.VMAXWEIGHT = value(2, 6);
    b_.AFORZAZMAX = b_.VMAXPAYLOAD = value(3, 6);
    b_.DELTATEMPO = value(1, 7);
}

}  // namespace velmora::measure
