/*
 * Runs a bench test through BenchState's MODE: 0 idle, 1 recording, 2 paused. startClick moves
 * from 0 to 1 after the connection and weight checks, endtest1Click toggles between 1 and 2, and
 * endtestClick returns to 0. Each transition adds a row to the Gstorico history through
 * AddStorico, whose time column is the head's unwrapped stamp minus the origin T0, divided by 100.
 * Timer1Timer advances the test clock T and keeps the stamp unwrapper in step. MenuNewWork and
 * PulisceCampi clear fields and the history, and the hooks supply connection, relay, logbook,
 * timers and the worker guard.
 */
#include "testrun.h"

#include "core/datetext.h"
#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::runs {

namespace {
const QString kHistory = QStringLiteral("Gstorico");
constexpr quint32 kGrey = 0x00808080;

// 7 gives "07"; the width is only a minimum, so 123 stays "123".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
}  // namespace

// 45 gives "45 Sec"; 75 gives "01:15"; 6000 gives "100:00".
QString SecToTime(int seconds) {
    if (seconds < 60) {
        return QString::number(seconds) + QStringLiteral(" Sec");
    }
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

TestRun::TestRun(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                 core::Clock& clock, core::Beeper& beeper, Hooks hooks, QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      grids_(grids),
      clock_(clock),
      beeper_(beeper),
      hooks_(std::move(hooks)) {
    // Set at construction so the button reads "Pause" before any test.
    setPauseCaption(false);
}

void TestRun::setPauseCaption(bool paused) {
    fields_.setText(QStringLiteral("endtest1"), paused ? tr("Resume") : tr("Pause"));
}

// Column 1, row 23 of StringGrid2 is parsed and fed to stamps_, which keeps state between calls,
// so each call also advances the unwrapping.
double TestRun::headStamp() {
    return stamps_.unwrap(
        link::TXTTOFLOAT(grids_[QStringLiteral("StringGrid2")].cell(1, 23)).value);
}

void TestRun::startClick() {
    if (refusedWhileWorking()) {
        return;
    }
    // A missing TestConnesso hook counts as connected.
    if (hooks_.TestConnesso && !hooks_.TestConnesso()) {
        return;
    }
    if (hooks_.SetDrone) {
        hooks_.SetDrone();
    }
    for (const char* button : {"frz1", "frz2", "frz3"}) {
        fields_.setVisible(QLatin1String(button), false);
    }
    hooks_.AddLogbook(QStringLiteral("Avvio test"));
    // Checked after the logbook entry and after the frz buttons are hidden, but before the relay
    // is switched on.
    if (b_.VPESO == 0 || b_.VFORZA < 50) {
        hooks_.notice(tr("Before to begin, put and center the drone on the head and capture the "
                         "weight"),
                      b_.VPESO == 0 ? tr("Weigh of drone = 0") : tr("Weigh < 50 gr"), 3);
        return;
    }
    // -1 means no origin yet, so the first AddStorico takes its stamp as T0 and the "Start" row
    // reads 0.00.
    b_.T0 = -1;
    stamps_.reset();
    hooks_.ReleBanco(true, true);
    grids_[QStringLiteral("DBMEASURES")].clearCells(2, 3, 1, 13);
    // Everything below runs only from idle; a running or paused test keeps its history and
    // counters.
    if (b_.MODE != 0) {
        return;
    }
    if (b_.FILTER > 1) {
        hooks_.notice(tr("Automatic setting of the filter at 1"), QString(), 1);
        b_.FILTER = 1;
    }
    fields_.setText(QStringLiteral("tpesodrone1"), core::fixed(b_.VPESO, 0));
    const QDateTime now = clock_.now();
    fields_.setText(QStringLiteral("tmisdata"), core::storedDate(now.date()));
    fields_.setText(QStringLiteral("tmisora"), core::storedTime(now.time()));
    b_.NSAMPLES = 0;
    fields_.setText(QStringLiteral("tsamples"), QStringLiteral("Samples=0/0"));
    fields_.setVisible(QStringLiteral("tsamples"), true);
    b_.PERDITECENTRALINA = b_.POTENZA;
    const core::TextGrid& environment = grids_[QStringLiteral("Ambiente")];
    fields_.setText(QStringLiteral("taria"), core::fixed(b_.TEMPERATURA, 1));
    fields_.setText(QStringLiteral("tpressione"), core::fixed(b_.PRESSIONEARIA, 0));
    fields_.setText(QStringLiteral("tumidita"), environment.cell(1, 2));
    fields_.setText(QStringLiteral("Rumore"), environment.cell(1, 3));
    fields_.setText(QStringLiteral("tdensita"), core::fixed(double(b_.RO), 3));
    // The old rows are not cleared here: AddStorico resizes the table to the counter plus 1, so
    // the "Start" row leaves only row 1.
    b_.PUNTATORESTORICO = 0;
    b_.T = 0;
    b_.CORRENTEMAX = 0;
    b_.CAPACITA = 0;
    b_.ENERGIA = 0;
    hooks_.runClock(true);
    b_.VCARICO = 0;
    fields_.setColour(QStringLiteral("TestRun"), b_.ROSSO);
    fields_.setVisible(QStringLiteral("TestRun"), true);
    AddStorico(QStringLiteral("Start"));
    beeper_.beep(1000, 300);
    // MODE becomes 1 only after the "Start" row is written.
    b_.MODE = 1;
    fields_.setVisible(QStringLiteral("endtest1"), true);
}

void TestRun::endtest1Click() {
    if (b_.MODE == 1) {
        hooks_.runClock(false);
        fields_.setColour(QStringLiteral("TestRun"), b_.VERDE);
        setPauseCaption(true);
        beeper_.beep(1000, 600);
        AddStorico(QStringLiteral("Pause"));
        hooks_.AddLogbook(QStringLiteral("Pausa test"));
        b_.MODE = 2;
        // The "Pause" row above still uses the origin; T0 now holds the elapsed stamp. Example:
        // origin 1000, pause at 5000 gives T0 4000.
        b_.T0 = headStamp() - b_.T0;
    } else if (b_.MODE == 2) {
        // The time spent paused drops out of the history's clock.
        b_.T0 = headStamp() - b_.T0;
        hooks_.runClock(true);
        fields_.setColour(QStringLiteral("TestRun"), b_.ROSSO);
        fields_.setVisible(QStringLiteral("TestRun"), true);
        setPauseCaption(false);
        beeper_.beep(1000, 300);
        AddStorico(QStringLiteral("Resume"));
        b_.MODE = 1;
        hooks_.AddLogbook(QStringLiteral("Resume test"));
    }
}

void TestRun::endtestClick() {
    hooks_.AddLogbook(QStringLiteral("Fine test"));
    fields_.setVisible(QStringLiteral("tsamples"), false);
    // Switches the relay off before the clock stops and the "End" row is written.
    hooks_.ReleBanco(false, false);
    hooks_.Tx(QStringLiteral("[I0]"));
    setPauseCaption(false);
    hooks_.runClock(false);
    fields_.setColour(QStringLiteral("TestRun"), b_.VERDE);
    AddStorico(QStringLiteral("End"));
    b_.MODE = 0;
    // Shows the final T, which counts only the seconds the clock ran.
    fields_.setText(QStringLiteral("Autonomia1"), SecToTime(b_.T));
    if (hooks_.ended) {
        hooks_.ended();
    }
}

void TestRun::TestRunClick() {
    // Toggles reception; the indicator is red while it runs and grey while it is suspended.
    const bool on = !hooks_.receptionRunning();
    hooks_.runReception(on);
    fields_.setColour(QStringLiteral("TestRun"), on ? b_.ROSSO : kGrey);
}

void TestRun::Timer1Timer() {
    headStamp();  // follows the head's clock through every wrap, rows or not
    // runClock(false) during a pause stops these ticks, so T leaves out paused time.
    ++b_.T;
    const QString time = SecToTime(b_.T);
    fields_.setText(QStringLiteral("StatusBar1.2"), tr("Autonomy: ") + time);
    fields_.setText(QStringLiteral("Autonomia1"), time);
    fields_.setText(QStringLiteral("tempotest"), time);
    if (hooks_.oneSecond) {
        hooks_.oneSecond();
    }
}

void TestRun::AddStorico(const QString& reason) {
    // kMaxRows is the counter type's maximum, so this check keeps the increment below from
    // overflowing; a refused row leaves the counter unchanged.
    if (b_.PUNTATORESTORICO >= kMaxRows) {
        historyFull();
        return;
    }
    // Cleared whenever a row fits, so after the history is emptied the full notice can appear
    // again.
    fullSaid_ = false;
    core::TextGrid& history = grids_[kHistory];
    ++b_.PUNTATORESTORICO;
    // Row 0 holds the headings, so n data rows need n + 1 rows.
    history.setRows(b_.PUNTATORESTORICO + 1);
    const int row = b_.PUNTATORESTORICO;
    const double stamp = headStamp();
    if (b_.T0 < 0) {
        b_.T0 = stamp;
    }
    using core::fixed;
    // A stamp of 2350 with T0 1000 gives "13.50".
    history.setCell(0, row, fixed((stamp - b_.T0) / 100, 2));
    history.setCell(1, row, grids_[QStringLiteral("Ambiente")].cell(1, 3));
    history.setCell(2, row, fixed(b_.VFORZA, 0));
    history.setCell(3, row, fixed(b_.VFORZAX, 0));
    history.setCell(4, row, fixed(b_.VFORZAY, 0));
    history.setCell(5, row, fixed(b_.TENSIONEDRONE, 1));
    history.setCell(6, row, fixed(b_.CORRENTE / 1000, 1));
    history.setCell(7, row, fixed(b_.TENSIONEDRONE * b_.CORRENTE / 1000, 1));
    history.setCell(8, row, fixed(b_.POTENZASPECIFICA, 0));
    history.setCell(9, row, fixed(b_.INDICEVM, 2));
    history.setCell(10, row, fixed(0, 0));  // the losses column: nothing computes it
    history.setCell(11, row, reason);
    // LASTREC keeps the raw values of the row just written, plus the clock T.
    b_.LASTREC[0] = b_.VFORZA;
    b_.LASTREC[1] = b_.VFORZAX;
    b_.LASTREC[2] = b_.VFORZAY;
    b_.LASTREC[3] = b_.TENSIONEDRONE;
    b_.LASTREC[4] = b_.CORRENTE;
    b_.LASTREC[5] = b_.T;
    // Shows samples counted against history rows, such as "12/3".
    fields_.setText(QStringLiteral("tsamples"),
                    QStringLiteral("%1/%2").arg(b_.NSAMPLES).arg(b_.PUNTATORESTORICO));
}

void TestRun::historyFull() {
    // Said once a test meets the limit. Outside a test only the power switch
    // asks for rows, and a new test begins with an empty history anyway.
    if (fullSaid_ || b_.MODE == 0) {
        return;
    }
    fullSaid_ = true;
    hooks_.notice(tr("History table full"),
                  tr("%1 rows: the test goes on, no more rows are added").arg(kMaxRows), 3);
    hooks_.AddLogbook(QStringLiteral("Tabella storico piena: %1 righe").arg(kMaxRows));
}

void TestRun::clearHistory() {
    core::TextGrid& history = grids_[kHistory];
    // Keeps the heading row and returns the counter to 0.
    history.clearCells(0, 11, 1, history.rows() - 1);
    history.setRows(1);
    b_.PUNTATORESTORICO = 0;
}

void TestRun::MenuNewWork() {
    if (refusedWhileWorking()) {
        return;
    }
    // ListaFoto and BomDrone are touched only when present; DBMEASURES and Gstorico are looked up
    // unconditionally.
    if (grids_.contains(QStringLiteral("ListaFoto"))) {
        grids_[QStringLiteral("ListaFoto")].clearCells(0, 1, 0, 9);
    }
    if (grids_.contains(QStringLiteral("BomDrone"))) {
        grids_[QStringLiteral("BomDrone")].clearCells(1, 3, 1, 15);
    }
    grids_[QStringLiteral("DBMEASURES")].clearCells(2, 3, 1, 13);
    clearHistory();
    const QDateTime now = clock_.now();
    fields_.setText(QStringLiteral("tmisdata"), core::storedDate(now.date()));
    fields_.setText(QStringLiteral("tmisora"), core::storedTime(now.time()));
    b_.PERDITECENTRALINA = 0;
    b_.T = 0;
    b_.CORRENTEMAX = 0;
    b_.CAPACITA = 0;
    b_.ENERGIA = 0;
    b_.VCARICO = 0;
    for (const char* name : {"tpesodrone",
                             "tpayload",
                             "tmisnota",
                             "Autonomia1",
                             "Rumore",
                             "Rumore1",
                             "tnomcliente",
                             "ttelcliente",
                             "tmailcliente",
                             "Progressivo",
                             "tindcliente",
                             "tcapcliente",
                             "NomeFileCertificato",
                             "tmarcadrone",
                             "tmodellodrone",
                             "tseriale",
                             "tdiamin",
                             "tframedia",
                             "tdiaeliche",
                             "tframespess",
                             "tneliche",
                             "tdiamax",
                             "TperditeFrame",
                             "tbatttype",
                             "tcapbattdrone",
                             "tbattc",
                             "tbattcmax",
                             "batteryweight",
                             "tvbattdrone",
                             "tspuntobattdrone"}) {
        fields_.setText(QLatin1String(name), QString());
    }
}

void TestRun::PulisceCampi() {
    fields_.setText(QStringLiteral("tpos"), QString());
    // The chained assignment zeroes all six values in one statement.
    b_.VFORZA = b_.TENSIONEDRONE = b_.CORRENTE = b_.POTENZA = b_.CAPACITA = b_.VPESO = 0;
    fields_.setText(QStringLiteral("tpesodrone"), QStringLiteral("0"));
    grids_[QStringLiteral("DBMEASURES")].clearCells(1, 3, 1, 13);
    grids_[QStringLiteral("DBSTATUS")].clearCells(1, 1, 0, 4);
    if (grids_.contains(QStringLiteral("ListaFoto"))) {
        grids_[QStringLiteral("ListaFoto")].clearCells(0, 0, 0, 9);
    }
    clearHistory();
    for (const char* name : {"tmarcadrone", "tmodellodrone", "tseriale", "tdiamin", "tframedia",
                             "tvbattdrone", "tneliche", "tdiaeliche", "tframespess",
                             "tcapbattdrone", "tspuntobattdrone", "Progressivo"}) {
        fields_.setText(QLatin1String(name), QString());
    }
    // Stops the test clock but leaves MODE as it is.
    hooks_.runClock(false);
    fields_.setText(QStringLiteral("Autonomia1"), QString());
}

void TestRun::cancellariga1(int row) {
    if (refusedWhileWorking()) {
        return;
    }
    core::TextGrid& history = grids_[kHistory];
    // Moves each row below `row` up one place, through the second-to-last row. The loop does
    // nothing for row 0 or below, so the headings are never overwritten. The table's size and
    // PUNTATORESTORICO stay unchanged, so the last row keeps its contents.
    for (int r = row; r >= 1 && r < history.rows() - 1; ++r) {
        for (int c = 0; c <= 11; ++c) {
            history.setCell(c, r, history.cell(c, r + 1));
        }
    }
}

}  // namespace velmora::runs
