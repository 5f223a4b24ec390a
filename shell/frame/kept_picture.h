#pragma once

#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// A part of a scene painted once at the device's resolution and kept, so
// that the next paint of the same part at the same place and scale (the
// scene shown again, a state of the scene that leaves the part alone) costs
// one copy. The part is painted on whole pixels apart from where the scene
// has it, so every edge falls on the same fraction of a pixel and looks the
// same as painted in place.
//
// A scene painted in two bands at once (see PaintingBands) shares its kept
// parts: each band paints the rows of a part that fall in it, into the one
// picture of the part, and copies those rows.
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
    int paints() const { return m_paints.load(); }

    // Every kept picture of the program thrown away, as a new zoom or pixel
    // ratio would: what a first paint costs can then be measured.
    static void forgetAll();

private:
    struct Kept {
        QString what;
        QRectF box;
        // The mapping to the whole picture's pixels, and where the part
        // lies in them.
        QTransform device;
        QRect onDevice;
        // Painted and copied a few rows at a time through views of its
        // pixels (see pixelView), so two bands may share it.
        QImage picture;
        // The picture's rows painted so far.
        std::vector<bool> painted;
    };
    using Rows = std::pair<int, int>;

    // The kept part for this place, made (unpainted) if missing, and the
    // rows of it still to paint among `wanted`, then counted as painted.
    std::shared_ptr<Kept> reserve(const QString& what, const QRectF& box, const QTransform& device,
        const Bounds& bounds, Rows& wanted, Rows& toPaint);
    static void paintRows(Kept& kept, Rows rows, QPainter::RenderHints hints, const Painter& paint);

    // Two places a part may show at once: a scene and the next one. Shared,
    // so that a band drawing one keeps it while the other band puts it out.
    std::array<std::shared_ptr<Kept>, 2> m_kept;
    size_t m_oldest = 0;
    std::atomic<int> m_paints = 0;
    QMutex m_mutex;
};
