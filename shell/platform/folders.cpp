/*
 * Finds the folders the program reads from. Each of Sound and Pictures is the first that exists of
 * the folder beside the program and the installed share folder. If either is missing, one warning
 * names it and both places tried. The names of the learner's own recordings are read once, so
 * soundFile later chooses between the two folders by a set lookup alone.
 */
#include "shell/platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace {
QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The first of the candidates that exists; the first one when none does, so
// that the message names where the files were expected.
QString firstFolder(const QStringList& candidates, bool* found)
{
    for (const QString& folder : candidates)
        if (QFileInfo(folder).isDir()) {
            *found = true;
            return folder;
        }
    *found = false;
    // Both callers pass two candidates, so first() has a value.
    return candidates.first();
}
} // namespace

Folders Folders::besideProgram(const QString& programFolder)
{
    return besideProgram(programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

Folders Folders::besideProgram(const QString& programFolder, const QString& userDataFolder)
{
    Folders folders;
    folders.AppPath = withSeparator(programFolder);
    // The build folder holds the files beside the program; an installed
    // program keeps them in <prefix>/share/wortlinde.
    const QString installed = withSeparator(QDir::cleanPath(folders.AppPath + u"../share/wortlinde"_s));
    bool soundFound = false, picturesFound = false;
    folders.SoundPath = firstFolder({ folders.AppPath + u"Sound/"_s, installed + u"Sound/"_s }, &soundFound);
    folders.PicturePath = firstFolder({ folders.AppPath + u"Pictures/"_s, installed + u"Pictures/"_s }, &picturesFound);
    if (!soundFound || !picturesFound) {
        const QString missing = !soundFound && !picturesFound ? u"Sound or Pictures"_s
            : !soundFound                                     ? u"Sound"_s
                                                              : u"Pictures"_s;
        qWarning().noquote() << u"Wortlinde: found no %1 folder in %2 nor in %3; "
                                "the recordings and pictures read from there will be missing."_s.arg(
                                    missing, folders.AppPath, installed);
    }

    // With no user data folder, OwnSoundPath stays empty and no name is ever found among the
    // learner's own recordings. OwnSoundPath is set even when its folder does not exist yet; the
    // name set then stays empty.
    if (!userDataFolder.isEmpty()) {
        folders.OwnSoundPath = withSeparator(userDataFolder) + u"Sound/"_s;
        const QDir own(folders.OwnSoundPath);
        if (own.exists()) {
            const QStringList files = own.entryList(QDir::Files | QDir::Readable);
            folders.m_ownSounds = QSet<QString>(files.begin(), files.end());
        }
    }
    return folders;
}

QString Folders::soundFile(const QString& name) const
{
    if (m_ownSounds.contains(name))
        return OwnSoundPath + name;
    return SoundPath + name;
}
