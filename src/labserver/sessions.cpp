/*
 * Keeps web sessions in memory, keyed by their cookie token. start first drops sessions idle
 * longer than kIdleMs, then makes one with two fresh random tokens. find returns a copy of a live
 * session and refreshes its last use, or erases it if it has expired. Idle sessions therefore go
 * only on start or on their own lookup.
 */
#include "sessions.h"

#include <sodium.h>

#include <QByteArray>

namespace velmora::labserver {

QString Sessions::randomToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    // randombytes_buf needs sodium_init to have succeeded. If it fails, the program stops rather
    // than hand out tokens.
    if (sodium_init() < 0) {
        qFatal("libsodium cannot start");
    }
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    // 32 bytes in Base64 without padding make ceil(32 × 4 / 3) = 43 characters.
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool Sessions::sameToken(const QString& a, const QString& b) {
    const QByteArray x = a.toLatin1();
    const QByteArray y = b.toLatin1();
    // An empty token never matches, and tokens of different length are refused before the
    // constant-time comparison of their bytes.
    return !x.isEmpty() && x.size() == y.size() &&
           sodium_memcmp(x.constData(), y.constData(), size_t(x.size())) == 0;
}

Sessions::Session Sessions::start(const QString& account) {
    const qint64 now = clock_.tickMs();
    // Sessions left unused for good go when new ones come.
    sessions_.removeIf([now](const auto& kept) { return now - kept.value().lastUsedMs > kIdleMs; });
    Session session{randomToken(), account, randomToken(), now};
    sessions_.insert(session.token, session);
    return session;
}

std::optional<Sessions::Session> Sessions::find(const QString& token) {
    auto found = sessions_.find(token);
    if (token.isEmpty() || found == sessions_.end()) {
        return std::nullopt;
    }
    const qint64 now = clock_.tickMs();
    if (now - found->lastUsedMs > kIdleMs) {
        sessions_.erase(found);
        return std::nullopt;
    }
    found->lastUsedMs = now;
    return *found;
}

void Sessions::end(const QString& token) {
    sessions_.remove(token);
}

}  // namespace velmora::labserver
