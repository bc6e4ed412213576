/*
 * Keeps the server password in memory and, through a SecretStore, in the system keychain.
 * KeychainStore turns each call into a QtKeychain job that deletes itself after finishing and
 * reports through the callback. PasswordStore holds the session password and whether the keychain
 * holds it. Keychain answers come back later and are dropped when the store is gone or the
 * password has changed since.
 */
#include "passwordstore.h"

#include <qt6keychain/keychain.h>
#include <QPointer>

namespace velmora::server {

namespace {
const QString kService = QStringLiteral("Velmora");
}

void KeychainStore::read(const QString& account, std::function<void(std::optional<QString>)> done) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    // No fallback to an unencrypted store: without a keychain the read fails.
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)](QKeychain::Job*) {
                         // Any error, including no entry for the account, reads as nothing.
                         if (job->error() == QKeychain::NoError) {
                             done(job->textData());
                         } else {
                             done(std::nullopt);
                         }
                     });
    job->start();
}

void KeychainStore::write(const QString& account, const QString& secret,
                          std::function<void(bool)> done) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)](QKeychain::Job*) {
                         done(job->error() == QKeychain::NoError);
                     });
    job->start();
}

// No callback: the removal's outcome is not observed.
void KeychainStore::remove(const QString& account) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    job->start();
}

PasswordStore::PasswordStore(SecretStore& secrets, QObject* parent)
    : QObject(parent), secrets_(secrets) {}

void PasswordStore::set(const QString& account, const QString& password, bool remember) {
    // Set before keep, which stores whatever password_ holds when it is called.
    password_ = password;
    if (remember && !password.isEmpty()) {
        keep(account);
    } else {
        // Only a password the keychain was known to hold is removed; an empty password with
        // remember lands here too.
        if (remembered_) {
            secrets_.remove(account);
        }
        remembered_ = false;
    }
    emit changed();
}

void PasswordStore::adoptOld(const QString& account, const QString& password) {
    if (password.isEmpty()) {
        return;
    }
    password_ = password;
    keep(account);
    emit changed();
}

void PasswordStore::keep(const QString& account) {
    const QString kept = password_;
    // The stored copy is captured so a late answer for an older password changes nothing.
    secrets_.write(account, kept, [self = QPointer(this), kept](bool stored) {
        if (!self || self->password_ != kept) {
            return;  // the operator typed another one meanwhile
        }
        self->remembered_ = stored;
        if (!stored) {
            emit self->sessionOnly();
        }
        emit self->changed();
    });
}

void PasswordStore::recall(const QString& account, std::function<void()> done) {
    // done runs inside this call when a password is known or there is no account to look up.
    if (known() || account.isEmpty()) {
        done();
        return;
    }
    secrets_.read(account,
                  [self = QPointer(this), done = std::move(done)](std::optional<QString> found) {
                      if (!self) {
                          return;
                      }
                      // known() is checked again: a password typed while the keychain answered
                      // wins over the stored one.
                      if (found && !found->isEmpty() && !self->known()) {
                          self->password_ = *found;
                          self->remembered_ = true;
                          emit self->changed();
                      }
                      done();
                  });
}

}  // namespace velmora::server
