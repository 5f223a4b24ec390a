#pragma once

#include <QSet>
#include <QString>

// Where the program reads its files: the program's own folder, the Sound and
// Pictures folders (beside the program in the build folder, under
// ../share/wortlinde when installed) and the learner's own recordings in the
// user's data folder. Every path ends in the separator.
struct Folders {
    QString AppPath;
    QString SoundPath;
    QString PicturePath;
    // Recordings here replace the shipped ones of the same name.
    QString OwnSoundPath;

    // Looks for Sound/ and Pictures/ beside the program, then in the
    // installed share folder; the learner's recordings in the user's data
    // folder of this application.
    static Folders besideProgram(const QString& programFolder);
    static Folders besideProgram(const QString& programFolder, const QString& userDataFolder);

    // The file that plays for a recording's name: the learner's own when there
    // is one, else the shipped one.
    QString soundFile(const QString& name) const;

private:
    // Read once at start: a play only looks the name up.
    QSet<QString> m_ownSounds;
};
