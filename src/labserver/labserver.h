#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>

#include "labserver/accounts.h"
#include "labserver/benchprotocol.h"
#include "labserver/certificatestore.h"
#include "labserver/htmlpage.h"
#include "labserver/httpreply.h"
#include "labserver/loginthrottle.h"
#include "labserver/sessions.h"

class QHttpServerRequest;
class QTcpSocket;

namespace velmora::labserver {

// velmora-server's HTTP side: the bench's two requests (under any path
// prefix, as the bench's address may carry one) and the web pages. A
// request whose body is larger than maxRequestBytes is refused from its
// headers, before its body is read.
class LabServer : public QAbstractHttpServer {
    Q_OBJECT
  public:
    static constexpr qint64 kDefaultMaxRequestBytes = 64LL * 1024 * 1024;
    static constexpr qsizetype kMaxHeaderBytes = 16 * 1024;

    LabServer(LabDatabase& db, const core::Clock& clock, QObject* parent = nullptr);

    void setMaxRequestBytes(qint64 bytes) { maxRequestBytes_ = bytes; }
    qint64 maxRequestBytes() const { return maxRequestBytes_; }
    // Listens on that address (0: a free port); false when it cannot.
    bool listenOn(const QHostAddress& address, quint16 port);
    // "http://ADDR:PORT/".
    QString url() const;

    Accounts& accounts() { return accounts_; }
    CertificateStore& store() { return store_; }

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    // What the web pages know of one request.
    struct WebRequest {
        const QHttpServerRequest& http;
        QString address;
        QString path;
        QHash<QByteArray, QByteArray> query;
        QHash<QByteArray, QByteArray> form;
        QHash<QByteArray, QByteArray> cookies;
        PageFrame frame;
        std::optional<Sessions::Session> session;
        QByteArray languageCookie;
    };

    HttpReply route(WebRequest& request);
    HttpReply loginPage(const WebRequest& request, const QString& problem, int status = 200);
    HttpReply login(WebRequest& request);
    HttpReply logout(const WebRequest& request);
    HttpReply certificateList(const WebRequest& request);
    HttpReply certificatePage(const WebRequest& request, qint64 id);
    HttpReply reportPdf(const WebRequest& request, qint64 id);
    HttpReply fileDownload(const WebRequest& request, qint64 id, qint64 fileId);
    HttpReply apiList(const WebRequest& request);
    HttpReply compare(const WebRequest& request);
    HttpReply notFound(const WebRequest& request);
    bool csrfMatches(const WebRequest& request) const;
    void answer(QTcpSocket* socket, const HttpReply& reply);
    // Refuses a request from its headers: too large, or of no stated length.
    void screen(QTcpSocket* socket);

    LabDatabase& db_;
    Accounts accounts_;
    CertificateStore store_;
    LoginThrottle throttle_;
    Sessions sessions_;
    BenchProtocol protocol_;
    qint64 maxRequestBytes_ = kDefaultMaxRequestBytes;
    QHostAddress address_;
    quint16 port_ = 0;
};

}  // namespace velmora::labserver
