#pragma once

#include <QByteArray>
#include <QHash>

#include "sim/commandparser.h"
#include "sim/frameformat.h"
#include "sim/headidentity.h"
#include "sim/headmemory.h"
#include "sim/headmodel.h"

namespace velmora::sim {

// What the head streams without being asked.
enum class RunMode {
    AllMeasures = 0,      // M frames, and an A frame every second
    Fast = 1,             // N frames at twice the frame rate
    EnvironmentOnly = 2,  // A frames
    NoTransmission = 4,   // nothing
};

struct HeadSettings {
    double framesPerSecond = 5.0;
    // Above 0: stream at the limit of a line of this many baud instead.
    int lineLimitBaud = 0;
    quint64 seed = 1;
    HeadMemory memory = HeadMemory::factoryDefaults();
    HeadIdentity identity;
};

// The measuring head's firmware: it takes the PC's commands, keeps the
// parameter memory, and streams frames from its physical model. Bytes for the
// PC collect in an output queue; nothing happens between calls of advance().
class SimulatedHead {
  public:
    static constexpr qint64 kOutputLimit = 16384;  // older bytes are lost beyond this

    explicit SimulatedHead(const HeadSettings& settings = {});

    // Bytes from the PC.
    void receive(const QByteArray& bytes);
    // Moves time on; frames that fall due are queued.
    void advance(qint64 ms);
    qint64 elapsedMs() const { return nowUs_ / 1000; }

    qint64 bytesPending() const { return output_.size(); }
    // Takes up to maxBytes from the output queue (all with a negative count).
    QByteArray takeOutput(qint64 maxBytes = -1);
    void discardOutput() { output_.clear(); }

    RunMode runMode() const { return runMode_; }
    bool streaming() const { return streaming_; }
    double frameRate() const { return framesPerSecond_; }
    // Measurement frames per second, 0.1 to 50 (the fast mode sends twice as many).
    void setFrameRate(double framesPerSecond);
    // Streams as fast as a line of this many baud carries: the next
    // measurement frame is due as soon as everything sent before it has
    // crossed the line, at 10 bits a character (8N1 with its start bit).
    // At 115200 baud about 120 all-measures frames a second of about 93
    // characters, beside the environment frame every second. setFrameRate()
    // leaves it.
    void streamAtLineLimit(int baud = kLineBaud);
    int lineLimitBaud() const { return lineLimitBaud_; }
    static constexpr int kLineBaud = 115200;
    // Microseconds a line of this many baud needs for so many characters.
    static qint64 transmitUs(qint64 characters, int baud);

    // Frames queued for the PC since power-on, by their kind letter (the
    // character after "["); frames lost to a silent head are not counted.
    qint64 framesSent(char kind) const { return framesSent_.value(kind); }

    const HeadMemory& memory() const { return memory_; }
    const HeadIdentity& identity() const { return identity_; }
    void setIdentity(const HeadIdentity& identity);
    HeadModel& model() { return model_; }
    const HeadModel& model() const { return model_; }

    // A silent head sends no byte at all, answers included.
    void setSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }
    // Spoils the next measurement frames, in turn: wrong checksum, a letter in
    // a value, a frame cut short followed by line noise.
    void damageNextFrames(int count) { framesToDamage_ = qMax(count, 0); }
    // The next memory writes store their first word off by one, as a failing
    // memory cell would: the echo then differs from what was written.
    void failNextWrites(int count) { writesToFail_ = qMax(count, 0); }
    int framesStillToDamage() const { return framesToDamage_; }

    // Frames sent on the operator's request.
    void sendEvent(const QByteArray& propeller = "1");
    void sendMessage(const QByteArray& text);
    void sendIdentity();

  private:
    void handleCommand(const QByteArray& command);
    void queueFrame(const QByteArray& frame);
    void sendMeasurement(char kind);
    void restartSchedule();
    qint64 measurePeriodUs() const;
    // The head's clock as its frames carry it: hundredths of a second since
    // power-on, wrapping at 65536 (every 655.36 s).
    quint16 clockStamp() const;

    HeadMemory memory_;
    HeadIdentity identity_;
    HeadModel model_;
    CommandParser parser_;
    QByteArray output_;

    double framesPerSecond_;
    int lineLimitBaud_ = 0;
    // When the line is free again of everything queued so far.
    qint64 lineFreeUs_ = 0;
    QHash<char, qint64> framesSent_;
    RunMode runMode_ = RunMode::AllMeasures;
    bool streaming_ = true;
    bool silent_ = false;
    int framesToDamage_ = 0;
    int writesToFail_ = 0;
    int damageTurn_ = 0;

    qint64 nowUs_ = 0;
    qint64 nextMeasureUs_ = 0;
    qint64 nextEnvironmentUs_ = 0;
};

}  // namespace velmora::sim
