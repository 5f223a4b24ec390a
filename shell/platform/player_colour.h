#pragma once

#include <QColor>

// The seven player colours, index 0..6: red, blue, magenta, yellow, cyan,
// green and orange. Any other index gives black.
QColor PlayerColour(int index);
