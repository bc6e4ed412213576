/*
 * Turns an HttpReply into the bytes of an HTTP/1.1 response: a status line with its reason phrase,
 * fixed headers, the reply's own headers in order, a blank line and the body.
 */
#include "httpreply.h"

namespace velmora::labserver {

QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 303:
            return "See Other";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        default:
            // A status not listed still gets a well-formed status line, since clients go by the
            // number.
            return "Status";
    }
}

QByteArray serialized(const HttpReply& reply) {
    // Content-Length is the body's byte count, and every reply closes the connection. The fixed
    // headers stop caching, type sniffing, framing and referrers, and the policy allows only
    // inline styles, same-origin images and same-origin form posts.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                     reasonPhrase(reply.status) + "\r\nContent-Type: " + reply.type +
                     "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                     "\r\nConnection: close\r\nCache-Control: no-store"
                     "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY"
                     "\r\nReferrer-Policy: no-referrer"
                     "\r\nContent-Security-Policy: default-src 'none'; style-src 'unsafe-inline';"
                     " img-src 'self'; form-action 'self'; frame-ancestors 'none'\r\n";
    // The reply's own headers follow the fixed ones in the order they were added, written as
    // given. A repeated name, such as Set-Cookie, appears once per pair.
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    return out + "\r\n" + reply.body;
}

}  // namespace velmora::labserver
