/*
 * Holds the start-up values of the settings and reads any setting by its name. value takes an
 * indexed preposition name first, then looks the name up in a table of the numeric fields, then
 * the two player names.
 */
#include "shell/platform/settings.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

void Settings::setDefaults()
{
    MusicOn = True;
    AccuracyLevel = 2;
    MonsterInterval = 250;
    BestScore = -1;
    TownMoves = 5;
    ShopItems = 5;
    Player1Colour = 0;
    Player2Colour = 1;
    ItemsToRemember = 4;
    QuestionMask = 15;
    ArithmeticMask = 1;
    // Only entries 1 to 7 are set; entry 0 keeps its value.
    for (int i = 1; i <= 7; ++i)
        PrepositionOn[i] = True;
    ViewTime = 15000;
    Player1Name.clear();
    Player2Name.clear();
    GameNumber = 0;
    GameMode = 0;
}

QVariant Settings::value(const QString& name) const
{
    // Only indexes 1 to 7 match, so "PrepositionOn(0)" and "PrepositionOn(8)" fall through and
    // give an invalid QVariant.
    static const QRegularExpression indexed(u"^PrepositionOn\\(([1-7])\\)$"_s);
    if (const auto match = indexed.match(name); match.hasMatch())
        return int(PrepositionOn[match.captured(1).toInt()]);
    const std::pair<const char*, const qint16*> numbers[] = {
        { "MusicOn", &MusicOn },
        { "GameNumber", &GameNumber },
        { "GameMode", &GameMode },
        { "AccuracyLevel", &AccuracyLevel },
        { "TownMoves", &TownMoves },
        { "ShopItems", &ShopItems },
        { "ViewTime", &ViewTime },
        { "ItemsToRemember", &ItemsToRemember },
        { "MonsterInterval", &MonsterInterval },
        { "BestScore", &BestScore },
        { "ArithmeticMask", &ArithmeticMask },
        { "QuestionMask", &QuestionMask },
        { "Player1Colour", &Player1Colour },
        { "Player2Colour", &Player2Colour },
    };
    for (const auto& [key, field] : numbers)
        if (name == QLatin1String(key))
            return int(*field);
    if (name == QLatin1String("Player1Name"))
        return Player1Name;
    if (name == QLatin1String("Player2Name"))
        return Player2Name;
    return {};
}
