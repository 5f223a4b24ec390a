#pragma once

#include "shell/frame/picture_box.h"
#include "shell/sound/speech.h"

#include <functional>

class QLabel;
struct TwipsRect;

// A speech bubble of a scene: a painted bubble with the German text in it and
// the English as the text's tooltip. It remembers what a click on it (or on
// its text) replays, as given when it was told what to say, so no handler
// has to read the text it shows.
class SpeechBubble : public PictureBox {
    Q_OBJECT
public:
    using Replay = std::function<void()>;

    // The bubble `name` with its text label `textName` at `textPlace` (twips
    // within the bubble).
    SpeechBubble(
        const QString& name, const QString& textName, const TwipsRect& textPlace, QWidget* parent, Painter painter);

    QLabel* textLabel() const { return m_text; }
    const Speech& speech() const { return m_speech; }

    // Shows the bubble with this speech. A click replays with `replay`, or,
    // without one, asks for the speech's own recording (replayRecording).
    void say(const Speech& speech, Replay replay = {});
    // Changes what a click replays, the text staying.
    void setReplay(Replay replay) { m_replay = std::move(replay); }
    // Empties text and tooltip; the bubble keeps its place and visibility.
    void clear();
    // Designs that place a bubble's text as a label of its own: the text
    // moves onto the bubble's container at `place` (twips there), where it
    // still shows and hides with the bubble and a click on it replays.
    void placeTextBeside(const TwipsRect& place);

    // Designs where only the text replays: a click elsewhere on the bubble
    // reports clickedBesideText() instead.
    void setReplayOnTextOnly(bool textOnly) { m_textOnly = textOnly; }

    // The text beside the bubble shows and hides with it.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // A click on a bubble without its own replay: play this recording.
    void replayRecording(const QString& file);
    // A click on the bubble outside its text, where only the text replays.
    void clickedBesideText();

private:
    void onClicked();
    void followVisibility();

    QLabel* m_text;
    Speech m_speech;
    Replay m_replay;
    bool m_textOnly = false;
    bool m_pressOnText = false;
};
