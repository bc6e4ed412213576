/*
 * Carries out the operator's link and bench commands: choosing and opening a serial port, starting
 * or stopping the link, the drone-supply relay, head modes, and zeroing offsets. Commands go out
 * as bracketed text through the context's sender. State lives in the shared fields and bench
 * state; for example, whether the relay is on is read back from the power panel's colour.
 * TestConnesso and withHead refuse commands while the link counter is zero, and withHead also
 * while the port is not ready.
 */
#include "linkcontrols.h"

#include "link/fieldnames.h"

namespace velmora::app {

namespace names = link::names;

LinkControls::LinkControls(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {}

void LinkControls::setSimulatedPort(const QString& name) {
    simulatedPort_ = name;
    ctx_.serial.setOfferedPort(name);
}

bool LinkControls::TestConnesso() {
    // A nonzero link COUNTER counts as connected. Otherwise the "Head not connected" notice is
    // shown and false is returned.
    if (ctx_.link.COUNTER != 0) {
        return true;
    }
    ctx_.waiting.ShowProgress(100, tr("Head not connected"), tr("Not valid operation!"), 3);
    return false;
}

void LinkControls::withHead(const std::function<void()>& command) {
    // The port is checked first, and both checks show the same notice. command runs only when both
    // pass.
    if (!ctx_.link.PORTREADY) {
        ctx_.waiting.ShowProgress(100, tr("Head not connected"), tr("Not valid operation!"), 3);
        return;
    }
    if (TestConnesso()) {
        command();
    }
}

void LinkControls::openChosen(const QString& name) {
    // The simulated head behaves like a plugged-in adapter once chosen, so the
    // watchdog's search finds it again; choosing a real port unplugs it.
    ctx_.serial.setListedVirtualPort(
        !simulatedPort_.isEmpty() && name == simulatedPort_ ? simulatedPort_ : QString());
    ctx_.serial.OpenPort(name);
}

void LinkControls::SerialChannelChange() {
    const int index = ctx_.fields.itemIndex(names::kPortSelector);
    const QStringList items = ctx_.fields.items(names::kPortSelector);
    // An index outside the list, such as -1 when nothing is selected, opens nothing.
    if (index >= 0 && index < items.size()) {
        openChosen(items.at(index));
    }
}

void LinkControls::SerialChannelClick() {
    // Opens whatever name is typed in the selector, with surrounding spaces trimmed.
    openChosen(ctx_.fields.text(names::kPortSelector).trimmed());
}

void LinkControls::LFrequenzaRxClick() {
    ctx_.fields.setChecked(names::kLinkCheck, true);
    ctx_.serial.cercaporta();
}

void LinkControls::link1Change(bool byOperator) {
    // Changes that were not made by the operator are ignored, so setting the check from code
    // neither restarts nor stops the link.
    if (!byOperator) {
        return;
    }
    if (ctx_.fields.checked(names::kLinkCheck)) {
        LFrequenzaRxClick();
        ctx_.fields.setChecked(names::kCloseLinkItem, true);
    } else {
        ctx_.fields.setText(names::kLinkPanel, tr("Link stopped"));
        ctx_.serial.OpenPort(QStringLiteral("COM0"));
        ctx_.fields.setChecked(names::kCloseLinkItem, false);
    }
}

void LinkControls::LLINKClick(bool byOperator) {
    ctx_.fields.setText(names::kStatusLink, QString());
    // Only an operator click sends a frame: "[SA]" when the link check is ticked, "[SD]" when it
    // is not.
    if (byOperator) {
        ctx_.sender.Tx(ctx_.fields.checked(names::kLinkCheck) ? QStringLiteral("[SA]")
                                                              : QStringLiteral("[SD]"));
    }
}

void LinkControls::clinkClick() {
    ctx_.fields.setText(names::kLinkPanel, tr("Link stopped"));
    ctx_.serial.OpenPort(QStringLiteral("COM0"));
    ctx_.fields.setChecked(names::kCloseLinkItem, false);
    ctx_.fields.setChecked(names::kLinkCheck, false);
}

bool LinkControls::relayOn() const {
    // No separate relay flag exists: the colour that ReleBanco gives the power panel is the relay
    // state.
    return ctx_.fields.colour(names::kPowerPanel) == ctx_.bench.ROSSO;
}

void LinkControls::ReleBanco(bool on, bool check) {
    // Switching on stops silently when the relayMayGoOn hook is set and returns false, and also
    // when the operator declines the warning. Switching off always goes ahead without a question.
    if (on && ctx_.relayMayGoOn && !ctx_.relayMayGoOn()) {
        return;
    }
    if (on && check &&
        !ctx_.prompts.askYesNo(tr("Warning: drone supply"),
                               tr("Switch the drone's supply on? In case of fault the "
                                  "propellers could move by themselves: stay at least 3 metres "
                                  "from the drone."))) {
        return;
    }
    QString command;
    if (on) {
        ctx_.beeper.beep(300, 300);
        ctx_.fields.setColour(names::kPowerPanel, ctx_.bench.ROSSO);
        if (ctx_.AddStorico) {
            ctx_.AddStorico(QStringLiteral("PWR ON"));
        }
        command = QStringLiteral("[RA]");
    } else {
        ctx_.fields.setColour(names::kPowerPanel, ctx_.bench.VERDE);
        if (ctx_.AddStorico) {
            ctx_.AddStorico(QStringLiteral("PWR Off"));
        }
        command = QStringLiteral("[RD]");
    }
    // The receive buffer is cleared before "[RA]" or "[RD]" is sent.
    ctx_.link.RXBUF.clear();
    ctx_.sender.Tx(command);
}

void LinkControls::PowerClick() {
    // Only PowerClick requires a connected head. MenuPowerClick also asks the question but skips
    // that check, and Button2Click toggles without asking.
    if (TestConnesso()) {
        ReleBanco(!relayOn(), true);
    }
}

void LinkControls::MenuPowerClick() {
    ReleBanco(!relayOn(), true);
}

void LinkControls::Button2Click() {
    ReleBanco(!relayOn(), false);
}

void LinkControls::Runmodo00() {
    ctx_.sender.Tx(QStringLiteral("[I0]"));
}
void LinkControls::MenuItem46Click() {
    ctx_.sender.Tx(QStringLiteral("[I1]"));
}
void LinkControls::MenuItem45Click() {
    ctx_.sender.Tx(QStringLiteral("[I2]"));
}
void LinkControls::MenuItem47Click() {
    ctx_.sender.Tx(QStringLiteral("[I4]"));
}

void LinkControls::MenuItem27Click() {
    // Flips the link check itself and sends the matching frame. LLINKClick instead reads a check
    // the operator has already changed.
    const bool ticked = !ctx_.fields.checked(names::kLinkCheck);
    ctx_.fields.setChecked(names::kLinkCheck, ticked);
    ctx_.sender.Tx(ticked ? QStringLiteral("[SA]") : QStringLiteral("[SD]"));
}

void LinkControls::MenuItem33Click() {
    const bool ticked = !ctx_.fields.checked(names::kDemoItem);
    ctx_.fields.setChecked(names::kDemoItem, ticked);
    ctx_.sender.Tx(ticked ? QStringLiteral("[DA]") : QStringLiteral("[DD]"));
}

void LinkControls::ConnexClick() {
    // Row 2 of DBMEASURES1 is the offset load, so gages 1 to 3 show zero. The bench offsets, tilt
    // offsets, tare and load are then reset to match.
    core::TextGrid& strain = ctx_.grids[QStringLiteral("DBMEASURES1")];
    for (int column = 1; column <= 3; ++column) {
        strain.setCell(column, 2, QStringLiteral("0"));
    }
    measure::BenchState& b = ctx_.bench;
    b.OFFSETF1 = b.OFFSETF2 = b.OFFSETF3 = b.OFFSETF4 = 0;
    b.XXGOFFSET = b.YYGOFFSET = 0;
    b.VTARA = b.VCARICO = 0;
}

void LinkControls::MenuItem7Click() {
    measure::BenchState& b = ctx_.bench;
    // The present current reading becomes the offset. The cast drops the fraction, so 12.7 shows
    // as "12". Writing it into ParamTesta row 12 means the next write to the head sends it.
    b.OFFSETCORRENTE = b.NCORRENTE;
    const QString whole = QString::number(static_cast<qint64>(b.NCORRENTE));
    ctx_.fields.setText(QStringLiteral("n7"), whole);
    ctx_.grids[QStringLiteral("ParamTesta")].setCell(2, 12, whole);
}

void LinkControls::MenuItem29Click() {
    // The present XG and YG readings become the X and Y offsets.
    ctx_.bench.XXGOFFSET = ctx_.bench.XG;
    ctx_.bench.YYGOFFSET = ctx_.bench.YG;
}

void LinkControls::FirmwareClick() {
    ctx_.sender.Tx(QStringLiteral("[V]"));
}

}  // namespace velmora::app
