#include "shell/frame/kept_picture.h"

#include <QList>

namespace {
QList<KeptPicture*>& everyKeptPicture()
{
    static QList<KeptPicture*> all;
    return all;
}
} // namespace

KeptPicture::KeptPicture()
{
    everyKeptPicture().append(this);
}

KeptPicture::~KeptPicture()
{
    everyKeptPicture().removeOne(this);
}

void KeptPicture::forgetAll()
{
    for (KeptPicture* kept : everyKeptPicture())
        kept->m_kept = {};
}

void KeptPicture::draw(QPainter& p, const QString& what, const QRectF& box, const Bounds& bounds, const Painter& paint)
{
    const QTransform device = p.deviceTransform();
    if (device.type() > QTransform::TxScale) {
        ++m_paints;
        p.save();
        paint(p);
        p.restore();
        return;
    }
    const Kept* found = nullptr;
    for (const Kept& kept : m_kept)
        if (!kept.picture.isNull() && kept.what == what && kept.box == box && kept.device == device)
            found = &kept;
    if (!found) {
        ++m_paints;
        Kept& made = m_kept[m_oldest];
        m_oldest = (m_oldest + 1) % m_kept.size();
        // A pixel more all round for the smoothing of the edges.
        made = { what, box, device, device.mapRect(bounds()).toAlignedRect().adjusted(-1, -1, 1, 1), {} };
        made.picture = QImage(made.onDevice.size(), QImage::Format_ARGB32_Premultiplied);
        made.picture.fill(Qt::transparent);
        QPainter painter(&made.picture);
        painter.setRenderHints(p.renderHints());
        painter.setTransform(device * QTransform::fromTranslate(-made.onDevice.left(), -made.onDevice.top()));
        paint(painter);
        found = &made;
    }
    p.save();
    // One image pixel to one device pixel.
    p.setWorldTransform(device.inverted() * p.worldTransform());
    p.drawImage(found->onDevice.topLeft(), found->picture);
    p.restore();
}
