/*
 * Provides the common state for the report tests: a field store filled as the form would fill it,
 * a text grid of history rows, units read from those fields, and the language. document() builds a
 * fresh ReportDocument from whatever these hold at the moment of the call. Tests must therefore
 * fill fields and history and apply a language first, and any later change shows up in the next
 * call. texts() flattens a page into its texts in drawing order.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/fieldstore.h"
#include "core/language.h"
#include "core/textgrid.h"
#include "measure/units.h"
#include "render/reportpainter.h"
#include "report/reportdocument.h"

namespace velmora::report {

// A job as the form holds it: the certificate's fields, the test's figures,
// and a history of `rows` rows after the heading, row r at r seconds.
class ReportFixture : public ::testing::Test {
  protected:
    static constexpr int kA4Width = 4960;  // 8.27 inch

    // Units is built from fields. This works because fields is declared before units, so it is
    // constructed first; reordering the members would hand units an unbuilt store. English (1) is
    // the default, so tests apply 0 for Italian.
    ReportFixture() : units(fields) { language.apply(1); }

    // Only the listed fields are written, and fields set earlier with other names keep their
    // texts. "TDurataProva" is the 44.00 that the duration test looks for.
    void fillJob() {
        const std::pair<const char*, const char*> texts[] = {
            {"tnomecertificatore", "Banco Prove Srl"},
            {"toperatore", "Lucia Ferri"},
            {"tnomcliente", "Aerodyne Rossi"},
            {"tmarcadrone", "Falco"},
            {"tmodellodrone", "X8 Pro"},
            {"pdrone", "1160.000"},
            {"tmisdata", "2026-03-12"},
            {"tmisora", "10:15"},
            {"Autonomia1", "45 Sec"},
            {"taria", "20.0"},
            {"tpressione", "1013"},
            {"tumidita", "45"},
            {"tdensita", "1.198"},
            {"TDurataProva", "44.00"},
            {"ncamp", "45"},
            {"ncamphov", "12"},
            {"TollHovering", "10"},
            {"TEnergiaConsumata", "3"},
            {"Tcapacita", "245"},
            {"Tpotenzamedia", "221"},
            {"Ttensionemedia", "12.1"},
            {"Tcorrentemedia", "18.3"},
            {"tivms", "44.1"},
            {"Errivms1", "2.5"},
            {"Tivmsmin", "41.0"},
            {"Tivmsmax", "46.2"},
            {"PowerIndex1", "1.95"},
            {"spimax", "2260"},
            {"paymax", "1100"}};
        for (const auto& [name, text] : texts) {
            fields.setText(QLatin1String(name), QString::fromUtf8(text));
        }
    }
    void fillHistory(int rows) {
        // Row 0 is the heading, so for example 3 rows give a grid of 4. Row r then gets time
        // "r.00" in column 0, "-r" in column 2 and "row r" in column 11.
        history.setRows(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            history.setCell(0, r, QStringLiteral("%1.00").arg(r));
            history.setCell(2, r, QStringLiteral("-%1").arg(r));
            history.setCell(11, r, QStringLiteral("row %1").arg(r));
        }
    }
    ReportDocument document() const {
        // Metrics are fetched on each call, so every document is laid out with the same
        // measurements that the tests use.
        return ReportDocument::build(fields, history, units, kA4Width, render::reportMetrics());
    }

    core::Language language;
    core::FieldStore fields;
    // Twelve columns, indexed 0 to 11 as fillHistory uses them, and a single row that holds the
    // heading.
    core::TextGrid history{12, 1};
    measure::Units units;
};

// The texts of a page in drawing order.
inline QStringList texts(const Page& page) {
    QStringList out;
    for (const Operation& o : page) {
        // Unlike drawnTexts in the fitting tests, empty texts are kept here, so indices into the
        // result count them too.
        if (o.kind == Operation::Text) {
            out.append(o.text);
        }
    }
    return out;
}

}  // namespace velmora::report
