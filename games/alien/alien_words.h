#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

// "Zwengi": the nineteen body-part words, the word list of the easy game and
// the mouse-over labels of Zwengi's body. Plain tables; the window shows them.
namespace Alien {

constexpr int WordCount = 19;
// Words 1 to 14 can hurt; 15 to 19 are only understood as answers.
constexpr int AcheCount = 14;
// The region painted for "no region": region 0 is the trunk.
constexpr int NoRegion = -1;
// The mouth flashes while Zwengi speaks his greeting and his farewell.
constexpr int MouthRegion = 1;

struct BodyWord {
    QString word; // "Schulter", as the learner types it
    QString possessive; // "Seine"
    QString verb; // " tut weh."
    int region; // the region of Zwengi's body painted when it is named
    int countsFor; // the ache it answers rightly, 0 for none
};
// Word n is Words[n - 1].
extern const std::array<BodyWord, WordCount> Words;
const BodyWord& bodyWord(int number); // 1..19

// Whether word n takes "seine" (8..15); the others take "sein".
bool takesSeine(int number);
// "Seine Schulter tut weh.": what the doctor says of a named word and what a
// correction writes for an ache.
QString sentence(int number);
// "g0008.wav": the doctor speaks the sentence of word n.
QString wordRecording(int number);
// The answer is right for this ache: the word itself or the word that
// stands for it ("Zähne" for "Mund").
bool answersAche(int number, int ache);

// The easy game's word list, BodyPart(0..13), in three columns.
constexpr int WordListCount = 14;
extern const std::array<int, WordListCount> WordListOrder; // word numbers
QString wordListCaption(int index); // "Mund"
QPoint wordListPlace(int index); // left, top in twips inside HelpBox

// The mouse-over hot spots Clicker(0..22) of the see-the-words mode.
constexpr int HotSpotCount = 23;
struct HotSpot {
    QRect place; // left, top, width, height in twips inside Body
    QString name; // "die Nase"
};
extern const std::array<HotSpot, HotSpotCount> HotSpots;
// The text of BodyLabel for hot spot i: " die Nase ".
QString bodyLabelText(int spot);
// The hot spot under a point of Body, -1 for none. Where spots overlap the
// smaller lies on top, so the eyes, the nose and the mouth show their own
// words on the face.
int hotSpotAt(QPoint point);

} // namespace Alien
