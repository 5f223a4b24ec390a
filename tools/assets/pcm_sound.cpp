/*
 * Helpers for 16-bit signed mono sample lists at SampleRate. They convert samples to and from
 * little-endian raw bytes and a WAV file, and give the sox arguments that describe that raw form.
 * They also do the level work: silence, mixing, measuring the active level, normalising and fading
 * the edges. Some return new Samples and others change them in place.
 */
#include "pcm_sound.h"

#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace PcmSound {

// Tells sox the stream is headerless signed 16-bit little-endian mono at SampleRate, the same form
// that fromRaw and toRaw use.
QStringList soxRawFormat()
{
    return { u"-t"_s, u"raw"_s, u"-r"_s, QString::number(SampleRate), u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, u"-e"_s,
        u"signed-integer"_s, u"-L"_s };
}

Samples fromRaw(const QByteArray& raw)
{
    // An odd trailing byte is dropped by the integer division.
    Samples samples(raw.size() / 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return samples;
}

QByteArray toRaw(const Samples& samples)
{
    QByteArray raw(samples.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], raw.data() + 2 * i);
    return raw;
}

QByteArray toWav(const Samples& samples)
{
    const QByteArray data = toRaw(samples);
    QByteArray wav;
    wav.reserve(44 + data.size());
    auto add32 = [&wav](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    auto add16 = [&wav](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes still to come plus the
    // sample data.
    add32(quint32(36 + data.size()));
    wav.append("WAVE");
    wav.append("fmt ");
    add32(16);
    add16(1); // PCM
    add16(1); // mono
    add32(SampleRate);
    add32(SampleRate * 2); // bytes a second
    add16(2); // bytes a sample frame
    add16(16); // bits a sample
    wav.append("data");
    add32(quint32(data.size()));
    wav.append(data);
    return wav;
}

Samples silence(double seconds)
{
    return Samples(qsizetype(std::lround(seconds * SampleRate)), 0);
}

Samples mix(const QList<Samples>& layers)
{
    qsizetype length = 0;
    for (const Samples& layer : layers)
        length = std::max(length, layer.size());
    // Sums in 32 bits so layers added together can go past the 16-bit range without wrapping.
    QVector<qint32> sum(length, 0);
    for (const Samples& layer : layers)
        for (qsizetype i = 0; i < layer.size(); ++i)
            sum[i] += layer[i];
    qint32 peak = 0;
    for (qint32 value : sum)
        peak = std::max(peak, std::abs(value));
    // All samples are scaled down together only when the sum overflows; e.g. a peak of 65534 gives
    // a scale of 0.5.
    const double scale = peak > 32767 ? 32767.0 / peak : 1.0;
    Samples mixed(length);
    for (qsizetype i = 0; i < length; ++i)
        mixed[i] = qint16(std::lround(sum[i] * scale));
    return mixed;
}

double activeLevelDb(const Samples& samples)
{
    // Mean power is taken over 20 ms windows of SampleRate / 50 samples; the last window may be
    // shorter.
    const qsizetype window = SampleRate / 50;
    QList<double> powers;
    for (qsizetype start = 0; start < samples.size(); start += window) {
        const qsizetype end = std::min(samples.size(), start + window);
        double power = 0;
        for (qsizetype i = start; i < end; ++i)
            power += double(samples[i]) * samples[i];
        powers.append(power / double(end - start));
    }
    const double loudest = powers.isEmpty() ? 0 : *std::max_element(powers.cbegin(), powers.cend());
    if (loudest <= 0)
        return -std::numeric_limits<double>::infinity();
    double sum = 0;
    int counted = 0;
    for (double power : powers) {
        // Windows 40 dB or more below the loudest, a power ratio of 10000, count as pauses and are
        // left out, so silence does not pull the level down.
        if (power >= loudest / 10000.0) {
            sum += power;
            ++counted;
        }
    }
    // The level is in dB relative to full-scale power, so a full-scale square wave comes out near
    // 0 dB.
    return 10.0 * std::log10(sum / counted / (32768.0 * 32768.0));
}

void normaliseLoudness(Samples& samples, double levelDb, double peakDb)
{
    const double level = activeLevelDb(samples);
    // Silent or empty input has a level of minus infinity and is left untouched; any finite level
    // means some sample is non-zero, so peak cannot be 0 below.
    if (!std::isfinite(level))
        return;
    int peak = 0;
    for (qint16 sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    const double byLevel = std::pow(10.0, (levelDb - level) / 20.0);
    const double byPeak = std::pow(10.0, peakDb / 20.0) * 32767.0 / peak;
    // Takes the smaller of the gain that reaches levelDb and the gain that brings the peak to
    // peakDb; e.g. a level of -30 dB aimed at -20 asks for about 3.16 times, but a peak of 16384
    // with peakDb 0 allows only about 2, so 2 is used.
    const double gain = std::min(byLevel, byPeak);
    for (qint16& sample : samples)
        sample = qint16(std::clamp(std::lround(sample * gain), -32768L, 32767L));
}

void softenEdges(Samples& samples, double seconds)
{
    // The ramp is capped at half the samples, so the fade-in and fade-out never overlap.
    const qsizetype ramp = std::min(samples.size() / 2, qsizetype(seconds * SampleRate));
    for (qsizetype i = 0; i < ramp; ++i) {
        // The factor rises from 0 to just under 1, so the first and last samples become silent.
        const double factor = double(i) / ramp;
        samples[i] = qint16(std::lround(samples[i] * factor));
        samples[samples.size() - 1 - i] = qint16(std::lround(samples[samples.size() - 1 - i] * factor));
    }
}

} // namespace PcmSound
