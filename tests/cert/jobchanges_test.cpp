// What counts as a change of the job in hand.
#include <gtest/gtest.h>

#include "cert/certgrids.h"
#include "cert/jobchanges.h"

namespace velmora::cert {
namespace {

class JobChangesTest : public ::testing::Test {
  protected:
    JobChangesTest() {
        grids.add(QStringLiteral("Gstorico"), 12, 3);
        addCertificateGrids(grids, fields);
        changes.follow();
    }
    core::FieldStore fields;
    core::Grids grids;
    JobChanges changes{fields, grids};
};

TEST_F(JobChangesTest, TheOperatorsWorkCountsHeadingsColoursAndDerivedValuesDoNot) {
    struct Case {
        const char* what;
        std::function<void(core::FieldStore&, core::Grids&)> act;
        bool counts;
    };
    const Case cases[] = {
        {"customer name", [](auto& f, auto&) { f.setText("tnomcliente", "Aero Lab"); }, true},
        {"battery list", [](auto& f, auto&) { f.setItemIndex("nvbatt", 3); }, true},
        {"operator's note", [](auto& f, auto&) { f.setText("tmisnota", "windy"); }, true},
        {"history row", [](auto&, auto& g) { g["Gstorico"].setCell(2, 1, "812"); }, true},
        {"history rows added", [](auto&, auto& g) { g["Gstorico"].setRows(5); }, true},
        {"component", [](auto&, auto& g) { g["BomDrone"].setCell(1, 2, "T-Motor"); }, true},
        {"photo", [](auto&, auto& g) { g["ListaFoto"].setCell(0, 0, "a.jpg"); }, true},
        {"cable length", [](auto&, auto& g) { g["PerditeDrone"].setCell(1, 1, "0.5"); }, true},
        {"history heading", [](auto&, auto& g) { g["Gstorico"].setCell(2, 0, "Load"); }, false},
        {"cable's computed resistance",
         [](auto&, auto& g) { g["PerditeDrone"].setCell(5, 1, "0.01"); }, false},
        {"history colour", [](auto&, auto& g) { g["Gstorico"].setCellColours(2, 1, 0xFF, 0x00); },
         false},
        {"field colour", [](auto& f, auto&) { f.setColour("tnomcliente", 0xFF); }, false},
        {"battery voltage (derived)", [](auto& f, auto&) { f.setText("tvbattdrone", "17"); },
         false},
        {"a field outside the job", [](auto& f, auto&) { f.setText("tpos", "12"); }, false},
    };
    for (const Case& c : cases) {
        changes.markUnchanged();
        c.act(fields, grids);
        EXPECT_EQ(changes.changed(), c.counts) << c.what;
    }
}

TEST_F(JobChangesTest, ASaveClearsOnlyWhatItsCopyHeld) {
    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
    const quint64 copied = changes.revision();
    changes.markSavedAt(copied);
    EXPECT_FALSE(changes.changed());

    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab 2"));
    const quint64 copiedAgain = changes.revision();
    // Typed while the files were being written: still unsaved afterwards.
    fields.setText(QStringLiteral("tmodellodrone"), QStringLiteral("X4"));
    changes.markSavedAt(copiedAgain);
    EXPECT_TRUE(changes.changed());
}

}  // namespace
}  // namespace velmora::cert
