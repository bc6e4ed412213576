#pragma once

#include <functional>

#include "core/interfaces.h"

namespace velmora::core {

// The operator's answers where there is no operator (command line, benchmarks,
// fuzzing): every question is answered No, unsaved work is let go (nobody is
// there to keep it), every dialog cancelled, and messages go to the sink, if any.
class BatchPrompts final : public Prompts {
  public:
    explicit BatchPrompts(std::function<void(const QString&)> sink = {}) : sink_(std::move(sink)) {}

    bool askYesNo(const QString&, const QString&) override { return false; }
    SaveChoice askSaveDiscardCancel(const QString&, const QString&) override {
        return SaveChoice::Discard;
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
    void message(const QString& text) override {
        if (sink_) {
            sink_(text);
        }
    }

  private:
    std::function<void(const QString&)> sink_;
};

}  // namespace velmora::core
