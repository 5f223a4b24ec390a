#pragma once

#include "shell/sound/asset_lists.h"

#include <QString>
#include <QStringList>
#include <functional>

// Paints the pictures of the lists into the Pictures folder. Painting waits
// for a reason: the painting code changed (a new generator) or a file is
// missing. A file is only rewritten when its bytes change.
class PictureMaker {
public:
    PictureMaker(const QString& pictureFolder, const QString& stampFile, const QByteArray& painterVersion);

    // Calls between() after each picture, so other work can go on.
    void make(const AssetList& assets, const std::function<void()>& between);

    int painted() const { return m_painted; }
    QStringList written() const { return m_written; }
    QStringList errors() const { return m_errors; }

private:
    QString m_folder;
    QString m_stampFile;
    QByteArray m_version;
    int m_painted = 0;
    QStringList m_written;
    QStringList m_errors;
};
