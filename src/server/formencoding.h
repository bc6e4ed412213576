#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace velmora::server {

// Form encoding (EncodeURL) over the text's UTF-8 bytes: letters, digits and
// "*-.@_" stay as they are, a space becomes "+", every other byte "%XX" with
// upper-case hex digits. "a b+c/=" becomes "a+b%2Bc%2F%3D".
QByteArray EncodeURL(const QString& text);
QByteArray EncodeURL(const QByteArray& bytes);

// The reverse: "+" is a space, "%XX" a byte. A "%" not followed by two hex
// digits stays as it is.
QByteArray decodeFormValue(const QByteArray& encoded);
// The parameters of a form-encoded body, decoded, by name.
QHash<QByteArray, QByteArray> parseForm(const QByteArray& body);

// The file's bytes in standard Base64 with "=" fill and no line breaks;
// nothing when the file is missing, unreadable or empty (FileToBase64).
std::optional<QByteArray> FileToBase64(const QString& path);

}  // namespace velmora::server
