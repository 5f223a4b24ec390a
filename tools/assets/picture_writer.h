#pragma once

#include "shell/sound/asset_lists.h"

#include <QByteArray>
#include <QString>

// Turns a picture of the lists into the bytes of its file, in the format
// that the file's ending names: GIF (still or animated), JPEG, PNG, BMP or
// ICO. Empty, with the reason in error, when that cannot be done.
namespace PictureWriter {
QByteArray encode(const PictureAsset& picture, QString* error);
// The Qt image format that reads a file of this name ("jpeg" for "x.jpg").
QByteArray formatOf(const QString& file);
} // namespace PictureWriter
