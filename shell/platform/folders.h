#pragma once

#include <QString>

// Where the program reads its files: the program's own folder and the two
// folders beside it. Every path ends in the separator.
struct Folders {
    QString AppPath;
    QString SoundPath;
    QString PicturePath;

    static Folders besideProgram(const QString& programFolder);
};
