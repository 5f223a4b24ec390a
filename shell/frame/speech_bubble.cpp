/*
 * Shows a scene's speech in a painted bubble, with the German in a word-wrapped plain-text label
 * and the English as that label's tooltip. say() stores the speech and an optional replay
 * callback, and a later click runs that callback through onClicked; without a callback, a
 * non-empty recording is asked for through replayRecording. Clicks arrive by the picture box's
 * clicked signal or, for the label, through this object's event filter, which also notes that the
 * press was on the text. After placeTextBeside the label lives in the bubble's container, so
 * setVisible must carry the bubble's visibility over to it.
 */
#include "shell/frame/speech_bubble.h"

#include "shell/frame/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

SpeechBubble::SpeechBubble(
    const QString& name, const QString& textName, const TwipsRect& textPlace, QWidget* parent, Painter painter)
    : PictureBox(name, parent, std::move(painter))
{
    setCursor(Qt::PointingHandCursor);
    m_text = new QLabel(this);
    m_text->setObjectName(textName);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    m_text->setPalette(pal);
    Twips::place(m_text, textPlace);
    m_text->installEventFilter(this);
    connect(this, &PictureBox::clicked, this, &SpeechBubble::onClicked);
}

void SpeechBubble::say(const Speech& speech, Replay replay)
{
    m_speech = speech;
    m_replay = std::move(replay);
    m_text->setText(speech.german);
    m_text->setToolTip(speech.english);
    m_text->show();
    show();
}

void SpeechBubble::clear()
{
    m_speech = {};
    m_replay = {};
    m_text->clear();
    m_text->setToolTip(QString());
}

void SpeechBubble::onClicked()
{
    // Read and reset together, so a press on the text counts for one click only and a later click
    // on the bare bubble reads false.
    const bool onText = m_pressOnText;
    m_pressOnText = false;
    if (m_textOnly && !onText) {
        Q_EMIT clickedBesideText();
        return;
    }
    if (m_replay)
        m_replay();
    else if (!m_speech.recording.isEmpty())
        Q_EMIT replayRecording(m_speech.recording);
}

void SpeechBubble::placeTextBeside(const TwipsRect& place)
{
    if (m_text->parentWidget() != parentWidget())
        m_text->setParent(parentWidget());
    Twips::place(m_text, place);
    m_text->raise();
    followVisibility();
}

void SpeechBubble::followVisibility()
{
    if (m_text->parentWidget() == this)
        return;
    m_text->setVisible(isVisibleTo(parentWidget()));
    if (m_text->isVisible())
        m_text->raise();
}

void SpeechBubble::setVisible(bool visible)
{
    PictureBox::setVisible(visible);
    followVisibility();
}

bool SpeechBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Inside the bubble the press goes on to the bubble, which reports
        // the click; a text placed beside it reports the click itself.
        m_pressOnText = true;
        if (m_text->parentWidget() == this)
            return false;
        onClicked();
        return true;
    }
    return PictureBox::eventFilter(watched, event);
}
