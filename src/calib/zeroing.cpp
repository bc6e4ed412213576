/*
 * Sets the offsets and weights the measurement computations work from. Azzeramento takes the live
 * readings as offsets and clears energy, gyros, payload and drone weight. endtest2Click runs it
 * only when the bench is connected, no test is running and the operator agrees. The weight actions
 * set VPESO and show it in whole grams in tpesodrone. SpeedButton4Click derives the error-recovery
 * factor from a known weight. Each hook is checked before it is called, and a missing TestConnesso
 * counts as connected.
 */
#include "zeroing.h"

#include <cmath>

#include "core/numberformat.h"
#include "link/conversions.h"
#include "measure/computations.h"

namespace velmora::calib {

namespace {
const QString kDroneWeight = QStringLiteral("tpesodrone");
}

Zeroing::Zeroing(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                 core::Prompts& prompts, core::Beeper& beeper, Hooks hooks, QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      grids_(grids),
      prompts_(prompts),
      beeper_(beeper),
      hooks_(std::move(hooks)) {
    fields_.setVisible(QStringLiteral("disrecerrori"), false);
    fields_.setText(QStringLiteral("LabeledEdit1"), QStringLiteral("1000"));
}

void Zeroing::Azzeramento() {
    // The n7 field and row 12 get the same value truncated toward zero: 512.9 gives "512" and -3.7
    // gives "-3".
    b_.OFFSETCORRENTE = b_.NCORRENTE;
    const QString whole = QString::number(static_cast<qint64>(std::trunc(b_.NCORRENTE)));
    fields_.setText(QStringLiteral("n7"), whole);
    grids_[QStringLiteral("ParamTesta")].setCell(2, 12, whole);
    b_.ENERGIA = 0;
    b_.OFFSETF1 = b_.F1;
    b_.OFFSETF2 = b_.F2;
    b_.OFFSETF3 = b_.F3;
    b_.OFFSETF4 = b_.F4;
    b_.OFFSETROLL = b_.ROLL;
    b_.OFFSETPITCH = b_.PITCH;
    b_.GIROX = b_.GIROY = b_.GIROZ = 0;
    b_.XOFF = b_.XC;
    b_.YOFF = b_.YC;
    b_.ZOFF = b_.ZC;
    b_.YAWOFFSET = b_.YAW;
    b_.VCARICO = 0;
    grids_[QStringLiteral("DBMEASURES")].clearCells(1, 3, 1, 13);
    b_.VPESO = 0;
    fields_.setText(kDroneWeight, QStringLiteral("0"));
    // The bench is marked zeroed only after every offset is set.
    b_.BANCOAZZERATO = true;
}

void Zeroing::endtest2Click() {
    if (!connected()) {
        return;
    }
    // The running-test check applies only when that hook is supplied.
    if (hooks_.testRunning && hooks_.testRunning()) {
        if (hooks_.notice) {
            hooks_.notice(tr("Zeroing not possible during the test"), QString(), 3);
        }
        return;
    }
    if (!prompts_.askYesNo(tr("Zeroing"), tr("Remove the drone from the head of measure. Zero "
                                             "the measures now?"))) {
        return;
    }
    beeper_.beep(1000, 600);
    Azzeramento();
    // SetConfig runs after the offsets are in place.
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
}

void Zeroing::showDroneWeight() {
    fields_.setText(kDroneWeight, droneWeightInGrams());
}

QString Zeroing::droneWeightInGrams() const {
    return core::fixed(b_.VPESO, 0);
}

void Zeroing::AzzeraconpesoClick() {
    // The prompt asks for grams, whatever unit the drone's weight is shown in.
    const QString preset = droneWeightInGrams();
    // A cancelled box answers with the text it was given.
    const QString answer =
        prompts_
            .inputText(QStringLiteral("Azzeramento col drone sulla testa di misura"),
                       QStringLiteral("Immettere il peso del drone [gr]"), preset)
            .value_or(preset);
    // Energy is reset even when the prompt is cancelled. A cancel keeps the weight, but as the
    // whole-gram text, so any fraction is lost.
    b_.ENERGIA = 0;
    b_.VPESO = link::TXTTOFLOAT(answer).value;
    showDroneWeight();
    // Example: VPESO=273 gives OFFSETF4 = 100 + F4 and share = (100 - 273) / 3 = -57.67. Each
    // cell's offset is then its live reading minus 57.67.
    if (fields_.checked(QStringLiteral("F4en"))) {
        // The lower gauge carries 1/2.73 of the drone, the three cells the rest.
        b_.OFFSETF4 = b_.VPESO / 2.73 + b_.F4;
        const double share = (b_.OFFSETF4 - b_.VPESO - b_.F4) / 3;
        b_.OFFSETF1 = share + b_.F1;
        b_.OFFSETF2 = share + b_.F2;
        b_.OFFSETF3 = share + b_.F3;
    } else {
        // This branch lowers the existing offsets instead of retaking the live readings. Example:
        // VPESO=300 and RECERRORE=1 lower each by 100. The fourth gauge and its offset are
        // cleared.
        const double share = b_.VPESO / 3 / b_.RECERRORE;
        b_.OFFSETF1 -= share;
        b_.OFFSETF2 -= share;
        b_.OFFSETF3 -= share;
        b_.OFFSETF4 = 0;
        b_.F4 = 0;
    }
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
}

void Zeroing::BcatturapesoClick() {
    if (!connected()) {
        return;
    }
    // Capture takes the present force reading as the drone's weight.
    b_.VPESO = b_.VFORZA;
    showDroneWeight();
}

void Zeroing::BazzerapesoClick() {
    if (!connected()) {
        return;
    }
    b_.VPESO = 0;
    fields_.setText(kDroneWeight, QStringLiteral("0"));
}

void Zeroing::Bazzerapeso1Click() {
    if (!connected()) {
        return;
    }
    b_.VCARICO = 0;
    fields_.setText(QStringLiteral("tpayload"), QStringLiteral("0"));
}

void Zeroing::MenuItem28Click() {
    const auto answer =
        prompts_.inputText(QStringLiteral("Impostazione peso drone"),
                           QStringLiteral("Immettere peso del drone [gr]"), droneWeightInGrams());
    // A cancelled prompt leaves VPESO as it was.
    if (answer) {
        b_.VPESO = link::TXTTOFLOAT(*answer).value;
    }
}

void Zeroing::SpeedButton5Click() {
    const QString box = QStringLiteral("disrecerrori");
    fields_.setVisible(box, !fields_.visible(box));
}

void Zeroing::SpeedButton4Click() {
    // The weight on the head as it is now, in whole grams as "Peso sulla testa"
    // shows it in grams, whatever the unit and the tab on show.
    const double raw = std::round(measure::rawHeadWeight(b_));
    // A zero reading skips the factor, but the hook and the hiding below still run. Example: known
    // 1000 and raw 980 give 1.020 shown and 1020 stored in row 19 (1020.4 truncated).
    if (raw != 0) {
        const double known = link::TXTTOFLOAT(fields_.text(QStringLiteral("LabeledEdit1"))).value;
        const double factor = known / raw;
        fields_.setText(QStringLiteral("tRecupero"), core::fixed(factor, 3));
        grids_[QStringLiteral("ParamTesta")].setCell(
            2, 19, QString::number(static_cast<qint64>(std::trunc(factor * 1000))));
    }
    if (hooks_.TestaParametriMisure) {
        hooks_.TestaParametriMisure();
    }
    fields_.setVisible(QStringLiteral("disrecerrori"), false);
}

void Zeroing::equilibrioClick() {
    if (hooks_.Tx) {
        // The level command goes out only when a Tx hook is supplied.
        hooks_.Tx(QStringLiteral("[OS]"));
    }
}

}  // namespace velmora::calib
