/*
 * Paints each distinct picture file of the asset list into the folder, but only when the stamp
 * file shows a reason to. make() first builds the new stamp: the painter version, then each file
 * name once in list order. It removes files that the old stamp listed and that are no longer
 * wanted, and it stops if every file exists and the stamps match. Otherwise each file is encoded
 * once, counted and followed by between(), and it is written only when its bytes differ. The stamp
 * is saved only when no error was recorded, so a failed run is repeated next time.
 */
#include "picture_maker.h"

#include "picture_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

using namespace Qt::StringLiterals;

PictureMaker::PictureMaker(const QString& pictureFolder, const QString& stampFile, const QByteArray& painterVersion)
    : m_folder(pictureFolder)
    , m_stampFile(stampFile)
    , m_version(painterVersion)
{
}

void PictureMaker::make(const AssetList& assets, const std::function<void()>& between)
{
    QDir().mkpath(m_folder);
    QStringList files;
    for (const PictureAsset& picture : assets.pictures)
        if (!files.contains(picture.file))
            files.append(picture.file);
    // The stamp holds the painter's version and, one a line, the files it made.
    const QByteArray stamp = m_version + '\n' + files.join(QLatin1Char('\n')).toUtf8();
    QFile old(m_stampFile);
    QStringList madeBefore;
    QByteArray oldStamp;
    if (old.open(QIODevice::ReadOnly)) {
        oldStamp = old.readAll();
        // mid(1) drops the version line. An old stamp of just "v\n" yields one empty name, which
        // the removal below skips.
        madeBefore = QString::fromUtf8(oldStamp).split(QLatin1Char('\n')).mid(1);
        old.close();
    }
    bool allThere = true;
    for (const QString& file : std::as_const(files))
        allThere = allThere && QFileInfo::exists(QDir(m_folder).filePath(file));
    for (const QString& file : std::as_const(madeBefore))
        if (!file.isEmpty() && !files.contains(file))
            QFile::remove(QDir(m_folder).filePath(file));
    if (allThere && oldStamp == stamp)
        return;

    QSet<QString> done;
    for (const PictureAsset& picture : assets.pictures) {
        if (done.contains(picture.file))
            continue;
        done.insert(picture.file);
        QString error;
        const QByteArray bytes = PictureWriter::encode(picture, &error);
        // Counted before the error check, so painted() includes pictures that failed.
        ++m_painted;
        if (between)
            between();
        if (bytes.isEmpty()) {
            m_errors.append(picture.file + u": "_s + error);
            continue;
        }
        const QString path = QDir(m_folder).filePath(picture.file);
        QFile existing(path);
        // Identical bytes leave the file, and its modification time, untouched.
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
            continue;
        existing.close();
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
            m_written.append(picture.file);
        else
            m_errors.append(picture.file + u": could not be written"_s);
    }
    if (m_errors.isEmpty()) {
        QSaveFile out(m_stampFile);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(stamp);
            out.commit();
        }
    }
}
