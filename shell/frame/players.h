#pragma once

#include <QColor>
#include <QString>

struct Settings;

// The two players of the two-player games: their names and colours as the
// player dialog set them, and whose turn it is. Player is 0 or 1.
class Players {
public:
    explicit Players(const Settings& settings)
        : m_settings(settings)
    {
    }

    QString name(int player) const;
    QColor colour(int player) const;
    int current() const { return m_current; }
    QString currentName() const { return name(m_current); }
    QColor currentColour() const { return colour(m_current); }
    int other() const { return 1 - m_current; }
    void setCurrent(int player) { m_current = player == 1 ? 1 : 0; }
    // The turn passes to the other player.
    void pass() { m_current = other(); }

private:
    const Settings& m_settings;
    int m_current = 0;
};
