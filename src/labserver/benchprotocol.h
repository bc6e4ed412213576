#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

#include "labserver/accounts.h"
#include "labserver/certificatestore.h"
#include "labserver/loginthrottle.h"

namespace velmora::labserver {

// The bench's two requests, answered as the bench expects them:
// "checklogin.asp" with "code*version" ("0*50" refuses), "send.asp" with
// one of the upload results. Both check the account, throttled.
class BenchProtocol {
  public:
    BenchProtocol(Accounts& accounts, CertificateStore& store, LoginThrottle& throttle)
        : accounts_(accounts), store_(store), throttle_(throttle) {}

    QByteArray login(const QHash<QByteArray, QByteArray>& form, const QString& address);
    QByteArray send(const QHash<QByteArray, QByteArray>& form, const QString& address);

    // The account of a name and password, unless refused or throttled; the
    // attempt goes into the audit log.
    std::optional<Accounts::Account> check(const QString& user, const QString& password,
                                           const QString& address, const QString& event);

  private:
    Accounts& accounts_;
    CertificateStore& store_;
    LoginThrottle& throttle_;
};

}  // namespace velmora::labserver
