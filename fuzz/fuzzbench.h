#pragma once

// What the fuzz targets share: the Qt application, a program without its
// window in a folder of its own, and a serial device that serves bytes from
// memory.
#include <QByteArray>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "link/serialdevice.h"

namespace velmora::fuzz {

// Creates the application object once.
void ensureApplication(const char* name);

// The bytes the next opened memory device serves, and how many it offers at
// each look (so frames arrive split as they do on a real line).
struct Feed {
    QByteArray bytes;
    qsizetype piece = 4000;
};
Feed& feed();

// A port that serves feed() and swallows what is written.
class MemoryDevice : public link::SerialDevice {
  public:
    bool open(const QString&) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool setRts(bool) override { return false; }
    void flush() override {}
    qint64 bytesAvailable() override;
    QByteArray read(qint64 maxBytes) override;
    bool write(const QByteArray&) override { return open_; }
    int errorCode() const override { return 0; }
    QString errorString() const override { return {}; }

  private:
    QByteArray bytes_;
    qsizetype piece_ = 0;
    qsizetype offered_ = 0;  // bytes shown by bytesAvailable, not yet read
    bool open_ = false;
};

// The program with its start-up done, ports made by MemoryDevice, files in a
// fresh folder (in memory where the system offers one).
class Program {
  public:
    Program();
    app::Orchestrator& app() { return app_; }
    // Writes the input as the named file of the program's folder; its path,
    // or empty when it could not be written.
    QString put(const QString& name, const uint8_t* data, size_t size) const;
    QString folder() const { return dir_.path(); }
    // Puts back what an input leaves behind in any target: the events it
    // posted (queued signals, objects to delete) delivered, its notices
    // clicked away, the trace and the logbook's memo emptied, the bench state
    // as start-up left it. Without it they gather from input to input.
    void settle();

  private:
    // The posted events delivered, the notices clicked away.
    void deliver();

    QTemporaryDir dir_;
    core::SystemClock clock_;
    core::SilentBeeper beeper_;
    core::BatchPrompts prompts_;
    app::Orchestrator app_;
    measure::BenchState started_;
};

// The one program of a target, made at its first input and settled after
// every input by the target.
Program& program();

}  // namespace velmora::fuzz
