/*
 * Tests how Folders::besideProgram picks the Sound and Pictures folders for a program in
 * <root>/bin, and how soundFile prefers the learner's own file in home/Sound. A last test checks
 * that a running Program takes the learner's folder from XDG_DATA_HOME. init gives each run a
 * fresh temporary root with an empty bin folder and installs a handler that collects warnings.
 * cleanup removes both. make turns a list of relative paths into folders and 10-byte files, and
 * each case checks the chosen paths and warnings.
 */
#include "shell/menu/program.h"
#include "shell/platform/folders.h"
#include "shell/platform/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the program finds its recordings and pictures: in the build folder
// beside itself, installed under <prefix>/share/wortlinde, and the learner's
// own recordings in the user's data folder. Every case is a folder layout
// made in a temporary folder; the program lives in <root>/bin.
class FoldersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void findsFolders_data();
    void findsFolders();
    void ownRecordingWins_data();
    void ownRecordingWins();
    void programPlaysOwnRecording();

private:
    void make(const QStringList& paths);
    QString path(const QString& relative) const { return m_root->filePath(relative); }

    // init makes a new one and cleanup deletes it, so each run starts from an empty layout with
    // only bin.
    std::unique_ptr<QTemporaryDir> m_root;
};

namespace {
// Global because the message handler is a plain function and cannot reach the test object.
QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only warnings are kept, so debug and info messages do not disturb the comparisons.
    if (type == QtWarningMsg)
        warnings.append(message);
}

void writeFile(const QString& path, qint64 size)
{
    // Parent folders are made first, so a layout may list a file without listing its folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The size lets recordingSize tell the files apart: make writes 10 bytes, and the XDG test
    // writes 4321 and 1234.
    file.write(QByteArray(size, '\0'));
}
} // namespace

void FoldersTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir().mkpath(path(u"bin"_s));
    warnings.clear();
    // Installed after clearing, so no warning from an earlier run carries over.
    qInstallMessageHandler(keepWarnings);
}

void FoldersTest::cleanup()
{
    // nullptr restores Qt's default handler.
    qInstallMessageHandler(nullptr);
    m_root.reset();
}

// Folders end in "/" and are made; anything else is a file.
void FoldersTest::make(const QStringList& paths)
{
    for (const QString& relative : paths) {
        // Only the trailing slash decides, so "bin/Sound" becomes a file, which the "a file is no
        // folder" row uses.
        if (relative.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(path(relative)));
        else
            writeFile(path(relative), 10);
    }
}

void FoldersTest::findsFolders_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("message"); // what the one warning names; empty: no warning

    QTest::newRow("build folder") << QStringList { u"bin/Sound/"_s, u"bin/Pictures/"_s } << u"bin/Sound/"_s
                                  << u"bin/Pictures/"_s << QString();
    QTest::newRow("installed") << QStringList { u"share/wortlinde/Sound/"_s, u"share/wortlinde/Pictures/"_s }
                               << u"share/wortlinde/Sound/"_s << u"share/wortlinde/Pictures/"_s << QString();
    // With both places filled, bin is chosen over share/wortlinde.
    QTest::newRow("beside the program wins") << QStringList { u"bin/Sound/"_s, u"bin/Pictures/"_s,
        u"share/wortlinde/Sound/"_s, u"share/wortlinde/Pictures/"_s }
                                             << u"bin/Sound/"_s << u"bin/Pictures/"_s << QString();
    // Each folder is looked for on its own, so the two can come from different places.
    QTest::newRow("each folder where it is") << QStringList { u"bin/Pictures/"_s, u"share/wortlinde/Sound/"_s }
                                             << u"share/wortlinde/Sound/"_s << u"bin/Pictures/"_s << QString();
    QTest::newRow("a file is no folder") << QStringList { u"bin/Sound"_s, u"share/wortlinde/Sound/"_s,
        u"bin/Pictures/"_s } << u"share/wortlinde/Sound/"_s
                                         << u"bin/Pictures/"_s << QString();
    QTest::newRow("no pictures") << QStringList { u"share/wortlinde/Sound/"_s } << u"share/wortlinde/Sound/"_s
                                 << u"bin/Pictures/"_s << u"no Pictures folder"_s;
    QTest::newRow("nothing at all") << QStringList {} << u"bin/Sound/"_s << u"bin/Pictures/"_s
                                    << u"no Sound or Pictures folder"_s;
}

void FoldersTest::findsFolders()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, sound);
    QFETCH(QString, pictures);
    QFETCH(QString, message);
    make(layout);

    const Folders folders = Folders::besideProgram(path(u"bin"_s), path(u"home"_s));
    // AppPath gains a trailing slash that the bin argument lacks.
    QCOMPARE(folders.AppPath, path(u"bin/"_s));
    QCOMPARE(folders.SoundPath, path(sound));
    QCOMPARE(folders.PicturePath, path(pictures));
    if (message.isEmpty()) {
        QCOMPARE(warnings, QStringList());
    } else {
        // One message, naming both places looked in.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(message), qPrintable(warnings[0]));
        QVERIFY2(warnings[0].contains(path(u"bin/"_s)), qPrintable(warnings[0]));
        QVERIFY2(warnings[0].contains(path(u"share/wortlinde/"_s)), qPrintable(warnings[0]));
    }
}

void FoldersTest::ownRecordingWins_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("played");

    const QStringList shipped { u"bin/Sound/g1106.wav"_s, u"bin/Sound/gtune.wav"_s, u"bin/Pictures/"_s };
    QTest::newRow("no own folder") << shipped << u"g1106.wav"_s << u"bin/Sound/g1106.wav"_s;
    QTest::newRow("own recording") << shipped + QStringList { u"home/Sound/g1106.wav"_s } << u"g1106.wav"_s
                                   << u"home/Sound/g1106.wav"_s;
    QTest::newRow("others stay shipped") << shipped + QStringList { u"home/Sound/g1106.wav"_s } << u"gtune.wav"_s
                                         << u"bin/Sound/gtune.wav"_s;
    QTest::newRow("a recording only of one's own")
        << shipped + QStringList { u"home/Sound/extra.wav"_s } << u"extra.wav"_s << u"home/Sound/extra.wav"_s;
    // Only a file of that name counts; a folder named g1106.wav leaves the shipped recording in
    // use.
    QTest::newRow("a folder of that name is no recording")
        << shipped + QStringList { u"home/Sound/g1106.wav/"_s } << u"g1106.wav"_s << u"bin/Sound/g1106.wav"_s;
    // Names must match exactly, case included, so G1106.WAV does not replace g1106.wav.
    QTest::newRow("names are exact") << shipped + QStringList { u"home/Sound/G1106.WAV"_s } << u"g1106.wav"_s
                                     << u"bin/Sound/g1106.wav"_s;
}

void FoldersTest::ownRecordingWins()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, name);
    QFETCH(QString, played);
    make(layout);

    const Folders folders = Folders::besideProgram(path(u"bin"_s), path(u"home"_s));
    QCOMPARE(folders.soundFile(name), path(played));
    QCOMPARE(warnings, QStringList());
}

// The running program asks the user's data folder of the application, and the
// pauses timed by a recording's size follow the learner's own recording.
void FoldersTest::programPlaysOwnRecording()
{
    // Kept so the variable can be put back afterwards. A null value means it was unset.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path(u"data"_s).toUtf8());
    // The learner's folder is <XDG_DATA_HOME>/<application name>/Sound.
    const QString own = path(u"data/"_s + QCoreApplication::applicationName() + u"/Sound/g1106.wav"_s);
    writeFile(own, 4321);
    make({ u"share/wortlinde/Sound/gtune.wav"_s, u"share/wortlinde/Pictures/"_s });
    // The installed copy is 1234 bytes and the learner's 4321, so the size shows which file was
    // measured.
    writeFile(path(u"share/wortlinde/Sound/g1106.wav"_s), 1234);

    TestPlatform platform;
    {
        Program program(platform, path(u"bin"_s));
        program.run();
        QCOMPARE(program.folders().soundFile(u"g1106.wav"_s), own);
        QCOMPARE(program.recordingSize(u"g1106.wav"_s), 4321);
        // gtune.wav exists only in the installed folder, so its 10 bytes come from there.
        QCOMPARE(program.recordingSize(u"gtune.wav"_s), 10);
    }
    // Restored before the warning check, so the variable is put back even if that comparison
    // fails.
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
    QCOMPARE(warnings, QStringList());
}

QTEST_MAIN(FoldersTest)
#include "folders_test.moc"
