/*
 * The rules of "Zwengi": the fixed speeches, which typed keys are kept, how an answer is judged,
 * how aches are drawn and how a round counts them. An answer runs through NormaliseWord, then
 * correctMisspellings in the easy game or at accuracy level 1, then the possessive check in the
 * hard game, then wordNamed; the Judgement it yields goes to Round::count. AchePool keeps aches
 * unused across rounds, and prepareRound must run before a round so that draw can find five
 * different aches. assets() gathers every recording and sound effect the game plays.
 */
#include "games/alien/alien_rules.h"

#include "games/alien/alien_report.h"
#include "shell/platform/random.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace Alien {

const QString Caption = u"Wortlinde - Zwengi"_s;
const QString SeeTheWordsOption = u" Die Wörter ansehen"_s;
const QString LevelOneExample = u" seine Hande"_s;
const QString LevelTwoExample = u" seine Hände"_s;
const QString TimeScale = u"20             30             45"_s;

const QString AhJaRecording = u"g0102.wav"_s;
const QString HootSound = u"uhu.wav"_s;
const QString FlightSound = u"Pongo.wav"_s;

const Speech& greetingSpeech()
{
    static const Speech speech { u"Guten Tag! Ich heiße Zwengi. Ich komme aus Schminz."_s,
        u" Hello! My name's Zwengi. I'm from the planet Schminz. "_s, u"g0101.wav"_s };
    return speech;
}

const Speech& acheSpeech()
{
    static const Speech speech { u"Es tut weh!"_s, u" It hurts! "_s, u"g0108.wav"_s };
    return speech;
}

const Speech& farewellSpeech()
{
    static const Speech speech { u"Danke schön! Jetzt fahre ich nach Schminz zurück."_s,
        u" Thank you!  Now I can go back to Schminz. "_s, u"g0104.wav"_s };
    return speech;
}

// Matches on the German text's start, so only the greeting and the ache bubbles replay when
// clicked.
bool replaysOnClick(const Speech& bubble)
{
    return bubble.german.startsWith(u"Guten"_s) || bubble.german.startsWith(u"Es tut"_s);
}

const Speech& possessiveNotice()
{
    static const Speech speech { u"Sein oder Seine!"_s, u" Sein or Seine! "_s, u"g0103.wav"_s };
    return speech;
}

const Speech& unknownWordNotice()
{
    // This game's notice ends its English with "!", unlike the shared one.
    static const Speech speech { notUnderstoodSpeech().german, u" I don't understand! Try again. "_s,
        notUnderstoodSpeech().recording };
    return speech;
}

Speech doctorReply(int namedPart)
{
    return { u"Ah ja! \n"_s + sentence(namedPart), QString(), wordRecording(namedPart) };
}

// Backspace, Enter and blank pass; codes up to 64 and 91..96 give 0; a small letter in an empty
// box becomes a capital, so 'a' (97) gives 'A' (65). Codes above 'z' pass unchanged.
int typedKey(int code, bool boxEmpty)
{
    if (code == 8 || code == 13 || code == 32)
        return code;
    if (code <= 64 || (code >= 91 && code <= 96))
        return 0;
    if (boxEmpty && code >= 'a' && code <= 'z')
        return code - 32;
    return code;
}

// The hard game needs room for "seine" before the word: 14 characters and 1920 twips against 8 and
// 1155.
AnswerRow answerRow(int ache, bool hardGame)
{
    const BodyWord& word = bodyWord(ache);
    AnswerRow row;
    row.hardGame = hardGame;
    row.possessive = word.possessive;
    row.ending = word.verb;
    row.maxLength = hardGame ? 14 : 8;
    row.textWidth = hardGame ? 1920 : 1155;
    return row;
}

// Drops blanks and lowers only A..Z, so "Seine Hände" becomes "seinehände".
QString NormaliseWord(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c == u' ')
            continue;
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
        result += c;
    }
    return result;
}

namespace {
// Only the first match is replaced; each misspelling is mended at most once per answer.
void replaceFirst(QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
}

struct Misspelling {
    QString wrong;
    QString right;
};
// In this order: "fuss" first makes "fusse" a "fuße", which the next but
// one puts right.
const std::array<Misspelling, 7> Misspellings { {
    { u"hande"_s, u"hände"_s },
    { u"fuss"_s, u"fuß"_s },
    { u"fusse"_s, u"füße"_s },
    { u"fuße"_s, u"füße"_s },
    { u"füsse"_s, u"füße"_s },
    { u"zahne"_s, u"zähne"_s },
    { u"shulter"_s, u"schulter"_s },
} };

// Compares with each body word normalised the same way; the lowest matching number wins, and 0
// means no word matched.
int wordNamed(const QString& answer)
{
    for (int n = 1; n <= WordCount; ++n)
        if (answer == NormaliseWord(bodyWord(n).word))
            return n;
    return 0;
}
} // namespace

QString correctMisspellings(const QString& normalised)
{
    QString result = normalised;
    for (const Misspelling& m : Misspellings)
        replaceFirst(result, m.wrong, m.right);
    return result;
}

// In the hard game at level 1, "Seine Fusse" becomes "seinefusse", then "seinefüße"; "seine" is
// stripped with saidSeine set, and "füße" is looked up. An answer is right when it names the ache
// itself or a part that answersAche accepts; grammar counts only in the hard game, and a wrong
// possessive adds the hoot and the longer reply delay.
Judgement JudgeAche(const QString& text, int ache, bool hardGame, int accuracyLevel)
{
    Judgement judgement;
    QString a = NormaliseWord(text);
    if (!hardGame || accuracyLevel == 1)
        a = correctMisspellings(a);

    bool saidSeine = false;
    if (hardGame) {
        // "seine" first: every "seine" also begins with "sein".
        if (a.startsWith(u"seine"_s)) {
            saidSeine = true;
            a.remove(0, 5);
        } else if (a.startsWith(u"sein"_s)) {
            a.remove(0, 4);
        } else {
            judgement.verdict = Verdict::NoPossessive;
            judgement.notice = possessiveNotice();
            return judgement;
        }
    }

    const int named = wordNamed(a);
    if (named == 0) {
        judgement.verdict = Verdict::NotUnderstood;
        judgement.notice = unknownWordNotice();
        return judgement;
    }
    judgement.verdict = Verdict::Named;
    judgement.namedPart = named;
    judgement.right = named == ache || answersAche(named, ache);
    judgement.grammarRight = hardGame && saidSeine == takesSeine(named);
    judgement.hoot = hardGame && !judgement.grammarRight;
    judgement.replyDelay = judgement.hoot ? Timing::ReplyAfterHoot : Timing::Reply;
    judgement.reply = doctorReply(named);
    judgement.namedRegion = bodyWord(named).region;
    return judgement;
}

// Both "Hand" and "Hände" are marked together, so usedCount counts the pair as two.
void AchePool::markUsed(int ache)
{
    m_used[size_t(ache)] = true;
    // The hand and the hands are one ache for the pool.
    if (ache == 11)
        m_used[13] = true;
    if (ache == 13)
        m_used[11] = true;
}

int AchePool::usedCount() const
{
    int count = 0;
    for (int a = 1; a <= AcheCount; ++a)
        count += m_used[size_t(a)];
    return count;
}

void AchePool::prepareRound()
{
    // Five different aches must be left, "Hand" and "Hände" counting once:
    // nine used without the hand leaves only four.
    const int used = usedCount();
    if (used > 9 || (used == 9 && !m_used[11]))
        clear();
}

// Reseeds, then draws until a number in 1..AcheCount comes up that is still unused; values out of
// range are drawn again.
int AchePool::draw(Random& random)
{
    // A pool used up within a round (never, after prepareRound) would
    // otherwise draw for ever.
    if (usedCount() == AcheCount)
        clear();
    random.reseed();
    int a = 0;
    do
        a = random.draw(AcheCount, 1);
    while (a < 1 || a > AcheCount || m_used[size_t(a)]);
    markUsed(a);
    return a;
}

// viewTime 3000 gives (30 + 120) / 6 = 25; 0 gives 20, and fractions are cut off.
int counterInterval(int viewTime)
{
    return int((viewTime / 100.0 + 120) / 6);
}

// Widens the bar by BarStep and reports whether it has reached its end.
bool TimeBar::tick()
{
    m_width += BarStep;
    return isUp();
}

void Round::start()
{
    *this = Round();
}

// The assertion stops debug builds at a sixth ache; qMin keeps release builds inside the five
// slots. The drawn ache is stored under its question number, 1..5.
int Round::nextAche(AchePool& pool, Random& random)
{
    Q_ASSERT(m_acheNumber < QuestionCount);
    m_acheNumber = qMin(m_acheNumber + 1, QuestionCount);
    m_acheOf[size_t(m_acheNumber)] = pool.draw(random);
    return ache();
}

// Answers the rules could not read are not counted, nor any beyond five; a right answer is marked
// under the current ache number.
void Round::count(const Judgement& judgement)
{
    if (!judgement.named() || m_answered >= QuestionCount)
        return;
    m_namedPart = judgement.namedPart;
    if (judgement.right) {
        ++m_rightCount;
        m_right[size_t(m_acheNumber)] = true;
    }
    if (judgement.grammarRight)
        ++m_grammar;
    ++m_answered;
}

// Each recording carries its file, its speaker and the German it says; the effects are made from
// sox command lines.
AssetList assets()
{
    // Zwengi speaks his own lines, the doctor answers him, and the friendly
    // narrator reads the report card, between the shared numbers.
    const QString doctor = u"doctor"_s;
    const QString zwengi = u"alien"_s;
    AssetList list;
    for (int n = 1; n <= WordCount; ++n)
        list.recordings.append({ wordRecording(n), doctor, sentence(n) });
    list.recordings.append({ AhJaRecording, doctor, u"Ah ja!"_s });
    list.recordings.append({ possessiveNotice().recording, doctor, possessiveNotice().german });
    for (const Speech* speech : { &greetingSpeech(), &acheSpeech(), &farewellSpeech() })
        list.recordings.append({ speech->recording, zwengi, speech->german });
    list.recordings += reportRecordings();
    list.effects = {
        // A spaceship's whoosh, rising and falling.
        { FlightSound,
            u"sox synth 2 pinknoise bandpass 900 600h tremolo 6 40 fade q 0.4 2 0.9 & "
            "sox synth 2 sine 180-900 tremolo 12 60 fade q 0.4 2 0.9 ; loudness -22"_s },
        // An owl's "uhu": short, then long, falling; over before the reply.
        { HootSound,
            u"sox synth 0.25 sine 420-380 fade q 0.04 0.25 0.1 pad 0 0.1 : "
            "synth 0.4 sine 410-330 fade q 0.04 0.4 0.2"_s },
    };
    return list;
}

} // namespace Alien
