/*
 * Checks the text and number conversions case by case: which decimal texts TXTTOFLOAT accepts and
 * what it flags, how TXTTOINT truncates against a given separator and reports bad input through a
 * callback, how numbers become four-digit hex words and hex text becomes a number, and what
 * ReadFileSize gives for files of known length.
 */
#include "link/conversions.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace velmora::link {
namespace {

struct FloatCase {
    const char* text;
    double value;
    bool error;
};

// Accepted: an optional leading minus, digits, and at most one '.' or ',' with digits on both
// sides. Every rejected text gives value 0 with the error set.
TEST(Txttofloat, ReadsTheAcceptedFormsAndRejectsTheRest) {
    const FloatCase cases[] = {
        {"12.5", 12.5, false}, {"12,5", 12.5, false}, {"3.5", 3.5, false}, {"3,5", 3.5, false},
        {"-3", -3, false},     {"007", 7, false},     {"0", 0, false},     {"", 0, true},
        {"-", 0, true},        {"2-", 0, true},       {"+3", 0, true},     {"1e3", 0, true},
        {" 5", 0, true},       {"5 ", 0, true},       {"1.2.3", 0, true},  {".5", 0, true},
        {"5.", 0, true},       {"1,2.3", 0, true},    {"12a", 0, true},
    };
    for (const FloatCase& c : cases) {
        const FloatResult r = TXTTOFLOAT(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

// The separator is passed in: "7,9" with ',' gives 7 and "-7,9" gives -7, truncating toward zero.
// An empty text gives 0 without a message.
TEST(Txttoint, TruncatesWithTheSystemSeparatorAndReportsTheRest) {
    QStringList shown;
    auto show = [&shown](const QString& m) { shown.append(m); };
    EXPECT_EQ(TXTTOINT(QStringLiteral("7,9"), QLatin1Char(','), show), 7);
    EXPECT_EQ(TXTTOINT(QStringLiteral("-7,9"), QLatin1Char(','), show), -7);
    EXPECT_EQ(TXTTOINT(QStringLiteral("42"), QLatin1Char('.'), show), 42);
    EXPECT_EQ(TXTTOINT(QString(), QLatin1Char('.'), show), 0);
    EXPECT_TRUE(shown.isEmpty());

    // A wrong separator or letters give 0 and one message each, three in all, with the offending
    // text in the message.
    EXPECT_EQ(TXTTOINT(QStringLiteral("7,9"), QLatin1Char('.'), show), 0);
    EXPECT_EQ(TXTTOINT(QStringLiteral("7.9"), QLatin1Char(','), show), 0);
    EXPECT_EQ(TXTTOINT(QStringLiteral("abc"), QLatin1Char('.'), show), 0);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.first(), QStringLiteral("Il numero 7,9 non è un numero valido"));
}

// Only the low 16 bits are kept: 70000 is 0x11170, so it gives 1170; -1 gives FFFF. "12.9"
// truncates to 12 (000C), and "abc" gives 0000.
TEST(Txttohex, KeepsTheLowSixteenBitsAsFourUpperCaseDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "FFFF"},    {"65535", "FFFF"},  {"4660", "1234"},  {"-2", "FFFE"},
        {"70000", "1170"}, {"0", "0000"},      {"100", "0064"},   {"12.9", "000C"},
        {"abc", "0000"},   {"-32768", "8000"}, {"255,7", "00FF"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(txttohex(QString::fromUtf8(text)), QString::fromUtf8(hex)) << text;
    }
}

TEST(HexWord, IsFourUpperCaseDigits) {
    const std::pair<quint16, const char*> cases[] = {
        {0, "0000"}, {0xCD, "00CD"}, {0xA5F0, "A5F0"}, {0x1234, "1234"}, {0xFFFF, "FFFF"},
    };
    for (const auto& [word, hex] : cases) {
        EXPECT_EQ(hexWord(word), QLatin1String(hex)) << hex;
    }
}

// A digit outside 0-9 and A-F counts as 0 but keeps its place: "1G" is 1×16 + 0 = 16, and "x1" is
// 1.
TEST(Hextodec, CountsHexDigitsByPlaceAndAnythingElseAsZero) {
    const std::pair<const char*, qint32> cases[] = {
        {"00ff", 255}, {"00FF", 255}, {"1G", 16}, {"FFFF", 65535}, {"1234", 4660},
        {"", 0},       {"0000", 0},   {"10", 16}, {"x1", 1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(HEXTODEC(QString::fromUtf8(text)), value) << text;
    }
}

TEST(ReadFileSize, CountsWholeBlocksInThousandByteKilobytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<int, qint32> cases[] = {{0, 0},    {1000, 0}, {1023, 0},   {1024, 1},
                                            {2000, 1}, {2048, 2}, {100000, 99}};
    for (const auto& [bytes, kilobytes] : cases) {
        // Each file holds exactly the given number of bytes; a missing file gives 0.
        const QString path = dir.filePath(QStringLiteral("f%1").arg(bytes));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
        file.close();
        EXPECT_EQ(ReadFileSize(path), kilobytes) << bytes;
    }
    EXPECT_EQ(ReadFileSize(dir.filePath(QStringLiteral("missing"))), 0);
}

}  // namespace
}  // namespace velmora::link
