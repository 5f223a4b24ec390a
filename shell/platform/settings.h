#pragma once

#include <QString>
#include <QVariant>
#include <array>

// The global settings of one run. Nothing is saved: a new run starts from the
// defaults again. Flags hold 0 for false and -1 for true.
struct Settings {
    qint16 MusicOn = 0;
    qint16 GameNumber = 0;
    qint16 GameMode = 0;
    qint16 AccuracyLevel = 0;
    qint16 TownMoves = 0;
    qint16 ShopItems = 0;
    qint16 ViewTime = 0;
    qint16 ItemsToRemember = 0;
    std::array<qint16, 8> PrepositionOn {}; // 1..7 used
    qint16 MonsterInterval = 0;
    qint16 BestScore = 0;
    qint16 ArithmeticMask = 0;
    qint16 QuestionMask = 0;
    QString Player1Name;
    QString Player2Name;
    qint16 Player1Colour = 0;
    qint16 Player2Colour = 0;

    // The start-up defaults, given in the order the start-up gives them.
    void setDefaults();

    // Reading and writing by name, as "MusicOn" or "PrepositionOn(3)", for
    // the scenario runner. An unknown name gives an invalid QVariant.
    QVariant value(const QString& name) const;
};

constexpr qint16 True = -1;
constexpr qint16 False = 0;
