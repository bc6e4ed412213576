/*
 * Detects a text file's encoding from its bytes and writes text back in a chosen encoding, so a
 * saved file can keep the form it was read in. decodeText checks byte-order marks first, then
 * strict UTF-8, and otherwise reads the bytes as Windows-1252. encodeText falls back to UTF-8 when
 * the code page cannot hold the text and reports that through its out parameter.
 */
#include "textencoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora::core {

namespace {

const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kUtf16LEMark = QByteArrayLiteral("\xFF\xFE");
const QByteArray kUtf16BEMark = QByteArrayLiteral("\xFE\xFF");
const char* const kWindows1252 = "windows-1252";

QString utf16(const QByteArray& bytes, QStringConverter::Encoding order) {
    // Callers pass only bytes that begin with a two-byte mark, so sliced(2) stays in range.
    QStringDecoder decoder(order, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes.sliced(2));
}

}  // namespace

DecodedText decodeText(const QByteArray& bytes) {
    // An empty input matches no mark and is valid UTF-8, so it comes back as empty text tagged
    // Utf8.
    if (bytes.startsWith(kUtf16LEMark)) {
        return {utf16(bytes, QStringConverter::Utf16LE), TextEncoding::Utf16LE};
    }
    if (bytes.startsWith(kUtf16BEMark)) {
        return {utf16(bytes, QStringConverter::Utf16BE), TextEncoding::Utf16BE};
    }
    if (bytes.startsWith(kUtf8Mark)) {
        return {QString::fromUtf8(bytes.sliced(kUtf8Mark.size())), TextEncoding::Utf8WithBom};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The strict decode is what tells real UTF-8 apart: a single invalid sequence sends the whole
    // file to the code-page reading.
    if (!utf8.hasError()) {
        return {text, TextEncoding::Utf8};
    }
    QStringDecoder windows(kWindows1252, QStringConverter::Flag::Stateless);
    // Qt built without ICU lacks the code page: Latin-1 then reads all but 0x80-0x9F right.
    return {windows.isValid() ? windows.decode(bytes) : QString::fromLatin1(bytes),
            TextEncoding::Windows1252};
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used) {
    if (used) {
        *used = encoding;
    }
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        const bool little = encoding == TextEncoding::Utf16LE;
        QStringEncoder utf16(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             QStringConverter::Flag::Stateless);
        return (little ? kUtf16LEMark : kUtf16BEMark) + QByteArray(utf16.encode(text));
    }
    if (encoding == TextEncoding::Windows1252) {
        QStringEncoder windows(kWindows1252, QStringConverter::Flag::Stateless);
        if (windows.isValid()) {
            QByteArray bytes = windows.encode(text);
            if (!windows.hasError()) {
                return bytes;
            }
        }
        // Both a missing code page and a character it cannot hold end here, and the caller learns
        // the bytes are plain UTF-8 without a mark.
        if (used) {
            *used = TextEncoding::Utf8;
        }
        return text.toUtf8();
    }
    return (encoding == TextEncoding::Utf8WithBom ? kUtf8Mark : QByteArray()) + text.toUtf8();
}

TextEncoding fileEncoding(const QString& path) {
    // Only a regular file is looked into: opening a pipe would wait for a writer.
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return TextEncoding::Utf8;
    }
    return decodeText(file.readAll()).encoding;
}

}  // namespace velmora::core
