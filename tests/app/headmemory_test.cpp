/*
 * Checks how the app reads and writes the head's parameter memory through the ParamTesta grid,
 * where row n holds word n-1 with its hex text in column 1 and its signed decimal in column 2.
 * Memory frames starting "[L" and fed to Interpreta fill the grid, bench values and identity
 * fields; malformed ones raise a waiting-panel notice and change nothing. The write command "[s"
 * carries the grid's 24 words and their sum, and an echo starting "[l" is judged against the grid.
 * memoryFrame builds frames by hand, while readHead makes the simulated head answer a real
 * request.
 */
#include "link/fieldnames.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

class HeadMemoryTest : public SimulatedBench {
  protected:
    // Every test runs after lingua(1), so the notices and field texts compared below are those of
    // that setting.
    void SetUp() override { app.lingua(1); }
    core::TextGrid& params() { return app.grids()[QStringLiteral("ParamTesta")]; }
    // Sends the request FirmwareClick makes and runs the simulated bench for 1000 ms, long enough
    // for the head's answer to be interpreted and ParamTesta filled from its memory.
    void readHead() {
        app.linkControls().FirmwareClick();
        run(1000);
    }
    // A memory frame of these words (word 25 their sum unless given) and a tail.
    QByteArray memoryFrame(QList<quint16> words, const QByteArray& tail, int checksum = -1) {
        // The sum is kept in a quint16, so the checksum is the word sum modulo 65536.
        quint16 sum = 0;
        for (quint16 w : words) {
            sum += w;
        }
        // A negative checksum, the default, appends the computed sum; any other value is appended
        // as given, which lets a test build a frame with a wrong word 25.
        words.append(checksum < 0 ? sum : quint16(checksum));
        QByteArray f = "[L";
        for (quint16 w : words) {
            // Each word is four upper-case hex digits and a space, so 200 becomes "00C8 "; the
            // tail follows the last word's space.
            f += QByteArray::number(w, 16).rightJustified(4, '0').toUpper() + ' ';
        }
        return f + tail + ']';
    }
};

TEST_F(HeadMemoryTest, AMemoryFrameFillsTheGridIdentityAndEquipment) {
    QList<quint16> words(24, 0);
    words[0] = 0xFFFF;
    words[3] = 0x00C8;
    app.Interpreta(
        memoryFrame(words, "Seriale:X1#Versione: R2.0#Datafw:2026-01-01#EQUIPMENT: 110000001000"));
    EXPECT_EQ(params().cell(1, 1), QStringLiteral("FFFF"));
    // Column 2 reads the same word as signed 16 bits, so 0xFFFF shows as -1.
    EXPECT_EQ(params().cell(2, 1), QStringLiteral("-1"));
    // Row 25 holds the checksum: 0xFFFF + 0x00C8 = 0x100C7 wraps to 0x00C7.
    EXPECT_EQ(params().cell(1, 25), QStringLiteral("00C7"));
    // Word 3 (row 4) is 0x00C8 = 200 and MSTRAIN1 reads 0.2; with 0x0190 = 400 further down it
    // reads 0.4.
    EXPECT_DOUBLE_EQ(app.bench().MSTRAIN1, 0.2);
    EXPECT_EQ(app.fields().selectedText(QStringLiteral("TipoTesta")), QStringLiteral("Librant"));
    EXPECT_EQ(app.fields().text(QStringLiteral("Serialetesta")), QStringLiteral("X1"));
    for (const char* box : {"CheckBox1", "CheckBox3", "CheckBox7", "F4en"}) {
        EXPECT_TRUE(app.fields().checked(QLatin1String(box))) << box;
    }
    for (const char* box : {"CheckBox2", "CheckBox4", "CheckBox9", "Newrele", "F4en4"}) {
        EXPECT_FALSE(app.fields().checked(QLatin1String(box))) << box;
    }
    // The release R2.0 shows as 2,0, and the status line joins the type, serial, release and date.
    EXPECT_EQ(app.fields().text(link::names::kStatusInfo),
              QStringLiteral("Librant  Ser.:X1 Rel.:2,0 Data:2026-01-01"));
    EXPECT_TRUE(app.linkState().TESTALETTA);

    // No identity section: grid and bench state follow, the identity stays.
    words[3] = 0x0190;
    app.Interpreta(memoryFrame(words, "Seriale:X2#Versione: X9#Datafw:x#"));
    EXPECT_EQ(app.fields().selectedText(QStringLiteral("TipoTesta")), QStringLiteral("Librant"));
    // With an empty tail the serial field shows X2, taken from the previous frame's tail even
    // though the head type stayed Librant.
    app.Interpreta(memoryFrame(words, ""));
    EXPECT_EQ(app.fields().text(QStringLiteral("Serialetesta")), QStringLiteral("X2"));
    EXPECT_DOUBLE_EQ(app.bench().MSTRAIN1, 0.4);
}

TEST_F(HeadMemoryTest, AMemoryFrameTooShortForItsWordsLeavesTheCalibration) {
    readHead();
    auto words = [this] {
        QStringList column;
        for (int row = 1; row <= 25; ++row) {
            column.append(params().cell(2, row));
        }
        return column;
    };
    const QStringList calibration = words();
    const double slope = app.bench().MSTRAIN1;
    // A zero slope would let the unchanged-slope checks below pass without proving anything.
    ASSERT_NE(slope, 0);
    // Missing words would read as 0, and 0 words pass the 0 = 0 checksum.
    const QByteArray zeros = QByteArray("0000 ").repeated(24);
    // Five frames: empty, 24 zero words without a checksum, the same with a partial 25th word, and
    // the echo form "[l" both empty and without a checksum; each must be rejected.
    for (const QByteArray& frame : {QByteArray("[L]"), "[L" + zeros + "]", "[L" + zeros + "000]",
                                    QByteArray("[l]"), "[l" + zeros + "]"}) {
        // Clearing every queued notice first makes title() show this frame's notice, not one left
        // from the frame before or from readHead.
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
        app.Interpreta(frame);
        EXPECT_EQ(app.waiting().title(), QStringLiteral("Dati errati dalla testa di misura"))
            << frame.constData();
        EXPECT_EQ(words(), calibration) << frame.constData();
        EXPECT_EQ(app.bench().MSTRAIN1, slope) << frame.constData();
    }
}

TEST_F(HeadMemoryTest, TheWriteCommandCarriesTheWordsAndTheirSum) {
    for (int row = 1; row <= 24; ++row) {
        params().setCell(2, row, row == 1 ? QStringLiteral("100") : QStringLiteral("0"));
    }
    app.headMemory().TestaParametriMisure();
    // Row 1 is 100 = 0x0064 and the other 23 words are zero, so the sum is also 0x0064; the
    // command puts no spaces between words.
    const QString expected =
        QStringLiteral("[s0064") + QString(23 * 4, QLatin1Char('0')) + QStringLiteral("0064]");
    EXPECT_EQ(app.headMemory().writeCommand(), expected);
    // 2 for "[s", 25 words of 4 hex digits and 1 for "]" make 103 characters.
    EXPECT_EQ(expected.size(), 103);
}

TEST_F(HeadMemoryTest, WriteThenReadGivesTheSameGrid) {
    readHead();
    params().setCell(2, 4, QStringLiteral("210"));
    params().setCell(2, 12, QStringLiteral("-5"));
    app.headMemory().ScriviTestaClick();
    run(7000);  // earlier notices hold for their seconds first
    EXPECT_EQ(notices.last(), QStringLiteral("Data save on head ok"));
    EXPECT_EQ(params().cell(3, 25), QStringLiteral("check"));
    // One click sends exactly one write command.
    EXPECT_TRUE(app.trace().lines().filter(QStringLiteral("tx: [s")).size() == 1);

    // Another session reads the head: the written words come back.
    params().setCell(2, 4, QStringLiteral("0"));
    // Row 4 was just zeroed, so 210 below can come only from the head's memory.
    readHead();
    EXPECT_EQ(params().cell(2, 4), QStringLiteral("210"));
    EXPECT_EQ(params().cell(2, 12), QStringLiteral("-5"));
    // -5 written as 16 bits reads back as 0xFFFB in column 1.
    EXPECT_EQ(params().cell(1, 12), QStringLiteral("FFFB"));
}

TEST_F(HeadMemoryTest, AnEchoThatDiffersIsReported) {
    readHead();
    // The simulated head corrupts the next write, so its echo differs from the grid.
    head->failNextWrites(1);
    app.headMemory().ScriviTestaClick();
    run(7000);  // earlier notices hold for their seconds first
    EXPECT_EQ(notices.last(), QStringLiteral("Errore registrazione"));
    // A value typed with a leading zero is written right but reads back otherwise.
    notices.clear();
    params().setCell(2, 15, QStringLiteral("0012"));
    app.headMemory().ScriviTestaClick();
    run(7000);  // earlier notices hold for their seconds first
    EXPECT_EQ(notices, QStringList{QStringLiteral("Errore registrazione")});
    // Column 1 shows the stored 12 as 000C.
    EXPECT_EQ(params().cell(1, 15), QStringLiteral("000C"));
}

TEST_F(HeadMemoryTest, AnEchoIsJudgedOnItsFirstTwentyFourWords) {
    for (int row = 1; row <= 24; ++row) {
        params().setCell(2, row, QString::number(row));
    }
    QList<quint16> words;
    for (int row = 1; row <= 24; ++row) {
        words.append(quint16(row));
    }
    QByteArray echo = memoryFrame(words, "", 0x1234);  // a wrong word 25
    // Changing "[L" to "[l" turns the frame into a write echo; its 24 words equal rows 1 to 24 of
    // column 2 and only word 25 is wrong.
    echo[1] = 'l';
    app.Interpreta(echo);
    EXPECT_EQ(notices.last(), QStringLiteral("Data save on head ok"));
    EXPECT_EQ(app.fields().text(QStringLiteral("n5")), QStringLiteral("1"));
}

}  // namespace
}  // namespace velmora::app
