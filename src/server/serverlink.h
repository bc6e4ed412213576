#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/fieldstore.h"
#include "core/interfaces.h"
#include "measure/benchstate.h"
#include "server/certificateupload.h"
#include "server/passwordstore.h"
#include "server/serverclient.h"

namespace velmora::server {

// The program's side of the maker's server: the login at start-up and on
// demand (Connex1Click, F10), the manual upload (SendDataClick), the upload
// of the logbook at exit and of a saved certificate, the connected flag
// CONNESSOALSERVER and the "Richiedi certificato" item. Everything runs as
// asynchronous steps; nothing waits for the server.
class ServerLink : public QObject {
    Q_OBJECT
  public:
    // The settings field that holds the server's address (empty: offline).
    static inline const QString kAddressField = QStringLiteral("ServerUrl");
    struct Hooks {
        // A notice on the waiting panel: percent, title, second line, seconds.
        std::function<void(int, const QString&, const QString&, int)> notice;
        std::function<void(const QString&)> AddLogbook;
        // Rebuilds the customer code "Progressivo" from the customer name.
        std::function<void()> refreshCustomerCode;
    };

    ServerLink(measure::BenchState& bench, core::FieldStore& fields, core::Prompts& prompts,
               SecretStore& secrets, Hooks hooks, QObject* parent = nullptr);

    ServerClient& client() { return client_; }
    PasswordStore& passwords() { return passwords_; }
    Credentials credentials() const;
    // The address in the settings field, handed to the client.
    void applyAddress();
    // An address is set and a password known: requests may go.
    bool ready() const { return client_.online() && passwords_.known(); }
    bool loginRunning() const { return loginRunning_; }

    // Start-up: the login, when an address is set and a password is known
    // (from this session or the keychain); otherwise nothing is sent.
    void startUp();
    // "Connetti Server", File > Connetti al server (F10).
    void Connex1Click();
    // "SendData", File > Invio file al server.
    void SendDataClick();
    // The "Connetti" panel of the settings' server group.
    void bconnettiClick();
    // The exit's upload of the logbook under "log". False when nothing is
    // sent (offline, no password); otherwise done gets the result later.
    bool uploadLogbook(const QString& path, std::function<void(int)> done);
    // The uploads of a saved certificate; done runs after the last answer.
    void uploadCertificate(const CertificateUpload::Job& job, std::function<void()> done);

  signals:
    // A login ended with this code.
    void loginDone(int code);
    // The manual upload ended with this result.
    void manualUploadDone(int result);
    // The uploads of a saved certificate ended (after their `done`).
    void certificateUploaded();
    // A notice handed to the waiting panel, for a caller without one.
    void noticeShown(int percent, const QString& title, const QString& detail, int seconds);

  private:
    void login();
    bool offlineNotice();
    QString account() const;
    void notice(int percent, const QString& title, const QString& detail, int seconds);

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Prompts& prompts_;
    Hooks hooks_;
    ServerClient client_;
    PasswordStore passwords_;
    bool loginRunning_ = false;
};

}  // namespace velmora::server
