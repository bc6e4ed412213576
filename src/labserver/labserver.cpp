/*
 * Runs the server's HTTP side on Qt's abstract HTTP server. listenOn() binds a TCP listener that
 * lets screen() look at each connection's raw headers before the HTTP parser does, refusing
 * oversized or chunked requests early. handleRequest() sends the bench's login and send posts to
 * the bench protocol. Every other request goes to route() as a WebRequest carrying the parsed
 * query, form, cookies, session and page frame. Each reply is written whole, and the connection is
 * then closed.
 */
#include "labserver.h"

#include <QHttpServerRequest>
#include <QTcpServer>
#include <QTcpSocket>

#include "server/formencoding.h"

namespace velmora::labserver {

namespace {

// Hands each connection to the HTTP server after a screen of its own has
// been connected first, so the screen sees each piece before the parser.
class ScreenedTcpServer : public QTcpServer {
  public:
    ScreenedTcpServer(std::function<void(QTcpSocket*)> screen, QObject* parent)
        : QTcpServer(parent), screen_(std::move(screen)) {}

  protected:
    // The readyRead connection is made here, before addPendingConnection hands the socket on. The
    // screen's slot is therefore connected ahead of the HTTP server's own and runs first on each
    // chunk.
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        // A descriptor that cannot be adopted is dropped, together with its socket object.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { screen_(socket); });
        addPendingConnection(socket);
    }

  private:
    std::function<void(QTcpSocket*)> screen_;
};

// Every Cookie header is split on semicolons. A part with no name before '=' is skipped, and a
// later duplicate name replaces the earlier one. Example: "a=1; b = 2; =x" gives a→1 and b→2.
QHash<QByteArray, QByteArray> cookiesOf(const QHttpServerRequest& request) {
    QHash<QByteArray, QByteArray> out;
    for (const auto& [name, value] : request.headers()) {
        if (name.toLower() != "cookie") {
            continue;
        }
        for (const QByteArray& part : value.split(';')) {
            const qsizetype eq = part.indexOf('=');
            if (eq > 0) {
                out.insert(part.left(eq).trimmed(), part.mid(eq + 1).trimmed());
            }
        }
    }
    return out;
}

// Header names are lowered before comparing, so wanted is given in lower case. The first match
// wins, and a missing header gives an empty array.
QByteArray headerOf(const QHttpServerRequest& request, const QByteArray& wanted) {
    for (const auto& [name, value] : request.headers()) {
        if (name.toLower() == wanted) {
            return value;
        }
    }
    return {};
}

}  // namespace

LabServer::LabServer(LabDatabase& db, const core::Clock& clock, QObject* parent)
    : QAbstractHttpServer(parent),
      db_(db),
      accounts_(db),
      store_(db),
      throttle_(clock),
      sessions_(clock),
      protocol_(accounts_, store_, throttle_) {}

bool LabServer::listenOn(const QHostAddress& address, quint16 port) {
    // bind() hands the listener to QAbstractHttpServer, which then parses requests from the
    // connections the screen has already seen.
    auto* tcp = new ScreenedTcpServer([this](QTcpSocket* socket) { screen(socket); }, this);
    if (!tcp->listen(address, port)) {
        delete tcp;
        return false;
    }
    bind(tcp);
    address_ = address;
    // serverPort() gives the port actually bound, so a request for port 0 reports the free port
    // chosen.
    port_ = tcp->serverPort();
    return true;
}

QString LabServer::url() const {
    QString host = address_.toString();
    if (address_.protocol() == QAbstractSocket::IPv6Protocol) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    return QStringLiteral("http://%1:%2/").arg(host).arg(port_);
}

void LabServer::screen(QTcpSocket* socket) {
    // Once a connection's headers have been checked, the screen does nothing more for it.
    if (socket->property("velmora.screened").toBool()) {
        return;
    }
    // peek leaves the bytes in the socket for the parser, and at most kMaxHeaderBytes are looked
    // at.
    const QByteArray head = socket->peek(kMaxHeaderBytes);
    const qsizetype end = head.indexOf("\r\n\r\n");
    std::optional<HttpReply> refusal;
    if (end < 0) {
        // Fewer than kMaxHeaderBytes and no blank line yet: the check waits for the next
        // readyRead.
        if (head.size() < kMaxHeaderBytes) {
            return;  // the headers are still coming
        }
        refusal = HttpReply::text("request headers too large\n");
        refusal->status = 431;
    } else {
        socket->setProperty("velmora.screened", true);
        // The request line has no colon, so left(-1) makes the whole line its name, which matches
        // neither header.
        for (const QByteArray& line : head.left(end).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            // Example: with the 64 MiB default, Content-Length: 67108865 is refused with 413
            // before any of the body is read.
            if (name == "content-length" && value.toLongLong() > maxRequestBytes_) {
                refusal = HttpReply::text("request too large\n");
                refusal->status = 413;
            } else if (name == "transfer-encoding") {
                refusal = HttpReply::text("a request needs its length\n");
                refusal->status = 411;
            }
        }
    }
    if (refusal) {
        // Nothing more is read from this connection: the parser is cut off and
        // the socket stops taking bytes once its small buffer is full.
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->setReadBufferSize(1);
        socket->write(serialized(*refusal));
        socket->disconnectFromHost();
    }
}

void LabServer::answer(QTcpSocket* socket, const HttpReply& reply) {
    socket->write(serialized(reply));
    socket->disconnectFromHost();
}

// Requests that no handler took get a plain 404, and the connection closes.
void LabServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    answer(socket, HttpReply{404, "text/plain; charset=utf-8", "not found\n", {}});
}

bool LabServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString address = socket->peerAddress().toString();
    const QString path = request.url().path();
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    // The bench's requests, under whatever prefix its address has.
    if (path.endsWith(QLatin1String("/checklogin.asp")) ||
        path.endsWith(QLatin1String("/send.asp"))) {
        // The bench's paths accept only POST. Any other method gets 405.
        if (!post) {
            answer(socket, HttpReply{405, "text/plain; charset=utf-8", "POST only\n", {}});
            return true;
        }
        const auto form = server::parseForm(request.body());
        // Both answers go back as plain text with status 200, so the protocol's result is only in
        // the body.
        answer(socket, HttpReply::text(path.endsWith(QLatin1String("/send.asp"))
                                           ? protocol_.send(form, address)
                                           : protocol_.login(form, address)));
        return true;
    }
    // The query string is parsed like a form body. The form is parsed only for POST, so a GET's
    // body is ignored.
    WebRequest web{request,
                   address,
                   path,
                   server::parseForm(request.url().query(QUrl::FullyEncoded).toUtf8()),
                   post ? server::parseForm(request.body()) : QHash<QByteArray, QByteArray>(),
                   cookiesOf(request),
                   {},
                   std::nullopt,
                   {}};
    // The session is looked up from the velmora_session cookie. When none is found, the frame
    // below gets no account and the page is shown signed out.
    web.session = sessions_.find(QString::fromLatin1(web.cookies.value("velmora_session")));
    const QByteArray chosen = web.query.value("lang");
    // Only it or en given in the query is taken, and it is also remembered in a cookie on the
    // reply.
    if (chosen == "it" || chosen == "en") {
        web.languageCookie = chosen;
    }
    // The language is chosen in order: the lang query item, then the velmora_lang cookie, then the
    // browser's Accept-Language. Example: ?lang=xx with the cookie it gives Italian.
    const QByteArray language =
        chosen == "it" || chosen == "en" ? chosen : web.cookies.value("velmora_lang");
    web.frame.language = language == "it"   ? WebLanguage::Italian
                         : language == "en" ? WebLanguage::English
                                            : browserLanguage(headerOf(request, "accept-language"));
    // Path and query without scheme or host, so the language link stays on this server.
    web.frame.path =
        request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded);
    if (web.session) {
        web.frame.account = web.session->account;
        web.frame.csrf = web.session->csrf;
    }
    HttpReply reply = route(web);
    // The language cookie lasts a year (31536000 seconds) and is sent only with same-site
    // requests.
    if (!web.languageCookie.isEmpty()) {
        reply.with("Set-Cookie", "velmora_lang=" + web.languageCookie +
                                     "; Path=/; SameSite=Strict; HttpOnly; Max-Age=31536000");
    }
    answer(socket, reply);
    return true;
}

bool LabServer::csrfMatches(const WebRequest& request) const {
    // False when there is no session. Otherwise the form's csrf field is compared with the
    // session's token through Sessions::sameToken.
    return request.session && Sessions::sameToken(QString::fromLatin1(request.form.value("csrf")),
                                                  request.session->csrf);
}

}  // namespace velmora::labserver
