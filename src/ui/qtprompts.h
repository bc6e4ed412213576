#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "core/interfaces.h"

namespace velmora::ui {

// The operator questions as the toolkit's dialogs. Modal dialogs keep the
// event loop running, so the link and the clock go on while one is open.
class QtPrompts final : public core::Prompts {
    Q_DECLARE_TR_FUNCTIONS(velmora::ui::QtPrompts)

  public:
    void setParent(QWidget* parent) { parent_ = parent; }

    bool askYesNo(const QString& title, const QString& text) override;
    core::SaveChoice askSaveDiscardCancel(const QString& title, const QString& text) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& initial) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> openFileNameIn(const QString& title, const QString& folder,
                                          const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;
    void message(const QString& text) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace velmora::ui
