#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "core/interfaces.h"

namespace velmora::labserver {

// The web pages' sessions: a random token in an HttpOnly, SameSite=Strict
// cookie, and a second random token every form of the session carries
// (the CSRF token). A session ends at logout or after kIdleMs unused.
class Sessions {
  public:
    static constexpr qint64 kIdleMs = 8 * 60 * 60 * 1000;
    struct Session {
        QString token;
        QString account;
        QString csrf;
        qint64 lastUsedMs = 0;
    };

    explicit Sessions(const core::Clock& clock) : clock_(clock) {}

    Session start(const QString& account);
    // The session of that token, touched; nothing when unknown or expired.
    std::optional<Session> find(const QString& token);
    void end(const QString& token);

    // 32 random bytes, URL-safe Base64 without padding: kTokenLength characters.
    static constexpr int kTokenLength = 43;
    static QString randomToken();
    // Compares without leaking where two tokens differ.
    static bool sameToken(const QString& a, const QString& b);

  private:
    const core::Clock& clock_;
    QHash<QString, Session> sessions_;
};

}  // namespace velmora::labserver
