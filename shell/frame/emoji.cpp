#include "shell/frame/emoji.h"

#include <QFont>
#include <QHash>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
constexpr int Side = 160;

QImage drawnGlyph(const QString& text)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font(u"Noto Color Emoji"_s);
    font.setPixelSize(int(Side * 0.8));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage trimmedToInk(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return right < 0 ? QImage() : image.copy(left, top, right - left + 1, bottom - top + 1);
}
} // namespace

namespace Emoji {
const QImage& glyph(const QString& text)
{
    static QHash<QString, QImage> drawn;
    auto found = drawn.constFind(text);
    if (found == drawn.constEnd())
        found = drawn.insert(text, drawnGlyph(text));
    return *found;
}

const QImage& trimmed(const QString& text)
{
    static QHash<QString, QImage> cut;
    auto found = cut.constFind(text);
    if (found == cut.constEnd())
        found = cut.insert(text, trimmedToInk(glyph(text)));
    return *found;
}

void paint(QPainter& p, const QString& text, const QRectF& box)
{
    const double side = qMin(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.save();
    if (p.transform().mapRect(square).width() > Side) {
        // Larger than the kept glyph: the font draws it sharp itself.
        QFont font(u"Noto Color Emoji"_s);
        font.setPixelSize(qMax(4, int(side * 0.8)));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(square, Qt::AlignCenter, text);
        p.restore();
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(square, glyph(text));
    p.restore();
}
} // namespace Emoji
