#pragma once

#include <QLabel>

// A label of a scene that reports the mouse: a click, a double click and the
// mouse moving over it (a word that shows its colour, a place that speaks).
class MouseLabel : public QLabel {
    Q_OBJECT
public:
    MouseLabel(const QString& name, QWidget* parent);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
