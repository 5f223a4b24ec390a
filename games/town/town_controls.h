#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

// The small controls of "In der Stadt" that paint themselves or handle keys:
// the walker's pictures, the speech bubbles and the command box.

// One picture of the walker; only one of the ten shows at a time.
class WalkerPicture : public QWidget {
    Q_OBJECT
public:
    WalkerPicture(int picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_picture;
    QPixmap m_cache;
};

// A speech bubble below the town; a click on it (or on its text) replays
// what was said.
class SpeechBubble : public QWidget {
    Q_OBJECT
public:
    SpeechBubble(const QString& name, bool tailLeft, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_tailLeft;
    QPixmap m_cache;
};

// The command box of the hard game, which also takes the best time's name.
// It mends capitals, "Sie" and "Straße" as the learner types, and hands
// Enter to the game instead of taking it.
class CommandBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CommandBox(QWidget* parent);

    bool takingName() const { return m_takingName; }
    void setTakingName(bool on) { m_takingName = on; }

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_takingName = false;
};
