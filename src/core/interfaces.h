#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora::core {

// Time as the program sees it. Tests hand in a clock they advance.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale (the system tick count).
    virtual qint64 tickMs() const = 0;
    // Wall-clock date and time, for the clock fields and file stamps.
    virtual QDateTime now() const = 0;
};

// Tones that signal events. Never blocks; silent where there is no audio output.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

// The answer to "the job has unsaved changes": save it first, go on without
// it, or leave everything as it is.
enum class SaveChoice { Save, Discard, Cancel };

// The operator questions: Yes/No boxes, the one-line input box, file dialogs,
// message boxes. The window implements them with dialogs; tests script them.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // Save / Discard / Cancel, before the job in hand would be replaced.
    virtual SaveChoice askSaveDiscardCancel(const QString& title, const QString& text) = 0;
    virtual std::optional<QString> inputText(const QString& title, const QString& prompt,
                                             const QString& initial) = 0;
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
    // The file-open dialog starting in a given folder (where the dialogs can).
    virtual std::optional<QString> openFileNameIn(const QString& title, const QString& folder,
                                                  const QString& filter) {
        Q_UNUSED(folder);
        return openFileName(title, filter);
    }
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter) = 0;
    virtual void message(const QString& text) = 0;
};

}  // namespace velmora::core
