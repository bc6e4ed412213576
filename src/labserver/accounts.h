#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "labserver/labdatabase.h"

namespace velmora::labserver {

// The lab's accounts: a bench (or a person at the web pages) logs in with a
// name and a password. The password is kept only as an Argon2id hash; the
// code is what the bench's login answers (10: may request certificates, 20:
// enabled), the version the newest program release offered to it.
class Accounts {
  public:
    static constexpr int kDefaultVersion = 50;
    struct Account {
        QString name;
        int code = 0;
        int version = kDefaultVersion;
    };

    explicit Accounts(LabDatabase& db) : db_(db) {}

    // False with the reason (a name in use, an empty name or password).
    bool add(const QString& name, const QString& password, int code, int version, QString* error);
    bool setPassword(const QString& name, const QString& password, QString* error);
    bool remove(const QString& name, QString* error);
    QList<Account> list();
    // The account when the password is its own; nothing otherwise (unknown
    // names take as long as known ones).
    std::optional<Account> verify(const QString& name, const QString& password);

    // A name an account may have: printable, no blanks, at most 64 characters.
    static bool validName(const QString& name);

  private:
    LabDatabase& db_;
};

// The Argon2id hash of a password in libsodium's text form, and its check.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& hash, const QString& password);

}  // namespace velmora::labserver
