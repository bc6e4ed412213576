/*
 * Tests SetDrone. It reads the drone fields and the ParamTesta, PerditeDrone and PerditeDrone1
 * grids. It writes derived battery, wiring, size and frame values into fields and bench state, and
 * reports overlap or missing data by notice. quad() fills in one complete quadcopter; each test
 * then blanks or changes inputs. Expected texts go through core::fixed, so they match the
 * program's own number formatting.
 */
#include "certfixture.h"
#include "core/numberformat.h"

namespace velmora::cert {
namespace {

class SetDroneTest : public CertFixture {
  protected:
    // A quadcopter on a head of 120 mm, 4S battery of 5000 mAh at 25 C.
    void quad(const QString& rotorDiameter) {
        fields.setText(QStringLiteral("tmarcadrone"), QStringLiteral("Aero"));
        fields.setText(QStringLiteral("tbatttype"), QStringLiteral("LiPo"));
        fields.setText(QStringLiteral("tdiamin"), rotorDiameter);
        fields.setText(QStringLiteral("tdiaeliche"), QStringLiteral("254"));
        fields.setText(QStringLiteral("tneliche"), QStringLiteral("4"));
        fields.setText(QStringLiteral("tframespess"), QStringLiteral("10"));
        fields.setText(QStringLiteral("tcapbattdrone"), QStringLiteral("5000"));
        fields.setText(QStringLiteral("tbattc"), QStringLiteral("25"));
        fields.setItemIndex(QStringLiteral("nvbatt"), 3);  // "4S  14.8V"
        grids[QStringLiteral("ParamTesta")].setCell(2, 7, QStringLiteral("120"));
        core::TextGrid& cables = grids[QStringLiteral("PerditeDrone")];
        // PerditeDrone rows 1 to 3 are a motor cable, a battery cable and a cable with zero
        // cross-section.
        const QStringList motor{QString(), "200", "2.5", "2"};  // length, section, count
        const QStringList battery{QString(), "100", "4", "2"};
        const QStringList noSection{QString(), "300", "0", "2"};
        for (int c = 1; c <= 3; ++c) {
            cables.setCell(c, 1, motor.at(c));
            cables.setCell(c, 2, battery.at(c));
            cables.setCell(c, 3, noSection.at(c));
        }
        core::TextGrid& plugs = grids[QStringLiteral("PerditeDrone1")];
        // The products of columns 3 and 4 sum to RESCONN: 8 × 0.0005 + 2 × 0.001 = 0.006. Row 2's
        // decimal is written with a comma and still counts as 0.001.
        plugs.setCell(3, 1, QStringLiteral("8"));
        plugs.setCell(4, 1, QStringLiteral("0.0005"));
        plugs.setCell(3, 2, QStringLiteral("2"));
        plugs.setCell(4, 2, QStringLiteral("0,001"));
    }
    // Shorthand for a field's text.
    QString text(const char* name) const { return fields.text(QLatin1String(name)); }
};

TEST_F(SetDroneTest, DerivesTheBatteryTheWiringAndTheSize) {
    quad(QStringLiteral("450"));
    certificates.SetDrone();
    EXPECT_EQ(text("tvbattdrone"), QStringLiteral("17"));  // 4 x 4.23 = 16.92
    // Matches 5000 × 25 / 1000 = 125.
    EXPECT_EQ(text("tspuntobattdrone"), QStringLiteral("125"));
    const core::TextGrid& cables = grids[QStringLiteral("PerditeDrone")];
    // The expected values follow length × count / section: row 1 gives 200 × 2 / 2.5 = 160 and
    // 0.002688, and row 2 gives 100 × 2 / 4 = 50 and 0.00084, both at 0.0000168 per unit.
    EXPECT_EQ(cables.cell(5, 1), core::fixed(0.002688, 5));
    EXPECT_EQ(cables.cell(5, 3), core::fixed(0, 5));  // no cross-section counts nothing
    // The rows are summed: 0.002688 + 0.00084 + 0 = 0.003528.
    EXPECT_DOUBLE_EQ(state.RESCAVI, 0.003528);
    EXPECT_EQ(text("rcab"), core::fixed(0.003528, 5));
    EXPECT_DOUBLE_EQ(state.RESCONN, 0.006);
    EXPECT_EQ(text("rcab1"), core::fixed(0.006, 5));
    // 450 + 254 = 704.
    EXPECT_EQ(text("tdiamax"), core::fixed(704, 1));
    // 10 / (127 x 3.14) = 2.5 %
    EXPECT_EQ(text("TperditeFrame"), core::fixed(2.5, 1));
    EXPECT_EQ(text("tperditaframe1"), core::fixed(2.5, 1));
    // The propellers stand clear of the head.
    EXPECT_EQ(text("Sovrapp_eliche"), QStringLiteral("0"));
    // A zero overlap leaves the field hidden.
    EXPECT_FALSE(fields.visible(QStringLiteral("Sovrapp_eliche")));
    // One logbook line per completed calculation.
    EXPECT_EQ(logbook, QStringList{QStringLiteral("Calcolo parametri drone")});
}

TEST_F(SetDroneTest, PropellersOverTheHeadShowTheirOverlap) {
    quad(QStringLiteral("300"));
    certificates.SetDrone();
    // Exactly one notice is expected, the overlap warning.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).title, QStringLiteral("Overlapping propellers on the head"));
    EXPECT_TRUE(fields.visible(QStringLiteral("Sovrapp_eliche")));
    EXPECT_EQ(text("Sovrapp_eliche"), core::fixed(5.1, 1));
    // EXPECT_NEAR is used because the value is not exact in floating point.
    EXPECT_NEAR(double(state.ATTTESTA), 0.9493, 1e-4);
}

TEST_F(SetDroneTest, GeometryThatCannotBeGivesNoOverlap) {
    struct Case {
        QString rotors;
        QString propellers;
        QString notice;
    };
    const Case cases[] = {
        // Propellers wider than the distance between rotors.
        {QStringLiteral("200"), QStringLiteral("4"),
         QStringLiteral("Wrong geometric data of the drone!")},
        {QStringLiteral("450"), QString(), QStringLiteral("Geometric data of the drone missing!")},
    };
    // Each case refills the whole quad, so only the named inputs differ.
    for (const Case& c : cases) {
        quad(c.rotors);
        fields.setText(QStringLiteral("tneliche"), c.propellers);
        notices.clear();
        certificates.SetDrone();
        // Exactly one notice names the problem, and both the overlap and ATTTESTA stay at zero.
        ASSERT_EQ(titles(), QStringList{c.notice}) << c.rotors.toStdString();
        EXPECT_EQ(text("Sovrapp_eliche"), QStringLiteral("0"));
        EXPECT_EQ(state.ATTTESTA, 0);
    }
}

TEST_F(SetDroneTest, MissingDroneDataStopsBeforeAnyValue) {
    // Each required field is blanked alone, after a fresh quad.
    for (const char* missing : {"tmarcadrone", "tdiamin", "tdiaeliche", "tbatttype"}) {
        quad(QStringLiteral("450"));
        fields.setText(QLatin1String(missing), QString());
        // If this marker is unchanged afterwards, nothing was computed.
        fields.setText(QStringLiteral("tvbattdrone"), QStringLiteral("before"));
        notices.clear();
        certificates.SetDrone();
        EXPECT_EQ(titles(), QStringList{QStringLiteral("Data of the drone missing!")}) << missing;
        EXPECT_TRUE(
            notices.at(0).detail.startsWith(QStringLiteral("Fill in on the Data input tab: ")))
            << missing;
        EXPECT_EQ(text("tvbattdrone"), QStringLiteral("before"));
    }
    // Every missing field is named, by its caption.
    fields.setText(QStringLiteral("tdiamin"), QString());
    fields.setText(QStringLiteral("tbatttype"), QString());
    notices.clear();
    certificates.SetDrone();
    // The captions follow in this order, joined by ", ".
    EXPECT_EQ(notices.at(0).detail,
              QStringLiteral("Fill in on the Data input tab: Rotor axes dia., Batt.type"));
    // The missing-data path writes nothing to the logbook.
    EXPECT_TRUE(logbook.isEmpty());
}

}  // namespace
}  // namespace velmora::cert
