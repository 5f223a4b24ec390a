/*
 * Tests the last steps of making a sound in PcmSound: writing the WAV header, normalising
 * loudness, keeping silence silent and mixing without clipping. Every test builds sine tones with
 * tone() or silence with PcmSound::silence, passes them through one PcmSound call, and measures
 * the result with PcmSound::activeLevelDb or peakOf.
 */
#include "pcm_sound.h"

#include <QTest>
#include <QtEndian>
#include <cmath>

// The last steps of every sound: its loudness and its file.
class PcmSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wavHeaderIsPlainPcm();
    void loudness_data();
    void loudness();
    void pausesDoNotMakeSpeechQuieter();
    void silenceStaysSilent();
    void mixNeverClips();
};

namespace {
// A sine at `amplitude` times full scale (32767), cut to whole samples at PcmSound::SampleRate;
// for example tone(0.5, 0.5) gives 8000 samples peaking near 16384.
PcmSound::Samples tone(double seconds, double amplitude, double frequency = 440)
{
    PcmSound::Samples samples(qsizetype(seconds * PcmSound::SampleRate));
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequency * i / PcmSound::SampleRate)));
    return samples;
}

// Largest magnitude of any sample, taken in int so that -32768 gives 32768 without overflowing
// qint16.
int peakOf(const PcmSound::Samples& samples)
{
    int peak = 0;
    for (qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}
} // namespace

void PcmSoundTest::wavHeaderIsPlainPcm()
{
    const QByteArray wav = PcmSound::toWav(tone(0.5, 0.5));
    // Half a second at 16000 samples a second is 8000 samples of two bytes, which is 16000 data
    // bytes after a 44-byte header.
    QCOMPARE(wav.size(), 44 + 16000);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size counts every byte after the first eight.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1)); // mono
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(16000));
    // Byte rate: 16000 samples a second times 2 bytes.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 28), quint32(32000)); // 32 bytes a millisecond
    // Bits per sample.
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    // Size of the data chunk: the sample bytes alone.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(16000));
}

void PcmSoundTest::loudness_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("expected");
    // A sine's RMS is 3 dB below its peak.
    QTest::newRow("quiet brought up") << 0.01 << -20.0 << -20.0;
    QTest::newRow("loud brought down") << 0.9 << -20.0 << -20.0;
    // Reaching -20 dB would need a peak above the -1 dB ceiling, so the peak is held at -1 dB and
    // the RMS ends 3.01 dB below it, at -4.01.
    QTest::newRow("the peak limits") << 0.1 << -2.0 << -4.01;
}

void PcmSoundTest::loudness()
{
    QFETCH(double, amplitude);
    QFETCH(double, level);
    QFETCH(double, expected);
    PcmSound::Samples samples = tone(1.0, amplitude);
    // The last argument is the peak ceiling in dB, checked below.
    PcmSound::normaliseLoudness(samples, level, -1.0);
    QVERIFY2(std::abs(PcmSound::activeLevelDb(samples) - expected) < 0.1,
        qPrintable(QString::number(PcmSound::activeLevelDb(samples))));
    // 32767 times 10^(-1/20) is about 29204; one more level is allowed for rounding.
    QVERIFY(peakOf(samples) <= std::lround(32767 * std::pow(10, -1.0 / 20)) + 1);
}

void PcmSoundTest::pausesDoNotMakeSpeechQuieter()
{
    PcmSound::Samples withPause = tone(0.5, 0.3);
    withPause += PcmSound::silence(1.5);
    withPause += tone(0.5, 0.3);
    // Three quarters of withPause is silence, yet its level must stay within 0.2 dB of the
    // unbroken tone, so the pauses are left out of the measurement.
    QVERIFY(std::abs(PcmSound::activeLevelDb(withPause) - PcmSound::activeLevelDb(tone(1.0, 0.3))) < 0.2);
}

void PcmSoundTest::silenceStaysSilent()
{
    PcmSound::Samples samples = PcmSound::silence(0.2);
    // 0.2 s at 16000 samples a second.
    QCOMPARE(samples.size(), 3200);
    // With nothing to measure, normalising must not raise any sample.
    PcmSound::normaliseLoudness(samples, -20, -1);
    QCOMPARE(peakOf(samples), 0);
}

void PcmSoundTest::mixNeverClips()
{
    // Layers of 1.0, 0.5 and 1.5 s; the mix is as long as the longest, 24000 samples.
    const PcmSound::Samples mixed = PcmSound::mix({ tone(1.0, 0.8), tone(0.5, 0.8), tone(1.5, 0.1, 220) });
    QCOMPARE(mixed.size(), 24000);
    QVERIFY(peakOf(mixed) <= 32767);
    // Summed peaks of 0.8 + 0.8 + 0.1 would pass full scale, so the mix is scaled to fit while
    // staying close to full scale.
    QVERIFY(peakOf(mixed) > 30000);
}

QTEST_GUILESS_MAIN(PcmSoundTest)
#include "pcm_sound_test.moc"
