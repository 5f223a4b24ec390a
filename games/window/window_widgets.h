#pragma once

#include "shell/frame/mouse_label.h"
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

// A word of the choices. With a tile colour it is drawn as a word card, its
// text centred without its edge blanks. A click on it stays with it: the
// panel below must not take it for a click on its empty part.
class ClickLabel : public MouseLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& name, QWidget* parent);
    void setTile(QColor colour) { m_tile = colour; }
    // The size the label needs for its text, in twips.
    QSize fittingSizeTw() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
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
