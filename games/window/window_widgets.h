#pragma once

#include "shell/frame/painted_cache.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <QPixmap>
#include <QWidget>
#include <functional>

// The small controls of the window game: pictures of the room that report
// the mouse, the curtain, the corrections box, the answer lines and the word
// labels that can be clicked.

// The roller blind over the room. Its height is what the timers change; the
// fabric moves with its bottom bar, so each step only blits the cached cloth.
class RollerBlind : public QWidget {
    Q_OBJECT
public:
    RollerBlind(QWidget* parent, int leftTw, int topTw, int widthTw, int downHeightTw);
    int heightTw() const { return m_heightTw; }
    void setHeightTw(int twips);

Q_SIGNALS:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QPixmap& cloth();

    int m_widthTw;
    int m_downHeightTw;
    int m_heightTw;
    PaintedCache m_cloth;
};

// The box in which the corrections are written line by line, as on a
// drawing surface; its text is the lines joined by line feeds.
class CorrectionsBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    CorrectionsBox(const QString& name, QWidget* parent);
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void clear();
    // Where the first line is written, in twips from the top.
    void setTopMarginTw(int twips) { m_topMarginTw = twips; }
    void write(const QStringList& lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
    int m_topMarginTw = 90;
};

// An answer line: capitals typed become small letters, Enter and the arrow
// keys are handed to the window, and leaving it is reported.
class AnswerLine : public QLineEdit {
    Q_OBJECT
public:
    AnswerLine(const QString& name, QWidget* parent);

Q_SIGNALS:
    void enterPressed();
    void previousWanted();
    void nextWanted();
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A label that reports clicks and double clicks. With a tile colour it is
// drawn as a word card, its text centred without its edge blanks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& name, QWidget* parent);
    void setTile(QColor colour) { m_tile = colour; }
    // The size the label needs for its text, in twips.
    QSize fittingSizeTw() const;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tile;
};

// A panel that reports a click on its empty area.
class ClickPanel : public QFrame {
    Q_OBJECT
public:
    ClickPanel(const QString& name, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
