#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <functional>

#include "server/serverprotocol.h"

class QNetworkReply;

namespace velmora::server {

// The program's one HTTP client: the login and the uploads to the maker's
// server, each an asynchronous POST that ends in a callback. Every request
// goes to the configured address only (no proxy, no redirect followed) and
// gives up after the transfer timeout (silence), at its deadline (however
// the bytes trickle in) or when the reply outgrows kMaxReplyBytes: each
// counts as no answer.
class ServerClient : public QObject {
    Q_OBJECT
  public:
    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr int kDefaultDeadlineMs = 30000;
    // The server answers a number or two; a longer reply is not read on.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;
    struct Hooks {
        // A notice on the waiting panel: percent, title, second line, seconds.
        std::function<void(int, const QString&, const QString&, int)> notice;
        // A reply that is not a number: the integer parser's message.
        std::function<void(const QString&)> invalidNumber;
    };

    explicit ServerClient(QObject* parent = nullptr);

    // The server's address; an empty or unusable one means offline.
    void setAddress(const QString& url);
    QString address() const { return address_; }
    bool online() const { return base_.isValid(); }
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }
    // How long a request may last from sending to the reply's last byte.
    void setDeadlineMs(int ms) { deadlineMs_ = ms; }
    int deadlineMs() const { return deadlineMs_; }
    Hooks& hooks() { return hooks_; }
    // Requests being prepared or sent and not yet answered.
    int pending() const { return pending_; }

    // VerificaCredenziali: the login's code (kNoLogin when there is no usable
    // answer) and the newest version the server offers.
    void VerificaCredenziali(const Credentials& credentials, std::function<void(LoginReply)> done);
    // SendToServer: the file under the server name; the checked result or
    // the server's number. The file is read and encoded on a worker thread.
    // The callback always runs later, never inside this call.
    void SendToServer(const Credentials& credentials, const QString& serverName,
                      const QString& path, std::function<void(int)> done);

  private:
    // Posts the body; done gets the reply's body, or nothing when the request
    // did not complete with a success in time and within the size.
    void post(const QString& name, const QByteArray& body,
              std::function<void(std::optional<QByteArray>)> done);
    void later(std::function<void()> step);

    QNetworkAccessManager network_;
    QString address_;
    QUrl base_;
    int timeoutMs_ = kDefaultTimeoutMs;
    int deadlineMs_ = kDefaultDeadlineMs;
    int pending_ = 0;
    Hooks hooks_;
};

}  // namespace velmora::server
