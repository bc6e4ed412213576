#pragma once

#include <QObject>

#include "core/interfaces.h"

namespace velmora::app {

// Plays a sine tone of the asked frequency and duration on the default audio
// output. Returns at once; with no output device it stays silent. Each tone
// owns its sink, which is deleted when it falls idle or, failing that, one
// second after the tone should have ended.
class AudioBeeper final : public QObject, public core::Beeper {
    Q_OBJECT
  public:
    explicit AudioBeeper(QObject* parent = nullptr) : QObject(parent) {}
    void beep(int frequencyHz, int durationMs) override;

    // 16-bit mono PCM samples of the tone, with short ramps against clicks.
    static QByteArray tone(int frequencyHz, int durationMs, int sampleRate);
};

}  // namespace velmora::app
