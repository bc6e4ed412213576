#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace velmora::labserver {

// One answer of the server, before it goes on the wire.
struct HttpReply {
    int status = 200;
    QByteArray type = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpReply text(const QByteArray& body) {
        return {200, "text/plain; charset=utf-8", body, {}};
    }
    static HttpReply html(const QByteArray& body, int status = 200) {
        return {status, "text/html; charset=utf-8", body, {}};
    }
    static HttpReply redirect(const QByteArray& location) {
        return {303, "text/plain; charset=utf-8", {}, {{"Location", location}}};
    }
    HttpReply& with(const QByteArray& name, const QByteArray& value) {
        headers.append({name, value});
        return *this;
    }
};

// The status line's reason for the statuses the server uses.
QByteArray reasonPhrase(int status);
// The reply as bytes: status line, headers (the security headers included),
// a length, "Connection: close", the body.
QByteArray serialized(const HttpReply& reply);

}  // namespace velmora::labserver
