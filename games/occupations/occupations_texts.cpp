/*
 * Builds the words and sound files the game speaks and shows. Each Recording pairs a file name,
 * the shared quizmaster voice and the words in that file. Each Speech pairs German and English
 * text, sometimes with a sound to play. File names are a prefix plus the occupation number padded
 * to two digits, so one occupation's answer, question and other-word files share their last two
 * digits.
 */
#include "games/occupations/occupations_texts.h"

#include "games/occupations/occupations_rules.h"

using namespace Qt::StringLiterals;

namespace Occupations {

namespace {
// The quizmaster of every quiz game: one voice for all, so that a
// question's two halves and a reply's two halves sound like one sentence.
const QString Quizmaster = u"teacher"_s;

// The number is padded with zeros to at least two digits: 7 gives "07" and 12 stays "12".
QString twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

const Recording ChooseNumberRecording { u"g9201.wav"_s, Quizmaster, u"Wähle eine Nummer!"_s };
const Recording YesRecording { u"g9202.wav"_s, Quizmaster, u"Ja,"_s };
const Recording NoRecording { u"g9203.wav"_s, Quizmaster, u"Nein,"_s };
const Recording AskManRecording { u"g9204.wav"_s, Quizmaster, u"Wie heißt ein Mann, der"_s };
const Recording AskWomanRecording { u"g9205.wav"_s, Quizmaster, u"Wie heißt eine Frau, die"_s };
const QString WinSound = u"success.wav"_s;

// For occupation 1 this is "g9001.wav". The words open with "sie ist " or "er ist ", as isWoman
// decides, then the occupation's name and a full stop.
Recording answerRecording(int number)
{
    return { u"g90"_s + twoDigits(number) + u".wav"_s, Quizmaster,
        (isWoman(number) ? u"sie ist "_s : u"er ist "_s) + occupation(number).name + u"."_s };
}

Recording questionRestRecording(int number)
{
    const Occupation& o = occupation(number);
    // The object is trimmed of outer spaces so that exactly one space stands before the verb.
    return { u"g91"_s + twoDigits(number) + u".wav"_s, Quizmaster, o.object.trimmed() + u" "_s + o.verb + u"?"_s };
}

Recording otherWordRecording(int number)
{
    // The words are the reply for a right answer given in another word.
    return { u"g93"_s + twoDigits(number) + u".wav"_s, Quizmaster, reply(number, true, true) };
}

Speech turnSpeech(const QString& name)
{
    return { name + u" spielt. Wähle eine Nummer!"_s, u" "_s + name + u"'s turn. Choose a number. "_s,
        ChooseNumberRecording.file };
}

Speech winSpeech(const QString& name)
{
    return { u"Bravo "_s + name + u"!\nDu gewinnst diesmal!"_s, u" Well Done, "_s + name + u"! You win this time. "_s,
        WinSound };
}

Speech wordListHeading()
{
    return { u"Berufe und Beschreibungen der Arbeit:"_s, u" Occupations and descriptions of work: "_s };
}

QuestionSounds questionSounds(int number)
{
    // The gap between the two halves comes from the rules, per occupation.
    return { isWoman(number) ? AskWomanRecording : AskManRecording, questionGapMs(number),
        questionRestRecording(number) };
}

ReplySounds replySounds(int number, bool right, bool otherWord)
{
    // A default Recording has an empty file, which tells the player that nothing comes before the
    // occupation.
    if (right && otherWord)
        return { {}, otherWordRecording(number) };
    return { right ? YesRecording : NoRecording, answerRecording(number) };
}

// The order is: all answers, all question halves, the five fixed recordings, then other-word
// recordings only for occupations that have another word, and the fanfare as an effect.
AssetList assets()
{
    AssetList list;
    for (int n = 1; n <= OccupationCount; ++n)
        list.recordings.append(answerRecording(n));
    for (int n = 1; n <= OccupationCount; ++n)
        list.recordings.append(questionRestRecording(n));
    list.recordings += { ChooseNumberRecording, YesRecording, NoRecording, AskManRecording, AskWomanRecording };
    for (int n = 1; n <= OccupationCount; ++n)
        if (!occupation(n).otherWord.isEmpty())
            list.recordings.append(otherWordRecording(n));
    // A bright little fanfare: up the chord and a held top note.
    list.effects.append({ WinSound, u"notes 150 pluck C5/8 E5/8 G5/8 C6/8 G5/8 C6/2"_s });
    return list;
}

} // namespace Occupations
