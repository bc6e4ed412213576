#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "core/interfaces.h"

namespace velmora::labserver {

// Failed logins slow a guesser down: once a user name or an address has
// failed kMaxFailures times within the last minute, further attempts for it
// are refused unchecked until the oldest failure is a minute old.
class LoginThrottle {
  public:
    static constexpr int kMaxFailures = 10;
    static constexpr qint64 kWindowMs = 60 * 1000;
    // How many names and addresses are kept before the stale ones are dropped.
    static constexpr qsizetype kForgetAbove = 10000;

    explicit LoginThrottle(const core::Clock& clock) : clock_(clock) {}

    // Whether a login for this user from this address may be checked now.
    bool allowed(const QString& user, const QString& address);
    void failed(const QString& user, const QString& address);

  private:
    bool full(const QString& key);
    void note(const QString& key);

    const core::Clock& clock_;
    QHash<QString, QList<qint64>> failures_;
};

}  // namespace velmora::labserver
