#pragma once

#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>

// Pictures of the Pictures folder, loaded by name when a game shows them.
// A file that is missing or cannot be read gives an empty picture and one
// clear message in the log, the first time only; nothing fails.
class PictureFiles {
public:
    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const { return m_folder; }

    QPixmap load(const QString& name);
    // As load(), for a file of a format the program reads itself ("png"):
    // the image plugins are neither asked nor loaded, which matters at start.
    QPixmap load(const QString& name, const QByteArray& format);
    // Whether the folder holds a file of that name; asking costs no message.
    bool exists(const QString& name) const;
    // Every frame of an animated picture (a GIF), in order, with how long
    // each stays; empty when the file is missing or damaged.
    struct Frame {
        QImage image;
        int delayMs = 100;
    };
    QList<Frame> loadFrames(const QString& name);
    // The frames the reader gives, as loadFrames() reads a file: a damaged
    // file stops at its last good frame.
    static QList<Frame> readFrames(QImageReader& reader);

private:
    void complain(const QString& name, const QString& why);

    QString m_folder;
    QSet<QString> m_complained;
};
