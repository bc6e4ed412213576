/*
 * Turns raw readings at known loads into each channel's linear law, then makes it current.
 * fieldsOf maps a Channel to a static record of field names and parameter-table rows.
 * firstAcquisition and secondAcquisition copy the live raw text into the acquisition fields and
 * write the new slope and zero fields. confirm copies those into the present fields, the bench
 * state and column 2 of "ParamTesta", then runs the logbook and config hooks.
 * SalvaCalibrazioneClick rebuilds part of that table from the bench and hands it to the write
 * hook. A FieldStore change handler keeps the arm-weight copies in step.
 */
#include "calibration.h"

#include <cmath>

#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::calib {

// The array is indexed by int(channel), so each enum value needs a row here in the same position
// as in the enum.
const Calibration::Fields& Calibration::fieldsOf(Channel channel) {
    static const Fields groups[] = {
        {"Calg15", "acquisizione5", "misura5", "acquisizione15", "Acquisizione25", "tpesov15",
         "tpesov25", "m5", "n5", "newm5", "newn5", 1, 4, 1000, true,
         "Calibrazione sensore 1 effettuato"},
        {"Calg2", "acquisizione6", "misura6", "acquisizione16", "Acquisizione26", "tpesov16",
         "tpesov26", "m6", "n6", "newm6", "newn6", 2, 5, 1000, true,
         "Calibrazione sensore 2 effettuato"},
        {"Calg3", "acquisizione8", "misura8", "acquisizione18", "Acquisizione28", "tpesov18",
         "tpesov28", "m8", "n8", "newm8", "newn8", 3, 6, 1000, true,
         "Calibrazione sensore 3 effettuato"},
        {"Calg4", "acquisizione4", "misura4", "acquisizione14", "Acquisizione24", "tpesov14",
         "tpesov24", "m4", "n4", "newm4", "newn4", 18, 17, 1000, false,
         "Calibrazione sensore 4 effettuato"},
        {"Cali", "acquisizione7", "misura7", "acquisizione17", "acquisizione27", "tcu1", "tcu2",
         "m7", "n7", "newm7", "newn7", 12, 13, 100, false, "Calibrazione corrente effettuata"},
        {"Calv", "acquisizione9", "misura9", nullptr, "acquisizione19", nullptr, "tvo", "m9",
         nullptr, "newm9", nullptr, 0, 14, 1000, false, "Calibrazione tensione effettuata"},
    };
    return groups[int(channel)];
}

Calibration::Calibration(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                         core::Prompts& prompts, Hooks hooks, QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      grids_(grids),
      prompts_(prompts),
      hooks_(std::move(hooks)) {
    // Whoever writes an arm weight (the operator, the head's memory, the
    // configuration), the three groups show the first group's.
    connect(&fields_, &core::FieldStore::changed, this, [this](const QString& name) {
        // The prefix matches all three arm-weight names, so a change to either copy also sets both
        // copies back to the first field's text.
        if (name.startsWith(QLatin1String("tpesobraccetto"))) {
            tpesobraccettoChange();
        }
    });
}

double Calibration::number(const QString& field) const {
    // Only the value of the parse result is used; its error flag is not consulted here.
    return link::TXTTOFLOAT(fields_.text(field)).value;
}

void Calibration::firstAcquisition(Channel channel) {
    const Fields& g = fieldsOf(channel);
    // The voltage row has no first field, so this does nothing for it.
    if (g.first != nullptr) {
        fields_.setText(QLatin1String(g.first), fields_.text(QLatin1String(g.raw)));
    }
}

void Calibration::secondAcquisition(Channel channel) {
    const Fields& g = fieldsOf(channel);
    fields_.setText(QLatin1String(g.second), fields_.text(QLatin1String(g.raw)));
    const double a2 = number(QLatin1String(g.second));
    // Voltage is one point through zero: m = reference2 / a2, for example 12000 read as 3000 gives
    // 4.000. Its zero fields are null, so it must return before the two-point code below.
    if (channel == Channel::Voltage) {
        const double volts = number(QLatin1String(g.reference2));
        if (a2 != 0 && volts != 0) {
            fields_.setText(QLatin1String(g.newSlope), core::fixed(volts / a2, 3));
        } else {
            prompts_.message(tr("Calibration not possible: the acquisition or the voltage is 0"));
        }
        return;
    }
    const double a1 = number(QLatin1String(g.first));
    // Only Sensor1 to Sensor3 have armWeight set, and the arm is added to both loads, so it shifts
    // the zero and leaves the slope unchanged.
    const double arm = g.armWeight ? number(QStringLiteral("tpesobraccetto")) : 0;
    const double p1 = number(QLatin1String(g.reference1)) + arm;
    const double p2 = number(QLatin1String(g.reference2)) + arm;
    // Equal acquisitions would divide by zero in m. Equal loads would make m zero and then divide
    // by it in n0.
    if (a2 == a1 || p2 == p1) {
        prompts_.message(
            tr("Calibration not possible: the two acquisitions or the two weights are equal"));
        return;
    }
    // Example: a1=1000, a2=3000, p1=0, p2=500 gives m=0.25 and n0=3000-500/0.25=1000, the raw
    // reading at zero load.
    const double m = (p2 - p1) / (a2 - a1);
    const double n0 = a2 - p2 / m;
    fields_.setText(QLatin1String(g.newSlope), core::fixed(m, 3));
    fields_.setText(QLatin1String(g.newZero), core::fixed(n0, 0));
}

void Calibration::confirm(Channel channel) {
    const Fields& g = fieldsOf(channel);
    core::TextGrid& params = grids_[QStringLiteral("ParamTesta")];
    // The slope is read back from the copied text, so the bench gets the value as shown with 3
    // decimals, not the unrounded result.
    fields_.setText(QLatin1String(g.slope), fields_.text(QLatin1String(g.newSlope)));
    const double m = number(QLatin1String(g.slope));
    double n0 = 0;
    // Voltage has no zero field, so n0 stays 0 and only MTENSIONE changes.
    if (g.zero != nullptr) {
        fields_.setText(QLatin1String(g.zero), fields_.text(QLatin1String(g.newZero)));
        n0 = number(QLatin1String(g.zero));
    }
    switch (channel) {
        case Channel::Sensor1:
            b_.OFFSTRAIN1 = n0;
            b_.MSTRAIN1 = m;
            break;
        case Channel::Sensor2:
            b_.OFFSTRAIN2 = n0;
            b_.MSTRAIN2 = m;
            break;
        case Channel::Sensor3:
            b_.OFFSTRAIN3 = n0;
            b_.MSTRAIN3 = m;
            break;
        case Channel::Sensor4:
            b_.OFFSTRAIN4 = n0;
            b_.MSTRAIN4 = m;
            break;
        case Channel::Current:
            b_.OFFSETCORRENTE = n0;
            b_.MCORRENTE = m;
            break;
        case Channel::Voltage:
            b_.MTENSIONE = m;
            break;
    }
    // A zeroRow of 0 means no zero row. The slope row takes m scaled and rounded: m=0.250 with
    // scale 1000 stores 250.
    if (g.zeroRow > 0) {
        params.setCell(2, g.zeroRow, QString::number(std::llround(n0)));
    }
    params.setCell(2, g.slopeRow, QString::number(std::llround(m * g.slopeScale)));
    if (hooks_.AddLogbook) {
        hooks_.AddLogbook(QLatin1String(g.logLine));
    }
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
}

void Calibration::SalvaCalibrazioneClick() {
    // Truncated toward zero, past the binary fractions of a decimal slope
    // (0.7 x 1000 must give 700, not 699).
    auto whole = [](double v) {
        // The epsilon is pushed away from zero on either sign, so -0.7 x 1000 gives -700.
        return QString::number(static_cast<qint64>(std::trunc(v + (v >= 0 ? 1e-6 : -1e-6))));
    };
    core::TextGrid& params = grids_[QStringLiteral("ParamTesta")];
    // Only sensors 1 to 3 and the current are written here, from the bench values rather than the
    // fields. Rows 1 to 3 take the zeros and rows 4 to 6 the slopes x 1000.
    const double offsets[3] = {b_.OFFSTRAIN1, b_.OFFSTRAIN2, b_.OFFSTRAIN3};
    const double slopes[3] = {b_.MSTRAIN1, b_.MSTRAIN2, b_.MSTRAIN3};
    for (int i = 0; i < 3; ++i) {
        params.setCell(2, 1 + i, whole(offsets[i]));
        params.setCell(2, 4 + i, whole(slopes[i] * 1000));
    }
    // Row 12 takes the n7 text as it stands, the same whole number the zeroing writes there.
    params.setCell(2, 12, fields_.text(QStringLiteral("n7")));
    params.setCell(2, 13, QString::number(std::llround(b_.MCORRENTE * 100)));
    if (hooks_.ScriviTestaClick) {
        hooks_.ScriviTestaClick();
    }
}

// The first field's text is copied verbatim into both others.
void Calibration::tpesobraccettoChange() {
    const QString arm = fields_.text(QStringLiteral("tpesobraccetto"));
    fields_.setText(QStringLiteral("tpesobraccetto1"), arm);
    fields_.setText(QStringLiteral("tpesobraccetto2"), arm);
}

// Takes the text of column 1, row 3 of StringGrid2.
void Calibration::acquisizione14Click() {
    fields_.setText(QStringLiteral("acquisizione14"),
                    grids_[QStringLiteral("StringGrid2")].cell(1, 3));
}

}  // namespace velmora::calib
