/*
 * A widget that draws one image from a list of frames, stretched over its whole area, and lets
 * mouse events pass through it. Callers step it with showFrame or advance.
 */
#include "shell/frame/animated_picture.h"

#include <QPainter>

AnimatedPicture::AnimatedPicture(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AnimatedPicture::setFrames(QList<PictureFiles::Frame> frames)
{
    m_frames = std::move(frames);
    // A new list always starts at its first frame.
    m_current = 0;
    update();
}

int AnimatedPicture::currentDelayMs() const
{
    return m_frames.isEmpty() ? 0 : m_frames[m_current].delayMs;
}

void AnimatedPicture::showFrame(int index)
{
    if (m_frames.isEmpty())
        return;
    // Out-of-range indexes are clamped, so −1 shows the first frame and 99 the last.
    m_current = qBound(0, index, int(m_frames.size()) - 1);
    update();
}

bool AnimatedPicture::advance()
{
    if (m_current + 1 >= m_frames.size())
        return false;
    showFrame(m_current + 1);
    return true;
}

void AnimatedPicture::paintEvent(QPaintEvent*)
{
    if (m_frames.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_frames[m_current].image);
}
