/*
 * Implements the config command. It builds a full orchestrator with a system clock, a silent
 * beeper and prompts that print to stderr, has it read the configuration, prints the applied
 * settings as indented JSON, and with --write saves them again. appliedSettings only reads: it
 * gathers values from the bench state, the field store and the ParamTesta grid into one object.
 */
#include "configcommand.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "measure/units.h"

namespace velmora::cli {

namespace {

// Check-box field names reported under "equipment", each as true or false.
const char* const kEquipment[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                  "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10",
                                  "Newrele",   "F4en4",     "F4en"};

}  // namespace

QJsonObject appliedSettings(app::Orchestrator& app) {
    const measure::BenchState& b = app.bench();
    const core::FieldStore& f = app.fields();
    QJsonObject units;
    for (int q = 0; q < measure::kQuantityCount; ++q) {
        const measure::UnitTable& table = measure::unitTable(measure::Quantity(q));
        // Each quantity's unit is the item its group's field has selected; a negative index is
        // clamped to 0, so the first item is reported.
        units.insert(table.group, table.items.value(qMax(0, f.itemIndex(table.group))));
    }
    QJsonObject thresholds{{QStringLiteral("DELTATENSIONE"), b.DELTATENSIONE},
                           {QStringLiteral("ATENSIONEMIN"), b.ATENSIONEMIN},
                           {QStringLiteral("ATENSIONEMAX"), b.ATENSIONEMAX},
                           {QStringLiteral("DELTACORRENTE"), b.DELTACORRENTE},
                           {QStringLiteral("ACORRENTE"), b.ACORRENTE},
                           {QStringLiteral("DELTAFORZAX"), b.DELTAFORZAX},
                           {QStringLiteral("AFORZAX"), b.AFORZAX},
                           {QStringLiteral("DELTAFORZAY"), b.DELTAFORZAY},
                           {QStringLiteral("AFORZAY"), b.AFORZAY},
                           {QStringLiteral("DELTAFORZA"), b.DELTAFORZA},
                           {QStringLiteral("AFORZAZMIN"), b.AFORZAZMIN},
                           {QStringLiteral("AFORZAZMAX"), b.AFORZAZMAX},
                           {QStringLiteral("DELTATEMPO"), b.DELTATEMPO}};
    QJsonArray params;
    const core::TextGrid& grid = app.grids()[QStringLiteral("ParamTesta")];
    // Reads 25 pairs, cell(1, n) and cell(2, n) for n from 1 to 25, in that order.
    for (int row = 1; row <= 25; ++row) {
        params.append(QJsonArray{grid.cell(1, row), grid.cell(2, row)});
    }
    QJsonObject equipment;
    for (const char* box : kEquipment) {
        equipment.insert(QLatin1String(box), f.checked(QLatin1String(box)));
    }
    // FILTER, SOGLIANOFILTRO and HRANGE are converted to int and RESMISURA to double, types a JSON
    // value can hold.
    return {
        {QStringLiteral("TIPOLINGUA"), b.TIPOLINGUA},
        {QStringLiteral("units"), units},
        {QStringLiteral("FILTER"), int(b.FILTER)},
        {QStringLiteral("SOGLIANOFILTRO"), int(b.SOGLIANOFILTRO)},
        {QStringLiteral("HRANGE"), int(b.HRANGE)},
        {QStringLiteral("thresholds"), thresholds},
        {QStringLiteral("OFFSETF1"), b.OFFSETF1},
        {QStringLiteral("OFFSETF2"), b.OFFSETF2},
        {QStringLiteral("OFFSETF3"), b.OFFSETF3},
        {QStringLiteral("OFFSETF4"), b.OFFSETF4},
        {QStringLiteral("XXGOFFSET"), b.XXGOFFSET},
        {QStringLiteral("YYGOFFSET"), b.YYGOFFSET},
        {QStringLiteral("VPESO"), b.VPESO},
        {QStringLiteral("VTESTA"), b.VTESTA},
        {QStringLiteral("MSTRAIN1"), b.MSTRAIN1},
        {QStringLiteral("MSTRAIN2"), b.MSTRAIN2},
        {QStringLiteral("MSTRAIN3"), b.MSTRAIN3},
        {QStringLiteral("MSTRAIN4"), b.MSTRAIN4},
        {QStringLiteral("MCORRENTE"), b.MCORRENTE},
        {QStringLiteral("MTENSIONE"), b.MTENSIONE},
        {QStringLiteral("OFFSETCORRENTE"), b.OFFSETCORRENTE},
        {QStringLiteral("RESMISURA"), double(b.RESMISURA)},
        {QStringLiteral("MAXPORTATA"), b.MAXPORTATA},
        {QStringLiteral("TipoTesta"), f.selectedText(QStringLiteral("TipoTesta"))},
        {QStringLiteral("ParamTesta"), params},
        {QStringLiteral("equipment"), equipment},
        {QStringLiteral("NOMECERTIFICATO"), b.NOMECERTIFICATO},
    };
}

int runConfigCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString input;
    QString output;
    // Only the first bare word is the input; a second one, like any unknown word or a --write with
    // no value, is a usage error with exit 2.
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--write") && i + 1 < args.size()) {
            output = args.at(++i);
        } else if (input.isEmpty() && !args.at(i).startsWith(QLatin1String("--"))) {
            input = args.at(i);
        } else {
            err << "velmora-cli: unknown or incomplete argument: " << args.at(i) << '\n';
            return 2;
        }
    }
    if (input.isEmpty()) {
        err << "velmora-cli: config needs a FILE\n";
        return 2;
    }
    // A missing file is reported here with exit 1, before any orchestrator is built.
    if (!QFileInfo::exists(input)) {
        err << "velmora-cli: configuration file not found: " << input << '\n';
        return 1;
    }
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts([&err](const QString& text) { err << text << '\n'; });
    // No device factory is given and the port lister returns no ports; the working folder is the
    // configuration's own folder.
    app::Orchestrator app(app::Services{clock,
                                        beeper,
                                        prompts,
                                        {},
                                        [] { return QStringList(); },
                                        QFileInfo(input).absolutePath(),
                                        QString(),
                                        false,
                                        nullptr,
                                        false});
    // On failure the reason is taken from unreadable for the same path.
    if (!app.config().LeggiDati(input)) {
        err << "velmora-cli: " << app.config().unreadable(input) << '\n';
        return 1;
    }
    // The settings are printed and flushed before any write, so they appear even when the save
    // then fails.
    out << QJsonDocument(appliedSettings(app)).toJson(QJsonDocument::Indented);
    out.flush();
    // Only a negative result from SalvaDati counts as failure, giving exit 1 with no message here;
    // zero or more counts as success.
    if (!output.isEmpty() && app.config().SalvaDati(output) < 0) {
        return 1;
    }
    return 0;
}

}  // namespace velmora::cli
