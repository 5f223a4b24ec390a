/*
 * Gathers the four outside services (clock, chance, sound and browser) behind one interface.
 * DesktopPlatform holds the real ones, and TestPlatform holds the virtual clock, scripted chance
 * and logs. TestPlatform also hands out the concrete types and can reset all four together.
 */
#pragma once

#include "shell/platform/browser.h"
#include "shell/platform/clock.h"
#include "shell/platform/random.h"
#include "shell/sound/sound_output.h"

// The few services through which the program meets the outside world. The
// program gets the real ones; tests and the scenario runner get ones that
// behave the same way every run.
class Platform {
public:
    virtual ~Platform() = default;
    virtual Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual SoundOutput& sound() = 0;
    virtual Browser& browser() = 0;
};

class DesktopPlatform final : public Platform {
public:
    // m_random is built from m_clock, which is safe only because m_clock is declared first.
    // Members are built in declaration order.
    DesktopPlatform()
        : m_random(m_clock)
    {
    }
    Clock& clock() override { return m_clock; }
    Random& random() override { return m_random; }
    SoundOutput& sound() override { return m_sound; }
    Browser& browser() override { return m_browser; }

private:
    RealClock m_clock;
    ClockSeededRandom m_random;
    SpeakerSound m_sound;
    DesktopBrowser m_browser;
};

class TestPlatform final : public Platform {
public:
    // Same rule here: m_sound takes m_clock, which must stay declared before it.
    TestPlatform()
        : m_sound(m_clock)
    {
    }
    Clock& clock() override { return m_clock; }
    Random& random() override { return m_random; }
    SoundOutput& sound() override { return m_sound; }
    Browser& browser() override { return m_browser; }

    VirtualClock& virtualClock() { return m_clock; }
    ScriptedRandom& scriptedRandom() { return m_random; }
    SoundLog& soundLog() { return m_sound; }
    BrowserLog& browserLog() { return m_browser; }
    void reset()
    {
        m_clock.reset();
        m_random.reset();
        m_sound.clear();
        m_browser.clear();
    }

private:
    VirtualClock m_clock;
    ScriptedRandom m_random;
    SoundLog m_sound;
    BrowserLog m_browser;
};
