/*
 * Works out three series resistances from meter readings and stores them in the head's parameter
 * table. The constructor seeds default readings and hides the panel. bacq21Click shows the bench's
 * present resistances and opens the panel. CalibracaviClick fills the meter voltage and current
 * from live bench values, parses all five fields and divides each voltage drop by the current.
 * bconferma10Click parses the shown resistances into the bench and, when none exceeds the store
 * limit, writes them in hundredths to "ParamTesta". number() is the shared parser: on a failure it
 * posts a notice and the caller stops.
 */
#include "connectionlosses.h"

#include <cmath>

#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::calib {

namespace {
const QString kPanel = QStringLiteral("Panel14");
// Above this a resistance only draws a warning, and the values stay shown.
constexpr double kWarnMilliohm = 32;
// Above this bconferma10Click refuses to write the table.
constexpr double kStoreLimitMilliohm = 320;
}  // namespace

ConnectionLosses::ConnectionLosses(measure::BenchState& bench, core::FieldStore& fields,
                                   core::Grids& grids, Notice notice, QObject* parent)
    : QObject(parent), b_(bench), fields_(fields), grids_(grids), notice_(std::move(notice)) {
    // These texts overwrite whatever the fields hold at construction.
    const std::pair<const char*, const char*> defaults[] = {
        {"m10", "14600"}, {"m11", "14200"}, {"m12", "13850"}, {"m16", "14300"}, {"m17", "22500"}};
    for (const auto& [name, text] : defaults) {
        fields_.setText(QLatin1String(name), QLatin1String(text));
    }
    fields_.setVisible(kPanel, false);
}

std::optional<double> ConnectionLosses::number(const char* field, const QString& caption) {
    // Either decimal mark, whatever the system's; then the system's own
    // reading, which also knows the exponent form its general format writes.
    const QString text = fields_.text(QLatin1String(field)).trimmed();
    // The decimal-mark-tolerant parse comes first and the locale parse is only the fallback, so
    // "13,33" and "13.33" both succeed.
    if (const link::FloatResult plain = link::TXTTOFLOAT(text); !plain.error) {
        return plain.value;
    }
    bool ok = false;
    const double value = core::displayLocale().toDouble(text, &ok);
    if (ok) {
        return value;
    }
    // The field's own message; the operation stops and nothing changes.
    notice_(QStringLiteral("%1: \"%2\"").arg(caption, fields_.text(QLatin1String(field))),
            tr("is not a valid number"), 3);
    return std::nullopt;
}

void ConnectionLosses::bacq21Click() {
    // The general float format, with the system's decimal mark.
    auto general = [](long double milliohm) {
        return core::displayLocale().toString(double(milliohm), 'g', 15);
    };
    fields_.setText(QStringLiteral("rprima"), general(b_.RESPRIMA));
    fields_.setText(QStringLiteral("Rtesta"), general(b_.RESTESTA));
    fields_.setText(QStringLiteral("rdopo"), general(b_.RESDOPO));
    fields_.setVisible(kPanel, true);
}

void ConnectionLosses::bacq20Click() {
    fields_.setVisible(kPanel, false);
}

void ConnectionLosses::CalibracaviClick() {
    // m16 and m17 are overwritten with the live bench readings, truncated to whole numbers, before
    // they are parsed. What the operator typed there does not survive.
    fields_.setText(QStringLiteral("m16"),
                    QString::number(static_cast<qint64>(std::trunc(b_.TENSIONEVM))));
    fields_.setText(QStringLiteral("m17"),
                    QString::number(static_cast<qint64>(std::trunc(b_.CORRENTE))));
    const auto battery = number("m10", QStringLiteral("Vbatt [mV]"));
    const auto headOut = number("m11", QStringLiteral("Vout testa [mV]"));
    const auto drone = number("m12", QStringLiteral("Vdrone [mV]"));
    const auto sensed = number("m16", QStringLiteral("Vvm [mV]"));
    const auto current = number("m17", QStringLiteral("Ivm [mA]"));
    // All five fields are parsed before this check, so each bad field posts its own notice.
    if (!battery || !headOut || !drone || !sensed || !current) {
        return;
    }
    const double amps = *current / 1000;
    // The negated test also rejects a NaN current.
    if (!(amps > 0)) {
        notice_(tr("Current must be > 0"), QString(), 3);
        return;
    }
    // mV divided by A gives milliohms. Example: 14600 - 14300 = 300 mV at 22.5 A gives 13.33 mOhm.
    const double before = (*battery - *sensed) / amps;
    const double head = (*sensed - *headOut) / amps;
    const double after = (*headOut - *drone) / amps;
    QStringList problems;
    // The sign checks are collected into one notice joined by three spaces, and no field is
    // written when any fails.
    if (before < 0) {
        problems.append(QStringLiteral("Vbatt deve essere maggiore di Vvm"));
    }
    if (head < 0) {
        problems.append(QStringLiteral("Vvm deve essere maggiore di Vtesta"));
    }
    if (after < 0) {
        problems.append(QStringLiteral("Vtesta deve essere maggiore di Vdrone"));
    }
    if (!problems.isEmpty()) {
        notice_(problems.join(QStringLiteral("   ")), QString(), 3);
        return;
    }
    // Written with 2 decimals. Each resistance above the warning level adds its own notice after
    // the values are shown.
    fields_.setText(QStringLiteral("rprima"), core::fixed(before, 2));
    fields_.setText(QStringLiteral("Rtesta"), core::fixed(head, 2));
    fields_.setText(QStringLiteral("rdopo"), core::fixed(after, 2));
    if (before > kWarnMilliohm) {
        notice_(QStringLiteral("Cavo prima del modulo di potenza troppo lungo"), QString(), 3);
    }
    if (head > kWarnMilliohm) {
        notice_(QStringLiteral("Problemi sul modulo di potenza"), QString(), 3);
    }
    if (after > kWarnMilliohm) {
        notice_(QStringLiteral("Cavo dopo il modulo di potenza troppo lungo"), QString(), 3);
    }
}

void ConnectionLosses::bconferma10Click() {
    // The shown text may be the general format from bacq21Click or the fixed one from
    // CalibracaviClick, and number() reads both.
    const auto before = number("rprima", QStringLiteral("R prima [mOhm]"));
    const auto head = number("Rtesta", QStringLiteral("Rtesta[mOhm]"));
    const auto after = number("rdopo", QStringLiteral("Rdopo [mOhm]"));
    if (!before || !head || !after) {
        return;
    }
    // The bench takes the values even when storing them is refused.
    b_.RESPRIMA = *before;
    b_.RESTESTA = *head;
    b_.RESDOPO = *after;
    // Only the first resistance over the limit is reported, and then no table cell is written.
    if (b_.RESPRIMA > kStoreLimitMilliohm) {
        notice_(QStringLiteral(
                    "Salvataggio non possibile: cavo prima del modulo di potenza troppo lungo"),
                QString(), 3);
    } else if (b_.RESTESTA > kStoreLimitMilliohm) {
        notice_(QStringLiteral("Salvataggio nn possibile: resistenza testa troppo alta"), QString(),
                3);
    } else if (b_.RESDOPO > kStoreLimitMilliohm) {
        notice_(
            QStringLiteral("Salvataggio nn possibile: cavo dopo il modulo di potenza troppo lungo"),
            QString(), 3);
    } else {
        // Hundredths of a milliohm, whole: 13.33 shown is 1333 stored, not the
        // 1332 that binary fractions would truncate to.
        auto hundredths = [](long double milliohm) {
            // Example: 13.33 x 100 comes out just under 1333 in binary. The added 1e-6 lifts it so
            // the truncation gives 1333.
            return QString::number(static_cast<qint64>(std::trunc(double(milliohm) * 100 + 1e-6)));
        };
        core::TextGrid& params = grids_[QStringLiteral("ParamTesta")];
        // Column 2: row 20 takes the cable before, row 11 the head, row 21 the cable after.
        params.setCell(2, 20, hundredths(b_.RESPRIMA));
        params.setCell(2, 11, hundredths(b_.RESTESTA));
        params.setCell(2, 21, hundredths(b_.RESDOPO));
    }
}

}  // namespace velmora::calib
