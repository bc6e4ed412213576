/*
 * Sends form-encoded POSTs to the configured server and hands each reply body, or nothing, to a
 * callback. post carries every request, arming a transfer timeout, a hard deadline and a size cap,
 * and counting it in pending_ until it finishes. SendToServer first reads and encodes the file on
 * the worker pool, then turns post's result into a result code.
 */
#include "serverclient.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

#include "core/backgroundwork.h"
#include "server/formencoding.h"

namespace velmora::server {

ServerClient::ServerClient(QObject* parent) : QObject(parent) {
    // The configured address is the only one the program talks to.
    network_.setProxy(QNetworkProxy::NoProxy);
    // A redirect comes back as a 3xx status, which the 200 to 299 check below treats as no answer.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void ServerClient::setAddress(const QString& url) {
    address_ = url.trimmed();
    // An address that isServerUrl rejects leaves base_ invalid, so online() is false.
    base_ = isServerUrl(address_) ? QUrl(address_, QUrl::StrictMode) : QUrl();
}

void ServerClient::later(std::function<void()> step) {
    // With this as context, the step runs on a later event-loop turn and is dropped if the client
    // is destroyed first.
    QTimer::singleShot(0, this, std::move(step));
}

void ServerClient::post(const QString& name, const QByteArray& body,
                        std::function<void(std::optional<QByteArray>)> done) {
    if (!online()) {
        later([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    QNetworkRequest request(endpoint(base_, name));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Aborts when no bytes move for timeoutMs_, whereas the deadline below bounds the whole
    // request.
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network_.post(request, body);
    // Qt keeps no more than this between two reads; what is read is kept here.
    reply->setReadBufferSize(kMaxReplyBytes);
    ++pending_;
    // Shared by the read and finish handlers, so it lives as long as either.
    auto received = std::make_shared<QByteArray>();
    // Parented to the reply, the timer is deleted with it; its abort ends the reply with an error,
    // so finished reports nothing.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(deadlineMs_);
    // Takes what arrived, up to one byte past the limit; false once past it.
    auto take = [reply, received] {
        // With 65,000 bytes held it reads at most 537 more; getting all 537 gives 65,537, past the
        // limit, so take returns false.
        received->append(reply->read(kMaxReplyBytes + 1 - received->size()));
        return received->size() <= kMaxReplyBytes;
    };
    connect(reply, &QNetworkReply::readyRead, reply, [reply, take] {
        // An endless reply is cut off at the limit: nothing more is read.
        if (!take()) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, received, take, done = std::move(done)] {
                --pending_;
                // deleteLater, because the reply is still emitting finished.
                reply->deleteLater();
                const int status =
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const bool answered =
                    reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
                // take runs only on success and picks up any bytes left since the last readyRead.
                done(answered && take() ? std::optional(*received) : std::nullopt);
            });
}

void ServerClient::VerificaCredenziali(const Credentials& credentials,
                                       std::function<void(LoginReply)> done) {
    post(QStringLiteral("checklogin.asp"), loginBody(credentials),
         [done = std::move(done)](std::optional<QByteArray> body) {
             const std::optional<LoginReply> reply = body ? parseLoginReply(*body) : std::nullopt;
             done(reply.value_or(LoginReply{}));
         });
}

void ServerClient::SendToServer(const Credentials& credentials, const QString& serverName,
                                const QString& path, std::function<void(int)> done) {
    // Checks the name and file before any reading; a non-zero code is the result, delivered later
    // like any other.
    const int problem = uploadProblem(serverName, path);
    if (problem == result::kFileMissing && hooks_.notice) {
        hooks_.notice(100, tr("File: %1 not found").arg(path), QString(), 3);
    }
    if (problem != 0) {
        later([done = std::move(done), problem] { done(problem); });
        return;
    }
    // A history of 65,535 rows is read and encoded in tens of milliseconds:
    // on a worker thread, and the request goes from here when it is ready.
    ++pending_;
    auto* reading = new QFutureWatcher<std::optional<QByteArray>>(this);
    connect(reading, &QFutureWatcherBase::finished, this,
            [this, reading, done = std::move(done)]() mutable {
                reading->deleteLater();
                --pending_;
                const std::optional<QByteArray> body = reading->result();
                if (!body) {
                    // An unreadable or empty file yields kNothingToSend and no request.
                    done(result::kNothingToSend);
                    return;
                }
                post(QStringLiteral("send.asp"), *body,
                     [this, done = std::move(done)](std::optional<QByteArray> reply) {
                         // Any reply body goes to readUploadReply, which may report a non-number
                         // through invalidNumber; no reply gives kNotCompleted.
                         done(reply ? readUploadReply(*reply, hooks_.invalidNumber)
                                    : result::kNotCompleted);
                     });
            });
    // The worker gets copies of everything it uses and does not capture the client; only the
    // file's base name goes into the body.
    reading->setFuture(
        QtConcurrent::run(&core::workerPool(),
                          [credentials, fileName = QFileInfo(path).fileName(), serverName,
                           path]() -> std::optional<QByteArray> {
                              const std::optional<QByteArray> data = FileToBase64(path);
                              if (!data) {
                                  return std::nullopt;
                              }
                              return uploadBody(credentials, fileName, serverName, *data);
                          }));
}

}  // namespace velmora::server
