/*
 * Answers POST requests on the loopback address for the login and upload endpoints. Each form is
 * checked against the accounts, and the server replies with "code*version" for a login or with a
 * result code for an upload. handleRequest records every request and builds the body. It then
 * applies the scripted status and delay and passes the result to answer. answer either writes a
 * response with a Content-Length or hands the body to stream, which paces writes with a timer
 * owned by the socket. The script is read as each request is answered, and stream_ describes only
 * the latest paced body.
 */
#include "referenceserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>

#include "server/formencoding.h"

namespace velmora::refserver {

namespace {

// A name the store may use as one path element.
bool plainName(const QString& name) {
    // Keeps a name to one path element under the store folder. For example, "a/b" or ".." gives
    // kBadName.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            // Any other status still gets a reason word, for example "HTTP/1.1 302 Status".
            return "Status";
    }
}

QByteArray statusLine(int status) {
    const QByteArray type = status == 200 ? "text/plain; charset=utf-8" : "text/html";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) +
           "\r\nContent-Type: " + type + "\r\n";
}

// What an unpaced endless body writes at a time.
constexpr qsizetype kStreamPiece = 16 * 1024;

}  // namespace

ReferenceServer::ReferenceServer(QObject* parent) : QAbstractHttpServer(parent) {}

bool ReferenceServer::listenLocal(quint16 port) {
    // listen returns the bound port, or 0 on failure. With port 0 this is the port the system
    // chose, which url() then reports.
    port_ = listen(QHostAddress::LocalHost, port);
    return port_ != 0;
}

QString ReferenceServer::url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void ReferenceServer::addAccount(const QString& user, const QString& password, int code) {
    // QHash::insert replaces an existing user, so a later line for the same user wins.
    accounts_.insert(user, Account{password, code});
}

bool ReferenceServer::loadAccounts(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        // Text mode turns "\r\n" into "\n", so removing '\n' strips either ending. number counts
        // blank and comment lines too, so error messages point at the real file line.
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) {
            continue;
        }
        // A tab keeps spaces inside fields, as in a password with spaces. Without a tab, runs of
        // blanks collapse: "anna  pw 7" gives three fields.
        const QStringList parts = line.contains(QLatin1Char('\t'))
                                      ? line.split(QLatin1Char('\t'))
                                      : line.simplified().split(QLatin1Char(' '));
        bool ok = false;
        // A missing third field reads as empty and fails toInt. Exactly three fields are needed,
        // so "a\tb\t7\tx" is refused.
        const int code = parts.value(2).trimmed().toInt(&ok);
        if (parts.size() != 3 || !ok) {
            *error =
                QStringLiteral("%1:%2: expected user, password and code").arg(path).arg(number);
            return false;
        }
        addAccount(parts.at(0), parts.at(1), code);
    }
    return true;
}

int ReferenceServer::accountCode(const QHash<QByteArray, QByteArray>& form) const {
    // A missing "usern" field looks up an empty user name. The result is 0 for an unknown user or
    // a wrong password, which is the same as an account whose code is 0.
    const auto found = accounts_.constFind(QString::fromUtf8(form.value("usern")));
    if (found == accounts_.constEnd() ||
        found->password != QString::fromUtf8(form.value("passw"))) {
        return 0;
    }
    return found->code;
}

QByteArray ReferenceServer::loginReply(const QHash<QByteArray, QByteArray>& form) const {
    if (script_.loginReply) {
        return *script_.loginReply;
    }
    // Code 12 with version 5 gives "12*05", and an unknown user gives "0*05". A version of three
    // digits is not cut.
    return QByteArray::number(accountCode(form)) + '*' +
           QByteArray::number(script_.version).rightJustified(2, '0');
}

QByteArray ReferenceServer::sendReply(const QHash<QByteArray, QByteArray>& form) {
    int result = kRefused;
    if (accountCode(form) != 0) {
        const QString fileName = QString::fromUtf8(form.value("nome"));
        const QString serverName = QString::fromUtf8(form.value("nomecli"));
        // With AbortOnBase64DecodingErrors, any character outside Base64 makes the result test
        // false.
        auto decoded = QByteArray::fromBase64Encoding(form.value("dati"),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        // Names are checked before data, so a request with both a bad name and bad data gets
        // kBadName.
        if (!plainName(fileName) || !plainName(serverName)) {
            result = kBadName;
        } else if (!decoded || decoded.decoded.isEmpty()) {
            result = kBadData;
        } else {
            result = store(serverName, fileName, decoded.decoded);
        }
    }
    // A scripted reply replaces only the text. The upload above has already been checked and
    // stored.
    return script_.sendReply.value_or(QByteArray::number(result));
}

int ReferenceServer::store(const QString& serverName, const QString& fileName,
                           const QByteArray& bytes) {
    // Recorded before any disk write, so uploads() also lists files that then fail to be written.
    uploads_.append(Upload{serverName, fileName, bytes});
    if (store_.isEmpty()) {
        return kStored;
    }
    const QDir folder(QDir(store_).filePath(serverName));
    // mkpath(".") creates the server's folder along with any missing parent folders.
    if (!folder.mkpath(QStringLiteral("."))) {
        return kNotStored;
    }
    QSaveFile file(folder.filePath(fileName));
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial file under the final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return kNotStored;
    }
    return kStored;
}

void ReferenceServer::answer(QTcpSocket* socket, int status, const QByteArray& body) {
    if (script_.endless || script_.trickleMs > 0) {
        stream(socket, status, body);
        return;
    }
    // disconnectFromHost closes the connection only after the buffered response has been written.
    socket->write(statusLine(status) + "Content-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void ReferenceServer::stream(QTcpSocket* socket, int status, const QByteArray& body) {
    // No length: the body ends when the connection does.
    socket->write(statusLine(status) + "Connection: close\r\n\r\n");
    // Reset for every paced answer, so stream() reports only the most recent one.
    stream_ = Stream{0, true, false};
    // An empty body becomes one space. This keeps the modulo below from dividing by zero and lets
    // the piece loop end.
    const QByteArray text = body.isEmpty() ? QByteArray(" ") : body;
    const bool endless = script_.endless;
    const int trickleMs = script_.trickleMs;
    // Unpaced, an endless body goes in pieces as fast as the client takes them.
    QByteArray piece = trickleMs > 0 ? QByteArray() : text;
    while (!piece.isEmpty() && piece.size() < kStreamPiece) {
        piece += text;
    }
    // The timer is a child of the socket and is deleted with it. Unpaced, it fires every
    // millisecond.
    auto* pacer = new QTimer(socket);
    pacer->setInterval(trickleMs > 0 ? trickleMs : 1);
    // Only the first end is reported. ended(false) runs before the server disconnects itself, so
    // the later disconnected signal finds running false, and closedByClient stays false.
    const auto ended = [this, pacer](bool byClient) {
        pacer->stop();
        if (stream_.running) {
            stream_.running = false;
            stream_.closedByClient = byClient;
            emit streamEnded();
        }
    };
    connect(socket, &QAbstractSocket::disconnected, pacer, [ended] { ended(true); });
    connect(pacer, &QTimer::timeout, socket, [this, socket, text, piece, endless, ended] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            ended(true);
            return;
        }
        // Reached only when trickling without endless: the stream stops once every byte of the
        // text has gone.
        if (!endless && stream_.bytesSent >= text.size()) {
            ended(false);
            socket->disconnectFromHost();
            return;
        }
        if (piece.isEmpty()) {
            // Sends one byte, wrapping around for endless trickling: "ab" goes out as a, b, a, b
            // and so on.
            socket->write(text.mid(stream_.bytesSent % text.size(), 1));
            ++stream_.bytesSent;
            return;
        }
        // Never more than a piece waits in the server's own buffer.
        if (socket->bytesToWrite() < kStreamPiece) {
            socket->write(piece);
            stream_.bytesSent += piece.size();
        }
    });
    pacer->start();
}

bool ReferenceServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    // Every request is recorded, including those answered with 404.
    requests_.append(Request{path, request.body()});
    emit requestReceived(path);
    // Any path prefix leads to the two endpoints.
    const bool login = path.endsWith(QLatin1String("/checklogin.asp"));
    const bool known = login || path.endsWith(QLatin1String("/send.asp"));
    if (!known || request.method() != QHttpServerRequest::Method::Post) {
        answer(socket, 404, "<html><body>Not found</body></html>");
        return true;
    }
    int status = script_.status;
    QByteArray body = "<html><body><h1>Server error</h1></body></html>";
    // The form is parsed only for status 200, so an error status neither checks accounts nor
    // records uploads.
    if (status == 200) {
        const auto form = server::parseForm(request.body());
        body = login ? loginReply(form) : sendReply(form);
    }
    if (script_.delayMs == kNever) {
        return true;  // the connection stays open, unanswered, until the client gives up
    }
    if (script_.delayMs > 0) {
        // The QPointer becomes null if the socket is deleted before the delay ends.
        QTimer::singleShot(script_.delayMs, this,
                           [this, socket = QPointer<QTcpSocket>(socket), status, body] {
                               // The client may have given up meanwhile.
                               if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                                   answer(socket, status, body);
                               }
                           });
    } else {
        answer(socket, status, body);
    }
    // True tells the base class that the request was handled, whether answered now, later or
    // never.
    return true;
}

// Paths the base class routes here get the same 404 page as unknown endpoints in handleRequest.
void ReferenceServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    answer(socket, 404, "<html><body>Not found</body></html>");
}

}  // namespace velmora::refserver
