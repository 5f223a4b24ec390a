#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

// Sound as the program plays it: 16 kHz, 16-bit signed, mono. That is 32
// bytes a millisecond, which the games rely on when they time a pause by a
// recording's file size.
namespace PcmSound {
constexpr int SampleRate = 16000;

using Samples = QVector<qint16>;

// The arguments that make sox read or write this format as raw samples.
QStringList soxRawFormat();

Samples fromRaw(const QByteArray& raw);
QByteArray toRaw(const Samples& samples);
// A plain RIFF/WAVE file: one "fmt " chunk (PCM) and one "data" chunk.
QByteArray toWav(const Samples& samples);

Samples silence(double seconds);
// Adds the layers sample by sample; the sum is scaled down if it would clip.
Samples mix(const QList<Samples>& layers);

// The level of the sound while it sounds, in dB below full scale: the RMS
// of the 20 ms windows that are no more than 40 dB below the loudest one,
// so pauses do not make a phrase count as quiet. -inf for silence.
double activeLevelDb(const Samples& samples);
// Scales the sound to the given active level, but never so far that its
// peak passes peakDb. A silent sound stays silent.
void normaliseLoudness(Samples& samples, double levelDb, double peakDb);
// Short fades at both ends, so a cut never clicks.
void softenEdges(Samples& samples, double seconds);
} // namespace PcmSound
