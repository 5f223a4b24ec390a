#include "shell/frame/emoji.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr int Side = 160;
// Kept glyphs double in size up to this; larger ones are scaled from it.
constexpr int LargestSide = 4 * Side;

QImage drawnHere(const QString& text, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font(u"Noto Color Emoji"_s);
    font.setPixelSize(int(side * 0.8));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// The font engine keeps every colour glyph it drew in a texture for as long
// as the engine lives, megabytes that nobody reads again once the glyph is
// kept here; an engine lives as long as its thread. So glyphs are drawn in
// a thread of their own, which a few glyphs of one paint share (an engine
// costs more to make than a glyph to draw) and which ends after them or as
// soon as the program turns to its next event.
class GlyphDrawer {
public:
    ~GlyphDrawer() { finish(); }

    QImage draw(const QString& text, int side)
    {
        if (!m_thread)
            start();
        QImage image;
        QMetaObject::invokeMethod(
            m_context, [&] { image = drawnHere(text, side); }, Qt::BlockingQueuedConnection);
        // A few glyphs to an engine keep its texture small.
        if (++m_drawn == GlyphsPerThread)
            finish();
        return image;
    }

    void finish()
    {
        if (!m_thread)
            return;
        m_thread->quit();
        m_thread->wait();
        // Its thread has ended: the context may go from here.
        delete m_context;
        m_context = nullptr;
        m_thread.reset();
        m_drawn = 0;
    }

private:
    void start()
    {
        m_thread = std::make_unique<QThread>();
        m_context = new QObject;
        m_context->moveToThread(m_thread.get());
        m_thread->start();
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [this] { finish(); }, Qt::QueuedConnection);
    }

    static constexpr int GlyphsPerThread = 4;
    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr;
    int m_drawn = 0;
};

QImage drawnGlyph(const QString& text, int side)
{
    static GlyphDrawer drawer;
    return drawer.draw(text, side);
}

// The kept glyphs, for every painting thread. A glyph is handed out as a
// copy of its picture (which shares the pixels): a reference into the table
// would not outlast the next glyph another thread keeps.
struct Kept {
    QMutex mutex;
    QHash<QPair<QString, int>, QImage> drawn;
    QHash<QString, QImage> trimmed;
};

Kept& kept()
{
    static Kept all;
    return all;
}

// With the table's mutex held.
QImage keptGlyphLocked(Kept& all, const QString& text, int side)
{
    const QPair<QString, int> key(text, side);
    auto found = all.drawn.constFind(key);
    if (found == all.drawn.constEnd())
        found = all.drawn.insert(key, drawnGlyph(text, side));
    return *found;
}

QImage keptGlyph(const QString& text, int side)
{
    Kept& all = kept();
    QMutexLocker lock(&all.mutex);
    return keptGlyphLocked(all, text, side);
}

// The largest square centred in the box.
QRectF squareIn(const QRectF& box)
{
    const double side = qMin(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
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
QImage glyph(const QString& text)
{
    return keptGlyph(text, Side);
}

QImage trimmed(const QString& text)
{
    Kept& all = kept();
    QMutexLocker lock(&all.mutex);
    auto found = all.trimmed.constFind(text);
    if (found == all.trimmed.constEnd())
        found = all.trimmed.insert(text, trimmedToInk(keptGlyphLocked(all, text, Side)));
    return *found;
}

int keptSide(const QPainter& p, const QRectF& box)
{
    // The smallest kept size at least as large as the glyph on the device,
    // so that a zoomed scene stays sharp. The device transform counts the
    // pixel ratio, which the painter's own transform leaves out.
    const double onDevice = p.deviceTransform().mapRect(squareIn(box)).width();
    int kept = Side;
    while (kept < onDevice && kept < LargestSide)
        kept *= 2;
    return kept;
}

void paint(QPainter& p, const QString& text, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(squareIn(box), keptGlyph(text, keptSide(p, box)));
    p.restore();
}
} // namespace Emoji
