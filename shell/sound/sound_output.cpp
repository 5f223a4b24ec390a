/*
 * SpeakerSound plays files through Qt after a playability check; SoundLog records only names,
 * stamped with the clock's time.
 */
#include "shell/sound/sound_output.h"

#include "shell/platform/clock.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

SpeakerSound::SpeakerSound() = default;

SpeakerSound::~SpeakerSound()
{
    delete m_effect;
}

void SpeakerSound::play(const QString& path, const QString&)
{
    if (!m_effect)
        m_effect = new QSoundEffect;
    // The stop comes before the check, so a request for an unplayable file still silences whatever
    // was playing.
    m_effect->stop();
    // A missing or damaged file is not heard; the next request still plays.
    if (!m_check.playable(path))
        return;
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->play();
}

void SpeakerSound::beep()
{
    QApplication::beep();
}

void SoundLog::play(const QString&, const QString& name)
{
    add({ m_clock.elapsedMs(), name });
}

void SoundLog::beep()
{
    add({ m_clock.elapsedMs(), QString() });
}

void SoundLog::add(const SoundEvent& event)
{
    // The event is appended before the listener runs, so events() already holds the event the
    // listener is told of.
    m_events.append(event);
    if (m_listener)
        m_listener(event);
}
