/*
 * Holds the family table, the recordings and bubbles Jürgen speaks, the draw of the two hidden
 * people, the scoring of each question, the reveal and the album pages. Every person index goes
 * through person(), which clamps it to 1..10, so no lookup falls outside People. drawHiddenPersons
 * must run before the first ScoreGuess, which counts rows and compares names against the same
 * Game. RevealPersons reads that Game after the last guess has set GuessedBoth. assets() gathers
 * every recording built here, the per-person ones included.
 */
#include "games/family/family_rules.h"

#include "shell/platform/random.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace Family {

// Person n sits at People[n - 1] and its picture number is n - 1, so the grandmother (1) shows
// "Person0.gif".
const std::array<Person, PersonCount> People { {
    { u"großmutter"_s, Feminine, u"My grandmother"_s, 0 },
    { u"großvater"_s, Masculine, u"My grandfather"_s, 1 },
    { u"mutter"_s, Feminine, u"My mother"_s, 2 },
    { u"vater"_s, Masculine, u"My father"_s, 3 },
    { u"tante"_s, Feminine, u"My aunt"_s, 4 },
    { u"onkel"_s, Masculine, u"My uncle"_s, 5 },
    { u"schwester"_s, Feminine, u"My sister"_s, 6 },
    { u"bruder"_s, Masculine, u"My brother"_s, 7 },
    { u"kusine"_s, Feminine, u"My (girl) cousin"_s, 8 },
    { u"cousin"_s, Masculine, u"My (boy) cousin"_s, 9 },
} };

const Person& person(int index)
{
    // Out-of-range indices are clamped, not refused: person(0) gives the grandmother and
    // person(11) the boy cousin.
    return People[size_t(qBound(1, index, PersonCount) - 1)];
}

QString pictureFile(int index)
{
    return u"Person%1.gif"_s.arg(person(index).picture);
}

QString possessive(const QString& masculine, Gender gender)
{
    // Only Feminine adds "e", so "Mein" becomes "Meine" and "dein" becomes "deine"; Masculine
    // returns the word unchanged.
    return gender == Feminine ? masculine + u"e"_s : masculine;
}

QString capitalised(const QString& word)
{
    QString noun = word;
    // An empty word comes back empty; otherwise only the first letter changes, as "großmutter" to
    // "Großmutter".
    if (!noun.isEmpty())
        noun[0] = noun[0].toUpper();
    return noun;
}

Caption caption(int index)
{
    const Person& p = person(index);
    // The noun keeps its lower case from the table, giving "Mein vater"; the tooltip is padded
    // with one blank on each side.
    return { possessive(u"Mein"_s, p.gender) + u" "_s + p.word, u" "_s + p.english + u" "_s };
}

const Recording OpeningRecording { u"g7201.wav"_s, u"boy"_s, u"Wer sind die zwei Personen?"_s };
const Recording TwoPeopleRecording { u"g7202.wav"_s, u"boy"_s, u"Zwei Personen, bitte!"_s };
const Recording ArticleRecording { u"g7203.wav"_s, u"boy"_s, u"Dein oder deine?"_s };
const Recording BadLuckRecording { u"g7205.wav"_s, u"boy"_s, u"So ein Pech! Versuche es noch einmal!"_s };
const Recording OneRightRecording { u"g7206.wav"_s, u"boy"_s, u"Eine ist richtig ... aber welche?"_s };
const Recording YouWinRecording { u"g7207.wav"_s, u"boy"_s, u"Bravo! Du gewinnst!"_s };
const Recording IWinRecording { u"g7208.wav"_s, u"boy"_s, u"Ich gewinne diesmal!"_s };

namespace {
QString twoDigits(int number)
{
    // Pads to two digits with zeros: 1 gives "01" and 10 gives "10", so file names have a fixed
    // width.
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

// Spoken as one sentence in two halves: "Mein Vater, und meine Mutter."
QString namedInPair(int index)
{
    const Person& p = person(index);
    // Lower-case "mein" or "meine" with the capitalised noun, so the same phrase can either open
    // the sentence (capitalised again by firstOfPair) or follow "und".
    return possessive(u"mein"_s, p.gender) + u" "_s + capitalised(p.word);
}
} // namespace

Recording firstOfPair(int index)
{
    // Index 1 gives "g7001.wav" with the text "Meine Großmutter,", because capitalised() raises
    // the "m" of the possessive.
    return { u"g70"_s + twoDigits(index) + u".wav"_s, u"boy"_s, capitalised(namedInPair(index)) + u","_s };
}

Recording secondOfPair(int index)
{
    // Index 1 gives "g7101.wav" with "und meine Großmutter.", the second half of the spoken
    // sentence.
    return { u"g71"_s + twoDigits(index) + u".wav"_s, u"boy"_s, u"und "_s + namedInPair(index) + u"."_s };
}

Bubble openingBubble()
{
    return { { u"Wer sind die zwei Personen?"_s, u" Who are the two people? "_s, OpeningRecording.file }, 735, 300 };
}

Bubble feedbackBubble(int score)
{
    // Only a score of exactly 1 gets the hint; any other score, 0 included, falls through to "So
    // ein Pech".
    if (score == 1)
        return { { u"Eine ist richtig ...\naber welche?"_s, u" One is correct ... But which one? "_s,
                     OneRightRecording.file },
            735, 300 };
    return { { u"So ein Pech!\nVersuche es noch einmal!"_s, u" Bad luck! Try again. "_s, BadLuckRecording.file }, 735,
        300 };
}

Bubble closingBubble(bool guessedBoth)
{
    if (guessedBoth)
        return { { u"Bravo!\nDu gewinnst !"_s, u" Well done! You win. "_s, YouWinRecording.file }, 735, 300 };
    // The losing bubble places its label differently (375, 540) from the other bubbles (735, 300).
    return { { u"Ich gewinne diesmal !"_s, u" I win this time! "_s, IWinRecording.file }, 375, 540 };
}

Replay replayFor(const QString& text, bool onLabel)
{
    // Matched without regard to case, so any bubble text holding "wer" counts as the opening.
    if (text.contains(u"wer"_s, Qt::CaseInsensitive))
        return Replay::Opening;
    // The label looks for "Ich" with its capital: "richtig" holds "ich".
    const bool closing = onLabel ? text.contains(u"Ich"_s) || text.contains(u"Bravo"_s) : text.contains(u"gew"_s);
    return closing ? Replay::Closing : Replay::Feedback;
}

QString feedbackRecording(const QString& bubbleText)
{
    // Chosen by first letter alone: "So ein Pech" starts with S and "Eine ist richtig" with E; any
    // other text plays nothing.
    if (bubbleText.startsWith(u'S'))
        return BadLuckRecording.file;
    if (bubbleText.startsWith(u'E'))
        return OneRightRecording.file;
    return QString();
}

Speech twoPeopleNotice()
{
    return { u"Zwei Personen\nbitte!"_s, u" Two people, please! "_s, TwoPeopleRecording.file };
}

Speech articleNotice(bool missing)
{
    // The German text is the same in both cases; only the tooltip changes when the article is
    // missing altogether.
    return { u"\"dein\" oder \"deine\"?"_s,
        missing ? u" You must use \"dein\" or \"deine\". "_s : u" \"dein\" or \"deine\"? "_s, ArticleRecording.file };
}

int Interval::SoundTimer4a(int pair)
{
    // Pair 1 is the grandparents, whose first name takes longer to say, so the second name waits
    // 1500 ms instead of 1400.
    return pair == 1 ? 1500 : 1400;
}

void drawHiddenPersons(Game& game, Random& random)
{
    // Each game reseeds; the loop draws the second person again until it differs from the first,
    // so the two hidden people are never the same.
    random.reseed();
    game.HiddenPerson1 = random.draw(PersonCount, 1);
    do
        game.HiddenPerson2 = random.draw(PersonCount, 1);
    while (game.HiddenPerson2 == game.HiddenPerson1);
    // Clearing the count makes the next ScoreGuess write row 1 of the table.
    game.GuessCount = 0;
    game.GuessedBoth = false;
}

QString guessText(int firstIndex, int secondIndex)
{
    const Person& first = person(firstIndex);
    const Person& second = person(secondIndex);
    // Built from the table, not from what was typed: first 7, second 4 gives "Dein bruder und
    // deine tante?".
    return possessive(u"Dein"_s, first.gender) + u" "_s + first.word + u" und "_s + possessive(u"dein"_s, second.gender)
        + u" "_s + second.word + u"?"_s;
}

Guess ScoreGuess(Game& game, int firstIndex, int secondIndex)
{
    Guess guess;
    // Capped at MaxGuesses, so a call after the sixth question still reports row 6.
    game.GuessCount = qMin(game.GuessCount + 1, MaxGuesses);
    guess.row = game.GuessCount;
    guess.text = guessText(firstIndex, secondIndex);
    // Each of the two named indices adds one if it matches either hidden person, so the order in
    // which they were named does not matter.
    for (int named : { firstIndex, secondIndex })
        guess.score += named == game.HiddenPerson1 || named == game.HiddenPerson2;
    // GuessedBoth is written only when the game ends, so it keeps false through the earlier rows.
    guess.over = guess.score == 2 || game.GuessCount == MaxGuesses;
    if (guess.over)
        game.GuessedBoth = guess.score == 2;
    return guess;
}

Reveal RevealPersons(const Game& game)
{
    // The first hidden person is spoken as the opening half and the second with "und", forming one
    // sentence.
    return { game.HiddenPerson1, game.HiddenPerson2, firstOfPair(game.HiddenPerson1).file,
        secondOfPair(game.HiddenPerson2).file, closingBubble(game.GuessedBoth) };
}

AlbumPage albumPage(int page)
{
    // Father and mother, brother and sister, uncle and aunt, the cousins,
    // then the grandparents.
    static const std::array<int, 5> pairs { 3, 7, 5, 9, 1 };
    // Pages outside 1..9 are clamped; (shown - 1) / 2 maps pages 1, 3, 5, 7, 9 to entries 0..4,
    // and an even page such as 2 reads the same entry as page 1.
    const int shown = qBound(FirstAlbumPage, page, LastAlbumPage);
    const int k = pairs[size_t((shown - 1) / 2)];
    // For page 5, k is 5: the uncle (6) stands on the left and the aunt (5) on the right; back is
    // off only on page 1 and next only on page 9.
    return { k + 1, k, k, firstOfPair(k + 1).file, secondOfPair(k).file, Interval::SoundTimer4a(k),
        shown > FirstAlbumPage, shown < LastAlbumPage };
}

const QString CoverTitle = u"Jürgens Fotoalbum"_s;
const QString OkCaption = u"OK"_s;
const QString OkTip = u" Yes "_s;
const QString QuestionMark = u"?"_s;
const QString BackCaption = u"< Umblättern"_s;
const QString ShutCaption = u"Schließen"_s;
const QString NextCaption = u"Umblättern >"_s;

AssetList assets()
{
    AssetList list;
    // The seven fixed recordings come first, then ten first-of-pair and ten second-of-pair
    // recordings, 27 in all.
    list.recordings = { OpeningRecording, TwoPeopleRecording, ArticleRecording, BadLuckRecording, OneRightRecording,
        YouWinRecording, IWinRecording };
    for (int index = 1; index <= PersonCount; ++index)
        list.recordings.append(firstOfPair(index));
    for (int index = 1; index <= PersonCount; ++index)
        list.recordings.append(secondOfPair(index));
    return list;
}

} // namespace Family
