#include "core/textencoding.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace velmora::core {
namespace {

// Bytes as a file holds them, the text they stand for and the encoding found;
// writing the text back in that encoding must give the same bytes.
struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
    TextEncoding encoding;
};

TEST(TextEncoding, ReadsEachKindOfFileAndWritesTheSameBytesBack) {
    const Case cases[] = {
        {"empty", "", "", TextEncoding::Utf8},
        {"plain ASCII", "Avvio programma\n", "Avvio programma\n", TextEncoding::Utf8},
        {"UTF-8", "Nicol\xC3\xB2 5 \xE2\x82\xAC", QStringLiteral("Nicolò 5 €"), TextEncoding::Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBFRumorosit\xC3\xA0=62", QStringLiteral("Rumorosità=62"),
         TextEncoding::Utf8WithBom},
        {"Windows-1252", "Operatore=Nicol\xF2\nCap=5 \x80\n",
         QStringLiteral("Operatore=Nicolò\nCap=5 €\n"), TextEncoding::Windows1252},
        // Ends like the start of a UTF-8 sequence.
        {"Windows-1252 ending in a lead byte", "Citt\xE0", QStringLiteral("Città"),
         TextEncoding::Windows1252},
        // Valid UTF-8 up to a lone Windows-1252 letter.
        {"mixed", "Nicol\xC3\xB2 Rumorosit\xE0", QStringLiteral("NicolÃ² Rumorosità"),
         TextEncoding::Windows1252},
        // Windows editors' "Unicode": UTF-16 with its mark, in either byte order.
        {"UTF-16 little endian",
         QByteArrayLiteral("\xFF\xFE"
                           "C\0i\0t\0t\0\xE0\0=\0\xAC\x20"),
         QStringLiteral("Città=€"), TextEncoding::Utf16LE},
        {"UTF-16 big endian",
         QByteArrayLiteral("\xFE\xFF"
                           "\0C\0i\0t\0t\0\xE0\0=\x20\xAC"),
         QStringLiteral("Città=€"), TextEncoding::Utf16BE},
        // Bytes the code page leaves undefined still come back unchanged.
        {"undefined bytes", "a\x81\x8D\x8F\x90\x9D",
         QStringLiteral("a\u0081\u008D\u008F\u0090\u009D"), TextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        const DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.name;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        EXPECT_EQ(encodeText(decoded.text, decoded.encoding), c.bytes) << c.name;
    }
}

TEST(TextEncoding, ATextTheCodePageCannotHoldIsWrittenInUtf8) {
    const QString text = QStringLiteral("Nicolò Ω 東京");
    const QByteArray bytes = encodeText(text, TextEncoding::Windows1252);
    EXPECT_EQ(bytes, text.toUtf8());
    EXPECT_EQ(decodeText(bytes).text, text);
    EXPECT_EQ(decodeText(bytes).encoding, TextEncoding::Utf8);
}

TEST(TextEncoding, AFileKeepsItsEncodingAndANewOneIsUtf8) {
    QTemporaryDir dir;
    const QString windows = dir.filePath(QStringLiteral("windows.ini"));
    QFile file(windows);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Operator]\nOperatore=Nicol\xF2\n");
    file.close();
    EXPECT_EQ(fileEncoding(windows), TextEncoding::Windows1252);
    EXPECT_EQ(fileEncoding(dir.filePath(QStringLiteral("new.ini"))), TextEncoding::Utf8);
    EXPECT_EQ(fileEncoding(QString()), TextEncoding::Utf8);
}

}  // namespace
}  // namespace velmora::core
