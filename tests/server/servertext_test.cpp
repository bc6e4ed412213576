// What of a server's text may be shown, printed or logged.
#include <gtest/gtest.h>

#include "server/servertext.h"

namespace velmora::server {
namespace {

TEST(ShownServerText, ControlCharactersAndEscapeSequencesAreDropped) {
    // Each case pairs raw server text with what may be shown. Escape sequences go whole, both in
    // their seven-bit form and with a single C1 introducer. Strings such as window titles end at
    // BEL or ST, or at the end of the text when unterminated.
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"plain", QStringLiteral("Stored 12"), QStringLiteral("Stored 12")},
        {"accented", QStringLiteral("Già salvato"), QStringLiteral("Già salvato")},
        {"colour", QStringLiteral("\x1b[1;31mred\x1b[0m"), QStringLiteral("red")},
        {"clear screen", QStringLiteral("\x1b[2J\x1b[Hok"), QStringLiteral("ok")},
        {"private mode", QStringLiteral("a\x1b[?25lb"), QStringLiteral("ab")},
        {"window title by BEL", QStringLiteral("\x1b]0;owned\x07ok"), QStringLiteral("ok")},
        {"hyperlink by ST", QStringLiteral("\x1b]8;;http://x\x1b\\link\x1b]8;;\x1b\\"),
         QStringLiteral("link")},
        {"unterminated string", QStringLiteral("ok\x1b]0;owned"), QStringLiteral("ok")},
        {"device control", QStringLiteral("a\x1bPq#0;1\x1b\\b"), QStringLiteral("ab")},
        {"charset", QStringLiteral("a\x1b(Bb"), QStringLiteral("ab")},
        {"reset", QStringLiteral("a\033cb"), QStringLiteral("ab")},
        {"escape at the end", QStringLiteral("ab\x1b"), QStringLiteral("ab")},
        {"C1 introducer", QStringLiteral("a") + QChar(0x9B) + QStringLiteral("31mb"),
         QStringLiteral("ab")},
        {"C1 string",
         QStringLiteral("a") + QChar(0x9D) + QStringLiteral("0;t") + QChar(0x9C) +
             QStringLiteral("b"),
         QStringLiteral("ab")},
        {"other C0, DEL, C1",
         QStringLiteral("a\x01\x08\x7f") + QChar(0x85) + QChar(0x9A) + QStringLiteral("b\0c"),
         QStringLiteral("abc")},
        {"line breaks and tabs", QStringLiteral("1\r\n2\t3"), QStringLiteral("1  2 3")},
        {"direction override", QStringLiteral("abc") + QChar(0x202E) + QStringLiteral("fdp.exe"),
         QStringLiteral("abcfdp.exe")},
    };
    // Line breaks and tabs become one space each, so CR LF gives two spaces. Other C0 controls,
    // NUL, DEL, C1 controls and the direction override are dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(shownServerText(c.text), c.shown) << c.name;
    }
}

TEST(ShownServerText, ALongTextIsCutWithAnEllipsis) {
    // Exactly kShownLength characters come back unchanged, with no ellipsis.
    EXPECT_EQ(shownServerText(QString(kShownLength, QLatin1Char('x'))),
              QString(kShownLength, QLatin1Char('x')));
    // Ten times the limit keeps the first kShownLength characters and adds a single U+2026.
    const QString cut = shownServerText(QString(10 * kShownLength, QLatin1Char('x')));
    EXPECT_EQ(cut, QString(kShownLength, QLatin1Char('x')) + QChar(0x2026));
    // Escapes before the limit do not count towards it.
    const QString escaped = shownServerText(QStringLiteral("\x1b[31m").repeated(100) +
                                            QString(kShownLength, QLatin1Char('y')));
    // Removal happens before the length check: the hundred colour sequences vanish, leaving
    // exactly kShownLength characters and so no ellipsis.
    EXPECT_EQ(escaped, QString(kShownLength, QLatin1Char('y')));
}

}  // namespace
}  // namespace velmora::server
