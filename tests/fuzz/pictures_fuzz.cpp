// The pictures as the program reads them, from any bytes: one still image
// and every frame of an animation, in the formats Qt reads. The first byte
// names the format; the last choice lets Qt tell it from the bytes.
#include "fuzz_input.h"
#include "shell/frame/picture_files.h"

#include <QBuffer>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray formats[] = { "gif", "jpeg", "ico", "png", "bmp", "" };
    FuzzInput input(data, size);
    const QByteArray format = formats[input.pick(std::size(formats))];
    QByteArray bytes = input.rest().toByteArray();
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.read();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    PictureFiles::readFrames(reader);
    return 0;
}
