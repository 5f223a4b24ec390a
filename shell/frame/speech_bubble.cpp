#include "shell/frame/speech_bubble.h"

#include "shell/frame/twips.h"

#include <QLabel>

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
    if (m_replay)
        m_replay();
    else if (!m_speech.recording.isEmpty())
        Q_EMIT replayRecording(m_speech.recording);
}
