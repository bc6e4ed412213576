#pragma once

#include <QQueue>
#include <QStringList>

#include "core/interfaces.h"

namespace velmora::bench {

// The operator's answers in the scripted session: the names and files queued
// for the next questions; every Yes/No is Yes; unsaved work is let go (the
// session measures the actions, not the questions); messages are kept for the
// report. A question nobody queued an answer for is cancelled.
class ScriptedAnswers final : public core::Prompts {
  public:
    bool askYesNo(const QString&, const QString&) override { return true; }
    core::SaveChoice askSaveDiscardCancel(const QString&, const QString&) override {
        return core::SaveChoice::Discard;
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override {
        return next();
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return next(); }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return next(); }
    void message(const QString& text) override { messages.append(text); }

    // The next name or file asked for.
    QQueue<QString> answers;
    QStringList messages;

  private:
    std::optional<QString> next() {
        return answers.isEmpty() ? std::nullopt : std::optional(answers.dequeue());
    }
};

}  // namespace velmora::bench
