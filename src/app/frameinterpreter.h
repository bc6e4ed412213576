#pragma once

#include <QObject>
#include <functional>
#include <limits>

#include "app/appcontext.h"
#include "link/frameparser.h"

namespace velmora::app {

// Interpreta: checks one frame from the head and puts what it carries where
// the program keeps it: the raw samples and their grid, the head-event grid,
// the trace, the notices. The computing steps and the parameter-memory
// handling it hands on to are hooks the orchestrator connects.
class FrameInterpreter : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void(bool show)> InterpreteA;
        std::function<void()> InterpreteN;
        std::function<void()> InterpreteM;
        // The live charts, after a fast-measure frame while Home is shown.
        std::function<void()> oscilloscope;
        std::function<bool()> homeTabActive;
        // A memory frame whose checksum word is right, and the echo of a write.
        std::function<void(const QString& frame, const link::MemoryFrame&)> memoryFrame;
        std::function<void(const QString& frame, const link::MemoryFrame&)> echoFrame;
        // Applies the bench parameters once the head has told who it is.
        std::function<void()> SetConfig;
        std::function<void(const QString&)> AddLogbook;
    };
    // The head-event grid holds at most this many events (its row counter's range).
    static constexpr int kMaxEvents =
        std::numeric_limits<decltype(measure::BenchState::PSTORICO2)>::max();

    explicit FrameInterpreter(AppContext& ctx, QObject* parent = nullptr);
    Hooks& hooks() { return hooks_; }

    // True only for a good measurement frame (A, N or M).
    bool Interpreta(const QByteArray& frame);

  signals:
    void measured(QChar kind);
    void rejected(QChar kind, const QString& why);

  private:
    bool environment(const QString& frame);
    bool fastMeasures(const QString& frame);
    bool allMeasures(const QString& frame);
    void badChecksum(QChar kind, const QString& frame, const link::ValueList& list);
    void badNumber(QChar kind, const QString& frame, const QString& text);
    std::optional<qint32> wholeNumber(const QString& text) const;
    void eventRefused(const QString& frame);
    void headEvent(const QString& frame);
    void identity(const QString& frame);
    void memory(const QString& frame);
    void badMemoryData(const QString& frame);
    void echo(const QString& frame);
    void message(const QString& frame);
    void levelZeroed(const QString& frame);
    void setRawRow(int row, const QString& text);

    AppContext& ctx_;
    Hooks hooks_;
    core::TextGrid* rawGrid_ = nullptr;
    bool eventsFullSaid_ = false;
};

}  // namespace velmora::app
