#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace velmora::server {

// Where a remembered password is kept: the system keychain in the program,
// a map in tests. Every call ends in its callback.
class SecretStore {
  public:
    virtual ~SecretStore() = default;
    // The secret of that account, or nothing (none stored, no keychain).
    virtual void read(const QString& account, std::function<void(std::optional<QString>)> done) = 0;
    // done(true) once stored; false when there is no keychain to hold it.
    virtual void write(const QString& account, const QString& secret,
                       std::function<void(bool)> done) = 0;
    virtual void remove(const QString& account) = 0;
};

// The system keychain (Secret Service, Keychain, Credential Manager) under
// the service "Velmora"; never a file.
class KeychainStore final : public SecretStore {
  public:
    void read(const QString& account, std::function<void(std::optional<QString>)> done) override;
    void write(const QString& account, const QString& secret,
               std::function<void(bool)> done) override;
    void remove(const QString& account) override;
};

// No keychain at all (the command line, tests): nothing is found, nothing kept.
class NoSecretStore final : public SecretStore {
  public:
    void read(const QString&, std::function<void(std::optional<QString>)> done) override {
        done(std::nullopt);
    }
    void write(const QString&, const QString&, std::function<void(bool)> done) override {
        done(false);
    }
    void remove(const QString&) override {}
};

// The server password: typed by the operator, kept for the session, and in
// the keychain when the operator asks to remember it. It is never written to
// a file, a log or the screen.
class PasswordStore : public QObject {
    Q_OBJECT
  public:
    explicit PasswordStore(SecretStore& secrets, QObject* parent = nullptr);

    bool known() const { return !password_.isEmpty(); }
    const QString& password() const { return password_; }
    bool remembered() const { return remembered_; }

    // The operator's entry; with remember, it also goes to the keychain, and
    // without, it leaves it.
    void set(const QString& account, const QString& password, bool remember);
    // A password found in clear in an old configuration: into the keychain
    // when there is one, else kept for this session.
    void adoptOld(const QString& account, const QString& password);
    // Looks the account up in the keychain when no password is known yet;
    // done runs once the answer is in (at once when one is known).
    void recall(const QString& account, std::function<void()> done);

  signals:
    // The keychain could not keep the password: it lasts for this session.
    void sessionOnly();
    void changed();

  private:
    void keep(const QString& account);

    SecretStore& secrets_;
    QString password_;
    bool remembered_ = false;
};

}  // namespace velmora::server
