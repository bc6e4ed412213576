/*
 * Encodes and decodes form-urlencoded text, and reads a file as Base64 for upload bodies.
 * EncodeURL works byte by byte on UTF-8. decodeFormValue undoes it, and parseForm splits a body on
 * '&' and '=' and decodes both sides.
 */
#include "formencoding.h"

#include <QFile>

namespace velmora::server {

namespace {

bool keptAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '@' || c == '_';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

QByteArray EncodeURL(const QString& text) {
    return EncodeURL(text.toUtf8());
}

QByteArray EncodeURL(const QByteArray& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    // Every byte becomes at most three, as in "%2F".
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (keptAsIs(c)) {
            out.append(c);
        } else if (c == ' ') {
            out.append('+');
        } else {
            // As unsigned, a UTF-8 byte above 127 splits into two hex digits: é (0xC3 0xA9)
            // becomes "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            out.append('%');
            out.append(kHex[byte >> 4]);
            out.append(kHex[byte & 0x0F]);
        }
    }
    return out;
}

QByteArray decodeFormValue(const QByteArray& encoded) {
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c == '+') {
            out.append(' ');
        } else if (c == '%' && i + 2 < encoded.size() && hexValue(encoded.at(i + 1)) >= 0 &&
                   hexValue(encoded.at(i + 2)) >= 0) {
            // "%2F" gives 2*16+15 = 47, a '/'; a '%' near the end or before a non-hex character
            // falls to the plain branch.
            out.append(char(hexValue(encoded.at(i + 1)) * 16 + hexValue(encoded.at(i + 2))));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

QHash<QByteArray, QByteArray> parseForm(const QByteArray& body) {
    QHash<QByteArray, QByteArray> form;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // A name without '=' gets an empty value; a repeated name keeps its last value, and an
        // empty body gives one entry with an empty name.
        if (equals < 0) {
            form.insert(decodeFormValue(pair), QByteArray());
        } else {
            form.insert(decodeFormValue(pair.left(equals)), decodeFormValue(pair.mid(equals + 1)));
        }
    }
    return form;
}

std::optional<QByteArray> FileToBase64(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // An empty file counts as nothing to send, the same as an unreadable one.
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes.toBase64();
}

}  // namespace velmora::server
