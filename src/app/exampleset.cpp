/*
 * Fills the window with a demonstration drone when the Esempio item goes from unticked to ticked.
 * MenuItem8Click checks in turn for a running test (refused with a notice) and an already ticked
 * item (only the mark is cleared). It then asks for confirmation if drone data are present, ticks
 * the item and runs fill. fill writes bench values, the live, peak and status grid cells, the
 * drone fields, the autonomy and the caption. droneFields serves both the presence check and the
 * filling, so the two cover the same fields.
 */
#include "exampleset.h"

#include <QCoreApplication>

namespace velmora::app {

namespace {
const QString kItem = QStringLiteral("MenuItem8");
// Eight minutes fifteen seconds.
const QString kExampleTime = QStringLiteral("8'15\"");
}  // namespace

ExampleSet::ExampleSet(AppContext& ctx, Hooks hooks, QObject* parent)
    : QObject(parent), ctx_(ctx), hooks_(std::move(hooks)) {}

const QList<std::pair<QString, QString>>& ExampleSet::droneFields() {
    static const QList<std::pair<QString, QString>> fields{
        {QStringLiteral("tmarcadrone"), QStringLiteral("Velmora Lab")},
        {QStringLiteral("tmodellodrone"), QStringLiteral("SMART 1.0")},
        {QStringLiteral("tseriale"), QStringLiteral("R101")},
        {QStringLiteral("tdiamin"), QStringLiteral("450")},
        {QStringLiteral("tframedia"), QStringLiteral("470")},
        {QStringLiteral("tvbattdrone"), QStringLiteral("11.1")},
        {QStringLiteral("tneliche"), QStringLiteral("4")},
        {QStringLiteral("tdiaeliche"), QStringLiteral("16")},
        {QStringLiteral("tframespess"), QStringLiteral("16")},
        {QStringLiteral("tcapbattdrone"), QStringLiteral("3000")},
        {QStringLiteral("tspuntobattdrone"), QStringLiteral("36")},
        {QStringLiteral("Progressivo"), QStringLiteral("CL-0001")}};
    return fields;
}

void ExampleSet::MenuItem8Click() {
    // With no testRunning hook, the test counts as not running.
    if (hooks_.testRunning && hooks_.testRunning()) {
        ctx_.waiting.ShowProgress(100, tr("End the test before loading the example"),
                                  tr("The example values would mix with the test's"), 3);
        return;
    }
    if (ctx_.fields.checked(kItem)) {
        ctx_.fields.setChecked(kItem, false);
        return;
    }
    bool entered = false;
    for (const auto& [name, text] : droneFields()) {
        // Any non-empty field is enough: if only the serial holds text, the question is still
        // asked.
        entered = entered || !ctx_.fields.text(name).isEmpty();
    }
    // Answering no leaves the mark and every field as they were.
    if (entered && !ctx_.prompts.askYesNo(tr("Example"),
                                          tr("The drone data already entered will be replaced by "
                                             "the example's. Continue?"))) {
        return;
    }
    ctx_.fields.setChecked(kItem, true);
    fill();
}

void ExampleSet::fill() {
    measure::BenchState& b = ctx_.bench;
    b.VFORZA = -100;
    b.TENSIONEDRONE = 10.81;
    b.CORRENTE = 13640;
    // The figures agree: 10.81 V × 13.64 A ≈ 147.45 W, with the current held as 13640 and shown as
    // 13.64.
    b.POTENZA = 147.45;
    b.CAPACITA = 2099;
    b.VPESO = 1160;

    core::FieldStore& f = ctx_.fields;
    f.setText(QStringLiteral("tpos"), QStringLiteral("0.00"));
    f.setText(QStringLiteral("tpesodrone"), QStringLiteral("1160"));
    static const char* const live[] = {"10.81", "13.64", "147.45", "0",    "0",   "0",  "0",
                                       "0",     "18",    "0.01",   "0.76", "210", "5.1"};
    core::TextGrid& measures = ctx_.grids[QStringLiteral("DBMEASURES")];
    // Rows 1 to 13 take the same text in columns 1 and 2; live is indexed from 0, hence row − 1.
    for (int row = 1; row <= 13; ++row) {
        measures.setCell(1, row, QLatin1String(live[row - 1]));
        measures.setCell(2, row, QLatin1String(live[row - 1]));
    }
    static const char* const peaks[] = {"9.6", "48.2", "462.72"};
    for (int row = 1; row <= 3; ++row) {
        measures.setCell(3, row, QLatin1String(peaks[row - 1]));
    }
    static const char* const status[] = {"12.20", "120", "1.4", "22"};
    core::TextGrid& head = ctx_.grids[QStringLiteral("DBSTATUS")];
    for (int row = 0; row <= 3; ++row) {
        head.setCell(1, row, QLatin1String(status[row]));
    }
    for (const auto& [name, text] : droneFields()) {
        f.setText(name, text);
    }
    f.setText(QStringLiteral("Autonomia1"), kExampleTime);
    f.setText(QStringLiteral("FVelmora"), tr("Velmora  User Interface"));
    // The prefix is translated under velmora::runs::TestRun's context, not this class's.
    f.setText(QStringLiteral("StatusBar1.2"),
              QCoreApplication::translate("velmora::runs::TestRun", "Autonomy: ") + kExampleTime);
    f.setColour(QStringLiteral("ppower"), b.ROSSO);
}

}  // namespace velmora::app
