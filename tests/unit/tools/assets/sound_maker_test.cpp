/*
 * Runs SoundMaker for real with espeak-ng and sox into a temporary directory that init() makes
 * fresh for every test, so no output or stamps carry over from one test to the next. make() adds
 * the plans to one maker, starts it, waits for its finished signal and keeps its errors; samplesOf
 * reads a written sound back. The tests check length, loudness and trimming of every voice, the
 * stamps that make rebuilds incremental, recordings that replace made sounds, removal of sounds no
 * longer listed, effect lengths, and the reporting of failing programs.
 */
#include "pcm_sound.h"
#include "sound_maker.h"
#include "sound_plan.h"
#include "voice_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

// Makes real sounds with espeak-ng and sox, as the build does: every voice
// must speak, a rebuild must make only what changed, a person's recording
// must replace the made one, and a failing program must be reported, never
// hang the build.
class SoundMakerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test: replacing m_dir deletes the previous directory, and the voice table
    // is read from the asset sources.
    void init();
    void everyVoiceSpeaks();
    void onlyChangedFilesAreMadeAgain();
    void overrideReplacesTheMadeFile();
    void filesNoLongerListedGo();
    void effectsLastAsWritten();
    void failuresAreReported_data();
    void failuresAreReported();

private:
    // Runs one maker over the plans and waits until it has finished.
    QStringList make(const QList<QPair<QString, SoundPlan>>& plans, SoundMaker::Programs programs = {});
    // Samples of a written sound after its 44-byte header; empty when the file cannot be opened.
    PcmSound::Samples samplesOf(const QString& file) const;
    QString sound(const QString& file) const { return m_dir->filePath(u"Sound/"_s + file); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QMap<QString, Voice> m_voices;
    QStringList m_errors;
};

void SoundMakerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QFile table(QStringLiteral(WORTLINDE_ASSETS_SOURCE "/voices.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    QString error;
    m_voices = parseVoices(QString::fromUtf8(table.readAll()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QStringList SoundMakerTest::make(const QList<QPair<QString, SoundPlan>>& plans, SoundMaker::Programs programs)
{
    // Sounds go under Sound/ and stamps under stamps/ in the temporary directory; an empty
    // `programs` is passed as given.
    SoundMaker maker(m_dir->filePath(u"Sound"_s), m_dir->filePath(u"stamps"_s), programs, 2);
    for (const auto& [file, plan] : plans)
        maker.add(file, plan);
    // The spy exists before start(), so a finished signal sent during start() is still counted and
    // the wait is skipped.
    QSignalSpy finished(&maker, &SoundMaker::finished);
    maker.start();
    // Waits for the programs to finish, not for a fixed time.
    if (finished.isEmpty())
        finished.wait(60000);
    m_errors = maker.errors();
    // Anything but exactly one finished signal returns a marker that matches no expected list.
    return finished.size() == 1 ? maker.made() : QStringList { u"(never finished)"_s };
}

PcmSound::Samples SoundMakerTest::samplesOf(const QString& file) const
{
    QFile wav(sound(file));
    if (!wav.open(QIODevice::ReadOnly))
        return {};
    return PcmSound::fromRaw(wav.readAll().mid(44));
}

void SoundMakerTest::everyVoiceSpeaks()
{
    QList<QPair<QString, SoundPlan>> plans;
    for (const Voice& voice : std::as_const(m_voices))
        plans.append({ voice.name + u".wav"_s, speechPlan(voice, u"Guten Tag! Wie geht es dir?"_s) });
    // Every voice must be made.
    QCOMPARE(make(plans).size(), m_voices.size());
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u"\n"_s)));
    for (const Voice& voice : std::as_const(m_voices)) {
        const PcmSound::Samples samples = samplesOf(voice.name + u".wav"_s);
        const double seconds = double(samples.size()) / PcmSound::SampleRate;
        // The speech must last between 1 and 5 seconds.
        QVERIFY2(seconds > 1.0 && seconds < 5.0, qPrintable(voice.name + u": %1 s"_s.arg(seconds)));
        // Every speaker comes out equally loud.
        const double level = PcmSound::activeLevelDb(samples);
        // Within 2.5 dB of SpeechLevelDb.
        QVERIFY2(std::abs(level - SpeechLevelDb) < 2.5, qPrintable(voice.name + u": %1 dB"_s.arg(level)));
        // The speech starts at once: the leading silence is gone.
        int firstSound = 0;
        // Finds the first sample of magnitude 300 or more; it must come within SampleRate/20
        // samples, 50 ms.
        while (firstSound < samples.size() && std::abs(samples[firstSound]) < 300)
            ++firstSound;
        QVERIFY2(firstSound < PcmSound::SampleRate / 20, qPrintable(voice.name));
        // The end is a quiet tail, long enough for the pauses timed by size.
        const qsizetype tail = qsizetype(0.1 * samples.size());
        for (qsizetype i = samples.size() - tail; i < samples.size(); ++i)
            QVERIFY2(samples[i] == 0, qPrintable(voice.name));
    }
}

void SoundMakerTest::onlyChangedFilesAreMadeAgain()
{
    // The voice named "narrator" from the table.
    const Voice narrator = m_voices.value(u"narrator"_s);
    QList<QPair<QString, SoundPlan>> plans {
        { u"gg005.wav"_s, speechPlan(narrator, u"Noch einmal?"_s) },
        { u"gg009.wav"_s, speechPlan(narrator, u"Prima!"_s) },
        { u"gg010.wav"_s, speechPlan(narrator, u"Gut !"_s) },
    };
    QCOMPARE(make(plans).size(), 3);
    const QDateTime written = QFileInfo(sound(u"gg009.wav"_s)).lastModified();
    // The same plans again make nothing.
    QCOMPARE(make(plans), QStringList());

    plans[2].second = speechPlan(narrator, u"Sehr gut!"_s);
    // Only the plan whose text changed is made again, and gg009's modification time shows it was
    // left untouched.
    QCOMPARE(make(plans), QStringList { u"gg010.wav"_s });
    QCOMPARE(QFileInfo(sound(u"gg009.wav"_s)).lastModified(), written);

    // A file deleted by hand comes back.
    QFile::remove(sound(u"gg005.wav"_s));
    // A missing file is made again even though its plan did not change.
    QCOMPARE(make(plans), QStringList { u"gg005.wav"_s });
}

void SoundMakerTest::overrideReplacesTheMadeFile()
{
    // A person's recording in another format: 44.1 kHz stereo with silence
    // before and after.
    const QString own = m_dir->filePath(u"own.wav"_s);
    // sox -n makes one second of 300 Hz sine at 44.1 kHz in two channels, padded with half a
    // second of silence on each side; execute() returns 0 when sox succeeds.
    QCOMPARE(QProcess::execute(u"sox"_s,
                 { u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s, own, u"synth"_s, u"1"_s, u"sine"_s, u"300"_s,
                     u"pad"_s, u"0.5"_s, u"0.5"_s }),
        0);
    QFile file(own);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(make({ { u"gg001.wav"_s, overridePlan(own, content, true) } }).size(), 1);
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u"\n"_s)));
    QFile made(sound(u"gg001.wav"_s));
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray wav = made.readAll();
    // The made file is mono at 16000 samples a second, whatever the recording's format.
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(16000));
    // One second of sound, its leading silence trimmed, then the tail.
    const double seconds = (wav.size() - 44) / 32000.0;
    QVERIFY2(seconds > 1.0 && seconds < 1.3, qPrintable(QString::number(seconds)));
    QCOMPARE(make({ { u"gg001.wav"_s, overridePlan(own, content, true) } }), QStringList());
    // The same content makes nothing; changed content makes the file again even though the path is
    // unchanged.
    QCOMPARE(make({ { u"gg001.wav"_s, overridePlan(own, content + "changed", true) } }).size(), 1);
}

void SoundMakerTest::filesNoLongerListedGo()
{
    const Voice narrator = m_voices.value(u"narrator"_s);
    // The first run makes both files.
    make({ { u"gg009.wav"_s, speechPlan(narrator, u"Prima!"_s) },
        { u"gg010.wav"_s, speechPlan(narrator, u"Gut !"_s) } });
    // A file somebody put there by hand is not the maker's to remove.
    QFile hand(sound(u"mine.wav"_s));
    QVERIFY(hand.open(QIODevice::WriteOnly));
    hand.close();
    // The second run lists only gg009, so it makes nothing, removes gg010 and leaves mine.wav
    // alone.
    QCOMPARE(make({ { u"gg009.wav"_s, speechPlan(narrator, u"Prima!"_s) } }), QStringList());
    QVERIFY(QFileInfo::exists(sound(u"gg009.wav"_s)));
    QVERIFY(!QFileInfo::exists(sound(u"gg010.wav"_s)));
    QVERIFY(QFileInfo::exists(sound(u"mine.wav"_s)));
}

void SoundMakerTest::effectsLastAsWritten()
{
    QString error;
    // Refuses every score name; none of these recipes uses a score.
    const ScoreReader none = [](const QString&, QString*) { return false; };
    const QStringList made = make({ { u"Blank.wav"_s, effectPlan(u"silence 0.2"_s, none, &error) },
        { u"success.wav"_s, effectPlan(u"notes 200 pluck C5/8 E5/8 G5/4"_s, none, &error) },
        { u"echo.wav"_s,
            effectPlan(u"sox synth 0.5 sine 300-600 & sox synth 0.25 square 200 ; loudness -26"_s, none, &error) } });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(made.size(), 3);
    // 0.2 s at 16000 samples a second.
    QCOMPARE(samplesOf(u"Blank.wav"_s).size(), 3200);
    // At tempo 200 a quarter lasts 0.3 s, so two eighths and a quarter make 0.6 s.
    QCOMPARE(samplesOf(u"success.wav"_s).size(), 9600); // 0.15 + 0.15 + 0.3 s
    const PcmSound::Samples mixed = samplesOf(u"echo.wav"_s);
    // The 0.5 s layer gives 8000 samples, against 4000 for the 0.25 s one.
    QCOMPARE(mixed.size(), 8000); // the longer layer
    // The recipe's "loudness -26" sets the level instead of the default.
    QVERIFY(std::abs(PcmSound::activeLevelDb(mixed) + 26) < 0.5);
}

void SoundMakerTest::failuresAreReported_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("sox");
    // The recipe itself is valid; it fails only when sox runs it, or when the program cannot be
    // started at all.
    QTest::newRow("sox refuses the effect") << u"sox synth 1 nosuchwave 440"_s << u"sox"_s;
    QTest::newRow("no such program") << u"sox synth 1 sine 440"_s << u"no-such-sox-program"_s;
}

void SoundMakerTest::failuresAreReported()
{
    QFETCH(QString, recipe);
    QFETCH(QString, sox);
    QString error;
    const SoundPlan plan = effectPlan(recipe, {}, &error);
    QVERIFY(error.isEmpty());
    // The programs replace the sox name; nothing must be made.
    QCOMPARE(make({ { u"broken.wav"_s, plan } }, { u"espeak-ng"_s, sox }), QStringList());
    QCOMPARE(m_errors.size(), 1);
    // Exactly one error, beginning with the name of the file that failed, and no sound is left
    // behind.
    QVERIFY(m_errors[0].startsWith(u"broken.wav: "_s));
    QVERIFY(!QFileInfo::exists(sound(u"broken.wav"_s)));
    // Nothing was stamped, so the next build tries again.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"stamps/broken.wav.stamp"_s)));
}

QTEST_GUILESS_MAIN(SoundMakerTest)
#include "sound_maker_test.moc"
