/*
 * Keeps scene parts as pictures in device pixels, with every instance registered program-wide so
 * forgetAll() can drop them all. draw() asks reserve(), under the object's mutex, for the matching
 * kept part and for which of the band's rows are still unpainted. paintRows() then paints those
 * rows outside the lock, and draw() copies the band's rows onto the device one pixel to one pixel.
 * A row is marked painted inside reserve() by the band that will paint it, so the other band skips
 * it.
 */
#include "shell/frame/kept_picture.h"

#include "shell/frame/painting_bands.h"
#include "shell/frame/pixel_view.h"

#include <QList>
#include <QMutexLocker>

namespace {
struct Registry {
    QMutex mutex;
    QList<KeptPicture*> all;
};

// A function-local static, built on first use, so constructors running before main() still find
// it.
Registry& everyKeptPicture()
{
    static Registry registry;
    return registry;
}

// The two bands of a picture work their mappings out along different ways,
// which may differ in the last bits.
bool sameMapping(const QTransform& a, const QTransform& b)
{
    const qreal as[] = { a.m11(), a.m12(), a.m21(), a.m22(), a.dx(), a.dy() };
    const qreal bs[] = { b.m11(), b.m12(), b.m21(), b.m22(), b.dx(), b.dy() };
    // The tolerance is relative, at least 1e-9 absolute: dx 500 and 500.0000001 differ by 1e-7,
    // within 1e-9 × 500 = 5e-7, so they match.
    for (int i = 0; i < 6; ++i)
        if (qAbs(as[i] - bs[i]) > 1e-9 * qMax<qreal>(1, qAbs(as[i])))
            return false;
    return true;
}
} // namespace

KeptPicture::KeptPicture()
{
    Registry& registry = everyKeptPicture();
    QMutexLocker lock(&registry.mutex);
    registry.all.append(this);
}

KeptPicture::~KeptPicture()
{
    Registry& registry = everyKeptPicture();
    QMutexLocker lock(&registry.mutex);
    registry.all.removeOne(this);
}

void KeptPicture::forgetAll()
{
    Registry& registry = everyKeptPicture();
    QMutexLocker lock(&registry.mutex);
    for (KeptPicture* kept : registry.all) {
        // Each picture's own lock is taken too, as a band may be inside reserve(); a part a band
        // still holds lives on through its shared_ptr.
        QMutexLocker keptLock(&kept->m_mutex);
        kept->m_kept = {};
    }
}

void KeptPicture::draw(QPainter& p, const QString& what, const QRectF& box, const Bounds& bounds, const Painter& paint)
{
    const QTransform onDevice = p.deviceTransform();
    // Rotated or sheared output can't be copied as pixel rows, so it is painted directly and
    // nothing is kept.
    if (onDevice.type() > QTransform::TxScale) {
        ++m_paints;
        p.save();
        paint(p);
        p.restore();
        return;
    }
    // A band of a picture keeps its parts in the whole picture's pixels.
    const PaintingBands::Rows band = PaintingBands::rowsOf(p);
    Rows wanted { band.first, band.first + band.count };
    Rows toPaint;
    const std::shared_ptr<Kept> kept
        = reserve(what, box, onDevice * QTransform::fromTranslate(0, band.first), bounds, wanted, toPaint);
    if (toPaint.first < toPaint.second) {
        ++m_paints;
        paintRows(*kept, toPaint, p.renderHints(), paint);
    }
    // reserve() has turned wanted into the part's own rows; it is empty when the part misses the
    // band.
    if (wanted.first >= wanted.second)
        return;
    const QImage rows
        = pixelView(kept->picture, QRect(0, wanted.first, kept->picture.width(), wanted.second - wanted.first));
    p.save();
    // One image pixel to one device pixel.
    p.setWorldTransform(onDevice.inverted() * p.worldTransform());
    // Adds the band's offset back: a part row r lands on device row onDevice.top() + r −
    // band.first.
    p.drawImage(QPoint(kept->onDevice.left(), kept->onDevice.top() + wanted.first - band.first), rows);
    p.restore();
}

std::shared_ptr<KeptPicture::Kept> KeptPicture::reserve(
    const QString& what, const QRectF& box, const QTransform& device, const Bounds& bounds, Rows& wanted, Rows& toPaint)
{
    QMutexLocker lock(&m_mutex);
    std::shared_ptr<Kept> found;
    for (const std::shared_ptr<Kept>& kept : m_kept)
        if (kept && kept->what == what && kept->box == box && sameMapping(kept->device, device))
            found = kept;
    if (!found) {
        found = std::make_shared<Kept>();
        found->what = what;
        found->box = box;
        found->device = device;
        // A pixel more all round for the smoothing of the edges.
        found->onDevice = device.mapRect(bounds()).toAlignedRect().adjusted(-1, -1, 1, 1);
        found->picture = QImage(found->onDevice.size(), QImage::Format_ARGB32_Premultiplied);
        found->painted.assign(size_t(qMax(0, found->picture.height())), false);
        // Slots are replaced in turn, so a third place drops the one made earliest.
        m_kept[m_oldest] = found;
        m_oldest = (m_oldest + 1) % m_kept.size();
    }
    // The rows of the part's picture within the wanted rows of the whole.
    wanted = { qMax(wanted.first - found->onDevice.top(), 0),
        qMin(wanted.second - found->onDevice.top(), int(found->painted.size())) };
    if (wanted.first >= wanted.second) {
        // The part lies outside the band.
        wanted = toPaint = {};
        return found;
    }
    // It starts inverted, so it stays empty when no row is unpainted; otherwise it spans the first
    // to the last unpainted row, and painted rows between them are painted again.
    toPaint = { wanted.second, wanted.first };
    for (int row = wanted.first; row < wanted.second; ++row) {
        if (!found->painted[size_t(row)]) {
            toPaint.first = qMin(toPaint.first, row);
            toPaint.second = qMax(toPaint.second, row + 1);
        }
    }
    // Only this band wants these rows: they count as painted from here.
    for (int row = toPaint.first; row < toPaint.second; ++row)
        found->painted[size_t(row)] = true;
    return found;
}

void KeptPicture::paintRows(Kept& kept, Rows rows, QPainter::RenderHints hints, const Painter& paint)
{
    QImage part = pixelView(kept.picture, QRect(0, rows.first, kept.picture.width(), rows.second - rows.first));
    // The picture is created without clearing its pixels, so the rows are cleared before painting.
    part.fill(Qt::transparent);
    QPainter painter(&part);
    painter.setRenderHints(hints);
    painter.setTransform(
        kept.device * QTransform::fromTranslate(-kept.onDevice.left(), -kept.onDevice.top() - rows.first));
    paint(painter);
}
