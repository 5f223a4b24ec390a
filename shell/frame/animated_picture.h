#pragma once

#include "shell/frame/picture_files.h"

#include <QWidget>

// An animated picture (the rolling die) that shows one frame at a time. It
// has no clock of its own: the game's timers move it on, so it plays only
// while the game drives it and runs the same on the virtual clock.
class AnimatedPicture : public QWidget {
    Q_OBJECT
public:
    AnimatedPicture(const QString& name, QWidget* parent);

    void setFrames(QList<PictureFiles::Frame> frames);
    int frameCount() const { return int(m_frames.size()); }
    int currentFrame() const { return m_current; }
    // How long the current frame stays before the next, as the file says.
    int currentDelayMs() const;
    void showFrame(int index);
    // The next frame; false once the last one shows (it stays).
    bool advance();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<PictureFiles::Frame> m_frames;
    int m_current = 0;
};
