#pragma once

#include <QString>
#include <QStringList>

// The notes: two general pages (-1 and 0), a page for each game (1 to 10,
// numbered as the menu numbers the games) and the About page (11).
constexpr int FirstTopic = -1;
constexpr int LastGameTopic = 10;
constexpr int AboutTopic = 11;

// The lines of a page, exactly as they are written; an empty text is an
// empty line.
QStringList helpPage(int topic);

// The About page's link: the project's home, and what the link shows.
constexpr const char* HomeAddress = "https://github.com/wortlinde/wortlinde";
constexpr const char* HomeLinkText = "github.com/wortlinde/wortlinde";
