/*
 * Creates, changes, removes, lists and checks the lab's accounts in LabDatabase, with passwords
 * stored as Argon2id hashes through libsodium. verify looks the name up, then either accepts a
 * remembered keyed digest of the name and password or runs the slow hash check and remembers the
 * result. The remembered entries live in remembered_, keyed by name, and are dropped by
 * setPassword and remove. Each entry only counts while the stored hash still equals the one it was
 * checked against and it is younger than kRememberMs.
 */
#include "accounts.h"

#include <sodium.h>

#include <QDateTime>

namespace velmora::labserver {

namespace {

// A hash to check against when the name is unknown, so both cost the same.
const QString& decoyHash() {
    // Made once, on first use; an unknown name in verify is checked against this so the slow check
    // still runs.
    static const QString hash = hashPassword(QStringLiteral("no account has this password"));
    return hash;
}

}  // namespace

QString hashPassword(const QString& password) {
    if (sodium_init() < 0) {
        return {};
    }
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // On success out holds a NUL-terminated text hash; any failure gives an empty string, which
    // passwordMatches never accepts.
    if (crypto_pwhash_str_alg(
            out, bytes.constData(), quint64(bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return {};
    }
    return QString::fromLatin1(out);
}

bool passwordMatches(const QString& hash, const QString& password) {
    if (sodium_init() < 0 || hash.isEmpty()) {
        return false;
    }
    // The text hash came from fromLatin1, so toLatin1 gives back the same bytes.
    const QByteArray stored = hash.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), quint64(bytes.size())) ==
           0;
}

Accounts::Accounts(LabDatabase& db)
    : db_(db), key_(crypto_generichash_KEYBYTES, Qt::Uninitialized) {
    // The key and every digest depend on libsodium, so the process stops rather than run without
    // it.
    if (sodium_init() < 0) {
        qFatal("libsodium cannot start");
    }
    // A new random key each start, so digests remembered by one process are meaningless to any
    // other.
    randombytes_buf(key_.data(), size_t(key_.size()));
    since_.start();
}

QByteArray Accounts::digest(const QString& name, const QString& password) const {
    // The NUL keeps name "ab" with password "c" apart from "a" with "bc"; validName allows no NUL
    // in a name.
    const QByteArray text = name.toUtf8() + '\0' + password.toUtf8();
    QByteArray out(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(
        reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()),
        reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()),
        reinterpret_cast<const unsigned char*>(key_.constData()), size_t(key_.size()));
    return out;
}

bool Accounts::validName(const QString& name) {
    // size() counts UTF-16 units, so a character outside the BMP counts twice towards the 64.
    if (name.isEmpty() || name.size() > 64) {
        return false;
    }
    for (const QChar c : name) {
        // Rejects controls, space, DEL and any character Qt does not call printable.
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || !c.isPrint()) {
            return false;
        }
    }
    return true;
}

bool Accounts::add(const QString& name, const QString& password, int code, int version,
                   QString* error) {
    if (!validName(name)) {
        *error = QStringLiteral("an account name is 1 to 64 printable characters without blanks");
        return false;
    }
    if (password.isEmpty()) {
        *error = QStringLiteral("the password is empty");
        return false;
    }
    QSqlQuery query =
        db_.prepare(QStringLiteral("INSERT INTO accounts (name, password_hash, code, version, "
                                   "created) VALUES (?, ?, ?, ?, ?)"));
    if (!db_.run(query, {name, hashPassword(password), code, version,
                         QDateTime::currentDateTimeUtc().toString(Qt::ISODate)})) {
        *error = QStringLiteral("the account %1 exists already").arg(name);
        return false;
    }
    return true;
}

bool Accounts::setPassword(const QString& name, const QString& password, QString* error) {
    if (password.isEmpty()) {
        *error = QStringLiteral("the password is empty");
        return false;
    }
    QSqlQuery query =
        db_.prepare(QStringLiteral("UPDATE accounts SET password_hash = ? WHERE name = ?"));
    // Dropped before the update, so the next verify of this name runs the full check.
    remembered_.remove(name);
    if (!db_.run(query, {hashPassword(password), name}, error) || query.numRowsAffected() != 1) {
        *error = QStringLiteral("no account %1").arg(name);
        return false;
    }
    return true;
}

bool Accounts::remove(const QString& name, QString* error) {
    remembered_.remove(name);
    QSqlQuery query = db_.prepare(QStringLiteral("DELETE FROM accounts WHERE name = ?"));
    if (!db_.run(query, {name}, error) || query.numRowsAffected() != 1) {
        *error = QStringLiteral("no account %1").arg(name);
        return false;
    }
    return true;
}

QList<Accounts::Account> Accounts::list() {
    QList<Account> out;
    QSqlQuery query =
        db_.prepare(QStringLiteral("SELECT name, code, version FROM accounts ORDER BY name"));
    // A failed query gives an empty list.
    if (db_.run(query, {})) {
        while (query.next()) {
            out.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
        }
    }
    return out;
}

std::optional<Accounts::Account> Accounts::verify(const QString& name, const QString& password) {
    QSqlQuery query = db_.prepare(
        QStringLiteral("SELECT password_hash, code, version FROM accounts WHERE name = ?"));
    // A failed query and an unknown name both cost one Argon2id check and give nothing.
    if (!db_.run(query, {name}) || !query.next()) {
        passwordMatches(decoyHash(), password);
        return std::nullopt;
    }
    const QString hash = query.value(0).toString();
    const Account account{name, query.value(1).toInt(), query.value(2).toInt()};
    const QByteArray presented = digest(name, password);
    const auto known = remembered_.constFind(name);
    // A hit needs all of: an entry for the name, the same stored hash, an age under 600,000 ms (an
    // entry at 1,000 ms is still good at 500,000), and an equal digest compared in constant time
    // with sodium_memcmp.
    if (known != remembered_.constEnd() && known->hash == hash &&
        since_.elapsed() - known->atMs < kRememberMs && known->digest.size() == presented.size() &&
        sodium_memcmp(known->digest.constData(), presented.constData(), size_t(presented.size())) ==
            0) {
        return account;
    }
    if (!passwordMatches(hash, password)) {
        return std::nullopt;
    }
    // Only a password that passed the full check is remembered; the entry's time is reset on each
    // full check.
    remembered_.insert(name, Remembered{presented, hash, since_.elapsed()});
    return account;
}

}  // namespace velmora::labserver
