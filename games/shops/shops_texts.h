#pragma once

#include "shell/sound/recording.h"
#include "shell/sound/speech.h"

#include <QString>
#include <array>

// "Einkaufen": the ten shops of the street, the thirty things they sell and
// what the shopkeeper and the game say, with their recordings. Plain tables;
// the rules and the window read them.
namespace Shops {

constexpr int ShopCount = 10;
constexpr int ItemCount = 30;
constexpr int GroupCount = 10; // three items each, all sold by one shop
constexpr int ItemsPerGroup = 3;

// Who speaks: one shopkeeper serves in every shop, so that the replies, the
// descriptions and the sales sound alike wherever the walker goes in.
extern const QString ShopkeeperVoice;
extern const QString NarratorVoice;

struct Shop {
    QString sign; // "Bäckerei", as the sign spells it, capitals included
    QString description; // "Hier verkauft man Brot und Brötchen."
};
// Shop n is ShopTable[n - 1].
extern const std::array<Shop, ShopCount> ShopTable;
const Shop& shop(int number);

struct Item {
    QString article; // "eine Tube", "200 Gramm", "ein"
    QString noun; // "Zahnpasta"
    int shop; // the shop that sells it
};
// Item n is ItemTable[n - 1]; group g (0..9) holds items 3g + 1 to 3g + 3.
extern const std::array<Item, ItemCount> ItemTable;
const Item& item(int number);
inline int groupOf(int item)
{
    return (item - 1) / ItemsPerGroup;
}
// How the shopping list writes it: "eine Tube Zahnpasta".
QString listText(int item);

// Pictures of the Pictures folder.
QString itemPicture(int item); // "6001.jpg"
QString goodsPicture(int shop); // "6101.jpg"

// What the shopkeeper answers, by its kind (the window's ReplyKind). A sale
// of item n is kind FirstSale - 1 + n.
enum ReplyKind {
    NoReply = 0,
    Greeting = 1,
    Goodbye = 2,
    YoureWelcome = 3,
    NotUnderstood = 4,
    NotOnList = 5,
    NotSoldHere = 6,
    Description = 7,
    FirstSale = 8,
};
inline int saleKind(int item)
{
    return Description + item;
}
inline bool isSale(int kind)
{
    return kind >= FirstSale && kind < FirstSale + ItemCount;
}
inline int soldItem(int kind)
{
    return isSale(kind) ? kind - Description : 0;
}

// The fixed replies 1 to 6: text, tooltip and recording.
Speech replySpeech(int kind);
Recording replyRecording(int kind);

// The shop's description. After "Was verkauft man hier?" its tooltip is
// " Here we sell .... ", on a walk " We sell ..... ". The recording given is
// the opening "Hier verkauft man"; the shop's own follows.
Speech descriptionSpeech(int shop, bool walking);
Recording descriptionRecording(int shop); // "g6201.wav": "Brot und Brötchen."
extern const Recording DescriptionOpening; // "g6001.wav"

// A sale: "Ein Weißbrot. " + line feed + "Bitte schön!". The recording given
// is the item's; "Bitte schön!" follows.
Speech saleSpeech(int item);
Recording saleRecording(int item); // "g6101.wav": "Ein Weißbrot."
extern const Recording ThereYouAre; // "g6008.wav"

// The end of a round and the car.
Speech endSpeech(int points, int shopItems);
Speech runOverSpeech();
extern const Recording YoureDead; // "g6010.wav"
// Said before the number of a score below nought.
extern const Recording Minus;

// The labels of the window.
Speech listTitle(); // "Die Liste"
Speech wishPhrase(); // "Ich möchte "
Speech pleasePhrase(); // " bitte"
QString pointsText(int points); // "Punkte: 7"

// The shared recordings this game plays.
extern const QString WellDoneRecording; // "Prima!"
extern const QString GoodRecording; // "Gut !"
extern const QString YouScoredRecording; // "Du hast,"
extern const QString PointsScoredRecording; // "Punkte erreicht."

// The street's own sounds.
extern const QString CarSound;
extern const QString Scream;

} // namespace Shops
