#include "qtprompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace velmora::ui {

bool QtPrompts::askYesNo(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtPrompts::inputText(const QString& title, const QString& prompt,
                                            const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &ok);
    return ok ? std::optional(text) : std::nullopt;
}

std::optional<QString> QtPrompts::openFileName(const QString& title, const QString& filter) {
    const QString name = QFileDialog::getOpenFileName(parent_, title, QString(), filter);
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
    QMessageBox::information(parent_, QStringLiteral("Velmora"), text);
}

}  // namespace velmora::ui
