/*
 * Maps a player's colour index to a colour. Any index outside the table gives black.
 */
#include "shell/platform/player_colour.h"

#include <array>

QColor PlayerColour(int index)
{
    static constexpr std::array<QRgb, 7> colours { 0xFF0000, 0x0000FF, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x00C000,
        0xFF8000 };
    // For example, -1 and 7 both give black.
    if (index < 0 || index >= int(colours.size()))
        return QColor(Qt::black);
    return QColor::fromRgb(colours[size_t(index)]);
}
