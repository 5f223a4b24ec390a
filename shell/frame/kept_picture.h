#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <functional>

// A part of a scene painted once at the device's resolution and kept, so
// that the next paint of the same part at the same place and scale (the
// scene shown again, a state of the scene that leaves the part alone) costs
// one copy. The part is painted on whole pixels apart from where the scene
// has it, so every edge falls on the same fraction of a pixel and looks the
// same as painted in place.
class KeptPicture {
public:
    using Painter = std::function<void(QPainter&)>;
    using Bounds = std::function<QRectF()>;

    KeptPicture();
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Draws what `paint` paints within `bounds()` (in the painter's units),
    // from the kept picture when the part (`what`, in `box`) and the
    // painter's mapping to the device are the same as when it was painted.
    // A rotated or sheared painter is painted on directly.
    void draw(QPainter& p, const QString& what, const QRectF& box, const Bounds& bounds, const Painter& paint);

    // How many times draw() had to paint (for the tests).
    int paints() const { return m_paints; }

    // Every kept picture of the program thrown away, as a new zoom or pixel
    // ratio would: what a first paint costs can then be measured.
    static void forgetAll();

private:
    struct Kept {
        QString what;
        QRectF box;
        QTransform device;
        QRect onDevice;
        QImage picture;
    };
    // Two places a part may show at once: a scene and the next one.
    std::array<Kept, 2> m_kept;
    size_t m_oldest = 0;
    int m_paints = 0;
};
