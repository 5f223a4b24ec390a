#pragma once

#include <QLabel>

// A label of a scene that reports clicks and double clicks: a list of words
// to pick from, a caption that answers the mouse. It takes no focus, so a
// click leaves the answer box its caret and selection.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& name, const QString& text, QWidget* parent);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
