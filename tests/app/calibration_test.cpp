/*
 * Tests the calibration pages: two-point calibration of sensor, current and voltage groups, the
 * arm weight copied between fields, saving coefficients into the head's parameter grid and sending
 * them, and the cable-loss resistances. A group is calibrated by typing a raw reading, acquiring,
 * typing the second reading and acquiring again. The new slope and zero appear in fields, and
 * confirm stores them in column 2 of ParamTesta. LossesTest reads the notices off the waiting
 * panel, dismissing each one. Both fixtures select language 1 after start-up.
 */
#include "appfixture.h"
#include "core/numberformat.h"

namespace velmora::app {
namespace {

using calib::Channel;

class CalibrationTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
    }
    core::FieldStore& f() { return app.fields(); }
    // Column 2 of the head's parameter grid holds the stored values, one per row.
    QString row(int r) { return app.grids()[QStringLiteral("ParamTesta")].cell(2, r); }
    // Both acquisitions of a group at the given raw readings.
    void acquire(Channel channel, const char* raw, const QString& first, const QString& second) {
        // Both acquisitions read the raw field, so it must hold each reading before its own
        // acquisition.
        f().setText(QLatin1String(raw), first);
        app.calibration().firstAcquisition(channel);
        f().setText(QLatin1String(raw), second);
        app.calibration().secondAcquisition(channel);
    }
};

TEST_F(CalibrationTest, TwoPointGroupsFromTheirAcquisitions) {
    struct Case {
        Channel channel;
        const char* raw;
        const char* refs[2];
        const char* newSlope;
        const char* newZero;
        QString slope, zero;
        int zeroRow, slopeRow;
        QString storedZero, storedSlope;
    };
    // An arm weight of 50, which only the Sensor1 case shows in its zero.
    f().setText(QStringLiteral("tpesobraccetto"), QStringLiteral("50"));
    // Sensor1: references 0 and 1000 over raws 10000 and 60000 give slope 1000 / 50000 = 0.020,
    // and zero 10000 - 50 / 0.020 = 7500, while Sensor4 keeps 10000. Current: 10000 / (12000 -
    // 2000) = 1.000, zero 2000. Stored slopes are scaled: 0.020 as 20, the current's 1.000 as 100.
    const Case cases[] = {
        {Channel::Sensor1,
         "acquisizione5",
         {"tpesov15", "tpesov25"},
         "newm5",
         "newn5",
         "0.020",
         "7500",
         1,
         4,
         "7500",
         "20"},
        {Channel::Sensor4,
         "acquisizione4",
         {"tpesov14", "tpesov24"},
         "newm4",
         "newn4",
         "0.020",
         "10000",
         18,
         17,
         "10000",
         "20"},
        {Channel::Current,
         "acquisizione7",
         {"tcu1", "tcu2"},
         "newm7",
         "newn7",
         "1.000",
         "2000",
         12,
         13,
         "2000",
         "100"},
    };
    for (const Case& c : cases) {
        f().setText(QLatin1String(c.refs[0]), QStringLiteral("0"));
        f().setText(QLatin1String(c.refs[1]), c.channel == Channel::Current
                                                  ? QStringLiteral("10000")
                                                  : QStringLiteral("1000"));
        const bool current = c.channel == Channel::Current;
        acquire(c.channel, c.raw, current ? QStringLiteral("2000") : QStringLiteral("10000"),
                current ? QStringLiteral("12000") : QStringLiteral("60000"));
        EXPECT_EQ(f().text(QLatin1String(c.newSlope)), c.slope) << c.raw;
        EXPECT_EQ(f().text(QLatin1String(c.newZero)), c.zero) << c.raw;
        // Confirming stores the group at its own zero and slope rows of the head grid.
        app.calibration().confirm(c.channel);
        EXPECT_EQ(row(c.zeroRow), c.storedZero) << c.raw;
        EXPECT_EQ(row(c.slopeRow), c.storedSlope) << c.raw;
    }
    // Sensor1's confirmed slope also reaches the bench.
    EXPECT_DOUBLE_EQ(app.bench().MSTRAIN1, 0.02);
    // Confirming ends with a logbook line, and the current group leaves its own line as well.
    EXPECT_TRUE(
        app.logbookMemo().lines().last().endsWith(QStringLiteral("Riimposta parametri banco")));
    EXPECT_FALSE(app.logbookMemo()
                     .lines()
                     .filter(QStringLiteral("Calibrazione corrente effettuata"))
                     .isEmpty());
}

TEST_F(CalibrationTest, VoltageThroughZeroAndEqualAcquisitions) {
    f().setText(QStringLiteral("tvo"), QStringLiteral("14000"));
    f().setText(QStringLiteral("acquisizione9"), QStringLiteral("14000"));
    // Only the second acquisition, with tvo at 14000: the line runs through zero, 14000 / 14000 =
    // 1.000, stored as 1000.
    app.calibration().secondAcquisition(Channel::Voltage);
    EXPECT_EQ(f().text(QStringLiteral("newm9")), QStringLiteral("1.000"));
    app.calibration().confirm(Channel::Voltage);
    EXPECT_EQ(row(14), QStringLiteral("1000"));

    f().setText(QStringLiteral("newm6"), QStringLiteral("0.123"));
    // Equal raw readings of 500 cannot give a slope.
    acquire(Channel::Sensor2, "acquisizione6", QStringLiteral("500"), QStringLiteral("500"));
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral(
                  "Calibration not possible: the two acquisitions or the two weights are equal")});
    // The slope field keeps its earlier text, while Acquisizione26 still shows the second reading.
    EXPECT_EQ(f().text(QStringLiteral("newm6")), QStringLiteral("0.123"));
    EXPECT_EQ(f().text(QStringLiteral("Acquisizione26")), QStringLiteral("500"));
}

TEST_F(CalibrationTest, TheArmWeightFollowsTheFirstGroup) {
    f().setText(QStringLiteral("tpesobraccetto"), QStringLiteral("75"));
    f().setText(QStringLiteral("tpesobraccetto1"), QStringLiteral("1"));
    // A change of the first field copies its value into both copies, overwriting the 1 typed
    // there.
    app.calibration().tpesobraccettoChange();
    EXPECT_EQ(f().text(QStringLiteral("tpesobraccetto1")), QStringLiteral("75"));
    EXPECT_EQ(f().text(QStringLiteral("tpesobraccetto2")), QStringLiteral("75"));

    // Filled from the head's memory (row 15), the copies follow too.
    app.grids()[QStringLiteral("ParamTesta")].setCell(2, 15, QStringLiteral("120"));
    // Reading the head's parameters fills the first field from row 15, and the copies follow it.
    app.headMemory().TestaParametriMisure();
    for (const char* field : {"tpesobraccetto", "tpesobraccetto1", "tpesobraccetto2"}) {
        EXPECT_EQ(f().text(QLatin1String(field)), QStringLiteral("120")) << field;
    }
    // A copy edited on its own is put back at once.
    f().setText(QStringLiteral("tpesobraccetto2"), QStringLiteral("3"));
    EXPECT_EQ(f().text(QStringLiteral("tpesobraccetto2")), QStringLiteral("120"));
}

TEST_F(CalibrationTest, SaveWritesTheCoefficientsToTheHead) {
    app.linkState().COUNTER = 5;
    app.bench().OFFSTRAIN1 = 7500.9;
    app.bench().MSTRAIN2 = 0.7;
    app.bench().MCORRENTE = 2.4414;
    f().setText(QStringLiteral("n7"), QStringLiteral("2048"));
    app.calibration().SalvaCalibrazioneClick();
    // Stored values are truncated: 7500.9 to 7500, 0.7 x 1000 to 700, 2.4414 x 100 to 244; row 12
    // takes n7's text.
    EXPECT_EQ(row(1), QStringLiteral("7500"));
    EXPECT_EQ(row(5), QStringLiteral("700"));
    EXPECT_EQ(row(12), QStringLiteral("2048"));
    EXPECT_EQ(row(13), QStringLiteral("244"));
    // One simulated second lets the sender write; exactly one frame goes out, with RTS changes
    // left out by written().
    pass(1000);
    ASSERT_EQ(written().size(), 1);
    EXPECT_TRUE(written().first().startsWith(QStringLiteral("[s1D4C")));
}

class LossesTest : public CalibrationTest {
  protected:
    QStringList noticesShown() {
        // Collects each notice's title and clicks it away until the panel is idle, so notices
        // queued by one action come back in order.
        QStringList shown;
        while (!app.waiting().idle()) {
            shown.append(app.waiting().title());
            app.waiting().PannelloAttesaClick();
        }
        return shown;
    }
};

TEST_F(LossesTest, ResistancesFromTheDefaultReadings) {
    app.bench().TENSIONEVM = 14300.7;
    app.bench().CORRENTE = 22500.2;
    app.losses().CalibracaviClick();
    // Three resistances with two decimals each; confirming stores each one times 100.
    EXPECT_EQ(f().text(QStringLiteral("rprima")), QStringLiteral("13.33"));
    EXPECT_EQ(f().text(QStringLiteral("Rtesta")), QStringLiteral("4.44"));
    EXPECT_EQ(f().text(QStringLiteral("rdopo")), QStringLiteral("15.56"));
    // Readings in the right order raise no notice.
    EXPECT_TRUE(noticesShown().isEmpty());
    app.losses().bconferma10Click();
    EXPECT_EQ(row(20), QStringLiteral("1333"));
    EXPECT_EQ(row(11), QStringLiteral("444"));
    EXPECT_EQ(row(21), QStringLiteral("1556"));
}

TEST_F(LossesTest, WrongOrdersLimitsAndTextsThatAreNotNumbers) {
    app.bench().TENSIONEVM = 14300;
    app.bench().CORRENTE = 22500;
    f().setText(QStringLiteral("m10"), QStringLiteral("14000"));  // below Vvm
    f().setText(QStringLiteral("m12"), QStringLiteral("14250"));  // above Vtesta
    f().setText(QStringLiteral("rprima"), QStringLiteral("kept"));
    app.losses().CalibracaviClick();
    // Both order errors come as one notice, their texts joined.
    EXPECT_EQ(noticesShown(),
              QStringList{QStringLiteral(
                  "Vbatt deve essere maggiore di Vvm   Vtesta deve essere maggiore di Vdrone")});
    // After a wrong order no resistance is written.
    EXPECT_EQ(f().text(QStringLiteral("rprima")), QStringLiteral("kept"));

    f().setText(QStringLiteral("m10"), QStringLiteral("15200"));  // 40 mOhm before the head
    f().setText(QStringLiteral("m12"), QStringLiteral("13850"));
    app.losses().CalibracaviClick();
    EXPECT_EQ(noticesShown(),
              QStringList{QStringLiteral("Cavo prima del modulo di potenza troppo lungo")});
    // (15200 - 14300) / 22500 = 0.04, shown as 40.00; the notice still leaves the value computed.
    EXPECT_EQ(f().text(QStringLiteral("rprima")), QStringLiteral("40.00"));

    f().setText(QStringLiteral("Rtesta"), QStringLiteral("400"));
    const QString before = row(11);
    // Saving refuses a head resistance of 400: RESTESTA takes the 400, but row 11 keeps its
    // earlier value.
    app.losses().bconferma10Click();
    EXPECT_EQ(
        noticesShown(),
        QStringList{QStringLiteral("Salvataggio nn possibile: resistenza testa troppo alta")});
    EXPECT_EQ(double(app.bench().RESTESTA), 400);
    EXPECT_EQ(row(11), before);

    // A text that is not a number stops the computation with a single notice.
    f().setText(QStringLiteral("m11"), QStringLiteral("14,2x"));
    app.losses().CalibracaviClick();
    const QStringList shown = noticesShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Vout testa [mV]")));
}

// Also run under an Italian system locale, whose decimal mark is a comma.
TEST_F(LossesTest, PerditeThenConfermaKeepsTheResistancesInEitherDecimalMark) {
    app.bench().RESPRIMA = 13.33L;  // as the head's parameters give them
    app.bench().RESTESTA = 4.44L;
    app.bench().RESDOPO = 15.56L;
    // bacq21Click copies the bench resistances into the fields, written with the locale's decimal
    // mark.
    app.losses().bacq21Click();
    const QString mark = core::decimalSeparator();
    EXPECT_EQ(f().text(QStringLiteral("rprima")),
              QStringLiteral("13") + mark + QStringLiteral("33"));
    app.losses().bconferma10Click();
    EXPECT_TRUE(noticesShown().isEmpty());
    EXPECT_EQ(row(20), QStringLiteral("1333"));
    EXPECT_EQ(row(11), QStringLiteral("444"));
    EXPECT_EQ(row(21), QStringLiteral("1556"));

    // Either decimal mark typed by hand reads back as 12.5 and is stored as 1250.
    for (const char* typed : {"12,5", "12.5"}) {
        f().setText(QStringLiteral("rprima"), QLatin1String(typed));
        app.losses().bconferma10Click();
        EXPECT_TRUE(noticesShown().isEmpty()) << typed;
        EXPECT_EQ(double(app.bench().RESPRIMA), 12.5) << typed;
        EXPECT_EQ(row(20), QStringLiteral("1250")) << typed;
    }

    // Values the general format writes in exponent form read back too.
    app.bench().RESDOPO = 0.00001L;
    app.losses().bacq21Click();
    app.losses().bconferma10Click();
    EXPECT_TRUE(noticesShown().isEmpty());
    // The value read back matches within 1e-12.
    EXPECT_NEAR(double(app.bench().RESDOPO), 0.00001, 1e-12);
}

TEST_F(LossesTest, CurrentMustFlow) {
    // Zero current is refused with its own notice.
    app.bench().CORRENTE = 0;
    app.losses().CalibracaviClick();
    EXPECT_EQ(noticesShown(), QStringList{QStringLiteral("Current must be > 0")});
}

}  // namespace
}  // namespace velmora::app
