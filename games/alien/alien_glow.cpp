#include "games/alien/alien_glow.h"

#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstring>
#include <vector>

namespace AlienScene {

namespace {
constexpr int Steps = 1024; // as many colours as the painter's gradients look up

// The glow's colours from its centre (0) to its rim (Steps - 1), taken from
// the painter's own gradient so that they are the very colours it paints.
QList<QRgb> glowColours(QColor colour)
{
    QImage ramp(Steps, 1, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter q(&ramp);
        q.setCompositionMode(QPainter::CompositionMode_Source);
        // Pixel i's centre lies at i / (Steps - 1) of the way.
        QLinearGradient fade(0.5, 0, Steps - 0.5, 0);
        fade.setColorAt(0, colour);
        fade.setColorAt(1, Qt::transparent);
        q.fillRect(ramp.rect(), fade);
    }
    const auto* row = reinterpret_cast<const QRgb*>(ramp.constScanLine(0));
    return QList<QRgb>(row, row + Steps);
}

// Which of the colours each pixel of a row takes: the first `count` pixels
// from the centre, with `across` the squares of their distances across and
// `down2` the square of the row's distance down, both in radii. Kept apart
// from the rest so that it works on several pixels at once.
void rowSteps(const float* across, float down2, int* steps, int count)
{
    for (int i = 0; i < count; ++i) {
        const float distance2 = std::min(across[i] + down2, 1.0f);
        steps[i] = int(std::sqrt(distance2) * (Steps - 1) + 0.5f);
    }
}

// The whole glow on device pixels, `half` pixels from its centre each way,
// `scale` device pixels a unit. Each pixel takes the colour for the distance
// of its centre, as the gradient does; a pixel is worked out once and set in
// all four quarters.
QImage glowPicture(QSize half, QPointF scale, double radius, QColor colour)
{
    const QList<QRgb> colourList = glowColours(colour);
    const QRgb* colours = colourList.constData();
    const int w = half.width();
    const int h = half.height();
    std::vector<float> across(size_t(w), 0.0f);
    for (int i = 0; i < w; ++i) {
        const float x = float((i + 0.5) / (scale.x() * radius));
        across[size_t(i)] = x * x;
    }
    std::vector<int> steps(size_t(w), 0);
    QImage whole(w * 2, h * 2, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < h; ++j) {
        const float y = float((j + 0.5) / (scale.y() * radius));
        const float y2 = y * y;
        // Beyond the rim the glow is clear.
        const int inside = y2 < 1 ? std::min(w, qCeil(std::sqrt(1 - y2) * scale.x() * radius + 0.5)) : 0;
        rowSteps(across.data(), y2, steps.data(), inside);
        auto* lower = reinterpret_cast<QRgb*>(whole.scanLine(h + j));
        for (int i = 0; i < inside; ++i) {
            const QRgb c = colours[steps[size_t(i)]];
            lower[w + i] = c;
            lower[w - 1 - i] = c;
        }
        std::fill(lower, lower + w - inside, colours[Steps - 1]);
        std::fill(lower + w + inside, lower + 2 * w, colours[Steps - 1]);
        std::memcpy(whole.scanLine(h - 1 - j), lower, size_t(w) * 2 * sizeof(QRgb));
    }
    return whole;
}
} // namespace

Glow::Glow(const QPainter& p, double radius, QColor colour)
    : m_device(p.deviceTransform())
{
    const QPointF scale(qAbs(m_device.m11()), qAbs(m_device.m22()));
    m_half = QSize(qCeil(radius * scale.x()), qCeil(radius * scale.y()));
    if (!m_half.isEmpty())
        m_picture = glowPicture(m_half, scale, radius, colour);
}

void Glow::drawAt(QPainter& p, QPointF centre) const
{
    if (m_picture.isNull())
        return;
    const QPointF onDevice = m_device.map(centre);
    const QPoint corner(qRound(onDevice.x()), qRound(onDevice.y()));
    const double ratio = p.device()->devicePixelRatioF();
    p.save();
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // One to one, nothing to smooth: the plain copy is the quickest.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(corner - QPoint(m_half.width(), m_half.height()), m_picture);
    p.restore();
}

void paintGlow(QPainter& p, QPointF centre, double radius, QColor colour)
{
    Glow(p, radius, colour).drawAt(p, centre);
}

} // namespace AlienScene
