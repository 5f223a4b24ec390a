#pragma once

#include <QWidget>
#include <functional>

class Program;

// A small window shown modally over the window that opens it. It is opened
// with openOver() and a continuation, never with a nested event loop: the
// continuation runs when the window hides itself through finish(). The
// opener's timers keep running meanwhile.
class ModalWindow : public QWidget {
    Q_OBJECT
public:
    ModalWindow(Program& program, const QString& name, int widthTw, int heightTw, QColor colour);

    void openOver(QWidget* opener, std::function<void()> then = {});
    // Hides the window and lets the opener carry on.
    void finish();

protected:
    Program& m_program;
    // Windows that size themselves to the system's font stay at their own size.
    void keepUnzoomed() { m_zooms = false; }
    // Where the window goes when it opens: centred on the opener by default.
    virtual void placeOver(QWidget* opener);

private:
    std::function<void()> m_then;
    QSize m_sizeTw;
    bool m_zooms = true;
};
