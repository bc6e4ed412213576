/*
 * Copies the settings controls into the bench state's working values and shows what follows from
 * them. SetConfig works in a fixed order: head parameters first, then the tare from the offsets,
 * the displayed weights, the filter and threshold settings, the caption, the capacity and load
 * bar, and the force-sensor boxes. Only after all of that does it emit applied. headCapacity reads
 * VTARA, so the tare must be computed before it runs. Numbers in the fields are read with the
 * locale's decimal separator, and unreadable ones go to invalidNumber.
 */
#include "benchsettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numberformat.h"
#include "link/conversions.h"
#include "link/fieldnames.h"

namespace velmora::app {

using measure::Quantity;

namespace {
// Capacity and whole-bench weight (g) of each head type.
constexpr double kCapacity[4] = {1000, 4000, 15000, 1000};
constexpr double kBenchWeight[4] = {8000, 25000, 29000, 3700};
// The fields' defaults, taken when a field holds a number the setting cannot have.
constexpr int kHoverRange = 10;
constexpr int kFilterThreshold = 1000;

// A whole number of the load bar; values beyond an int (from a damaged
// setting or a wild reading) stop at its ends, and no number at all is 0.
int loadBarValue(double value) {
    // A NaN is caught first, since clamp would pass it through; -1e12 becomes the int minimum.
    if (std::isnan(value)) {
        return 0;
    }
    return int(std::clamp(value, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}
}  // namespace

BenchSettings::BenchSettings(AppContext& ctx, HeadMemory& head, MeasureEngine& engine,
                             std::function<void(const QString&)> logbook, QObject* parent)
    : QObject(parent), ctx_(ctx), head_(head), engine_(engine), logbook_(std::move(logbook)) {}

QString BenchSettings::inWeightUnit(double grams) const {
    return engine_.units().show(Quantity::Weight, grams);
}

QString BenchSettings::inForceUnit(double grams) const {
    return engine_.units().show(Quantity::Force, grams);
}

void BenchSettings::SetConfig() {
    measure::BenchState& b = ctx_.bench;
    core::FieldStore& f = ctx_.fields;
    logbook_(QStringLiteral("Riimposta parametri banco"));
    head_.TestaParametriMisure();
    // Offsets 100, 100, 100 and 50 with a 200 g head give a tare of 100 + 100 + 100 − 50 − 200 =
    // 50.
    b.VTARA = b.OFFSETF1 + b.OFFSETF2 + b.OFFSETF3 - b.OFFSETF4 - b.VTESTA;
    f.setText(QStringLiteral("Tptesta"), inWeightUnit(b.VTESTA));
    f.setText(QStringLiteral("tpesodrone"), inWeightUnit(b.VPESO));
    core::TextGrid& strain = ctx_.grids[QStringLiteral("DBMEASURES1")];
    strain.setCell(1, 2, inForceUnit(b.OFFSETF1));
    strain.setCell(2, 2, inForceUnit(b.OFFSETF2));
    strain.setCell(3, 2, inForceUnit(b.OFFSETF3));

    auto whole = [this, &f](const char* field) {
        return link::TXTTOINT(f.text(QLatin1String(field)), core::decimalSeparator(),
                              [this](const QString& m) { ctx_.invalidNumber(m); });
    };
    // The band and the threshold are 16-bit settings: a number beyond that
    // is a mistake and takes the default, not the low 16 bits.
    const int range = whole("hovRange");
    // A hover range of 25 stays 25; −5 or 70000 take the default 10.
    b.HRANGE = quint16(range >= 0 && range <= 0xFFFF ? range : kHoverRange);
    // A smoothing depth below 1 means no smoothing.
    b.FILTER = std::max(whole("sfilter"), 1);
    const int threshold = whole("sfilter1");
    // A threshold below 100 rises to 100 (50 gives 100); one outside 16 bits takes the default
    // 1000.
    b.SOGLIANOFILTRO = quint16(threshold >= 0 && threshold <= 0xFFFF ? std::max(threshold, 100)
                                                                     : kFilterThreshold);
    engine_.checks().readThresholds();

    showCertifier();
    core::TextGrid& params = ctx_.grids[QStringLiteral("ParamTesta")];
    for (int row = 1; row <= 24; ++row) {
        params.setCell(0, row, QString::number(row));
    }
    headCapacity();

    // All four boxes are cleared, then all are ticked if any one of the four sensor boxes is
    // ticked; the loop stops at the first ticked one.
    for (const char* box : {"F4en4", "F4en3", "F4en2", "F4en1"}) {
        f.setChecked(QLatin1String(box), false);
    }
    for (const char* sensor : {"CheckBox10", "CheckBox6", "CheckBox4", "CheckBox5"}) {
        if (f.checked(QLatin1String(sensor))) {
            for (const char* box : {"F4en4", "F4en3", "F4en2", "F4en1"}) {
                f.setChecked(QLatin1String(box), true);
            }
            break;
        }
    }
    f.setVisible(QStringLiteral("bolla"), !f.checked(QStringLiteral("CheckBox10")));
    emit applied();
}

void BenchSettings::showCertifier() {
    core::FieldStore& f = ctx_.fields;
    // The certifier's parts that are filled in, each with its label.
    QStringList parts;
    // Trimming makes a whitespace-only field count as empty. With company and mail filled and
    // phone empty, the caption is the version, " - ", the company, three spaces, then "mail: " and
    // the address.
    const QString company = f.text(QStringLiteral("tnomecertificatore")).trimmed();
    const QString phone = f.text(QStringLiteral("Ttelefonocertificatore")).trimmed();
    const QString mail = f.text(QStringLiteral("TMailCertificatore")).trimmed();
    if (!company.isEmpty()) {
        parts.append(company);
    }
    if (!phone.isEmpty()) {
        parts.append(QStringLiteral("tel.:") + phone);
    }
    if (!mail.isEmpty()) {
        parts.append(QStringLiteral("mail: ") + mail);
    }
    QString caption = f.text(QStringLiteral("Versionesoftware"));
    if (!parts.isEmpty()) {
        caption += QStringLiteral(" - ") + parts.join(QStringLiteral("   "));
    }
    f.setText(QStringLiteral("FVelmora"), caption);
    f.setText(link::names::kStatusLink, QStringLiteral(" ") + f.text(QStringLiteral("toperatore")));
}

void BenchSettings::headCapacity() {
    measure::BenchState& b = ctx_.bench;
    const int type = ctx_.fields.itemIndex(QStringLiteral("TipoTesta"));
    // An index outside 0 to 3 keeps the previous capacity and bench weight.
    if (type >= 0 && type < 4) {
        b.MAXPORTATA = kCapacity[type];
        b.PESOTOTALE = kBenchWeight[type];
    }
    double maximum = std::trunc(b.VTARA + b.VTESTA);
    // Take KS 20000, a 2000 g head and a tare of 50. A capacity above 18000 is lowered to 18000,
    // and the maximum is trunc(20000 / 1.73 + 50 + 2000) = 13610.
    if (ctx_.fields.checked(QStringLiteral("F4en"))) {
        const double lowerLimit = std::trunc(b.KS - b.VTESTA);
        if (b.MAXPORTATA > lowerLimit) {
            b.MAXPORTATA = lowerLimit;
        }
        maximum = std::trunc(b.KS / 1.73 + b.VTARA + b.VTESTA);
    }
    // The bar runs from minus the capacity to the maximum.
    engine_.checks().setLoadRange(loadBarValue(-b.MAXPORTATA), loadBarValue(maximum));
    core::TextGrid& status = ctx_.grids[QStringLiteral("DBSTATUS")];
    status.setCell(1, 3, inWeightUnit(b.MAXPORTATA));
    status.setCell(1, 4, inForceUnit(maximum));
    status.setCell(1, 5, core::fixed(double(b.RESMISURA), 2));
    ctx_.fields.setText(QStringLiteral("PesoTotaleBanco"), inWeightUnit(b.PESOTOTALE));
}

void BenchSettings::KConfirmClick() {
    // The logbook gets this entry and then SetConfig's own.
    logbook_(QStringLiteral("Modifica configurazione"));
    SetConfig();
}

void BenchSettings::DefaultParClick() {
    engine_.checks().DefaultParClick();
}

}  // namespace velmora::app
