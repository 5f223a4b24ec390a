#pragma once

#include <QLabel>

// A label of a scene that reports the mouse: a click, a double click and the
// mouse moving over it (a word to pick from a list, a colour word that shows
// its colour, a caption that speaks). It takes no focus, so a click leaves
// the answer box its caret and selection. What nobody listens to goes on to
// the scene below, as a plain label's would.
class MouseLabel : public QLabel {
    Q_OBJECT
public:
    MouseLabel(const QString& name, QWidget* parent, const QString& text = {});

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
};
