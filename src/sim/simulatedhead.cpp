/*
 * Emulates the head's serial side. It schedules measurement frames on a microsecond clock, draws
 * each from HeadModel, and queues the text frames in a buffer that the caller drains with
 * takeOutput(). advance() walks the clock from event to event, moving the model forward in whole
 * milliseconds before each frame so the readings match the frame's time. Commands from receive()
 * go through the parser and change the run mode, streaming, relay, demo or memory. queueFrame()
 * tracks when the line is free, which paces frames in line-limit mode.
 */
#include "sim/simulatedhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora::sim {

namespace {

// Environment frames come once a second, and only in all-measures mode.
constexpr qint64 kEnvironmentPeriodUs = 1'000'000;
constexpr double kMinFrameRate = 0.1;
constexpr double kMaxFrameRate = 50.0;  // about half of what 115200 baud carries

}  // namespace

SimulatedHead::SimulatedHead(const HeadSettings& settings)
    : memory_(settings.memory),
      identity_(settings.identity),
      model_(SensorTruth::fromMemory(settings.memory), settings.seed),
      framesPerSecond_(std::clamp(settings.framesPerSecond, kMinFrameRate, kMaxFrameRate)) {
    model_.setFitted(identity_.fitted);
    // A positive baud starts in line-limit mode; otherwise frames follow the fixed rate.
    if (settings.lineLimitBaud > 0)
        streamAtLineLimit(settings.lineLimitBaud);
    else
        restartSchedule();
}

void SimulatedHead::setIdentity(const HeadIdentity& identity) {
    identity_ = identity;
    model_.setFitted(identity_.fitted);
}

void SimulatedHead::setFrameRate(double framesPerSecond) {
    framesPerSecond_ = std::clamp(framesPerSecond, kMinFrameRate, kMaxFrameRate);
    // Setting a rate leaves line-limit mode.
    lineLimitBaud_ = 0;
    restartSchedule();
}

void SimulatedHead::streamAtLineLimit(int baud) {
    // At least 1, so transmitUs never divides by zero.
    lineLimitBaud_ = std::max(baud, 1);
    restartSchedule();
}

// Rounds up: 100 characters at 115200 baud need 1,000,000,000 / 115200, about 8680.6, so 8681 µs.
qint64 SimulatedHead::transmitUs(qint64 characters, int baud) {
    constexpr qint64 kBitsPerCharacter = 10;
    return (characters * kBitsPerCharacter * 1'000'000 + baud - 1) / baud;
}

// Fast mode doubles the rate: 10 frames per second gives 50000 µs.
qint64 SimulatedHead::measurePeriodUs() const {
    const double rate = runMode_ == RunMode::Fast ? 2.0 * framesPerSecond_ : framesPerSecond_;
    return std::llround(1'000'000.0 / rate);
}

// In line-limit mode the next frame goes as soon as the line is free, but never before now; at a
// fixed rate it goes one period from now.
void SimulatedHead::restartSchedule() {
    nextMeasureUs_ =
        lineLimitBaud_ > 0 ? std::max(nowUs_, lineFreeUs_) : nowUs_ + measurePeriodUs();
    nextEnvironmentUs_ = nowUs_ + kEnvironmentPeriodUs;
}

// moveTo passes the difference of whole milliseconds, so the parts below a millisecond are neither
// lost nor counted twice: moving from 1500 µs to 2600 µs advances the model 2 - 1 = 1 ms.
void SimulatedHead::advance(qint64 ms) {
    const qint64 targetUs = nowUs_ + std::max<qint64>(ms, 0) * 1000;
    auto moveTo = [this](qint64 us) {
        model_.advance(us / 1000 - nowUs_ / 1000);
        nowUs_ = us;
    };
    for (;;) {
        const bool environmentDue = runMode_ == RunMode::AllMeasures;
        const qint64 nextUs =
            environmentDue ? std::min(nextMeasureUs_, nextEnvironmentUs_) : nextMeasureUs_;
        // An event falling exactly on targetUs is handled in this call.
        if (nextUs > targetUs)
            break;
        moveTo(nextUs);
        // When both are due at once, the measurement frame is queued before the environment frame.
        if (nextUs == nextMeasureUs_) {
            nextMeasureUs_ += measurePeriodUs();
            // With streaming off or in NoTransmission mode the schedule keeps ticking, but no
            // frame is sent.
            const bool measuring = streaming_ && runMode_ != RunMode::NoTransmission;
            if (measuring) {
                if (runMode_ == RunMode::AllMeasures)
                    sendMeasurement('M');
                else if (runMode_ == RunMode::Fast)
                    sendMeasurement('N');
                else if (runMode_ == RunMode::EnvironmentOnly)
                    sendMeasurement('A');
            }
            // Waits for the line, and at least 1 µs, so the loop always moves on.
            if (lineLimitBaud_ > 0 && measuring)
                nextMeasureUs_ = std::max(lineFreeUs_, nowUs_ + 1);
        }
        if (environmentDue && nextUs == nextEnvironmentUs_) {
            nextEnvironmentUs_ += kEnvironmentPeriodUs;
            if (streaming_)
                sendMeasurement('A');
        }
    }
    moveTo(targetUs);
}

// Hundredths of a second, wrapping every 655.36 s.
quint16 SimulatedHead::clockStamp() const {
    return static_cast<quint16>((nowUs_ / 10'000) & 0xFFFF);
}

void SimulatedHead::sendMeasurement(char kind) {
    RawSample sample = model_.sample();
    sample[Slot::Clock] = clockStamp();
    const QList<QByteArray> values = kind == 'M'   ? frames::allMeasuresValues(sample)
                                     : kind == 'N' ? frames::fastValues(sample)
                                                   : frames::environmentValues(sample);
    FrameDamage damage = FrameDamage::None;
    // Damage cycles through the three kinds; frames sent while silent do not use up the count.
    if (framesToDamage_ > 0 && !silent_) {
        static constexpr FrameDamage kTurns[] = {FrameDamage::WrongChecksum,
                                                 FrameDamage::LetterInValue, FrameDamage::CutShort};
        damage = kTurns[damageTurn_ % 3];
        ++damageTurn_;
        --framesToDamage_;
    }
    queueFrame(frames::measureFrame(kind, values, damage));
}

// The line timing advances even when silent, counting the frame plus CR LF. When the buffer passes
// kOutputLimit, its oldest bytes are dropped.
void SimulatedHead::queueFrame(const QByteArray& frame) {
    // The transmitter's timing runs on whether or not the bytes get out.
    lineFreeUs_ = std::max(lineFreeUs_, nowUs_) +
                  transmitUs(frame.size() + 2, lineLimitBaud_ > 0 ? lineLimitBaud_ : kLineBaud);
    if (silent_)
        return;
    output_ += frame;
    output_ += "\r\n";
    // The second byte is the frame's kind letter, which framesSent() counts.
    if (frame.size() > 1)
        ++framesSent_[frame.at(1)];
    if (output_.size() > kOutputLimit)
        output_.remove(0, output_.size() - kOutputLimit);
}

// A negative maxBytes, or one at least as large as the buffer, takes everything.
QByteArray SimulatedHead::takeOutput(qint64 maxBytes) {
    if (maxBytes < 0 || maxBytes >= output_.size())
        return std::exchange(output_, {});
    QByteArray taken = output_.left(maxBytes);
    output_.remove(0, maxBytes);
    return taken;
}

void SimulatedHead::receive(const QByteArray& bytes) {
    for (const QByteArray& command : parser_.feed(bytes))
        handleCommand(command);
}

// Unknown commands are ignored without a reply.
void SimulatedHead::handleCommand(const QByteArray& command) {
    auto setMode = [this](RunMode mode) {
        runMode_ = mode;
        restartSchedule();
    };
    if (command == "V") {
        queueFrame(frames::memoryFrame(memory_, identity_));
    } else if (command.startsWith('s')) {
        // The write command is echoed in brackets before the memory stores it.
        queueFrame('[' + command + ']');
        memory_.storeWriteBody(command);
        // A failed write is simulated by changing Offset1 after storing, so the echoed memory
        // differs from the write; 65535 wraps to 0.
        if (writesToFail_ > 0) {
            --writesToFail_;
            memory_.setWord(MemoryWord::Offset1, quint16(memory_.word(MemoryWord::Offset1) + 1));
        }
        queueFrame(frames::memoryEchoFrame(memory_));
    } else if (command == "OS") {
        model_.zeroLevel();
        queueFrame(frames::levelZeroedFrame());
    } else if (command == "RA" || command == "RD") {
        model_.setRelay(command == "RA");
    } else if (command == "I0") {
        setMode(RunMode::AllMeasures);
    } else if (command == "I1") {
        setMode(RunMode::Fast);
    } else if (command == "I2") {
        setMode(RunMode::EnvironmentOnly);
    } else if (command == "I4") {
        setMode(RunMode::NoTransmission);
    } else if (command == "SA" || command == "SD") {
        // Restarting the schedule means streaming resumes one period after SA, not at once.
        streaming_ = command == "SA";
        restartSchedule();
    } else if (command == "DA") {
        model_.setRelay(true);  // the demo runs the motors
        model_.setDemo(true);
    } else if (command == "DD") {
        model_.setDemo(false);
    }
}

void SimulatedHead::sendEvent(const QByteArray& propeller) {
    // The drone's speed is rounded to the nearest whole number.
    const QByteArray speed = QByteArray::number(std::llround(model_.drone().rpm()));
    queueFrame(frames::eventFrame(clockStamp(), propeller, speed));
}

void SimulatedHead::sendMessage(const QByteArray& text) {
    queueFrame(frames::messageFrame(text));
}

void SimulatedHead::sendIdentity() {
    queueFrame(frames::identityFrame(identity_));
}

}  // namespace velmora::sim
