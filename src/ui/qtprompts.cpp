/*
 * Answers the core's operator questions with modal Qt dialogs, parented to the widget given to
 * setParent. Each button text goes through tr, and the message boxes give their buttons roles so
 * Enter and Esc pick sensible answers. Each text or file question turns a cancel into an empty
 * optional.
 */
#include "qtprompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace velmora::ui {

// The buttons carry our own texts: the toolkit's would stay in English
// where no catalogue of its own is installed.
bool QtPrompts::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("No"), QMessageBox::NoRole);
    // No is both the default and the escape button, so Enter, Esc or closing the box all answer
    // false.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

core::SaveChoice QtPrompts::askSaveDiscardCancel(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent_);
    QPushButton* save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Enter saves and Esc cancels; any outcome other than Save or Discard counts as Cancel.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return core::SaveChoice::Save;
    }
    return box.clickedButton() == discard ? core::SaveChoice::Discard : core::SaveChoice::Cancel;
}

std::optional<QString> QtPrompts::inputText(const QString& title, const QString& prompt,
                                            const QString& initial) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(tr("OK"));
    dialog.setCancelButtonText(tr("Cancel"));
    // A rejected or closed dialog gives no text at all, which is distinct from an accepted empty
    // string.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

std::optional<QString> QtPrompts::openFileName(const QString& title, const QString& filter) {
    const QString name = QFileDialog::getOpenFileName(parent_, title, QString(), filter);
    // The file dialog returns an empty name on cancel, and that becomes no name.
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

std::optional<QString> QtPrompts::openFileNameIn(const QString& title, const QString& folder,
                                                 const QString& filter) {
    const QString name = QFileDialog::getOpenFileName(parent_, title, folder, filter);
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

std::optional<QString> QtPrompts::saveFileName(const QString& title, const QString& filter) {
    const QString name = QFileDialog::getSaveFileName(parent_, title, QString(), filter);
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

void QtPrompts::message(const QString& text) {
    // Unlike the questions, this box has a fixed title and a single OK button.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"), text,
                    QMessageBox::NoButton, parent_);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace velmora::ui
