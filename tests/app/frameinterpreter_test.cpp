/*
 * Tests how the application reads each kind of frame from the measure head through Interpreta. A,
 * N and M frames fill slots of the bench's MISURE array and rows of the raw StringGrid2 once their
 * checksum matches. T frames add rows to the GStorico2 event table, E and OK frames become
 * notices, V names the head and L carries memory words. A frame whose checksum or numbers fail is
 * traced and leaves the samples alone. Hooks on the interpreter stand in for the screen parts each
 * frame drives, so a test can count their calls.
 */
#include "appfixture.h"

namespace velmora::app {
namespace {

namespace names = link::names;

class FrameInterpreterTest : public AppFixture {
  protected:
    void SetUp() override { app.lingua(1); }
    // Gives what Interpreta returns: true for an accepted measure frame, false for a bad one and
    // also for T frames, which are still recorded.
    bool interpret(const QByteArray& frame) { return app.Interpreta(frame); }
    // Column 1 of StringGrid2 holds each field as received, and row 24 holds the verdict such as
    // Good! A or Error!.
    QString raw(int row) { return app.grids()[QStringLiteral("StringGrid2")].cell(1, row); }
};

TEST_F(FrameInterpreterTest, EnvironmentFrameFillsItsSlotsAndRows) {
    int steps = 0;
    // The hook adds 1 when asked to show and 100 otherwise, so steps == 1 proves exactly one call,
    // with show true.
    app.interpreter().hooks().InterpreteA = [&steps](bool show) { steps += show ? 1 : 100; };
    // The checksum 13395 is the whole part of the sum of the other fields:
    // 7+45.5+21.3+1013+12000+300+9 = 13395.8.
    EXPECT_TRUE(interpret("[A7\t45.5\t21.3\t1013\t12000\t300\t9\t13395]"));
    const measure::BenchState& b = app.bench();
    // The fields after the kind number land in MISURE slots 0, 15, 16, 17 and 18, in that order.
    EXPECT_DOUBLE_EQ(b.MISURE[0], 45.5);
    EXPECT_DOUBLE_EQ(b.MISURE[15], 21.3);
    EXPECT_DOUBLE_EQ(b.MISURE[16], 1013);
    EXPECT_DOUBLE_EQ(b.MISURE[17], 12000);
    EXPECT_DOUBLE_EQ(b.MISURE[18], 300);
    EXPECT_EQ(raw(1), QStringLiteral("45,5"));  // as received, with a comma
    EXPECT_EQ(raw(23), QStringLiteral("7"));
    EXPECT_EQ(raw(22), QStringLiteral("9"));
    EXPECT_EQ(raw(24), QStringLiteral("Good! A"));
    EXPECT_EQ(steps, 1);
    // Every frame, good or bad, stamps TRXREADY with the clock's tick.
    EXPECT_EQ(app.linkState().TRXREADY, clock.tickMs());
}

TEST_F(FrameInterpreterTest, ABadEnvironmentFrameIsTracedAndChangesNoSample) {
    app.bench().MISURE[17] = 11000;
    // 12000x is not a number, so the check sums only the rest: 12+45.5+21.3+1013+300+0 = 1391.8.
    // The trace line shows this against the stated 13391.
    EXPECT_FALSE(interpret("[A12\t45.5\t21.3\t1013\t12000x\t300\t0\t13391]"));
    EXPECT_DOUBLE_EQ(app.bench().MISURE[17], 11000);
    EXPECT_EQ(raw(24), QStringLiteral("Error!"));
    EXPECT_EQ(app.trace().lines().last(),
              QStringLiteral("[A12\t45,5\t21,3\t1013\t12000x\t300\t0\t13391Checksum:13391 "
                             "Check:1391.8"));
    // The next frame with valid fields is accepted: the error mark is per frame.
    EXPECT_TRUE(interpret("[A12\t45.5\t21.3\t1013\t12000\t300\t0\t13391]"));
}

TEST_F(FrameInterpreterTest, FastMeasureFrameFillsItsSlotsAndRows) {
    int oscilloscope = 0;
    auto& hooks = app.interpreter().hooks();
    hooks.oscilloscope = [&oscilloscope] { ++oscilloscope; };
    hooks.homeTabActive = [] { return true; };
    // Values 0..11 are 100, 1..8, 7000, 2100, 5; checksum their sum.
    EXPECT_TRUE(interpret("[N100\t1\t2\t3\t4\t5\t6\t7\t8\t7000\t2100\t5\t9241]"));
    const measure::BenchState& b = app.bench();
    EXPECT_DOUBLE_EQ(b.MISURE[1], 1);
    EXPECT_EQ(raw(2), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(b.MISURE[8], 8);
    EXPECT_DOUBLE_EQ(b.MISURE[19], 7000);
    EXPECT_DOUBLE_EQ(b.MISURE[20], 2100);
    EXPECT_DOUBLE_EQ(b.MISURE[21], 5);
    EXPECT_EQ(raw(24), QStringLiteral("Good! N"));
    EXPECT_EQ(oscilloscope, 1);
}

TEST_F(FrameInterpreterTest, AllMeasuresFrameFiltersAndReportsHeadErrors) {
    app.bench().FILTER = 1;
    // 23 fields, all zero but field 3 (1500) and field 21 (10), so the checksum is 1510.
    QStringList values(23, QStringLiteral("0"));
    values[3] = QStringLiteral("1500");
    values[21] = QStringLiteral("10");  // accelerometer and load-cell errors
    const QByteArray frame = "[M" + values.join('\t').toLatin1() + "\t1510]";
    EXPECT_TRUE(interpret(frame));
    const measure::BenchState& b = app.bench();
    EXPECT_DOUBLE_EQ(b.MISURE[3], 1500);
    // STATO takes field 21. The value 10 shows the load-cell text in showerr2, and switching
    // lingua gives the text again in that language.
    EXPECT_EQ(b.STATO, 10);
    EXPECT_EQ(raw(24), QStringLiteral("Good M"));
    EXPECT_TRUE(app.fields().visible(QStringLiteral("showerr2")));
    EXPECT_EQ(app.fields().text(QStringLiteral("showerr2")), QStringLiteral("Load cells error"));
    app.lingua(0);
    EXPECT_EQ(app.fields().text(QStringLiteral("showerr2")),
              QStringLiteral("Errore celle di carico"));
    app.lingua(1);

    // A bad frame still shows its fields but leaves the samples alone.
    values[3] = QStringLiteral("2000");
    // Checksum 1 against a sum of 2010: MISURE keeps 1500, while MISURE1 and the raw grid take
    // 2000.
    EXPECT_FALSE(interpret("[M" + values.join('\t').toLatin1() + "\t1]"));
    EXPECT_DOUBLE_EQ(b.MISURE[3], 1500);
    EXPECT_DOUBLE_EQ(b.MISURE1[3], 2000);
    EXPECT_EQ(raw(4), QStringLiteral("2000"));
}

TEST_F(FrameInterpreterTest, UnknownKindsAndMalformedTextsChangeOnlyTheStamp) {
    const QStringList before = app.trace().lines();
    // A kind with no reader, a missing [ and a missing ] are each refused with no trace line and
    // no verdict, yet each still stamps TRXREADY. The clock advances so that each stamp is new.
    for (const QByteArray& f : {QByteArray("[Q1\t2]"), QByteArray("A1]"), QByteArray("[A1")}) {
        clock.advance(10);
        EXPECT_FALSE(interpret(f));
        EXPECT_EQ(app.linkState().TRXREADY, clock.tickMs());
    }
    EXPECT_EQ(app.trace().lines(), before);
    EXPECT_EQ(raw(24), QString());
}

TEST_F(FrameInterpreterTest, HeadEventAddsARowAndBeeps) {
    app.bench().VFORZA = 1234.6;
    app.bench().TENSIONEDRONE = 12.25;
    app.bench().CORRENTE = 10000;
    app.bench().INDICEVM = 45.678;
    EXPECT_FALSE(interpret("[T12345\t2\t4900]"));
    core::TextGrid& events = app.grids()[QStringLiteral("GStorico2")];
    // Time comes in hundredths, so 12345 shows as 123.45. VFORZA rounds to 1235, the voltage 12.25
    // to 12.3, CORRENTE 10000 shows as 10.0, and 122.5 is 12.25 × 10.0. The last two fields fill
    // cells 10 and 11.
    EXPECT_EQ(events.cell(0, 1), QStringLiteral("123.45"));
    EXPECT_EQ(events.cell(2, 1), QStringLiteral("1235"));
    EXPECT_EQ(events.cell(5, 1), QStringLiteral("12.3"));
    EXPECT_EQ(events.cell(6, 1), QStringLiteral("10.0"));
    EXPECT_EQ(events.cell(7, 1), QStringLiteral("122.5"));
    EXPECT_EQ(events.cell(9, 1), QStringLiteral("45.68"));
    EXPECT_EQ(events.cell(10, 1), QStringLiteral("2"));
    EXPECT_EQ(events.cell(11, 1), QStringLiteral("4900"));
    // After the event at row 1, PSTORICO2 is 2, and the grid holds the heading, that row and one
    // more.
    EXPECT_EQ(app.bench().PSTORICO2, 2);
    EXPECT_EQ(events.rows(), 3);
    EXPECT_EQ(beeper.tones, (QList<fakes::Tone>{{2000, 300}}));
    // Time wraps at 16 bits of hundredths.
    interpret("[T65636\t1\t0]");
    EXPECT_EQ(events.cell(0, 2), QStringLiteral("1.00"));
}

TEST_F(FrameInterpreterTest, ANumberThatIsNotWholeIsTheFramesErrorNotABox) {
    app.bench().MISURE[1] = 7;
    // The status word of a fast-measure frame: the frame is bad, no sample changes.
    EXPECT_FALSE(interpret("[N0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t3000000000\t24065]"));
    EXPECT_DOUBLE_EQ(app.bench().MISURE[1], 7);
    EXPECT_EQ(raw(24), QStringLiteral("Error!"));
    EXPECT_EQ(app.trace().lines().last(),
              QStringLiteral("[N0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t3000000000\t24065"
                             " Not a whole number: 3000000000"));
    // The time of a head event: the event keeps its other fields.
    EXPECT_FALSE(interpret("[Tx5\t1\t4900]"));
    const core::TextGrid& events = app.grids()[QStringLiteral("GStorico2")];
    EXPECT_EQ(events.cell(0, 1), QStringLiteral("---"));
    EXPECT_EQ(events.cell(10, 1), QStringLiteral("1"));
    EXPECT_EQ(events.cell(11, 1), QStringLiteral("4900"));
    EXPECT_EQ(app.trace().lines().last(), QStringLiteral("[Tx5\t1\t4900 Not a whole number: x5"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FrameInterpreterTest, AFullEventTableKeepsItsRowsAndSaysSoOnce) {
    QStringList logged;
    app.interpreter().hooks().AddLogbook = [&logged](const QString& l) { logged.append(l); };
    core::TextGrid& events = app.grids()[QStringLiteral("GStorico2")];
    // 65535 is the 16-bit maximum. The table is set up as if already filled to row 65534.
    const int full = FrameInterpreter::kMaxEvents;
    ASSERT_EQ(full, 65535);
    // Filled directly up to its last row but one.
    app.bench().PSTORICO2 = full - 1;
    events.setRows(full);
    // The first event fills row full-1 and the second fills row full, the last row the table
    // allows.
    interpret("[T100\t1\t1]");
    interpret("[T200\t2\t2]");
    EXPECT_EQ(events.cell(10, full - 1), QStringLiteral("1"));
    EXPECT_EQ(events.cell(10, full), QStringLiteral("2"));
    EXPECT_TRUE(logged.isEmpty());
    // Both later events are refused. Row full keeps 2, the row count and PSTORICO2 stop at full+1
    // and full, and the frame is still traced. The logbook line and the waiting notice come only
    // once.
    interpret("[T300\t3\t3]");
    interpret("[T400\t4\t4]");
    EXPECT_EQ(events.rows(), full + 1);
    EXPECT_EQ(app.bench().PSTORICO2, full);
    EXPECT_EQ(events.cell(10, full), QStringLiteral("2"));
    EXPECT_EQ(events.cell(0, 0), QStringLiteral("Time"));
    EXPECT_EQ(app.trace().lines().last(), QStringLiteral("[T400\t4\t4]"));
    EXPECT_EQ(logged, QStringList{QStringLiteral("Tabella eventi testa piena: 65535 righe")});
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Head event table full"));
    EXPECT_EQ(app.waiting().queued(), 0);
}

TEST_F(FrameInterpreterTest, MessagesFromTheHeadBecomeNotices) {
    // The text after E becomes the notice detail, with the period turned into a comma and the
    // closing bracket kept.
    interpret("[EBattery (low). Land now]");
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Message from head"));
    EXPECT_EQ(app.waiting().detail(), QStringLiteral("Battery (low), Land now]"));
    // The notice is dismissed before the next frame, which then sets its own title.
    app.waiting().PannelloAttesaClick();
    interpret("[OK]");
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Level zeroed on the measure head"));
    // [OK] is traced together with its Italian logbook line; the lines are compared from the
    // second one on.
    EXPECT_EQ(app.trace().lines().mid(1),
              (QStringList{"[OK]", "Azzerata bolla sulla testa di misura"}));
    interpret("[s0000]");
    EXPECT_EQ(app.trace().lines().last(), QStringLiteral("[s0000]"));
}

TEST_F(FrameInterpreterTest, IdentityFrameNamesTheHead) {
    int configs = 0;
    app.interpreter().hooks().SetConfig = [&configs] { ++configs; };
    // A partial M frame waits in RXBUF. The identity frame clears it, sets TESTALETTA and calls
    // SetConfig once.
    app.linkState().RXBUF = "[M1";
    // Fields split on #. The version's point shows as a comma, and the whole text without the
    // opening [ goes to the status info field.
    interpret("[VSeriale: VM4K-2417#Versione:5.21#Datafw:2026-03-12#]");
    EXPECT_EQ(app.fields().text(QStringLiteral("Serialetesta")), QStringLiteral("VM4K-2417"));
    EXPECT_EQ(app.fields().text(QStringLiteral("versionefw")), QStringLiteral("5,21"));
    EXPECT_EQ(app.fields().text(QStringLiteral("datafw")), QStringLiteral("2026-03-12"));
    EXPECT_EQ(app.fields().text(names::kStatusInfo),
              QStringLiteral("VSeriale: VM4K-2417#Versione:5,21#Datafw:2026-03-12#]"));
    EXPECT_TRUE(app.linkState().TESTALETTA);
    EXPECT_TRUE(app.linkState().RXBUF.isEmpty());
    EXPECT_EQ(configs, 1);
}

TEST_F(FrameInterpreterTest, AMemoryFrameWithAWrongChecksumWordChangesNothing) {
    int handed = 0;
    app.interpreter().hooks().memoryFrame = [&handed](const QString&, const link::MemoryFrame&) {
        ++handed;
    };
    // 25 words of four digits after [L: the first is 0001 and the rest 0000, so the last word does
    // not equal the sum of the others.
    QByteArray frame = "[L";
    for (int k = 0; k < 25; ++k) {
        frame += k == 0 ? "0001 " : "0000 ";
    }
    frame += "]";
    interpret(frame);
    EXPECT_EQ(handed, 0);
    // A mismatch hands nothing to the hook, raises the bad-data notice and clears TESTALETTA.
    EXPECT_EQ(app.waiting().title(), QStringLiteral("Dati errati dalla testa di misura"));
    EXPECT_FALSE(app.linkState().TESTALETTA);
    // Word 25 starts at byte 2 + 24×5 = 122, after [L and 24 words of five bytes each.
    frame.replace(122, 4, "0001");  // word 25 = the sum
    interpret(frame);
    EXPECT_EQ(handed, 1);
}

}  // namespace
}  // namespace velmora::app
