#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QTcpSocket;

namespace velmora::refserver {

// A stand-in for the maker's web server on 127.0.0.1: "/checklogin.asp"
// answers "code*version" for the accounts it knows, "/send.asp" stores each
// file it receives, decoded, as <store>/<server name>/<file name>. Its
// replies can be scripted for tests: a fixed text, an HTTP error status, a
// delay, no answer at all, a body that never ends, or one that trickles in a
// byte at a time.
class ReferenceServer : public QAbstractHttpServer {
    Q_OBJECT
  public:
    // What /send.asp answers.
    static constexpr int kStored = 1;
    static constexpr int kRefused = 0;  // unknown user or wrong password
    static constexpr int kBadName = 2;  // a file or server name that is not a plain name
    static constexpr int kBadData = 3;  // no Base64 data
    static constexpr int kNotStored = 4;
    // A delay that means the server never answers.
    static constexpr int kNever = -1;

    struct Account {
        QString password;
        int code = 0;
    };
    struct Script {
        std::optional<QByteArray> loginReply;  // the exact text /checklogin.asp answers
        std::optional<QByteArray> sendReply;   // the exact text /send.asp answers
        int status = 200;                      // any other status answers an HTML error page
        int delayMs = 0;                       // kNever: no answer at all
        int version = 50;                      // the newest version the login offers
        bool endless = false;  // after the reply text, the same text again, without end
        int trickleMs = 0;     // > 0: the body goes one byte every trickleMs
    };
    // A body sent in pieces: how much went and how it ended.
    struct Stream {
        qint64 bytesSent = 0;
        bool running = false;
        bool closedByClient = false;
    };
    struct Request {
        QString path;
        QByteArray body;
    };
    struct Upload {
        QString serverName;
        QString fileName;
        QByteArray bytes;
    };

    explicit ReferenceServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 chooses a free one. False when it cannot.
    bool listenLocal(quint16 port = 0);
    quint16 port() const { return port_; }
    QString url() const;

    void addAccount(const QString& user, const QString& password, int code);
    // One account a line: user, password and code separated by tabs (or,
    // when the line has no tab, by spaces); "#" starts a comment line.
    bool loadAccounts(const QString& path, QString* error);
    // Where uploads are kept as files; without one they are only counted.
    void setStoreFolder(const QString& folder) { store_ = folder; }
    Script& script() { return script_; }

    const QList<Request>& requests() const { return requests_; }
    const QList<Upload>& uploads() const { return uploads_; }
    // The last body sent in pieces (endless or trickled).
    const Stream& stream() const { return stream_; }

  signals:
    void requestReceived(const QString& path);
    // A body sent in pieces has ended: all sent, or the client went away.
    void streamEnded();

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    QByteArray loginReply(const QHash<QByteArray, QByteArray>& form) const;
    QByteArray sendReply(const QHash<QByteArray, QByteArray>& form);
    int accountCode(const QHash<QByteArray, QByteArray>& form) const;
    int store(const QString& serverName, const QString& fileName, const QByteArray& bytes);
    void answer(QTcpSocket* socket, int status, const QByteArray& body);
    // The headers without a length, then the body in pieces until it ends
    // (never, when endless) or the client closes the connection.
    void stream(QTcpSocket* socket, int status, const QByteArray& body);

    quint16 port_ = 0;
    QHash<QString, Account> accounts_;
    QString store_;
    Script script_;
    QList<Request> requests_;
    QList<Upload> uploads_;
    Stream stream_;
};

}  // namespace velmora::refserver
