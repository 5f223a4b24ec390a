#pragma once

#include "shell/frame/mended_line.h"

#include <QAbstractButton>

// The request box of "Einkaufen": a small letter typed at the very start
// becomes a capital, and Enter hands a request to the game instead of
// going into the box.
class RequestBox : public MendedLine {
    Q_OBJECT
public:
    explicit RequestBox(QWidget* parent);

Q_SIGNALS:
    // A key that writes into the box was typed.
    void keyTyped();
};

// One of the five walking buttons: an arrow pointing its way, or for the
// stop button a plain square. Painted by code so that it stays sharp at any
// scale, and greyed while disabled.
class ArrowButton : public QAbstractButton {
    Q_OBJECT
public:
    // `arrow` as the street numbers them: 0 stop, 1 up, 2 right, 3 down, 4 left.
    ArrowButton(int arrow, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_arrow;
};
