/*
 * Connects the program's screens to the server through one ServerClient and one PasswordStore.
 * Each action rereads the address field, checks that an address and a password are present, and
 * starts an asynchronous request. The request's callback sets the connected flag, the certificate
 * item's visibility or a notice. Every notice goes both to the notice hook, when set, and to the
 * noticeShown signal.
 */
#include "serverlink.h"

namespace velmora::server {

namespace {
// Field names read or shown through the field store.
const QString kCertificateItem = QStringLiteral("RichiedeCertificato");
const QString kCustomer = QStringLiteral("tnomcliente");
const QString kCustomerCode = QStringLiteral("Progressivo");
}  // namespace

ServerLink::ServerLink(measure::BenchState& bench, core::FieldStore& fields, core::Prompts& prompts,
                       SecretStore& secrets, Hooks hooks, QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      prompts_(prompts),
      hooks_(std::move(hooks)),
      passwords_(secrets) {
    // The client's notices take the same route as this link's own.
    client_.hooks().notice = [this](int percent, const QString& title, const QString& detail,
                                    int seconds) { notice(percent, title, detail, seconds); };
    // A reply arrives while the operator does something else: its message
    // goes on the waiting panel rather than into a box.
    client_.hooks().invalidNumber = [this](const QString& message) {
        notice(100, message, QString(), 3);
    };
    // Shown only while the last login granted certificate requests.
    fields_.setVisible(kCertificateItem, false);
    connect(&passwords_, &PasswordStore::sessionOnly, this, [this] {
        notice(100, tr("No keychain service: the password is kept for this session only"),
               QString(), 3);
    });
}

void ServerLink::notice(int percent, const QString& title, const QString& detail, int seconds) {
    if (hooks_.notice) {
        hooks_.notice(percent, title, detail, seconds);
    }
    emit noticeShown(percent, title, detail, seconds);
}

// The user field and the in-memory password, read at each call.
Credentials ServerLink::credentials() const {
    return {fields_.text(QStringLiteral("User")), passwords_.password()};
}

QString ServerLink::account() const {
    return fields_.text(QStringLiteral("User"));
}

// Read at each request, so a changed address applies without a restart.
void ServerLink::applyAddress() {
    client_.setAddress(fields_.text(kAddressField));
}

void ServerLink::startUp() {
    applyAddress();
    if (!client_.online()) {
        return;
    }
    // recall may answer later from the keychain; the login goes only if a password is known by
    // then.
    passwords_.recall(account(), [this] {
        if (ready()) {
            login();
        }
    });
}

// True when nothing may be sent, after a notice naming the first thing missing: the address is
// checked before the password.
bool ServerLink::offlineNotice() {
    applyAddress();
    if (!client_.online()) {
        notice(100, tr("No server address: the program works offline"),
               tr("Set the address of the server in the settings"), 3);
        return true;
    }
    if (!passwords_.known()) {
        notice(100, tr("No password for the server"), tr("Type it in the settings"), 3);
        return true;
    }
    return false;
}

void ServerLink::Connex1Click() {
    if (loginRunning_) {
        // One login at a time; it ends with its answer or its deadline.
        notice(100, tr("A login to the server is under way"), QString(), 3);
        return;
    }
    // When offline, the connected flag is cleared and the certificate item hidden at once.
    if (offlineNotice()) {
        b_.CONNESSOALSERVER = false;
        fields_.setVisible(kCertificateItem, false);
        return;
    }
    login();
}

void ServerLink::login() {
    // Set before the request and cleared in its callback, which post runs in every outcome,
    // including timeout and offline.
    loginRunning_ = true;
    const QString user = account();
    client_.VerificaCredenziali(credentials(), [this, user](LoginReply reply) {
        loginRunning_ = false;
        // loginOutcome derives the connected flag, the certificate rights and the update prompt
        // from the reply and VERSIONESOFTWAREN.
        const LoginOutcome outcome = loginOutcome(reply, b_.VERSIONESOFTWAREN);
        if (outcome.update) {
            notice(100, tr("Download the new release of the program"), QString(), 3);
        }
        b_.CONNESSOALSERVER = outcome.connected;
        fields_.setVisible(kCertificateItem, outcome.certificates);
        // Only codes 10 and 20 get a notice; any other code just leaves the item as loginOutcome
        // set it.
        if (reply.code == 10) {
            notice(100, tr("Connection to the server, enabled certifications!"), QString(), 3);
        } else if (reply.code == 20) {
            notice(100, tr("Connection to the server, user enabled"), QString(), 3);
        }
        // The user and the code only: the logbook travels to the server.
        if (hooks_.AddLogbook) {
            hooks_.AddLogbook(QStringLiteral("Richiesta connessione al server: ") + user +
                              QLatin1Char(' ') + QString::number(reply.code));
        }
        emit loginDone(reply.code);
    });
}

void ServerLink::SendDataClick() {
    if (fields_.text(kCustomer).isEmpty()) {
        notice(100, tr("Before save insert the customer name"), QString(), 3);
        return;
    }
    if (offlineNotice()) {
        return;
    }
    // The code is rebuilt before it is read below as the server name.
    if (hooks_.refreshCustomerCode) {
        hooks_.refreshCustomerCode();
    }
    const std::optional<QString> chosen = prompts_.openFileName(
        tr("Send file to server"),
        tr("Velmora certificate (*.vlb);;Static data (*.vl1);;Test table (*.vl2);;"
           "All files (*)"));
    // A cancelled dialog sends nothing and emits nothing.
    if (!chosen) {
        return;
    }
    client_.SendToServer(credentials(), fields_.text(kCustomerCode), *chosen, [this](int result) {
        notice(100, tr("Send file to server"), tr("Answer from server: ") + QString::number(result),
               3);
        emit manualUploadDone(result);
    });
}

void ServerLink::bconnettiClick() {
    fields_.setText(QStringLiteral("bconnetti"), tr("Not connected"));
}

bool ServerLink::uploadLogbook(const QString& path, std::function<void(int)> done) {
    applyAddress();
    // Returns false at once when offline or without a password, and done is never called.
    if (!ready()) {
        return false;
    }
    client_.SendToServer(credentials(), QStringLiteral("log"), path, std::move(done));
    return true;
}

void ServerLink::uploadCertificate(const CertificateUpload::Job& job, std::function<void()> done) {
    // Credentials are taken now; the upload is parented to this and deleted once it finishes.
    auto* upload = new CertificateUpload(
        client_, credentials(), job,
        [this](int percent, const QString& title, const QString& detail, int seconds) {
            notice(percent, title, detail, seconds);
        },
        this);
    connect(upload, &CertificateUpload::finished, this, [this, upload, done = std::move(done)] {
        upload->deleteLater();
        if (done) {
            done();
        }
        emit certificateUploaded();
    });
    upload->start();
}

}  // namespace velmora::server
