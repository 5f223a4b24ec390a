#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "shell/platform/timer.h"

class QGroupBox;

// The option buttons and check boxes of the dialogs answer a click anywhere
// on them, caption and blank space alike, so that a small "3" or a colour
// row is easy to hit for a child's hand.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& name, const QString& caption, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};

class CheckButton : public QCheckBox {
    Q_OBJECT
public:
    CheckButton(const QString& name, const QString& caption, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A bordered strip of one colour that can be clicked. A strip whose colour
// cannot be chosen now is shown hatched over.
class ColourStrip : public QLabel {
    Q_OBJECT
public:
    ColourStrip(const QString& name, QColor colour, QWidget* parent);
    void setAvailable(bool available);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_colour;
    bool m_available = true;
    bool m_pressed = false;
};

// A frame of the designs: a titled group box in the dialogs' font.
QGroupBox* designFrame(const QString& name, const QString& title, QWidget* parent);
// A plain label in the dialogs' font.
QLabel* designLabel(const QString& name, const QString& text, QWidget* parent);

// "OK" pressed before a dialog's start tick has read the settings reads them
// first, so that what is written back is the settings and not what the
// controls kept from an earlier opening (another game's scale, a cancelled
// name).
template <typename StartTick> void readSettingsIfStillDue(const Timer* startTick, StartTick read)
{
    if (startTick->isEnabled())
        read();
}
