/*
 * Builds one JSON object from the bench state, the link state and three live grids. Scalar fields
 * go in under their field names as numbers. MISURE becomes an array of its values, and each named
 * grid adds one column of its cell texts as an array of strings.
 */
#include "statejson.h"

#include <QJsonArray>

namespace velmora::app {

namespace {

// Returns the cells of one column from row first to row last inclusive. A grid missing from the
// collection gives an empty array, so its key is still written. For example, first 1 and last 13
// yields 13 texts.
QJsonArray column(const core::Grids& grids, const QString& name, int column, int first, int last) {
    QJsonArray texts;
    if (grids.contains(name)) {
        const core::TextGrid& grid = grids[name];
        for (int row = first; row <= last; ++row) {
            texts.append(grid.cell(column, row));
        }
    }
    return texts;
}

}  // namespace

QJsonObject benchStateJson(const measure::BenchState& b, const link::LinkState& link,
                           const core::Grids& grids) {
    // Values are appended in order, so the array keeps the indexing of b.MISURE.
    QJsonArray misure;
    for (double v : b.MISURE) {
        misure.append(v);
    }
    // The state and speed fields are cast to int so that the object carries plain numbers.
    QJsonObject o{
        {QStringLiteral("MISURE"), misure},
        {QStringLiteral("STATO"), int(b.STATO)},
        {QStringLiteral("CSPEED"), int(link.CSPEED)},
        {QStringLiteral("TESTALETTA"), link.TESTALETTA},
        {QStringLiteral("PSAT"), double(b.PSAT)},
        {QStringLiteral("RO"), double(b.RO)},
        {QStringLiteral("POTENZAPERSA"), double(b.POTENZAPERSA)},
    };
    // Rows of a fixed name/value table are inserted by the loop below, so a new field needs only a
    // new row. A name that repeated an earlier key would replace that key's value, because
    // QJsonObject::insert overwrites.
    const std::pair<const char*, double> values[] = {
        {"F1", b.F1},
        {"F2", b.F2},
        {"F3", b.F3},
        {"F4", b.F4},
        {"FF1", b.FF1},
        {"FF2", b.FF2},
        {"FF3", b.FF3},
        {"VFORZA", b.VFORZA},
        {"SPINTA", b.SPINTA},
        {"VFORZAX", b.VFORZAX},
        {"VFORZAY", b.VFORZAY},
        {"BFX", b.BFX},
        {"BFY", b.BFY},
        {"BFXY", b.BFXY},
        {"BFXYDIREZIONE", b.BFXYDIREZIONE},
        {"BECCHEGGIO", b.BECCHEGGIO},
        {"ROLLIO", b.ROLLIO},
        {"TENSIONEVM", b.TENSIONEVM},
        {"TENSIONEDRONE", b.TENSIONEDRONE},
        {"TENSIONEBATTERIA", b.TENSIONEBATTERIA},
        {"CORRENTE", b.CORRENTE},
        {"POTENZA", b.POTENZA},
        {"INDICEVM", b.INDICEVM},
        {"POTENZASPECIFICA", b.POTENZASPECIFICA},
        {"VMIS", b.VMIS},
        {"PRESSIONEARIA", b.PRESSIONEARIA},
        {"TEMPERATURA", b.TEMPERATURA},
        {"UMIDITA", b.UMIDITA},
        {"RUMO", b.RUMO},
        {"TENSIONEBANCO", b.TENSIONEBANCO},
        {"CORRENTEBANCO", b.CORRENTEBANCO},
        {"OFFSETF1", b.OFFSETF1},
        {"OFFSETF2", b.OFFSETF2},
        {"OFFSETF3", b.OFFSETF3},
        {"OFFSETF4", b.OFFSETF4},
        {"VPESO", b.VPESO},
        {"ENERGIA", b.ENERGIA},
        {"CAPACITA", b.CAPACITA},
    };
    for (const auto& [name, value] : values) {
        o.insert(QLatin1String(name), value);
    }
    // Column 1 is taken from rows 1 to 13 of DBMEASURES, rows 0 to 7 of DBSTATUS and rows 0 to 6
    // of Ambiente. That gives 13, 8 and 7 texts when those grids exist.
    o.insert(QStringLiteral("DBMEASURES"), column(grids, QStringLiteral("DBMEASURES"), 1, 1, 13));
    o.insert(QStringLiteral("DBSTATUS"), column(grids, QStringLiteral("DBSTATUS"), 1, 0, 7));
    o.insert(QStringLiteral("Ambiente"), column(grids, QStringLiteral("Ambiente"), 1, 0, 6));
    return o;
}

}  // namespace velmora::app
