#pragma once

#include "shell/sound/recording.h"
#include "shell/sound/speech.h"

#include <QString>
#include <array>

class Random;

// "Haltet den Dieb!": two robbers each wear five coloured garments; the
// learner remembers the colours and describes every garment at the police
// station. This file holds the colours, the garments with their grammar, the
// draw of the robbers' colours and the judging of one answer; it knows
// nothing of widgets.
namespace Robbers {

// Colour codes: 1..8 the colours a garment can have, 0 a blank garment.
constexpr int NoColour = 0;
constexpr int ColourCount = 8;

struct Rgb {
    int red;
    int green;
    int blue;
};

struct Colour {
    QString word; // "grün": the answer, and the word of the colour panel
    QString plainSpelling; // "grun": also understood, written without the dots; empty for most
    Rgb rgb;
};
// By code; Colours[0] is the blank garment, painted in the scene's colour.
extern const std::array<Colour, ColourCount + 1> Colours;
const Colour& colour(int code);
// A dark garment gets white seam lines, so that they still show.
bool hasWhiteSeams(int code);

// Garments 1..5 are the man's, 6..10 the woman's; the police station's
// figures carry the same garments as 11..20. Every function below takes
// either number.
constexpr int GarmentCount = 10;
constexpr int GarmentsEach = 5;
constexpr int PoliceOffset = 10;
constexpr int FirstPoliceGarment = 11;
constexpr int LastPoliceGarment = 20;
constexpr int LastMansGarment = 15; // police number of the man's last garment

enum class NounType { Masculine, Feminine, Neuter, Plural };

struct Garment {
    QString noun; // "Schlips"
    NounType type;
    bool englishPlural; // "What colour are" also for the trousers
};
extern const std::array<Garment, GarmentCount> Garments;
const Garment& garment(int number);
int policeNumber(int number); // 11..20
bool isMans(int number);

// "sein Schlips", "ihre Schuhe"
QString possessivePhrase(int number);
// " sein Schlips ": the tooltip over the garment on a figure.
QString garmentTip(int number);
// "Wie ist sein Schlips?" with " What colour is ....? " and "g5012.wav".
Speech questionSpeech(int number);
// The policeman asks the question: "g50" + the police number + ".wav".
Recording questionRecording(int number);

// "en", "e", "es" or "e": the ending after "ein"/"eine"/"einen" or none.
QString expectedEnding(NounType type);
// What the description row shows before the answer box: in the easy game
// "Er ist", "Sie ist", "Es ist" or "Sie sind"; in the hard game "Er trägt"
// or "Sie trägt" with " einen", " eine", " ein" or nothing.
QString descriptionStart(int number, bool hardGame);

// The robbers' colours, RobberColour(1..10): element g - 1 is garment g.
using RobberColours = std::array<int, GarmentCount>;
// Reseeds, then draws the man's five colours all different and the woman's
// five all different; the same colour may show on both.
RobberColours drawColours(Random& random);

// The answer box holds no capitals A-Z: they are lowered as they are typed.
QString lowerTyped(const QString& text);

// What comes of one answer entered for a garment.
struct Judgement {
    bool accepted = false; // painted with `colour` and done; else a new try at the same garment
    int colour = NoColour; // the colour word the answer begins with; 0 when none
    QString answer; // the answer judged: its final "." gone, "grun"/"weiss" spelt "grün"/"weiß"
    QString description; // the row while it is judged: "Er trägt einen roten Schlips."
    bool colourPoint = false;
    bool grammarPoint = false;
    QString correction; // "Man sagt:\n..." for a wrong ending forgiven at level 1; else empty
};

// Grammar marks are given in the hard game at the tolerant level only.
bool grammarCounts(bool hardGame, int accuracyLevel);

// Judges the text of the answer box (capitals already lowered) for the
// garment being described, whose robber wore `robberColour`.
Judgement judgeColour(const QString& boxText, int number, bool hardGame, int accuracyLevel, int robberColour);

// The window title of the "Man sagt:" box.
extern const QString GameTitle;

// What follows the step to the next garment.
enum class Advance {
    Question, // ask the new garment `delayMs` later
    WomanIntro, // the man is done: ask for the woman, her first question `delayMs` later
    Finished, // all ten described: the figures part and the result follows
};
struct NextGarment {
    int garmentNumber; // GarmentNumber after the step
    Advance advance;
    int delayMs;
};
// NextGarment from GarmentNumber (10 at the police station's "OK", which
// starts it FillDelayMs before; then the police number just answered).
NextGarment nextGarment(int garmentNumber);

} // namespace Robbers
