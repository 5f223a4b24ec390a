#pragma once

#include <QString>
#include <random>

// What a monkey types: right and wrong answers from the games' own tables,
// umlauts and ß, emoji, control characters, very long and empty texts.
QString monkeyText(std::mt19937_64& chance);
