/*
 * Checks the head's serial protocol against the independent receiver helpers. It covers identity
 * and memory frames, checksummed memory writes, command parsing from fragmented input, run modes,
 * frame rates, the line-speed limit, the hundredths clock, silence, damaged frames, level zeroing,
 * events, messages and the demo sweep. Each test builds a fresh SimulatedHead, feeds it commands
 * through receive, advances simulated time and cuts what takeOutput returns into frames. hex4,
 * writeCommand and sampleWords build memory-write commands the way a PC does. statusOf picks the
 * status word from an M or N frame.
 */
#include <gtest/gtest.h>

#include "receiverside.h"
#include "sim/simulatedhead.h"

namespace velmora::sim {
namespace {

using testing::checkedValues;
using testing::cutFrames;
using testing::framesOfKind;
using testing::framesOver;
using testing::memoryWords;
using testing::sectionAfter;

QByteArray hex4(quint16 word) {
    // Four uppercase hex digits, zero-padded: 0x2A gives "002A".
    return QByteArray::number(word, 16).toUpper().rightJustified(4, '0');
}

// "[s" + 24 words + checksum + "]" as the PC builds it.
QByteArray writeCommand(const QList<quint16>& words, std::optional<quint16> checksum = {}) {
    QByteArray command = "[s";
    // The sum runs in 32 bits and only its low 16 bits become the checksum: 0x1FFFE gives FFFE.
    quint32 sum = 0;
    for (quint16 w : words) {
        command += hex4(w);
        sum += w;
    }
    // Passing a checksum overrides the computed one, which builds a rejected command.
    command += hex4(checksum.value_or(static_cast<quint16>(sum & 0xFFFF)));
    return command + ']';
}

QList<quint16> sampleWords() {
    QList<quint16> words;
    for (int k = 1; k <= 24; ++k)
        words << static_cast<quint16>(k * 1000 + k);
    words[0] = 0xFFFF;  // -1
    words[5] = 0x8000;  // -32768
    return words;
}

int statusOf(const QByteArray& frame) {
    const QList<double> values = checkedValues(frame).value();
    // The status is value 21 of an M frame, just before the clock at 22, and the last value, 11,
    // of an N frame.
    return static_cast<int>(frame[1] == 'M' ? values[21] : values[11]);
}

TEST(HeadProtocol, IdentityRequestAnswersWithMemoryIdentityAndEquipment) {
    HeadSettings settings;
    settings.identity.serial = "VX-0815";
    settings.identity.typeLetter = 'B';
    // The twelve flags must come back in this order as the ones and zeros of the EQUIPMENT section
    // checked below.
    settings.identity.fitted = {true,  false, true, false, false, false,
                                false, false, true, false, false, true};
    SimulatedHead head(settings);
    head.receive("[V]");
    const QList<QByteArray> frames = cutFrames(head.takeOutput());
    ASSERT_EQ(frames.size(), 1);
    const QByteArray& frame = frames.first();
    ASSERT_TRUE(frame.startsWith("[L"));

    const QList<quint16> words = memoryWords(frame);
    ASSERT_EQ(words.size(), 25);
    quint32 sum = 0;
    // Words 1 to 24 must equal the head's memory, and word 25 must be their 16-bit sum.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(words[k - 1], head.memory().word(k)) << "word " << k;
        sum += words[k - 1];
    }
    EXPECT_EQ(words[24], sum & 0xFFFF);
    // A default head's Offset2 word reads -862 as signed.
    EXPECT_EQ(static_cast<qint16>(words[static_cast<int>(MemoryWord::Offset2) - 1]), -862);

    EXPECT_EQ(sectionAfter(frame, "Seriale:"), QByteArray("VX-0815"));
    const QByteArray version = sectionAfter(frame, "Versione:");
    EXPECT_EQ(version.mid(1, 1), QByteArray("B"));  // one skipped character, then the type
    EXPECT_EQ(version.mid(2), settings.identity.firmwareVersion);
    // The date is read from 7 characters into the section after "Versione:", up to the next "#".
    const qsizetype dateSection = frame.indexOf('#', frame.indexOf("Versione:")) + 1;
    EXPECT_EQ(frame.mid(dateSection + 7, frame.indexOf('#', dateSection) - dateSection - 7),
              settings.identity.firmwareDate);
    // The flags start 11 characters after the label: its 10 characters plus one more.
    const qsizetype equipment = frame.indexOf("EQUIPMENT:", frame.indexOf("Seriale:"));
    ASSERT_GT(equipment, 0);
    EXPECT_EQ(frame.mid(equipment + 11, 12), QByteArray("101000001001"));
}

TEST(HeadProtocol, IdentityFrameHasNoTypeLetter) {
    SimulatedHead head;
    // sendIdentity sends a V frame, not the L reply to "[V]". Its serial section has one character
    // before the serial, and its version section has no type letter.
    head.sendIdentity();
    const QByteArray frame = cutFrames(head.takeOutput()).value(0);
    ASSERT_TRUE(frame.startsWith("[V"));
    EXPECT_EQ(sectionAfter(frame, "Seriale:").mid(1), head.identity().serial);
    EXPECT_EQ(sectionAfter(frame, "Versione:"), head.identity().firmwareVersion);
}

TEST(HeadProtocol, MemoryWriteIsEchoedAndStoredOnlyWithAGoodChecksum) {
    const QList<quint16> written = sampleWords();
    struct Case {
        const char* name;
        QByteArray command;
        bool stored;
    };
    // The bad cases alter the checksum, drop four hex digits (one word short), or put a non-hex G
    // inside the first word.
    const Case cases[] = {
        {"good", writeCommand(written), true},
        {"wrong checksum", writeCommand(written, 0x1234), false},
        {"too short", writeCommand(written).remove(10, 4), false},
        {"not hex", writeCommand(written).replace(6, 1, "G"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedHead head;
        const HeadMemory before = head.memory();
        head.receive(c.command);
        const QList<QByteArray> frames = cutFrames(head.takeOutput());
        // Accepted or not, every write is answered with two frames: its echo and an l frame
        // holding the memory as it now stands.
        ASSERT_EQ(frames.size(), 2);
        EXPECT_EQ(frames[0], c.command);  // the echo of the command
        ASSERT_TRUE(frames[1].startsWith("[l"));

        const QList<quint16> echoed = memoryWords(frames[1]);
        ASSERT_EQ(echoed.size(), 25);
        for (int k = 1; k <= 24; ++k) {
            // A rejected write must leave every word as it was before the command.
            const quint16 expected = c.stored ? written[k - 1] : before.word(k);
            EXPECT_EQ(echoed[k - 1], expected) << "word " << k;
        }
        // A later read shows the same memory.
        head.receive("[V]");
        EXPECT_EQ(memoryWords(cutFrames(head.takeOutput()).value(0)), echoed);
    }
}

TEST(HeadProtocol, CommandsArriveInPiecesOrTogether) {
    // The stream has bytes before the first command, "[RA]" then "[I1]", noise, an unclosed "[RD"
    // and a final "[RA]". The piece sizes split commands across receive calls, and 100 sends the
    // whole stream in one call.
    const QByteArray stream = "~\r\n[RA][I1]noise[RD[RA]";
    const QList<int> pieceSizes = {1, 2, 3, 5, 100};
    for (int pieceSize : pieceSizes) {
        SCOPED_TRACE(pieceSize);
        SimulatedHead head;
        for (qsizetype at = 0; at < stream.size(); at += pieceSize)
            head.receive(stream.mid(at, pieceSize));
        EXPECT_TRUE(head.model().relayOn());  // "[RD" never closed: the "[RA]" counts
        // "[I1]" must have selected Fast mode however the stream was split.
        EXPECT_EQ(head.runMode(), RunMode::Fast);
    }
}

TEST(HeadProtocol, RelayCommandsSetStatusBitZero) {
    struct Case {
        const char* commands;
        const char* mode;
        int relayBit;
    };
    for (const Case& c : {Case{"", "[I0]", 0}, Case{"[RA]", "[I0]", 1}, Case{"[RA]", "[I1]", 1},
                          Case{"[RA][RD]", "[I1]", 0}, Case{"[DA]", "[I0]", 1}}) {
        SCOPED_TRACE(std::string(c.commands) + c.mode);
        SimulatedHead head;
        head.receive(QByteArray(c.commands) + c.mode);
        const QList<QByteArray> frames = framesOver(head, 2000);
        // mode[2] is the digit of "[I0]" or "[I1]": mode 0 streams M frames and mode 1 streams N
        // frames.
        const QList<QByteArray> measures = framesOfKind(frames, c.mode[2] == '0' ? 'M' : 'N');
        ASSERT_FALSE(measures.isEmpty());
        for (const QByteArray& frame : measures)
            EXPECT_EQ(statusOf(frame) & 1, c.relayBit);
    }
}

TEST(HeadProtocol, RunModesChooseTheFramesStreamed) {
    struct Case {
        const char* commands;
        int allMeasures;
        int fast;
        int environment;
    };
    // Five measurement frames per second for 4 s.
    const Case cases[] = {
        {"", 20, 0, 4},    {"[I0]", 20, 0, 4}, {"[I1]", 0, 40, 0},     {"[I2]", 0, 0, 20},
        {"[I4]", 0, 0, 0}, {"[SD]", 0, 0, 0},  {"[SD][SA]", 20, 0, 4}, {"[I1][SD][I2]", 0, 0, 0},
    };
    // The default and "[I0]" give 20 M frames and 4 A frames, "[I1]" gives 40 N frames and "[I2]"
    // gives 20 A frames. "[I4]" and "[SD]" stop everything, and "[SA]" restores the default, while
    // "[I2]" after "[SD]" does not restart streaming.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        SimulatedHead head;
        head.receive(c.commands);
        const QList<QByteArray> frames = framesOver(head, 4000);
        EXPECT_EQ(framesOfKind(frames, 'M').size(), c.allMeasures);
        EXPECT_EQ(framesOfKind(frames, 'N').size(), c.fast);
        EXPECT_EQ(framesOfKind(frames, 'A').size(), c.environment);
    }
}

TEST(HeadProtocol, FrameRateIsSettable) {
    HeadSettings settings;
    settings.framesPerSecond = 20;
    SimulatedHead head(settings);
    // At 20 frames a second, one second gives 20. After setFrameRate(2), three seconds give 6.
    EXPECT_EQ(framesOfKind(framesOver(head, 1000), 'M').size(), 20);
    head.setFrameRate(2);
    EXPECT_EQ(framesOfKind(framesOver(head, 3000), 'M').size(), 6);
}

TEST(HeadProtocol, AtTheLineLimitFramesFollowEachOtherAsFastAsTheLineCarries) {
    HeadSettings settings;
    // Setting the line limit to the line's own speed makes frames follow back to back.
    settings.lineLimitBaud = SimulatedHead::kLineBaud;
    SimulatedHead head(settings);
    QByteArray line;
    for (int s = 0; s < 10; ++s) {
        head.advance(1000);
        line += head.takeOutput();
    }
    // Ten seconds of 11,520 characters (10 bits each), give or take the frame
    // that was on its way when the environment frame fell due.
    constexpr int kCapacity = 10 * 11520;
    const QList<QByteArray> frames = cutFrames(line);
    const QList<QByteArray> environment = framesOfKind(frames, 'A');
    const qsizetype allMeasures = framesOfKind(frames, 'M').size();
    // Each environment frame is counted as its bracketed text plus 2 bytes.
    const qsizetype environmentBytes = environment.join().size() + 2 * environment.size();
    // The mean bytes per M frame, once environment bytes are removed, sets a tolerance of two
    // frames.
    const double sentLength = double(line.size() - environmentBytes) / allMeasures;
    EXPECT_NEAR(line.size(), kCapacity, 2 * sentLength);
    // More than 50 M frames a second is beyond any rate set by number.
    EXPECT_GT(allMeasures, 10 * 50);  // beyond any rate set by number
    EXPECT_EQ(environment.size(), 10);
    EXPECT_EQ(head.framesSent('M'), allMeasures);
    EXPECT_EQ(head.framesSent('A'), 10);

    // While silent, the frame counter must not move.
    head.setSilent(true);
    head.advance(1000);
    EXPECT_EQ(head.framesSent('M'), allMeasures);  // nothing left the head
    head.setSilent(false);
    head.setFrameRate(20);  // a rate by number leaves the line's limit
    EXPECT_EQ(head.lineLimitBaud(), 0);
    EXPECT_EQ(framesOfKind(framesOver(head, 1000), 'M').size(), 20);
}

TEST(HeadProtocol, MeasurementFramesCarryTheClockInHundredthsWrappingAt65536) {
    struct Case {
        const char* mode;
        char kind;
        int stampIndex;  // the clock's place among the frame's values
        int period;      // hundredths of a second between two such frames
    };
    const Case cases[] = {
        {"[I0]", 'M', 22, 20}, {"[I0]", 'A', 0, 100}, {"[I1]", 'N', 0, 10}, {"[I2]", 'A', 0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.kind);
        SimulatedHead head;
        head.receive(c.mode);
        head.advance(654'500);  // 0.86 s before the clock wraps
        // Dropping the 654.5 s of output means only the frames of the next 2 s are stamped.
        // 654,500 ms is 65,450 hundredths, 86 short of 65,536.
        head.discardOutput();
        QList<int> stamps;
        for (const QByteArray& frame : framesOfKind(framesOver(head, 2000), c.kind))
            stamps << static_cast<int>(checkedValues(frame).value()[c.stampIndex]);
        ASSERT_GE(stamps.size(), 2);
        for (int i = 1; i < stamps.size(); ++i)
            EXPECT_EQ((stamps[i] - stamps[i - 1] + 65536) % 65536, c.period) << i;
        // A first stamp above 65,400 and a last one below 200 show the clock wrapped within the
        // window.
        EXPECT_GT(stamps.first(), 65'400);
        EXPECT_LT(stamps.last(), 200);  // it wrapped
    }
}

TEST(HeadProtocol, ASilentHeadSendsNothingAtAll) {
    SimulatedHead head;
    head.setSilent(true);
    // "[V]" and "[OS]" would normally be answered, and together with the event and 5 s of
    // streaming, nothing may be queued.
    head.receive("[V][OS]");
    head.sendEvent();
    head.advance(5000);
    EXPECT_EQ(head.bytesPending(), 0);

    head.setSilent(false);
    EXPECT_FALSE(framesOfKind(framesOver(head, 1000), 'M').isEmpty());
}

TEST(HeadProtocol, DamagedFramesFailTheCheckAndLaterOnesPass) {
    SimulatedHead head;
    // Exactly 6 of the 24 frames due in 4 s must fail the check. The counter then reaches zero and
    // every later frame passes.
    head.damageNextFrames(6);
    const QList<QByteArray> frames = framesOver(head, 4000);  // 20 M and 4 A frames due
    int good = 0;
    for (const QByteArray& frame : frames)
        good += checkedValues(frame) ? 1 : 0;
    EXPECT_EQ(good, 24 - 6);
    EXPECT_EQ(head.framesStillToDamage(), 0);
    for (const QByteArray& frame : framesOver(head, 2000))
        EXPECT_TRUE(checkedValues(frame)) << frame.constData();
}

TEST(HeadProtocol, LevelZeroingAnswersAndLevelsTheAccelerometer) {
    SimulatedHead head;
    head.model().setTilt(4.0, -6.0);
    // Values 6 and 7 of the first M frame are the accelerometer's X and Y.
    const QList<double> tilted = checkedValues(framesOver(head, 200).value(0)).value();
    EXPECT_GT(tilted[6], 5.0);   // X
    EXPECT_LT(tilted[7], -8.0);  // Y

    head.receive("[OS]");
    // The answer to "[OS]" is a single "[OK]" frame.
    EXPECT_EQ(cutFrames(head.takeOutput()), QList<QByteArray>{"[OK]"});
    for (const QByteArray& frame : framesOfKind(framesOver(head, 2000), 'M')) {
        const QList<double> values = checkedValues(frame).value();
        EXPECT_LE(std::abs(values[6]), 2.0);
        EXPECT_LE(std::abs(values[7]), 2.0);
    }
}

TEST(HeadProtocol, EventAndMessageFramesOnRequest) {
    SimulatedHead head;
    head.model().setDroneWeight(1000);
    // "[I4]" stops streaming, so the output holds only the event and the message.
    head.receive("[RA][I4]");
    head.model().setThrottle(0.5);
    // 12,340 ms is 1234 hundredths, the first field of the T frame.
    head.advance(12340);
    head.sendEvent("2");
    head.sendMessage("Battery [low]. Land now");
    const QList<QByteArray> frames = cutFrames(head.takeOutput());
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0], QByteArray("[T1234\t2\t4900]"));  // hundredths, propeller, rpm
    // The message's brackets come back as parentheses, which keeps them from cutting the frame.
    EXPECT_EQ(frames[1], QByteArray("[EBattery (low). Land now]"));
}

TEST(HeadProtocol, DemoSweepsTheThrottleWithTheRelayOn) {
    SimulatedHead head;
    head.model().setDroneWeight(1200);
    head.receive("[DA]");
    EXPECT_TRUE(head.model().relayOn());
    head.advance(10000);  // half a sweep: the peak
    // Halfway through the sweep the throttle is at its peak of 0.7.
    EXPECT_NEAR(head.model().throttle(), 0.7, 0.01);
    EXPECT_GT(head.model().droneCurrentMa(), 10000);
    head.receive("[DD]");
    // "[DD]" ends the demo and returns the throttle to zero.
    EXPECT_DOUBLE_EQ(head.model().throttle(), 0.0);
}

}  // namespace
}  // namespace velmora::sim
