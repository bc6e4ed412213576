#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QString>
#include <optional>

#include "core/interfaces.h"
#include "link/serialdevice.h"

namespace velmora::fakes {

// A clock that moves only when the test says so.
class FakeClock final : public core::Clock {
  public:
    qint64 tickMs() const override { return tick_; }
    QDateTime now() const override { return start_.addMSecs(tick_); }
    void advance(qint64 ms) { tick_ += ms; }
    void setTick(qint64 ms) { tick_ = ms; }

  private:
    qint64 tick_ = 100000;
    QDateTime start_{QDate(2026, 12, 13), QTime(9, 30, 0)};
};

struct Tone {
    int frequencyHz;
    int durationMs;
    bool operator==(const Tone&) const = default;
};

class RecordingBeeper final : public core::Beeper {
  public:
    void beep(int frequencyHz, int durationMs) override { tones.append({frequencyHz, durationMs}); }
    QList<Tone> tones;
};

// Answers questions from a script; records what was asked.
class ScriptedPrompts final : public core::Prompts {
  public:
    bool askYesNo(const QString& title, const QString& text) override {
        questions.append(title + QStringLiteral(" | ") + text);
        return yesNo.isEmpty() ? false : yesNo.dequeue();
    }
    // Unscripted, the job in hand is let go, as the program did before it asked.
    core::SaveChoice askSaveDiscardCancel(const QString& title, const QString& text) override {
        questions.append(title + QStringLiteral(" | ") + text);
        return saveChoices.isEmpty() ? core::SaveChoice::Discard : saveChoices.dequeue();
    }
    std::optional<QString> inputText(const QString&, const QString& prompt,
                                     const QString& preset) override {
        questions.append(prompt);
        prefilled.append(preset);
        return inputs.isEmpty() ? std::nullopt : std::optional(inputs.dequeue());
    }
    std::optional<QString> openFileName(const QString& title, const QString&) override {
        fileDialogs.append(title);
        return files.isEmpty() ? std::nullopt : std::optional(files.dequeue());
    }
    std::optional<QString> saveFileName(const QString& title, const QString&) override {
        fileDialogs.append(title);
        return files.isEmpty() ? std::nullopt : std::optional(files.dequeue());
    }
    void message(const QString& text) override { messages.append(text); }

    QQueue<bool> yesNo;
    QQueue<core::SaveChoice> saveChoices;
    QQueue<QString> inputs;
    QQueue<QString> files;
    QStringList questions;
    QStringList prefilled;  // the text each input box offered
    QStringList messages;
    QStringList fileDialogs;  // the title of each file dialog shown
};

// A port that records, against the fake clock, when RTS changed and what was
// written, and hands out bytes the test queues.
class FakeSerialDevice final : public link::SerialDevice {
    Q_OBJECT
  public:
    struct Event {
        qint64 atMs;
        QString what;  // "RTS 1", "RTS 0" or the written text
    };
    explicit FakeSerialDevice(const core::Clock& clock) : clock_(clock) {}

    bool open(const QString& name) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool setRts(bool high) override;
    void flush() override {}
    qint64 bytesAvailable() override { return failAsking ? -1 : incoming.size(); }
    QByteArray read(qint64 maxBytes) override;
    bool write(const QByteArray& data) override;
    int errorCode() const override { return errorCode_; }
    QString errorString() const override { return errorText_; }

    // Makes the device fail as an unplugged adapter does.
    void unplug();

    QByteArray incoming;
    QList<Event> events;
    QString openedName;
    bool refuseOpen = false;
    bool refuseRts = false;
    bool failAsking = false;

  private:
    const core::Clock& clock_;
    bool open_ = false;
    int errorCode_ = 0;
    QString errorText_;
};

}  // namespace velmora::fakes
