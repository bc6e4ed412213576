/*
 * Synthesises a sine tone as 16-bit mono samples at 22050 Hz and plays it through a QAudioSink on
 * the default output. beep returns silently on a non-positive frequency or duration, on no device
 * or on an unsupported format. The buffer is a child of the sink, so deleting the sink frees both.
 */
#include "audiobeeper.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace velmora::app {

namespace {
constexpr int kSampleRate = 22050;
constexpr double kAmplitude = 0.4 * 32767;
constexpr int kRampSamples = 200;
}  // namespace

QByteArray AudioBeeper::tone(int frequencyHz, int durationMs, int sampleRate) {
    // qint64 keeps the product from overflowing: 300 ms gives 22050 × 300 / 1000 = 6615 samples,
    // or 13230 bytes.
    const int samples = qMax(0, int(qint64(sampleRate) * durationMs / 1000));
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(pcm.data());
    for (int i = 0; i < samples; ++i) {
        // The ramp is the distance to the nearer end over 200 samples, capped at 1, so sample 100
        // plays at half amplitude.
        const double ramp = qMin(1.0, double(qMin(i, samples - 1 - i)) / kRampSamples);
        const double v =
            kAmplitude * ramp * std::sin(2 * std::numbers::pi * frequencyHz * i / sampleRate);
        qToLittleEndian<qint16>(qint16(std::lround(v)), out + 2 * i);
    }
    return pcm;
}

void AudioBeeper::beep(int frequencyHz, int durationMs) {
    if (frequencyHz <= 0 || durationMs <= 0) {
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return;
    }
    auto* sink = new QAudioSink(device, format, this);
    auto* buffer = new QBuffer(sink);
    buffer->setData(tone(frequencyHz, durationMs, kSampleRate));
    buffer->open(QIODevice::ReadOnly);
    connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->deleteLater();
        }
    });
    // The sink is the timer's context, so if it was already deleted on going idle the timer does
    // nothing.
    QTimer::singleShot(durationMs + 1000, sink, [sink] { sink->deleteLater(); });
    sink->start(buffer);
}

}  // namespace velmora::app
