// Makes the Sound and Pictures folders that the program reads beside itself,
// from the lists of recordings, sound effects and pictures that the shell and
// the games give (allAssets()).
//
//   wortlinde-assets --assets <source folder assets> --out <build folder>
//
// Recordings are spoken by espeak-ng in the voices of assets/voices.tsv and
// brought by sox to 16 kHz, 16-bit mono; effects follow their recipes; a WAV
// in assets/override replaces the made file of the same name. Only what
// changed is made again.

#include "asset_manifest.h"
#include "picture_maker.h"
#include "sound_maker.h"
#include "sound_plan.h"
#include "voice_table.h"

#include "games/catalog.h"
#include "shell/sound/shared_assets.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
void say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

bool readText(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// Rewrites the file only when its content changes, so nothing that depends
// on it is made again for nothing.
void writeIfChanged(const QString& path, const QByteArray& content)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == content)
        return;
    old.close();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        file.commit();
}

// Everything that must hold before anything is made; a message for each
// line that is wrong.
QStringList listingErrors(const AssetList& assets, const QMap<QString, Voice>& voices)
{
    QStringList errors = conflictingListings(assets);
    for (const Recording& recording : assets.recordings) {
        if (recording.words.trimmed().isEmpty())
            errors.append(recording.file + u": no words to say"_s);
        if (!voices.contains(recording.voice))
            errors.append(u"%1: there is no voice \"%2\" in voices.tsv (there are: %3)"_s.arg(
                recording.file, recording.voice, QStringList(voices.keys()).join(u", "_s)));
        if (!recording.file.endsWith(u".wav"_s))
            errors.append(recording.file + u": a recording's name ends in .wav"_s);
    }
    for (const SoundEffect& effect : assets.effects)
        if (!effect.file.endsWith(u".wav"_s))
            errors.append(effect.file + u": a sound's name ends in .wav"_s);
    return errors;
}

// A fingerprint of this program: when it changes, the painting code may have.
QByteArray painterVersion()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QByteArray::number(program.size()) + ' ' + QByteArray::number(program.lastModified().toMSecsSinceEpoch());
}
} // namespace

int main(int argc, char* argv[])
{
    // Painting needs fonts but no screen; a screenless run's remarks about
    // its runtime folder are no news in a build log.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(u"QStandardPaths:"_s))
            return;
        say(message);
    });
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(u"Makes the Sound and Pictures folders of Wortlinde."_s);
    options.addHelpOption();
    options.addOption({ u"assets"_s, u"The assets folder of the sources."_s, u"folder"_s });
    options.addOption({ u"out"_s, u"The folder that gets Sound/ and Pictures/."_s, u"folder"_s });
    options.addOption({ u"work"_s, u"Where stamps and tables go (default: <out>/assets)."_s, u"folder"_s });
    options.addOption({ u"espeak"_s, u"The espeak-ng program."_s, u"path"_s, u"espeak-ng"_s });
    options.addOption({ u"sox"_s, u"The sox program."_s, u"path"_s, u"sox"_s });
    options.addOption(
        { u"jobs"_s, u"Sounds made at once."_s, u"count"_s, QString::number(QThread::idealThreadCount()) });
    options.process(app);
    if (!options.isSet(u"assets"_s) || !options.isSet(u"out"_s)) {
        say(u"wortlinde-assets: --assets and --out are needed"_s);
        return 2;
    }
    const QDir source(options.value(u"assets"_s));
    const QDir out(options.value(u"out"_s));
    const QDir work(options.isSet(u"work"_s) ? options.value(u"work"_s) : out.filePath(u"assets"_s));
    const QString soundFolder = out.filePath(u"Sound"_s);
    const QString pictureFolder = out.filePath(u"Pictures"_s);
    QDir().mkpath(work.path());

    QString text, error;
    if (!readText(source.filePath(u"voices.tsv"_s), &text)) {
        say(u"wortlinde-assets: cannot read %1"_s.arg(source.filePath(u"voices.tsv"_s)));
        return 1;
    }
    const QMap<QString, Voice> voices = parseVoices(text, &error);
    Pronunciations pronunciations;
    if (error.isEmpty() && readText(source.filePath(u"pronunciation.tsv"_s), &text))
        pronunciations = parsePronunciations(text, &error);
    if (!error.isEmpty()) {
        say(u"wortlinde-assets: "_s + error);
        return 1;
    }

    const AssetList assets = allAssets();
    if (const QStringList errors = listingErrors(assets, voices); !errors.isEmpty()) {
        for (const QString& line : errors)
            say(u"wortlinde-assets: "_s + line);
        return 1;
    }
    writeIfChanged(work.filePath(u"recordings.tsv"_s), AssetManifest::recordings(assets));
    writeIfChanged(work.filePath(u"effects.tsv"_s), AssetManifest::effects(assets));
    writeIfChanged(work.filePath(u"pictures.tsv"_s), AssetManifest::pictures(assets));

    // The plans of the sounds; a person's recording in the override folder
    // wins over the made one.
    const QDir overrides(source.filePath(u"override"_s));
    QSet<QString> listed;
    SoundMaker sounds(soundFolder, work.filePath(u"stamps"_s), { options.value(u"espeak"_s), options.value(u"sox"_s) },
        options.value(u"jobs"_s).toInt());
    auto overridden = [&](const QString& file, bool speech, SoundPlan* plan) {
        QFile own(overrides.filePath(file));
        if (!own.open(QIODevice::ReadOnly))
            return false;
        *plan = overridePlan(own.fileName(), own.readAll(), speech);
        return true;
    };
    for (const Recording& recording : assets.recordings) {
        if (listed.contains(recording.file))
            continue;
        listed.insert(recording.file);
        SoundPlan plan;
        if (!overridden(recording.file, true, &plan))
            plan = speechPlan(voices[recording.voice], spokenText(recording.words, pronunciations));
        sounds.add(recording.file, plan);
    }
    const ScoreReader readScore = [&source](const QString& name, QString* text) {
        return !name.contains(QLatin1Char('/')) && readText(source.filePath(u"scores/"_s + name), text);
    };
    bool recipesOk = true;
    for (const SoundEffect& effect : assets.effects) {
        if (listed.contains(effect.file))
            continue;
        listed.insert(effect.file);
        SoundPlan plan;
        if (!overridden(effect.file, false, &plan)) {
            QString why;
            plan = effectPlan(effect.recipe, readScore, &why);
            if (!why.isEmpty()) {
                say(u"wortlinde-assets: %1: %2"_s.arg(effect.file, why));
                recipesOk = false;
                continue;
            }
        }
        sounds.add(effect.file, plan);
    }
    if (!recipesOk)
        return 1;
    for (const QString& file : overrides.entryList({ u"*.wav"_s, u"*.WAV"_s }, QDir::Files))
        if (!listed.contains(file))
            say(u"wortlinde-assets: warning: override/%1 replaces nothing: no list names it"_s.arg(file));

    // The sounds are made by other programs while the pictures are painted here.
    QEventLoop loop;
    QObject::connect(&sounds, &SoundMaker::finished, &loop, &QEventLoop::quit);
    sounds.start();
    PictureMaker pictures(pictureFolder, work.filePath(u"pictures.stamp"_s), painterVersion());
    pictures.make(assets, [] { QCoreApplication::processEvents(); });
    if (!sounds.isFinished())
        loop.exec();

    const QStringList errors = sounds.errors() + pictures.errors();
    for (const QString& line : errors)
        say(u"wortlinde-assets: "_s + line);
    auto names = [](const QStringList& files) {
        return files.isEmpty() ? QString() : files.size() <= 12 ? u": "_s + files.join(u", "_s) : u""_s;
    };
    say(u"Sound: %1 made%2; %3 unchanged. Pictures: %4 painted, %5 written%6."_s.arg(sounds.made().size())
            .arg(names(sounds.made()))
            .arg(sounds.unchanged())
            .arg(pictures.painted())
            .arg(pictures.written().size())
            .arg(names(pictures.written())));
    return errors.isEmpty() ? 0 : 1;
}
