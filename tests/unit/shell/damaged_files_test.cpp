/*
 * Tests that damaged recordings, damaged pictures and an unusable home folder are handled quietly.
 * WavHeader::read must accept well-formed bytes and give a problem text for each kind of damage.
 * RecordingCheck, SpeakerSound and PictureFiles must refuse a bad file and name it in the log
 * exactly once, however often it is asked for. A Program started without a writable home must
 * still reach its menu and create nothing on disk. The helpers build WAV bytes with chosen damage
 * and a one-pixel GIF, capture log lines, and restore environment variables.
 */
#include "games/catalog.h"
#include "shell/frame/picture_files.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"
#include "shell/sound/recording_check.h"
#include "shell/sound/sound_output.h"
#include "shell/sound/wav_header.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// What the log received while it lived: the damaged-file messages are counted.
class LogCatcher {
public:
    // Clears the shared list so each catcher counts only messages sent during its own life. The
    // list is static because a message handler is a plain function pointer and cannot carry state.
    LogCatcher()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { s_lines.append(message); });
    }
    // Puts back whichever handler was installed before, so catchers nest in the order they were
    // made.
    ~LogCatcher() { qInstallMessageHandler(m_previous); }
    int linesNaming(const QString& file) const
    {
        int count = 0;
        for (const QString& line : std::as_const(s_lines))
            count += line.contains(file) ? 1 : 0;
        return count;
    }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// WAV size and format fields are little-endian, so every number is written through these helpers.
QByteArray le32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray le16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// A WAV file as the build writes them (16 kHz, 16-bit, mono, 100 samples),
// with the fields that damage changes.
struct WavFields {
    // 1 is the PCM format tag. The two extra sizes are added to the declared RIFF and data sizes,
    // making them larger than the bytes actually present.
    quint16 format = 1;
    quint16 channels = 1;
    quint32 extraRiffSize = 0;
    quint32 extraDataSize = 0;
    // Inserted between "WAVE" and "fmt ", so a reader must skip unknown chunks to find the format.
    QByteArray beforeFormat;
};

QByteArray wavFile(const std::function<void(WavFields&)>& damage = {})
{
    WavFields fields;
    if (damage)
        damage(fields);
    // 200 zero bytes make 100 mono 16-bit samples, which is the dataSize the header test expects.
    const QByteArray samples(200, '\0');
    // Two bytes per channel per frame. The byte rate is 16000 × blockAlign: 32000 for mono and
    // 64000 for stereo.
    const quint16 blockAlign = quint16(fields.channels * 2);
    const QByteArray format = "fmt " + le32(16) + le16(fields.format) + le16(fields.channels) + le32(16000)
        + le32(16000u * blockAlign) + le16(blockAlign) + le16(16);
    const QByteArray body = "WAVE" + fields.beforeFormat + format + "data"
        + le32(quint32(samples.size()) + fields.extraDataSize) + samples;
    // The RIFF size counts everything after its own 8 bytes. Undamaged, the body is 236 bytes and
    // the file 244, with samples starting at offset 44.
    return "RIFF" + le32(quint32(body.size()) + fields.extraRiffSize) + body;
}

// A one-pixel GIF.
QByteArray gifFile()
{
    return QByteArray::fromHex(
        "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
}

// Puts the variables back as they were, however the test ends.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_saved.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
    }
    ~EnvironmentGuard()
    {
        // Variables that were set get their old value back and the others are removed. qgetenv
        // alone cannot tell unset from empty, hence the separate flag.
        for (const Saved& saved : std::as_const(m_saved))
            saved.set ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed when this function returns, so its bytes are on disk before the test
    // reads the path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class DamagedFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wavHeader_data();
    void wavHeader();
    void damagedRecordingIsSilentAndNamedOnce_data();
    void damagedRecordingIsSilentAndNamedOnce();
    void speakerStaysSilentForDamagedRecording();
    void damagedPictureIsEmptyAndNamedOnce_data();
    void damagedPictureIsEmptyAndNamedOnce();
    void startsWithoutUsableHome_data();
    void startsWithoutUsableHome();
};

void DamagedFilesTest::wavHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("problem");
    QTest::newRow("as the build writes it") << wavFile() << true << QString();
    QTest::newRow("a list chunk before the format")
        << wavFile([](WavFields& f) { f.beforeFormat = "LIST" + le32(3) + "abc\0"_ba; }) << true << QString();
    QTest::newRow("stereo") << wavFile([](WavFields& f) { f.channels = 2; }) << true << QString();
    QTest::newRow("zero bytes") << QByteArray() << false << u"it is empty"_s;
    // 30 bytes stop inside the format chunk, which ends at 36. 100 bytes keep the 44-byte header
    // but only 56 of the 200 sample bytes.
    QTest::newRow("truncated header") << wavFile().left(30) << false << u"file has"_s;
    QTest::newRow("truncated samples") << wavFile().left(100) << false << u"file has"_s;
    QTest::newRow("wrong header") << "RIFX"_ba + wavFile().mid(4) << false << u"not a WAV file"_s;
    QTest::newRow("not a sound at all") << "<html></html>\n"_ba << false << u"not a WAV file"_s;
    QTest::newRow("riff size larger than the file")
        << wavFile([](WavFields& f) { f.extraRiffSize = 1000; }) << false << u"header says"_s;
    QTest::newRow("data size larger than the file")
        << wavFile([](WavFields& f) { f.extraDataSize = 1u << 30; }) << false << u"\"data\" chunk says"_s;
    QTest::newRow("not pcm") << wavFile([](WavFields& f) { f.format = 0x55; }) << false << u"not plain PCM"_s;
    QTest::newRow("no channels") << wavFile([](WavFields& f) { f.channels = 0; }) << false << u"0 channels"_s;
}

void DamagedFilesTest::wavHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QString, problem);
    const WavHeader header = WavHeader::read(bytes);
    QCOMPARE(header.valid, valid);
    if (valid) {
        // Checking offset plus size against the file length also proves that the LIST chunk's 12
        // bytes were skipped.
        QCOMPARE(header.dataSize, 200);
        QCOMPARE(header.dataOffset + header.dataSize, bytes.size());
        QCOMPARE(header.sampleRate, 16000);
        QCOMPARE(header.bitsPerSample, 16);
    } else {
        QVERIFY2(header.problem.contains(problem), qPrintable(header.problem));
    }
}

void DamagedFilesTest::damagedRecordingIsSilentAndNamedOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("playable");
    QTest::newRow("good") << wavFile() << true << true;
    // Both missing and zero-byte cases carry empty bytes; exists decides whether a file is written
    // at all.
    QTest::newRow("missing") << QByteArray() << false << false;
    QTest::newRow("zero bytes") << QByteArray() << true << false;
    QTest::newRow("truncated") << wavFile().left(100) << true << false;
    QTest::newRow("wrong header") << "RIFX"_ba + wavFile().mid(4) << true << false;
    QTest::newRow("sizes larger than the file")
        << wavFile([](WavFields& f) { f.extraDataSize = 5000; }) << true << false;
    QTest::newRow("not pcm") << wavFile([](WavFields& f) { f.format = 3; }) << true << false;
}

void DamagedFilesTest::damagedRecordingIsSilentAndNamedOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(bool, playable);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"g1101.wav"_s);
    if (exists)
        writeFile(path, bytes);
    LogCatcher log;
    RecordingCheck check;
    // Played again and again, as a game replays a word.
    for (int play = 0; play < 3; ++play)
        QCOMPARE(check.playable(path), playable);
    // A playable file must not be named at all.
    QCOMPARE(log.linesNaming(path), playable ? 0 : 1);
}

void DamagedFilesTest::speakerStaysSilentForDamagedRecording()
{
    QTemporaryDir folder;
    const QString damaged = folder.filePath(u"g2001.wav"_s);
    const QString good = folder.filePath(u"g2002.wav"_s);
    // 60 bytes keep the 44-byte header but only 16 sample bytes, so the header promises more than
    // the file has.
    writeFile(damaged, wavFile().left(60));
    writeFile(good, wavFile());
    LogCatcher log;
    SpeakerSound speaker;
    speaker.play(damaged, u"g2001.wav"_s);
    speaker.play(good, u"g2002.wav"_s);
    // The damaged file is played a second time after a good one, and it must still be named only
    // once.
    speaker.play(damaged, u"g2001.wav"_s);
    QCOMPARE(log.linesNaming(damaged), 1);
    QCOMPARE(log.linesNaming(good), 0);
}

void DamagedFilesTest::damagedPictureIsEmptyAndNamedOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("readable");
    QTest::newRow("good") << gifFile() << true << true;
    QTest::newRow("missing") << QByteArray() << false << false;
    QTest::newRow("zero bytes") << QByteArray() << true << false;
    QTest::newRow("truncated") << gifFile().left(20) << true << false;
    QTest::newRow("garbage") << QByteArray(300, '\x5a') << true << false;
    // A PNG signature followed by zeros, which is not a readable picture.
    QTest::newRow("another format's header") << "\x89PNG\r\n\x1a\n"_ba + QByteArray(40, '\0') << true << false;
}

void DamagedFilesTest::damagedPictureIsEmptyAndNamedOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(bool, readable);
    QTemporaryDir folder;
    if (exists)
        writeFile(folder.filePath(u"Person0.gif"_s), bytes);
    LogCatcher log;
    PictureFiles pictures;
    // The folder is given with a trailing slash, and pictures are asked for by bare file name.
    pictures.setFolder(folder.path() + u"/"_s);
    // Each pass asks through both load and loadFrames, still expecting one log line per file over
    // all four calls.
    for (int show = 0; show < 2; ++show) {
        QCOMPARE(pictures.load(u"Person0.gif"_s).isNull(), !readable);
        QCOMPARE(pictures.loadFrames(u"Person0.gif"_s).isEmpty(), !readable);
    }
    QCOMPARE(log.linesNaming(u"Person0.gif"_s), readable ? 0 : 1);
}

void DamagedFilesTest::startsWithoutUsableHome_data()
{
    QTest::addColumn<QString>("home"); // "unset", "missing" or "read-only"
    QTest::addColumn<bool>("xdgMissing");
    QTest::newRow("home unset") << u"unset"_s << false;
    QTest::newRow("home missing") << u"missing"_s << false;
    QTest::newRow("home read-only") << u"read-only"_s << false;
    QTest::newRow("data and config folders missing") << u"read-only"_s << true;
}

void DamagedFilesTest::startsWithoutUsableHome()
{
    QFETCH(QString, home);
    QFETCH(bool, xdgMissing);
    QTemporaryDir folder;
    const QString readOnly = folder.filePath(u"home"_s);
    QVERIFY(QDir().mkpath(readOnly));
    // Read and execute but no write, so nothing can be created inside this folder.
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    // The folder must be writable again for the temporary folder to go.
    const auto writable
        = qScopeGuard([&] { QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    // Declared last, so the variables are restored before the folder is made writable again.
    const EnvironmentGuard environment { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME" };
    if (home == u"unset"_s)
        qunsetenv("HOME");
    else
        qputenv("HOME", (home == u"missing"_s ? folder.filePath(u"nobody"_s) : readOnly).toLocal8Bit());
    if (xdgMissing) {
        qputenv("XDG_DATA_HOME", folder.filePath(u"no-data"_s).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", folder.filePath(u"no-config"_s).toLocal8Bit());
    }
    {
        // The platform and program are destroyed at the end of this block. Anything they write on
        // shutdown is therefore on disk before the checks below.
        TestPlatform platform;
        Program program(platform, QCoreApplication::applicationDirPath(), gameCatalogue());
        program.run();
        // 2600 ms of virtual time pass. By then the menu must show, and the start-up screen must
        // be gone or hidden.
        platform.virtualClock().advance(2600);
        QVERIFY(program.menu().isVisible());
        QVERIFY(!program.startUp() || !program.startUp()->isVisible());
    }
    // Nothing was written where the learner's files would go.
    QVERIFY(!QFileInfo::exists(folder.filePath(u"nobody"_s)));
    // Empty even though it existed, because no write was possible.
    QVERIFY(QDir(readOnly).isEmpty());
    QVERIFY(!QFileInfo::exists(folder.filePath(u"no-data"_s)));
    QVERIFY(!QFileInfo::exists(folder.filePath(u"no-config"_s)));
}

QTEST_MAIN(DamagedFilesTest)
#include "damaged_files_test.moc"
