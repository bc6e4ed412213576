#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::core {

// How a text file's bytes stand for its text. Files made on Windows machines
// are often in the Windows-1252 code page, or in UTF-16 with its byte-order
// mark (Notepad's "Unicode"); the bench's own files are UTF-8.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252, Utf16LE, Utf16BE };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The text of a file's bytes: UTF-16 (little or big endian) when they start
// with its byte-order mark, UTF-8 when they carry UTF-8's mark or are valid
// UTF-8 (marks are dropped), otherwise Windows-1252, which reads every byte
// and gives it back unchanged when written again.
DecodedText decodeText(const QByteArray& bytes);

// The bytes of a text in that encoding (with the byte-order mark in front for
// Utf8WithBom and both UTF-16 forms). A text that Windows-1252 cannot hold
// whole (a Greek letter, a CJK name) is written in UTF-8 instead, so nothing
// is lost; it then reads back as UTF-8. *used, when given, gets the encoding
// the bytes are in.
QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used = nullptr);

// The encoding of the file at path, the one a save that replaces it keeps;
// UTF-8 for a file that does not exist or cannot be read.
TextEncoding fileEncoding(const QString& path);

}  // namespace velmora::core
