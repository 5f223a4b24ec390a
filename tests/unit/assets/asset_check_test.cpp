/*
 * Checks the sound and picture files that allAssets() lists against the folders beside the test
 * program. readWav walks the RIFF chunks into a Wav value: an empty fault string means the file is
 * valid, and the format fields and 16-bit samples are filled in. Each data function makes one row
 * per distinct file name, and its test reads that file and checks the fault, peak and length.
 * initTestCase must run first, because soundPath and the listing tests rely on the m_folder and
 * m_assets it sets.
 */
#include "games/catalog.h"
#include "shell/sound/shared_assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

// Every file that the shell and the games can play or show must lie in the
// folders the build made beside the program, in the format the program
// expects: 16 kHz 16-bit mono PCM WAV that is not silent (except the silence
// itself), and pictures in the format that their names say.
class AssetCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void recordingIsSpeech_data();
    void recordingIsSpeech();
    void effectIsSound_data();
    void effectIsSound();
    void blankIsSilence();
    void tuneFitsTheMenusRepeat();
    void pictureIsReadable_data();
    void pictureIsReadable();
    void everyRecordingHasWordsAndAVoice();
    void noFileIsListedTwiceDifferently();
    void sharedSoundsAreListed();

private:
    // Joins "Sound/" onto m_folder, so this gives a usable path only after initTestCase has set
    // the folder.
    QString soundPath(const QString& file) const { return m_folder.filePath(u"Sound/"_s + file); }

    QDir m_folder;
    AssetList m_assets;
};

namespace {
// A format field stays zero and samples stays empty when the file has no matching chunk.
struct Wav {
    QString fault; // empty when the file is a valid PCM WAV
    int format = 0, channels = 0, rate = 0, bits = 0, byteRate = 0, blockAlign = 0;
    QVector<qint16> samples;

    // Returns the largest absolute sample, or 0 when there are no samples. Each sample is widened
    // to int before abs so that -32768 gives 32768 instead of overflowing.
    int peak() const
    {
        int peak = 0;
        for (qint16 s : samples)
            peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
    // Sample count divided by rate, e.g. 8000 samples at 16000 Hz give 0.5 s. A zero rate gives 0
    // instead of dividing by zero.
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Reads the chunks of a RIFF/WAVE file as any player would.
Wav readWav(const QString& path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wav.fault = u"missing"_s;
        return wav;
    }
    const QByteArray bytes = file.readAll();
    // The RIFF header takes 12 bytes: "RIFF", a 4-byte size, then "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wav.fault = u"not a RIFF/WAVE file"_s;
        return wav;
    }
    // The stored size counts every byte after the first 8, so a 44-byte file must store 36. Both
    // trailing bytes and a cut-off file fail here.
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != quint32(bytes.size() - 8)) {
        wav.fault = u"the RIFF size does not match the file"_s;
        return wav;
    }
    bool haveFormat = false, haveData = false;
    // Each chunk starts with a 4-byte id and a 4-byte little-endian size. The loop ends when fewer
    // than 8 bytes remain for a header.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        // Rejects a body that would reach past the file before any of it is read.
        if (at + 8 + qsizetype(size) > bytes.size()) {
            wav.fault = u"the chunk \"%1\" runs past the end"_s.arg(QString::fromLatin1(id));
            return wav;
        }
        const char* body = bytes.constData() + at + 8;
        // A "fmt " chunk shorter than 16 bytes is skipped as an unknown chunk, so it does not
        // count as a format. A later chunk with the same id overwrites what an earlier one set.
        if (id == "fmt " && size >= 16) {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(body + 4));
            wav.byteRate = int(qFromLittleEndian<quint32>(body + 8));
            wav.blockAlign = qFromLittleEndian<quint16>(body + 12);
            wav.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Two bytes per sample, so an odd last byte of the data is dropped.
            wav.samples.resize(size / 2);
            for (qsizetype i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            haveData = true;
        }
        // Chunk bodies are padded to an even length. For example, a size of 5 moves on by 8 + 5 +
        // 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    // Missing chunks are reported first, so the format message never shows fields that were left
    // at zero.
    if (!haveFormat || !haveData)
        wav.fault = u"no format or no data chunk"_s;
    else if (wav.format != 1 || wav.channels != 1 || wav.rate != 16000 || wav.bits != 16 || wav.byteRate != 32000
        || wav.blockAlign != 2)
        wav.fault = u"format %1, %2 channels, %3 Hz, %4 bits, %5 bytes a second: wanted PCM (1), mono, 16000 Hz, "
                    "16 bits, 32000 bytes a second"_qs.arg(wav.format)
                        .arg(wav.channels)
                        .arg(wav.rate)
                        .arg(wav.bits)
                        .arg(wav.byteRate);
    return wav;
}

// QImageReader names JPEG content "jpeg", so the suffix "jpg" is mapped to that. Other suffixes
// are only lower-cased, e.g. "Map.PNG" gives "png".
QByteArray formatOfName(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == u"jpg"_s ? QByteArray("jpeg") : suffix.toLatin1();
}

// Loud enough to be heard: speech is brought to about -20 dB, so its peaks
// lie far above this.
constexpr int AudiblePeak = 3000;
} // namespace

// Runs before every test and fails at once if the Sound folder is missing, so the per-file
// failures do not all report "missing".
void AssetCheckTest::initTestCase()
{
    m_folder = QDir(QCoreApplication::applicationDirPath());
    m_assets = allAssets();
    QVERIFY2(m_folder.exists(u"Sound"_s), "the build makes the Sound folder beside the programs");
}

// A file may be listed by several recordings. The set keeps one row per name, and the name serves
// as the row's tag.
void AssetCheckTest::recordingIsSpeech_data()
{
    QTest::addColumn<QString>("file");
    QSet<QString> seen;
    for (const Recording& recording : allAssets().recordings)
        if (!seen.contains(recording.file)) {
            seen.insert(recording.file);
            QTest::newRow(qPrintable(recording.file)) << recording.file;
        }
}

void AssetCheckTest::recordingIsSpeech()
{
    QFETCH(QString, file);
    const Wav wav = readWav(soundPath(file));
    QVERIFY2(wav.fault.isEmpty(), qPrintable(wav.fault));
    // The peak must reach AudiblePeak, so a file of near-zero samples fails even when its header
    // is correct.
    QVERIFY2(wav.peak() >= AudiblePeak, qPrintable(u"peak %1: silent"_s.arg(wav.peak())));
    // Even "null" or "Gut !" takes a moment to say.
    QVERIFY2(wav.seconds() >= 0.2, qPrintable(u"%1 s"_s.arg(wav.seconds())));
}

// Blank.wav is left out here because it must be silent; blankIsSilence checks it instead.
void AssetCheckTest::effectIsSound_data()
{
    QTest::addColumn<QString>("file");
    QSet<QString> seen;
    for (const SoundEffect& effect : allAssets().effects)
        if (effect.file != u"Blank.wav"_s && !seen.contains(effect.file)) {
            seen.insert(effect.file);
            QTest::newRow(qPrintable(effect.file)) << effect.file;
        }
}

void AssetCheckTest::effectIsSound()
{
    QFETCH(QString, file);
    const Wav wav = readWav(soundPath(file));
    QVERIFY2(wav.fault.isEmpty(), qPrintable(wav.fault));
    QVERIFY2(wav.peak() >= AudiblePeak, qPrintable(u"peak %1: silent"_s.arg(wav.peak())));
}

// The silence must hold at least one sample, every sample must be zero, and it may last at most
// one second.
void AssetCheckTest::blankIsSilence()
{
    const Wav wav = readWav(soundPath(u"Blank.wav"_s));
    QVERIFY2(wav.fault.isEmpty(), qPrintable(wav.fault));
    QVERIFY(!wav.samples.isEmpty());
    QCOMPARE(wav.peak(), 0);
    QVERIFY(wav.seconds() <= 1.0);
}

void AssetCheckTest::tuneFitsTheMenusRepeat()
{
    // The menu plays the tune again every 46.1 seconds: a longer tune would
    // be cut, a much shorter one leave a gap.
    const Wav wav = readWav(soundPath(u"gtune.wav"_s));
    QVERIFY2(wav.fault.isEmpty(), qPrintable(wav.fault));
    // At 16000 samples a second, the upper bound of 46.1 s is 737600 samples.
    QVERIFY2(wav.seconds() > 44.0 && wav.seconds() <= 46.1, qPrintable(u"%1 s"_s.arg(wav.seconds())));
}

void AssetCheckTest::pictureIsReadable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("animated");
    QSet<QString> seen;
    for (const PictureAsset& picture : allAssets().pictures)
        if (!seen.contains(picture.file)) {
            seen.insert(picture.file);
            QTest::newRow(qPrintable(picture.file)) << picture.file << picture.isAnimated();
        }
    // With nothing listed, one row with an empty name keeps the table from being empty;
    // pictureIsReadable skips that row.
    if (seen.isEmpty())
        QTest::newRow("none listed") << QString() << false;
}

void AssetCheckTest::pictureIsReadable()
{
    QFETCH(QString, file);
    QFETCH(bool, animated);
    if (file.isEmpty())
        QSKIP("no game lists a picture yet");
    const QString path = m_folder.filePath(u"Pictures/"_s + file);
    QVERIFY2(QFileInfo::exists(path), "missing");
    QImageReader reader(path);
    // The format is taken from the bytes, not from the suffix, so the comparison catches a file
    // whose name gives the wrong type.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), formatOfName(file));
    // A picture marked animated must hold more than one frame.
    if (animated)
        QVERIFY2(reader.imageCount() > 1, qPrintable(u"%1 frames"_s.arg(reader.imageCount())));
    // read decodes the first image, and a null image means decoding failed; errorString gives the
    // reason.
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
}

void AssetCheckTest::everyRecordingHasWordsAndAVoice()
{
    // Trimming makes text that is only whitespace count as empty. The file name is shown when the
    // check fails.
    for (const Recording& recording : std::as_const(m_assets.recordings)) {
        QVERIFY2(!recording.words.trimmed().isEmpty(), qPrintable(recording.file));
        QVERIFY2(!recording.voice.trimmed().isEmpty(), qPrintable(recording.file));
    }
}

void AssetCheckTest::noFileIsListedTwiceDifferently()
{
    // conflictingListings returns one message per conflict, and the messages are joined one to a
    // line for the failure text.
    const QStringList conflicts = conflictingListings(m_assets);
    QVERIFY2(conflicts.isEmpty(), qPrintable(conflicts.join(u"\n"_s)));
}

// A file counts as listed if any recording or effect names it.
void AssetCheckTest::sharedSoundsAreListed()
{
    QSet<QString> listed;
    for (const Recording& recording : std::as_const(m_assets.recordings))
        listed.insert(recording.file);
    for (const SoundEffect& effect : std::as_const(m_assets.effects))
        listed.insert(effect.file);
    QStringList expected { u"Blank.wav"_s, u"gtune.wav"_s, u"gg001.wav"_s, u"gg002.wav"_s, u"gg005.wav"_s,
        u"gg006.wav"_s, u"gg007.wav"_s, u"gg009.wav"_s, u"gg010.wav"_s, u"gg012.wav"_s, u"g2402.wav"_s,
        u"g2403.wav"_s };
    // The padding gives two digits, e.g. 7 becomes "g4007.wav". This range adds 41 names and the
    // next one adds 40.
    for (int number = 0; number <= 40; ++number)
        expected << u"g40%1.wav"_s.arg(number, 2, 10, QLatin1Char('0'));
    for (int number = 1; number <= 40; ++number)
        expected << u"g44%1.wav"_s.arg(number, 2, 10, QLatin1Char('0'));
    for (const QString& file : std::as_const(expected))
        QVERIFY2(listed.contains(file), qPrintable(file));
}

QTEST_MAIN(AssetCheckTest)
#include "asset_check_test.moc"
