#pragma once

#include <QElapsedTimer>
#include <QHash>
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

    explicit Accounts(LabDatabase& db);

    // False with the reason (a name in use, an empty name or password).
    bool add(const QString& name, const QString& password, int code, int version, QString* error);
    bool setPassword(const QString& name, const QString& password, QString* error);
    bool remove(const QString& name, QString* error);
    QList<Account> list();
    // The account when the password is its own; nothing otherwise (unknown
    // names take as long as known ones). A bench sends a save as several
    // uploads, each with the password: a password checked right is
    // remembered for kRememberMs as a keyed hash (the key lives only in this
    // process), so the uploads after the first skip the slow Argon2id check
    // while the account's stored hash stays the one it was checked against
    // (a password changed or an account removed by another process counts).
    std::optional<Account> verify(const QString& name, const QString& password);

    // A name an account may have: printable, no blanks, at most 64 characters.
    static bool validName(const QString& name);

    static constexpr qint64 kRememberMs = 10 * 60 * 1000;

  private:
    struct Remembered {
        QByteArray digest;
        QString hash;  // the stored hash it was checked against
        qint64 atMs = 0;
    };
    QByteArray digest(const QString& name, const QString& password) const;

    LabDatabase& db_;
    QByteArray key_;
    QElapsedTimer since_;
    QHash<QString, Remembered> remembered_;
};

// The Argon2id hash of a password in libsodium's text form, and its check.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& hash, const QString& password);

}  // namespace velmora::labserver
