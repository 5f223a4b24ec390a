/*
 * Checks PaintingThread::run, which must run a function on a thread of Qt's global pool and return
 * only after it finishes. A nested call must run on the same thread, and the function may wait for
 * another thread whose blends go to the pool. Checks too that PaintedCache::paint returns a pixmap
 * with the asked pixel ratio, size and format. That pixmap must equal the same drawing painted
 * directly onto a pixmap filled with the ground.
 */
#include "shell/frame/painted_cache.h"
#include "shell/frame/painting_thread.h"
#include "tests/unit/support/ground_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <thread>

namespace {

// Large enough that Qt hands the gradient's blend to its thread pool.
QImage gradientPicture()
{
    QImage image = groundPicture(QSizeF(400, 400), Qt::transparent);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 400, 400);
    gradient.setColorAt(0, QColor(200, 30, 30, 120));
    gradient.setColorAt(1, QColor(30, 30, 200, 200));
    p.fillRect(image.rect(), gradient);
    return image;
}

void paintSomething(QPainter& p, QSizeF size)
{
    p.fillRect(QRectF(QPointF(), size), QColor(250, 240, 200, 160));
    p.setBrush(QColor(40, 120, 60));
    p.setPen(QPen(QColor(20, 20, 90, 200), 3));
    p.drawEllipse(QRectF(10.3, 8.6, size.width() - 25, size.height() - 20));
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(1, QColor(255, 200, 0, 180));
    p.fillRect(QRectF(0, size.height() / 3, size.width(), size.height() / 3), gradient);
}

} // namespace

class PaintingThreadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paintsOnAPoolThreadAndWaitsForIt()
    {
        bool onPool = false;
        bool onCaller = true;
        QThread* caller = QThread::currentThread();
        PaintingThread::run([&] {
            // The flags are set on the pool thread and read after run returns, so run must wait
            // for the function; onCaller starts true, so a function that never ran fails as well.
            onPool = QThreadPool::globalInstance()->contains(QThread::currentThread());
            onCaller = QThread::currentThread() == caller;
        });
        QVERIFY(onPool);
        QVERIFY(!onCaller);
    }

    void aPaintingWithinAPaintingRunsInPlace()
    {
        QThread* outer = nullptr;
        QThread* inner = nullptr;
        PaintingThread::run([&] {
            outer = QThread::currentThread();
            // The inner run must not hand off to another thread: it records the same thread as the
            // outer run.
            PaintingThread::run([&] { inner = QThread::currentThread(); });
        });
        QVERIFY(outer);
        QCOMPARE(inner, outer);
    }

    // A painting may wait for a picture drawn on another thread (emoji are),
    // whose blends go to the pool: one pool thread must stay free for them,
    // even where the pool was made for a single core.
    void aPaintingMayWaitForAnotherThreadsBlends()
    {
        // A single pool thread is the hardest case, since the painting itself is on a pool thread
        // while it joins the other one.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QImage drawnElsewhere;
        PaintingThread::run([&] {
            std::thread other([&] { drawnElsewhere = gradientPicture(); });
            other.join();
        });
        // The picture drawn during the wait must equal one drawn here.
        QCOMPARE(drawnElsewhere, gradientPicture());
    }

    void picturesAreAsIfPaintedHere_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QImage::Format>("format");
        // Grounds with any transparency give premultiplied ARGB pictures and opaque grounds give
        // RGB32, at every ratio tried.
        QTest::newRow("see-through ground") << QColor(Qt::transparent) << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("see-through ground, ratio 2")
            << QColor(Qt::transparent) << 2.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("half see-through ground, ratio 1.5")
            << QColor(90, 160, 220, 128) << 1.5 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("window's ground") << QColor(200, 255, 255) << 1.0 << QImage::Format_RGB32;
        QTest::newRow("window's ground, ratio 2") << QColor(200, 255, 255) << 2.0 << QImage::Format_RGB32;
    }

    void picturesAreAsIfPaintedHere()
    {
        QFETCH(QColor, ground);
        QFETCH(qreal, ratio);
        QFETCH(QImage::Format, format);
        const QSize size(160, 120);
        const QPixmap picture = PaintedCache::paint(size, ratio, paintSomething, ground);

        // The reference pixmap has the same device size, the size times the ratio, and is painted
        // with the same two render hints.
        QPixmap here((QSizeF(size) * ratio).toSize());
        here.setDevicePixelRatio(ratio);
        here.fill(ground);
        {
            QPainter p(&here);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            paintSomething(p, QSizeF(size));
        }
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // deviceIndependentSize is the device size divided by the ratio, so it must come back to
        // 160 by 120.
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
        QCOMPARE(picture.toImage().format(), format);
        QCOMPARE(picture.toImage(), here.toImage());
    }
};

QTEST_MAIN(PaintingThreadTest)
#include "painting_thread_test.moc"
