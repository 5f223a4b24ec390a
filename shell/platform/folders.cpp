#include "shell/platform/folders.h"

Folders Folders::besideProgram(const QString& programFolder)
{
    Folders folders;
    folders.AppPath = programFolder;
    if (!folders.AppPath.endsWith(QLatin1Char('/')))
        folders.AppPath += QLatin1Char('/');
    folders.SoundPath = folders.AppPath + QStringLiteral("Sound/");
    folders.PicturePath = folders.AppPath + QStringLiteral("Pictures/");
    return folders;
}
