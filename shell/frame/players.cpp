#include "shell/frame/players.h"

#include "shell/platform/player_colour.h"
#include "shell/platform/settings.h"

// Player 1 takes the second player's settings; any other value, 0 included, takes the first's.
QString Players::name(int player) const
{
    return player == 1 ? m_settings.Player2Name : m_settings.Player1Name;
}

QColor Players::colour(int player) const
{
    return PlayerColour(player == 1 ? m_settings.Player2Colour : m_settings.Player1Colour);
}
