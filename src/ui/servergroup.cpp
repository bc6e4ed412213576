/*
 * Builds the "Server" settings group: a form whose address, user, IP and port edits are bound to
 * the field store. The password is the exception: its edit hands the typed text to the server
 * link's password store and clears itself. The placeholder and the remember box then follow that
 * store's changed signal. The address is checked on editing finished, at construction and on
 * retranslate, and each check asks the link to apply it. The connect button calls the link and
 * then shows the text the link left in the "bconnetti" field.
 */
#include "servergroup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "server/serverlink.h"
#include "ui/fieldbinder.h"

namespace velmora::ui {

ServerGroup::ServerGroup(server::ServerLink& server, core::FieldStore& fields, FieldBinder& binder,
                         QWidget* parent)
    : QGroupBox(parent), server_(server), fields_(fields) {
    setObjectName(QStringLiteral("GroupServer"));
    auto* form = new QFormLayout(this);
    // Each labelled row appends its label to labels_ in order; retranslate depends on that order
    // matching its five captions: address, user, password, IP, port.
    auto row = [this, form](QWidget* field) {
        auto* label = new QLabel(this);
        labels_.append(label);
        form->addRow(label, field);
    };
    address_ = new QLineEdit(this);
    address_->setObjectName(server::ServerLink::kAddressField);
    binder.bind(address_);
    row(address_);
    addressProblem_ = new QLabel(this);
    addressProblem_->setWordWrap(true);
    // The problem label takes a row of its own without a label, so it does not shift the order of
    // labels_.
    form->addRow(addressProblem_);
    connect(address_, &QLineEdit::editingFinished, this, &ServerGroup::checkAddress);

    auto* user = new QLineEdit(this);
    user->setObjectName(QStringLiteral("User"));
    binder.bind(user);
    row(user);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("passw"));
    password_->setEchoMode(QLineEdit::Password);
    // Not bound through the binder like the other edits; its text goes only to takePassword.
    connect(password_, &QLineEdit::editingFinished, this, &ServerGroup::takePassword);
    row(password_);
    remember_ = new QCheckBox(this);
    remember_->setObjectName(QStringLiteral("RememberPassword"));
    // Ticking rewrites a known password with the new choice; with none known, the tick waits for
    // the next typed password, which takePassword stores with it.
    connect(remember_, &QCheckBox::clicked, this, [this](bool on) {
        server::PasswordStore& passwords = server_.passwords();
        if (passwords.known()) {
            passwords.set(fields_.text(QStringLiteral("User")), passwords.password(), on);
        }
    });
    form->addRow(remember_);
    connect(&server_.passwords(), &server::PasswordStore::changed, this,
            &ServerGroup::showPasswordState);

    for (const char* name : {"indirizzoip", "porta"}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        binder.bind(edit);
        row(edit);
    }
    connectPanel_ = new QPushButton(this);
    connectPanel_->setObjectName(QStringLiteral("bconnetti"));
    connectPanel_->setFlat(true);
    connect(connectPanel_, &QPushButton::clicked, this, [this] {
        server_.bconnettiClick();
        // The button shows the "bconnetti" field as bconnettiClick left it.
        connectPanel_->setText(fields_.text(QStringLiteral("bconnetti")));
    });
    form->addRow(connectPanel_);
    retranslate();
    checkAddress();
}

void ServerGroup::takePassword() {
    // An empty field leaves the store as it is, so leaving the field blank never erases a known
    // password.
    if (password_->text().isEmpty()) {
        return;
    }
    // The typed text goes to the store and leaves the field at once.
    server_.passwords().set(fields_.text(QStringLiteral("User")), password_->text(),
                            remember_->isChecked());
    password_->clear();
    showPasswordState();
}

void ServerGroup::showPasswordState() {
    const server::PasswordStore& passwords = server_.passwords();
    remember_->setChecked(passwords.remembered());
    password_->setPlaceholderText(!passwords.known()       ? tr("not set")
                                  : passwords.remembered() ? tr("kept in the keychain")
                                                           : tr("kept for this session"));
}

void ServerGroup::checkAddress() {
    const QString text = address_->text().trimmed();
    // An empty address counts as usable (offline); anything else must pass isServerUrl.
    // applyAddress runs either way.
    const bool usable = text.isEmpty() || server::isServerUrl(text);
    addressProblem_->setText(usable ? QString()
                                    : tr("The address must start with http:// or https:// and "
                                         "name a host; the program stays offline."));
    addressProblem_->setVisible(!usable);
    server_.applyAddress();
}

void ServerGroup::retranslate() {
    setTitle(QStringLiteral("Server"));
    const QStringList captions{tr("Server address (URL)"), tr("Username"), tr("Password"),
                               tr("IP address"), tr("Port")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(captions.at(i));
    }
    address_->setPlaceholderText(tr("empty: offline, e.g. http://127.0.0.1:8080"));
    remember_->setText(tr("Remember the password"));
    // Falls back to "Connect" while either the button or the "bconnetti" field has no text, as at
    // construction; otherwise it shows the field's text, which is not translated here.
    if (connectPanel_->text().isEmpty() || fields_.text(QStringLiteral("bconnetti")).isEmpty()) {
        connectPanel_->setText(tr("Connect"));
    } else {
        connectPanel_->setText(fields_.text(QStringLiteral("bconnetti")));
    }
    showPasswordState();
    checkAddress();
}

}  // namespace velmora::ui
