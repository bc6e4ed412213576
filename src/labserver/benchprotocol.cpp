/*
 * Answers a bench's login and upload forms. Each request goes through check: the throttle may
 * refuse it before any password is checked, a wrong password is counted against the name and
 * address, and every outcome except an accepted upload is audited. An upload then checks its two
 * names and its Base64 data, in that order, before the store saves it and gives the numeric reply.
 */
#include "benchprotocol.h"

namespace velmora::labserver {

std::optional<Accounts::Account> BenchProtocol::check(const QString& user, const QString& password,
                                                      const QString& address,
                                                      const QString& event) {
    // A throttled attempt never reaches verify, so it costs no hash check and is not counted as a
    // failure.
    if (!throttle_.allowed(user, address)) {
        store_.audit(event + QStringLiteral("-throttled"), user, address, QString());
        return std::nullopt;
    }
    const std::optional<Accounts::Account> account = accounts_.verify(user, password);
    if (!account) {
        throttle_.failed(user, address);
        store_.audit(event + QStringLiteral("-refused"), user, address, QString());
    } else if (event != QLatin1String("upload")) {
        // Uploads are logged with what they stored.
        store_.audit(event, user, address, QString());
    }
    return account;
}

QByteArray BenchProtocol::login(const QHash<QByteArray, QByteArray>& form, const QString& address) {
    const auto account =
        check(QString::fromUtf8(form.value("usern")), QString::fromUtf8(form.value("passw")),
              address, QStringLiteral("login"));
    const int code = account ? account->code : 0;
    const int version = account ? account->version : Accounts::kDefaultVersion;
    // The reply is "code*version" with the version padded to two digits: a refused login gives
    // "0*50", code 10 with version 7 gives "10*07".
    return QByteArray::number(code) + '*' + QByteArray::number(version).rightJustified(2, '0');
}

QByteArray BenchProtocol::send(const QHash<QByteArray, QByteArray>& form, const QString& address) {
    const QString user = QString::fromUtf8(form.value("usern"));
    if (!check(user, QString::fromUtf8(form.value("passw")), address, QStringLiteral("upload"))) {
        return QByteArray::number(upload::kRefused);
    }
    const QString fileName = QString::fromUtf8(form.value("nome"));
    const QString serverName = QString::fromUtf8(form.value("nomecli"));
    if (!CertificateStore::plainName(fileName) || !CertificateStore::plainName(serverName)) {
        return QByteArray::number(upload::kBadName);
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(form.value("dati"), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        return QByteArray::number(upload::kBadData);
    }
    return QByteArray::number(
        store_.store(Upload{user, address, serverName, fileName, decoded.decoded}));
}

}  // namespace velmora::labserver
