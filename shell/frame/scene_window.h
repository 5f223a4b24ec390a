#pragma once

#include <QSize>
#include <QWidget>

class Program;
class ScenePanel;

// A main window of the program (the menu or a game window): a caption, a
// colour and the picture box `Background` centred in the window's outer
// size. Closing it ends the program.
class SceneWindow : public QWidget {
    Q_OBJECT
public:
    SceneWindow(Program& program, const QString& name, const QString& caption, QColor colour, QSize outerTw,
        QSize backgroundTw, bool sizable = false);

    ScenePanel* Background;
    QColor colour() const { return m_colour; }
    // The window's outer size in twips: the inside plus a standard frame.
    QSize outerSizeTw() const;
    void setOuterSizeTw(QSize outerTw);
    // Takes over the state of another main window: full screen, maximised or normal.
    void takeWindowState(const QWidget& from);
    // Full screen on or off (F11).
    void toggleFullScreen();

    // The frame that the twips of an outer size include, in twips.
    static constexpr int FrameWidthTw = 120;
    static constexpr int FrameHeightTw = 450;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void centreBackground();
    // What closing the window does before the program ends.
    virtual void beforeEnd() { }

    Program& m_program;

private:
    // The scene grows with the window, its aspect kept: the zoom is the
    // largest at which the designed inside fits.
    void applyZoom();

    QColor m_colour;
    QSize m_backgroundTw;
    QSize m_insideTw; // the inside of the designed window
    bool m_sizable;
};
