#pragma once

#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>

class Random;

// "Durch das Fenster": six objects lie about four pieces of furniture; the
// learner remembers where and says so with a preposition. This file holds the
// content, the draw of a layout and the judging of answers; it knows nothing
// of widgets.
namespace WindowRules {

constexpr int ObjectCount = 6;
constexpr int PlaceCount = 15;
constexpr int MaxItems = 5;
// A layout slot stores a picture: 0..5 the front pictures, 6..11 the back
// pictures that the furniture partly covers.
constexpr int BackPicture = 6;

struct Object {
    QString german; // "Die Bücher", the question's subject
    QString english; // "The books"
    bool plural; // "sind" rather than "ist"
    QString recording; // "g8002.wav"
};
extern const std::array<Object, ObjectCount> Objects;

inline int objectOfPicture(int picture)
{
    return picture % ObjectCount;
}
// "Die Bücher sind", "Der Ball ist"
QString questionText(int object);
// " The books are ", " The ball is "
QString questionTip(int object);
// " die Bücher ", the mouse-over label of an object in the room
QString objectLabel(int object);

// The prepositions by their switch number, the order of PrepositionOn(1..7).
enum Preposition { NoPreposition = 0, Vor = 1, Unter, Hinter, In, Auf, Neben, Zwischen };
constexpr int PrepositionSwitches = 7;
QString prepositionWord(int preposition); // "vor"
// The order in which an answer is searched for its preposition: "hinter"
// comes before the "in" inside it.
extern const std::array<int, PrepositionSwitches> PrepositionSearchOrder;

// The furniture by its code, which is also the order of the search.
enum Furniture { NoFurniture = 0, Schrank = 1, Stuhl, Kiste, Tisch };
constexpr int FurnitureCount = 4;
extern const std::array<QString, FurnitureCount> DativePhrases; // "dem Schrank"
extern const std::array<QString, FurnitureCount> BareNouns; // "Schrank"

struct Place {
    int preposition;
    int furniture1;
    int furniture2; // the second piece of a "between" place
    QString phrase; // "zwischen dem Stuhl und der Kiste"
    int top; // where the object's picture goes in the room, in twips
    int left;
    QString recording; // "g8114.wav"
};
extern const std::array<Place, PlaceCount> Places;
const Place& place(int number); // 1..15
inline bool isBetween(int place)
{
    return place >= 13 && place <= 15;
}
// Behind the box and behind the cupboard the furniture covers the object.
inline bool usesBackPicture(int place)
{
    return place == 9 || place == 10;
}
// The place whose object lies inside the box, so that the box's front wall hides its lower part.
constexpr int InTheBox = 5;

// Which prepositions a layout may use, by switch number 1..7.
using Switches = std::array<bool, PrepositionSwitches + 1>;
Switches allSwitchesOn();

struct Layout {
    int count = 0;
    std::array<int, MaxItems> itemOf {}; // picture 0..11 of each slot
    std::array<int, MaxItems> placeOf {}; // place 1..15 of each slot
};
// Draws the objects, then their places: all different, only switched-on
// prepositions, and with five objects at most two "between" places.
Layout DrawLayout(Random& random, int itemsToRemember, const Switches& on);

// The form in which answers and search words are compared: lower case, no
// blanks, "im" spelt out as "indem"; at level 1 accents folded and the usual
// wrong articles put right.
QString NormaliseAnswer(const QString& text, int accuracyLevel);
// What leaving an answer box does to its text: "in dem Schrank" -> "im Schrank".
QString rewriteInDem(const QString& text);

struct ParsedAnswer {
    bool understood = false;
    int preposition = NoPreposition;
    int furniture1 = NoFurniture;
    int furniture2 = NoFurniture;
};
// Finds the preposition and the furniture in a typed answer. The bare nouns
// ("auf den Tisch") count only in the hard game at level 1.
ParsedAnswer parseAnswer(const QString& text, int accuracyLevel, bool hardGame);
// The place of an understood answer, 0 where the combination is no place.
int FindPlace(int preposition, int furniture1, int furniture2);

// The lines that correct one wrong answer in the corrections box.
QStringList correctionLines(const QString& questionText, int place);
// The corrections box's height in twips.
int correctionsHeight(int wrongCount, int wrongBetweenCount);

// The word labels of the easy game's choices panel, PrepLabel(0..11).
struct Choice {
    QString caption; // "vor ", "der Schrank", " und "
    QString english; // " in front of "
    QString inserted; // what a double click puts into the answer: "dem Schrank"
};
constexpr int ChoiceCount = 12;
constexpr int UndChoice = 11;
extern const std::array<Choice, ChoiceCount> Choices;
struct ChoicePlace {
    bool shown = false;
    QPoint place; // left, top in twips inside the panel
};
std::array<ChoicePlace, ChoiceCount> choicesLayout(const Switches& on);

// The mouse-over labels of the room, Furniture(0..7).
struct RoomLabel {
    QString caption; // " der Tisch "
    QString english;
    QPoint place;
};
constexpr int RoomLabelCount = 8;
extern const std::array<RoomLabel, RoomLabelCount> RoomLabels;

// The see-the-words mode: six pictures in fixed places and seven sentences.
struct ExamplePicture {
    int picture;
    int top;
    int left;
    int place; // the place it shows, for how it is drawn
};
extern const std::array<ExamplePicture, 6> ExamplePictures;
struct ExampleSentence {
    QString german;
    QString english;
    QPoint place;
};
extern const std::array<ExampleSentence, 7> ExampleSentences;

// The texts of the round.
extern const Speech Look; // the bubble at the start of a round
extern const Speech Bravo; // the bubble when every answer is right

// Every recording this game plays of its own.
AssetList assets();

} // namespace WindowRules
