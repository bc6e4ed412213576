/*
 * Checks the link's frame readers. Measurement frames are built from tab-separated fields and
 * routed by kind letter to readEnvironment, readFastMeasures or readAllMeasures, whose outcome
 * says whether the trailing checksum matches. Memory frames of hex words, with an optional
 * identity and equipment tail, go through readMemory. Identity frames, event frames and the
 * generalNumber text form are checked separately. The helpers frame and memoryFrame build the
 * exact text each reader expects, so the tests need no link state.
 */
#include "link/frameparser.h"

#include <gtest/gtest.h>

namespace velmora::link {
namespace {

using Outcome = ValueList::Outcome;

// A frame as the interpreter sees it: kind letter, tab-separated fields, "]".
QString frame(char kind, const QStringList& fields) {
    // For kind 'A' and fields {"1","2"} this gives "[A1\t2]": the letter follows the bracket
    // directly, with no separator.
    return QStringLiteral("[") + QLatin1Char(kind) + fields.join(QLatin1Char('\t')) +
           QLatin1Char(']');
}

// One table row: the frame kind, its fields with the checksum last, and the outcome the matching
// reader must report.
struct ChecksumCase {
    const char* name;
    char kind;
    QStringList fields;  // values then checksum
    Outcome outcome;
};

TEST(FrameParser, ChecksumsOfTheMeasurementFrames) {
    // These seven values add up to 13391.8, so 13391 is the matching checksum, while 13390 or a
    // fractional checksum is not.
    const QStringList env{"12", "45,5", "21,3", "1013", "12000", "300", "0"};
    QStringList m23(23, QStringLiteral("0"));
    // With one field at 65535 and the rest zero, the sum is 65535, which the 16-bit checksum also
    // accepts when written as -1.
    m23[5] = QStringLiteral("65535");
    QStringList mNeg(23, QStringLiteral("0"));
    mNeg[3] = QStringLiteral("-0,5");
    QStringList nNeg(12, QStringLiteral("0"));
    nNeg[3] = QStringLiteral("-0,5");
    QStringList huge(23, QStringLiteral("0"));
    // A 1 followed by 300 zeros, about 1e300: far past 2^53, so its low bits cannot match any
    // checksum.
    huge[0] = QStringLiteral("1") + QString(300, QLatin1Char('0'));
    QStringList nearLimit(23, QStringLiteral("0"));
    // The low 16 bits of this value are all ones, so the matching checksum is 65535.
    nearLimit[0] = QStringLiteral("9007199254740991");  // 2^53 - 1
    QStringList infinite(23, QStringLiteral("0"));
    // Each field is about 1.7e308, so their sum exceeds the largest double and becomes infinite.
    infinite[0] = infinite[1] = QStringLiteral("17") + QString(307, QLatin1Char('0'));
    // An M frame of 21 fields still reaches the checksum test and fails it, while one of 19 fields
    // is reported as Truncated. Text after the checksum field is ignored.
    const ChecksumCase cases[] = {
        {"environment sum", 'A', env + QStringList{"13391"}, Outcome::Good},
        {"environment off by one", 'A', env + QStringList{"13390"}, Outcome::BadCheck},
        {"environment fraction in checksum", 'A', env + QStringList{"13391,5"}, Outcome::BadCheck},
        {"trailing text ignored", 'A', env + QStringList{"13391", "junk"}, Outcome::Good},
        {"letter after digits", 'A',
         QStringList{"12", "45,5", "21,3", "1013", "12000x", "300", "0", "1339"},
         Outcome::BadCheck},
        {"negative checksum as 16 bits", 'M', m23 + QStringList{"-1"}, Outcome::Good},
        {"sum as unsigned", 'M', m23 + QStringList{"65535"}, Outcome::Good},
        // A negative fractional sum: M truncates it toward zero, A and N lift it first.
        {"M negative fraction", 'M', mNeg + QStringList{"0"}, Outcome::Good},
        {"N negative fraction", 'N', nNeg + QStringList{"65535"}, Outcome::Good},
        {"N negative fraction as M would", 'N', nNeg + QStringList{"0"}, Outcome::BadCheck},
        {"too few environment values", 'A', QStringList{"1", "2", "3"}, Outcome::Truncated},
        {"M missing its last values", 'M', QStringList(21, "0"), Outcome::BadCheck},
        {"M missing a guarded value", 'M', QStringList(19, "0"), Outcome::Truncated},
        // Sums beyond what a double holds as exact whole numbers have no low
        // bits to match.
        {"sum beyond 2^53", 'M', huge + QStringList{"0"}, Outcome::BadCheck},
        {"sum just below 2^53", 'M', nearLimit + QStringList{"65535"}, Outcome::Good},
        {"infinite sum", 'M', infinite + QStringList{"0"}, Outcome::BadCheck},
    };
    for (const ChecksumCase& c : cases) {
        const QString f = frame(c.kind, c.fields);
        // Any kind other than 'A' or 'N' goes to readAllMeasures, which is where every 'M' row
        // lands.
        const ValueList list = c.kind == 'A'   ? readEnvironment(f)
                               : c.kind == 'N' ? readFastMeasures(f)
                                               : readAllMeasures(f);
        EXPECT_EQ(list.outcome, c.outcome) << c.name;
    }
}

// texts keep the comma as sent, values read it as a decimal point, CHECK holds the computed sum
// 13391.8 and CHECKSUM holds the integer from the frame.
TEST(FrameParser, KeepsTheFieldTextsAndValues) {
    const ValueList list =
        readEnvironment(frame('A', {"12", "45,5", "21,3", "1013", "12000", "300", "0", "13391"}));
    EXPECT_EQ(list.texts.at(1), QStringLiteral("45,5"));
    EXPECT_DOUBLE_EQ(list.values.at(2), 21.3);
    EXPECT_DOUBLE_EQ(list.CHECK, 13391.8);
    EXPECT_EQ(list.CHECKSUM, 13391);
}

// Twenty-four words, then their 16-bit sum, as a memory frame carries them.
QString memoryFrame(char kind, QList<quint16> words, const QString& tail, bool goodSum = true) {
    // Summed in quint16, so the total wraps modulo 65536.
    quint16 sum = 0;
    for (quint16 w : words) {
        sum += w;
    }
    // A bad sum is the right one plus one, so only the checksum word differs.
    words.append(goodSum ? sum : quint16(sum + 1));
    QString f = QStringLiteral("[") + QLatin1Char(kind);
    for (quint16 w : words) {
        // Each word becomes four uppercase hex digits and a space; for example, 212 gives "00D4 ".
        f += QStringLiteral("%1 ").arg(w, 4, 16, QLatin1Char('0')).toUpper();
    }
    return f + tail + QLatin1Char(']');
}

TEST(FrameParser, MemoryFramesWithIdentityAndEquipment) {
    QList<quint16> words(24, 0);
    words[0] = 0xFFFF;
    words[3] = 0x00D4;
    const QString full =
        memoryFrame('L', words,
                    QStringLiteral("Seriale:VM4K-2417#Versione: S5,21#Datafw:2026-03-12#"
                                   "EQUIPMENT: 110000001000"));
    const MemoryFrame m = readMemory(full);
    EXPECT_TRUE(m.checksumGood());
    EXPECT_EQ(m.words[0], 0xFFFF);
    EXPECT_EQ(m.words[3], 0x00D4);
    // 0xFFFF + 0xD4 is 0x100D3, which wraps to 0x00D3 as the 25th word.
    EXPECT_EQ(m.words[24], quint16(0xFFFF + 0xD4));
    ASSERT_TRUE(m.identity.has_value());
    EXPECT_EQ(m.identity->serial, QStringLiteral("VM4K-2417"));
    // The character after "Versione: " becomes typeLetter and the rest becomes version, so "S5,21"
    // splits into 'S' and "5,21".
    EXPECT_EQ(m.identity->typeLetter, QLatin1Char('S'));
    EXPECT_EQ(m.identity->version, QStringLiteral("5,21"));
    EXPECT_EQ(m.identity->date, QStringLiteral("2026-03-12"));
    ASSERT_TRUE(m.equipment.has_value());
    const std::array<bool, 12> fitted{true,  true,  false, false, false, false,
                                      false, false, true,  false, false, false};
    EXPECT_EQ(*m.equipment, fitted);

    // Without a tail, both optional parts stay empty while the checksum still holds.
    const MemoryFrame bare = readMemory(memoryFrame('L', words, QString()));
    EXPECT_TRUE(bare.checksumGood());
    EXPECT_FALSE(bare.identity.has_value());
    EXPECT_FALSE(bare.equipment.has_value());

    EXPECT_FALSE(readMemory(memoryFrame('L', words, QString(), false)).checksumGood());
}

TEST(FrameParser, IdentityFrameStartsTheSerialOneCharacterLater) {
    const auto id =
        readIdentity(QStringLiteral("[VSeriale: VM4K-2417#Versione:5,21#Datafw:2026-03-12#]"));
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->serial, QStringLiteral("VM4K-2417"));
    EXPECT_EQ(id->version, QStringLiteral("5,21"));
    EXPECT_EQ(id->date, QStringLiteral("2026-03-12"));
    // A V frame with no Seriale text gives no identity.
    EXPECT_FALSE(readIdentity(QStringLiteral("[V5,21]")).has_value());
}

TEST(FrameParser, EventFieldsAndTheEmptyEvent) {
    const auto fields = readEvent(QStringLiteral("[T1234\t2\t4900]"));
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ((*fields)[0], QStringLiteral("1234"));
    EXPECT_EQ((*fields)[1], QStringLiteral("2"));
    EXPECT_EQ((*fields)[2], QStringLiteral("4900"));
    // An event with no fields gives nullopt rather than an empty list.
    EXPECT_FALSE(readEvent(QStringLiteral("[T]")).has_value());
}

TEST(FrameParser, ShortestGeneralForm) {
    // A whole number loses its fractional part, and a fraction is written with a dot, not the
    // comma the frames carry.
    EXPECT_EQ(generalNumber(13391), QStringLiteral("13391"));
    EXPECT_EQ(generalNumber(13391.8), QStringLiteral("13391.8"));
}

}  // namespace
}  // namespace velmora::link
