/*
 * Loads pictures by joining the name to the folder string as it stands, so the folder needs its
 * trailing separator. A missing or unreadable file gives an empty result and one log line per
 * name, kept in the set that complain fills; later failures of that name stay silent.
 */
#include "shell/frame/picture_files.h"

#include <QFileInfo>
#include <QtDebug>

using namespace Qt::StringLiterals;

QPixmap PictureFiles::load(const QString& name)
{
    return load(name, {});
}

QPixmap PictureFiles::load(const QString& name, const QByteArray& format)
{
    const QString path = m_folder + name;
    if (!QFileInfo::exists(path)) {
        complain(name, u"is missing"_s);
        return {};
    }
    QImageReader reader(path, format);
    // With a format given, detection is off and only that format is tried.
    reader.setAutoDetectImageFormat(format.isEmpty());
    const QImage image = reader.read();
    if (image.isNull()) {
        complain(name, u"cannot be read (%1)"_s.arg(reader.errorString()));
        return {};
    }
    return QPixmap::fromImage(image);
}

bool PictureFiles::exists(const QString& name) const
{
    return QFileInfo::exists(m_folder + name);
}

QList<PictureFiles::Frame> PictureFiles::loadFrames(const QString& name)
{
    const QString path = m_folder + name;
    if (!QFileInfo::exists(path)) {
        complain(name, u"is missing"_s);
        return {};
    }
    QImageReader reader(path);
    const QList<Frame> frames = readFrames(reader);
    if (frames.isEmpty())
        complain(name, u"cannot be read (%1)"_s.arg(reader.errorString()));
    return frames;
}

QList<PictureFiles::Frame> PictureFiles::readFrames(QImageReader& reader)
{
    QList<Frame> frames;
    // A bound keeps a looping header from reading for ever.
    while (frames.size() < 1000) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        // The delay never drops below 10 ms, so a frame asking for 0 or less still stays 10 ms.
        frames.append({ image, qMax(10, reader.nextImageDelay()) });
        // A reader with nothing more to give ends the list after a good frame, without a failed
        // read.
        if (!reader.canRead())
            break;
    }
    return frames;
}

void PictureFiles::complain(const QString& name, const QString& why)
{
    if (m_complained.contains(name))
        return;
    m_complained.insert(name);
    qWarning().noquote() << u"Wortlinde: the picture %1 %2; an empty picture shows instead."_s.arg(
        QFileInfo(m_folder + name).absoluteFilePath(), why);
}
