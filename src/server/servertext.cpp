#include "servertext.h"

namespace velmora::server {

namespace {

constexpr char16_t kEscape = 0x1B;
constexpr char16_t kBell = 0x07;
constexpr char16_t kCsi = 0x9B;  // the one-character form of ESC [
constexpr char16_t kSt = 0x9C;   // string terminator, as ESC backslash

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Marks that reorder the text around them on screen.
bool isDirectionOverride(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isLayoutBlank(char16_t c) {
    return c == u'\t' || c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r';
}

// Strings that run to a terminator: OSC, DCS, SOS, PM, APC by their ESC
// letter, and the same by their C1 character.
bool opensString(char16_t escLetter) {
    return escLetter == u']' || escLetter == u'P' || escLetter == u'X' || escLetter == u'^' ||
           escLetter == u'_';
}
bool opensStringC1(char16_t c) {
    return c == 0x9D || c == 0x90 || c == 0x98 || c == 0x9E || c == 0x9F;
}

// From the first character after a CSI introducer, the index past its final byte.
qsizetype skipControlSequence(const QString& text, qsizetype i) {
    while (i < text.size() && text[i].unicode() >= 0x20 && text[i].unicode() <= 0x3F) {
        ++i;  // parameter and intermediate bytes
    }
    if (i < text.size() && text[i].unicode() >= 0x40 && text[i].unicode() <= 0x7E) {
        ++i;  // the final byte
    }
    return i;
}

// From the first character of a control string, the index past its terminator
// (BEL, ESC backslash or ST); an unterminated string runs to the end.
qsizetype skipControlString(const QString& text, qsizetype i) {
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == kBell || c == kSt) {
            return i + 1;
        }
        if (c == kEscape && i + 1 < text.size() && text[i + 1] == QLatin1Char('\\')) {
            return i + 2;
        }
    }
    return i;
}

// From the character after ESC, the index past the whole escape sequence.
qsizetype skipEscape(const QString& text, qsizetype i) {
    if (i >= text.size()) {
        return i;
    }
    const char16_t letter = text[i].unicode();
    if (letter == u'[') {
        return skipControlSequence(text, i + 1);
    }
    if (opensString(letter)) {
        return skipControlString(text, i + 1);
    }
    while (i < text.size() && text[i].unicode() >= 0x20 && text[i].unicode() <= 0x2F) {
        ++i;  // intermediate bytes, as in ESC ( B
    }
    if (i < text.size() && text[i].unicode() >= 0x30 && text[i].unicode() <= 0x7E) {
        ++i;
    }
    return i;
}

}  // namespace

QString shownServerText(const QString& text) {
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), kShownLength + 1));
    for (qsizetype i = 0; i < text.size() && shown.size() <= kShownLength;) {
        const char16_t c = text[i].unicode();
        if (c == kEscape) {
            i = skipEscape(text, i + 1);
        } else if (c == kCsi) {
            i = skipControlSequence(text, i + 1);
        } else if (opensStringC1(c)) {
            i = skipControlString(text, i + 1);
        } else if (isLayoutBlank(c)) {
            shown += QLatin1Char(' ');
            ++i;
        } else if (isControl(c) || isDirectionOverride(c)) {
            ++i;
        } else {
            shown += text[i];
            ++i;
        }
    }
    if (shown.size() > kShownLength) {
        shown.truncate(kShownLength);
        // A surrogate pair is not split.
        if (shown.back().isHighSurrogate()) {
            shown.chop(1);
        }
        shown += QChar(0x2026);
    }
    return shown;
}

}  // namespace velmora::server
