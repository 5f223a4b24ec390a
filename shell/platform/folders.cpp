#include "shell/platform/folders.h"

using namespace Qt::StringLiterals;

Folders Folders::besideProgram(const QString& programFolder)
{
    Folders folders;
    folders.AppPath = programFolder;
    if (!folders.AppPath.endsWith(QLatin1Char('/')))
        folders.AppPath += QLatin1Char('/');
    folders.SoundPath = folders.AppPath + u"Sound/"_s;
    folders.PicturePath = folders.AppPath + u"Pictures/"_s;
    return folders;
}
