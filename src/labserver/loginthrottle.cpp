/*
 * Slows password guessing by keeping the times of failed logins in one hash, under both the user
 * name and the address. The "u:" and "a:" prefixes keep a name and an address with the same text
 * apart. allowed prunes and checks both keys, and failed records one time under each.
 */
#include "loginthrottle.h"

namespace velmora::labserver {

namespace {
QString userKey(const QString& user) {
    return QStringLiteral("u:") + user;
}
QString addressKey(const QString& address) {
    return QStringLiteral("a:") + address;
}
}  // namespace

bool LoginThrottle::full(const QString& key) {
    auto found = failures_.find(key);
    if (found == failures_.end()) {
        return false;
    }
    const qint64 now = clock_.tickMs();
    found->removeIf([now](qint64 at) { return now - at >= kWindowMs; });
    // A key with no failure left inside the window is erased, so the hash does not keep idle
    // names.
    if (found->isEmpty()) {
        failures_.erase(found);
        return false;
    }
    return found->size() >= kMaxFailures;
}

void LoginThrottle::note(const QString& key) {
    failures_[key].append(clock_.tickMs());
}

bool LoginThrottle::allowed(const QString& user, const QString& address) {
    // Both keys are checked before combining, so each one's stale failures are pruned even when
    // the other is already full.
    const bool userFull = full(userKey(user));
    const bool addressFull = full(addressKey(address));
    return !userFull && !addressFull;
}

void LoginThrottle::failed(const QString& user, const QString& address) {
    note(userKey(user));
    note(addressKey(address));
}

}  // namespace velmora::labserver
