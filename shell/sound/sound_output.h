#pragma once

#include "shell/sound/recording_check.h"

#include <QList>
#include <QString>
#include <functional>

class Clock;
class QSoundEffect;

// Plays one WAV file at a time; a new request stops the sound still playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& path, const QString& name) = 0;
    virtual void beep() = 0;
};

class SpeakerSound final : public SoundOutput {
public:
    SpeakerSound();
    ~SpeakerSound() override;
    void play(const QString& path, const QString& name) override;
    void beep() override;

private:
    // Made at the first sound, not at start: the audio system takes a
    // while to open and the splash comes first.
    QSoundEffect* m_effect = nullptr;
    RecordingCheck m_check;
};

struct SoundEvent {
    qint64 at;
    QString name; // empty for the system beep
};

// Remembers what would have been heard, with the virtual time.
class SoundLog final : public SoundOutput {
public:
    explicit SoundLog(const Clock& clock)
        : m_clock(clock)
    {
    }
    void play(const QString& path, const QString& name) override;
    void beep() override;
    const QList<SoundEvent>& events() const { return m_events; }
    void clear() { m_events.clear(); }
    // Told of every sound as it happens, for a timeline in order.
    void setListener(std::function<void(const SoundEvent&)> listener) { m_listener = std::move(listener); }

private:
    void add(const SoundEvent& event);

    const Clock& m_clock;
    QList<SoundEvent> m_events;
    std::function<void(const SoundEvent&)> m_listener;
};
