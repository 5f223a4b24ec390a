/*
 * Builds every text and recording name the tour shows or plays, from a sum, a mode or a town
 * index. The sum's bubble texts and the operator recordings both read one shared table, indexed by
 * the sum's kind. The sum is spoken in pieces: the shared opening and closing number files, the
 * narrator's operator word, then "Was macht das?". The towns' recordings follow one numbered file
 * pattern. assets() collects the recordings, the click effect and the die pictures into a single
 * list.
 */
#include "games/tour/tour_texts.h"

#include "games/tour/tour_dice.h"
#include "shell/sound/shared_assets.h"

using namespace Qt::StringLiterals;

namespace Tour {

namespace {
// The program's own voice speaks the sums, so that the shared numbers and
// the operator words sound as one sentence, and names the towns.
const QString Narrator = u"narrator"_s;

// One row per operator, holding each form of its word that a bubble, tooltip or recording needs.
struct Operator {
    QString word; // in the sum: " und "
    QString sign; // in the figures: " + "
    QString correction; // in the hard correction: ") und "
    QString english; // in the tooltip: "plus"
    QString spoken; // the recording's words
};
// Rows stand in SumKind order, from value 1 to 4, because operatorOf subtracts one to index them.
const std::array<Operator, 4> Operators { {
    { u" und "_s, u" + "_s, u") und "_s, u"plus"_s, u"und"_s },
    { u" weniger "_s, u" - "_s, u") weniger  "_s, u"minus"_s, u"weniger"_s },
    { u" mal "_s, u" X "_s, u") mal "_s, u"times"_s, u"mal"_s },
    { u" geteilt durch "_s, u" ÷ "_s, u") geteilt durch  "_s, u"divided by"_s, u"geteilt durch"_s },
} };

// Kinds run from 1, so a kind of 3 reads row 2, " mal ". Any other kind would fall outside the
// array.
const Operator& operatorOf(SumKind kind)
{
    return Operators[size_t(int(kind) - 1)];
}

// Pads to two places with zeros: 7 gives "07", and 10 stays "10".
QString twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

// The places of the lower bubble's label, by what it says.
constexpr QRect TwoLinePlace(420, 255, 3015, 735);
// A single line sits lower in the bubble and wider than two lines.
constexpr QRect OneLinePlace(240, 420, 3375, 435);
// Compared with text.size() after the line break and the "Das macht" half have been added.
constexpr QRect CorrectionPlace(420, 240, 3015, 765);
// A long hard correction gets the smaller font.
constexpr int LongCorrection = 57;
// A short first half of a correction goes on a line of its own.
constexpr int ShortFirstHalf = 28;
} // namespace

// The name is padded on both sides. The English tooltip gains one more leading blank and a
// trailing one.
Speech turnSpeech(const QString& name, bool atStart)
{
    const QString who = u" "_s + name + u" "_s;
    return { who + (atStart ? u"beginnt."_s : u"spielt."_s), u" "_s + who + (atStart ? u"starts. "_s : u"plays. "_s) };
}

Speech rightSumSpeech()
{
    return { u"Richtig!"_s, u" Correct! "_s };
}

Speech rightTownSpeech()
{
    return { u"Richtig!"_s, u" Yes, that's right! "_s };
}

Speech wrongSumSpeech()
{
    return { u"Nein, das ist falsch!"_s, u" No, that's wrong! "_s };
}

// The label is fixed to two lines at 12 points. The tooltip names no numbers, only the operator.
BubbleText sumText(const Sum& sum)
{
    const Operator& op = operatorOf(sum.kind);
    return { { capitalNumberWord(sum.first) + op.word + numberWord(sum.second) + u"\nWas macht das?"_s,
                 u" What's X "_s + op.english + u" Y? "_s },
        TwoLinePlace, 12 };
}

// The figures always read in digits, for example "20 - 8 = 12".
BubbleText correctionText(const Sum& sum, Mode mode)
{
    const Operator& op = operatorOf(sum.kind);
    const QString figures
        = QString::number(sum.first) + op.sign + QString::number(sum.second) + u" = "_s + QString::number(sum.result());
    // The easy game shows only the figures, on one line and with no tooltip.
    if (mode != Mode::Hard)
        return { { figures, QString() }, OneLinePlace, 12 };
    QString text = capitalNumberWord(sum.first) + u" ("_s + QString::number(sum.first) + op.correction
        + numberWord(sum.second) + u" ("_s + QString::number(sum.second) + u")."_s;
    // The break after the first half applies only to addition and multiplication, and only while
    // that half stays under ShortFirstHalf characters.
    const bool twoLines = sum.kind == SumKind::Addition || sum.kind == SumKind::Multiplication;
    if (twoLines && text.size() < ShortFirstHalf)
        text += u"\n"_s;
    text += u"  Das macht "_s + numberWord(sum.result()) + u" ("_s + QString::number(sum.result()) + u")."_s;
    // At LongCorrection characters or more, the full text drops to 10 points. The figures become
    // the tooltip.
    return { { text, u" "_s + figures + u" "_s }, CorrectionPlace, text.size() < LongCorrection ? 12.0 : 10.0 };
}

BubbleText wrongTownText(int town)
{
    // The town index must lie inside Towns. It is not checked here.
    const QString& name = Towns[size_t(town)].name;
    return { { u"Nein, das ist "_s + name + u"."_s, u" No, it's "_s + name + u". "_s, townRecording(town).file },
        OneLinePlace, 12 };
}

BubbleText berlinText()
{
    return { { u"Prima! Du bist in Berlin angekommen."_s, u" Well done! You have arrived in Berlin "_s,
                 BerlinRecording.file },
        TwoLinePlace, 12 };
}

Speech townQuestionSpeech()
{
    return { u"Wie heißt diese Stadt?"_s, u" What town is this? "_s, TownQuestionRecording.file };
}

QString townOptionCaption(int town)
{
    // Düsseldorf, the longest name, was given a blank at both ends.
    const QString& name = Towns[size_t(town)].name;
    // Only town 4 has a trailing blank. Every caption has a leading one.
    return town == 4 ? u" "_s + name + u" "_s : u" "_s + name;
}

const std::array<int, TownCount> TownChoiceOrder { 11, 1, 3, 4, 6, 0, 2, 5, 10, 8, 9, 7 };

QString openingNumberFile(int number)
{
    return spokenNumber(number);
}

Recording operatorRecording(SumKind kind)
{
    // The kind is put straight into the file name, so kind 2 gives "g4102.wav".
    return { u"g410%1.wav"_s.arg(int(kind)), Narrator, operatorOf(kind).spoken };
}

QString closingNumberFile(int number)
{
    return closingNumber(number);
}

const Recording WhatMakesRecording { u"g4105.wav"_s, Narrator, u"Was macht das?"_s };
const Recording TownQuestionRecording { u"g4107.wav"_s, Narrator, u"Wie heißt diese Stadt?"_s };
const Recording BerlinRecording { u"g4108.wav"_s, Narrator, u"Prima! Du bist in Berlin angekommen."_s };

Recording townRecording(int town)
{
    // Town 3 gives "g4203.wav", spoken as the town's name with a full stop.
    return { u"g42"_s + twoDigits(town) + u".wav"_s, Narrator, Towns[size_t(town)].name + u"."_s };
}

QString rightRecording()
{
    // These replies come from the shared quiz assets, not from the narrator.
    return QuizReply::right().file;
}

QString wrongRecording()
{
    return QuizReply::noItIsnt().file;
}

const QString ClickSound = u"click.wav"_s;

QString rollingDieFile(int face)
{
    return u"Dice%1.gif"_s.arg(face);
}

QString stillDieFile(int face)
{
    return u"DiceStop%1.gif"_s.arg(face);
}

AssetList assets()
{
    AssetList list;
    // One recording is added per operator kind, 1 to 4.
    for (int kind = 1; kind <= 4; ++kind)
        list.recordings.append(operatorRecording(SumKind(kind)));
    list.recordings += { WhatMakesRecording, TownQuestionRecording, BerlinRecording };
    // Only towns 1 up to the one before Berlin are listed. Town 0 and Berlin get no town recording
    // here.
    for (int town = 1; town < Berlin; ++town)
        list.recordings.append(townRecording(town));
    // A short wooden tick, like a bike's freewheel clicking once.
    list.effects.append({ ClickSound, u"sox synth 0.05 pluck 1800 fade q 0 0.05 0.04; loudness -24"_s });
    // The die pictures replace whatever the list held, so they must be assigned rather than
    // appended.
    list.pictures = TourDice::pictureAssets();
    return list;
}

} // namespace Tour
