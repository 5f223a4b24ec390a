#pragma once

#include <QPixmap>
#include <QPushButton>

// The designs' graphical button: a coloured face with its caption or a
// picture. Enter and the space bar press it when it has the focus.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    ColourButton(const QString& name, const QString& caption, QWidget* parent, QColor face = QColor(0x00, 0xC0, 0xC0),
        double points = 14.25);

    QColor face() const { return m_face; }
    void setFace(QColor face);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_face;
    QPixmap m_picture;
};

// A shorthand for the many controls that carry an English tooltip.
void setTip(QWidget* widget, const QString& english);
