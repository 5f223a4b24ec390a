/*
 * Holds ninety-six true-or-false statements in pairs, each spoken as one or two recordings, and
 * draws them at random without repeats from the topics that a question mask enables. Statement n
 * is false when odd and true when even, and its topic follows from its place in the table.
 * recordingOf turns a recording number into a wav file name, the teacher's voice and the words
 * from Words; a number of 0 stands for no recording. StatementDraw keeps one used flag per
 * statement, and refill clears them only once every enabled statement has been asked, so draw
 * cycles through the whole enabled set before repeating.
 */
#include "games/threerow/threerow_statements.h"

#include "shell/platform/random.h"

#include <map>

using namespace Qt::StringLiterals;

namespace ThreeRow {

// Each entry holds the text, then the numbers of its first and second recordings, then two
// timings. The partners of a pair share their first recording, and each trailing comment gives the
// one-based n.
const std::array<Statement, StatementCount> Statements { {
    { u"Januar ist der vierte Monat des Jahres"_s, 3001, 3104, 800, 2000 }, // 1
    { u"Januar ist der erste Monat des Jahres"_s, 3001, 3101, 800, 2000 }, // 2
    { u"Februar ist der dritte Monat des Jahres"_s, 3002, 3103, 1000, 2000 }, // 3
    { u"Februar ist der zweite Monat des Jahres"_s, 3002, 3102, 1000, 2000 }, // 4
    { u"März ist der fünfte Monat des Jahres"_s, 3003, 3105, 800, 2000 }, // 5
    { u"März ist der dritte Monat des Jahres"_s, 3003, 3103, 800, 2000 }, // 6
    { u"April ist der dritte Monat des Jahres"_s, 3004, 3103, 800, 2000 }, // 7
    { u"April ist der vierte Monat des Jahres"_s, 3004, 3104, 800, 2000 }, // 8
    { u"Mai ist der sechste Monat des Jahres"_s, 3005, 3106, 800, 2000 }, // 9
    { u"Mai ist der fünfte Monat des Jahres"_s, 3005, 3105, 800, 2000 }, // 10
    { u"Juni ist der erste Monat des Jahres"_s, 3006, 3101, 800, 2000 }, // 11
    { u"Juni ist der sechste Monat des Jahres"_s, 3006, 3106, 800, 2000 }, // 12
    { u"Juli ist der neunte Monat des Jahres"_s, 3007, 3109, 800, 2000 }, // 13
    { u"Juli ist der siebte Monat des Jahres"_s, 3007, 3107, 800, 2000 }, // 14
    { u"August ist der siebte Monat des Jahres"_s, 3008, 3107, 800, 2000 }, // 15
    { u"August ist der achte Monat des Jahres"_s, 3008, 3108, 800, 2000 }, // 16
    { u"September ist der siebte Monat des Jahres"_s, 3009, 3107, 1000, 2000 }, // 17
    { u"September ist der neunte Monat des Jahres"_s, 3009, 3109, 1000, 2000 }, // 18
    { u"Oktober ist der zwölfte Monat des Jahres"_s, 3010, 3112, 800, 2000 }, // 19
    { u"Oktober ist der zehnte Monat des Jahres"_s, 3010, 3110, 800, 2000 }, // 20
    { u"November ist der neunte Monat des Jahres"_s, 3011, 3109, 800, 2000 }, // 21
    { u"November ist der elfte Monat des Jahres"_s, 3011, 3111, 800, 2000 }, // 22
    { u"Dezember ist der zehnte Monat des Jahres"_s, 3012, 3110, 1000, 2000 }, // 23
    { u"Dezember ist der zwölfte Monat des Jahres"_s, 3012, 3112, 1000, 2000 }, // 24
    { u"August ist im Winter"_s, 3008, 3115, 800, 1200 }, // 25
    { u"August ist im Sommer"_s, 3008, 3113, 800, 1200 }, // 26
    { u"Oktober ist im Frühling"_s, 3010, 3123, 800, 1200 }, // 27
    { u"Oktober ist im Herbst"_s, 3010, 3114, 800, 1200 }, // 28
    { u"Juli ist im Winter"_s, 3007, 3115, 800, 1200 }, // 29
    { u"Juli ist im Sommer"_s, 3007, 3113, 800, 1200 }, // 30
    { u"Dezember ist im Frühling"_s, 3012, 3123, 1000, 1200 }, // 31
    { u"Dezember ist im Winter"_s, 3012, 3115, 1000, 1200 }, // 32
    { u"Januar ist im Herbst"_s, 3001, 3114, 800, 1200 }, // 33
    { u"Januar ist im Winter"_s, 3001, 3115, 800, 1200 }, // 34
    { u"April ist im Herbst"_s, 3004, 3114, 800, 1200 }, // 35
    { u"April ist im Frühling"_s, 3004, 3123, 800, 1200 }, // 36
    { u"Allerheiligen ist im Februar"_s, 3013, 3116, 1200, 1200 }, // 37
    { u"Allerheiligen ist am ersten November"_s, 3013, 3117, 1200, 1600 }, // 38
    { u"Weihnachten ist im Sommer"_s, 3014, 3113, 1000, 1200 }, // 39
    { u"Weihnachten ist im Winter"_s, 3014, 3115, 1000, 1200 }, // 40
    { u"Fasching ist im Juni"_s, 3015, 3118, 800, 1200 }, // 41
    { u"Fasching ist im Februar"_s, 3015, 3116, 800, 1200 }, // 42
    { u"Neujahr ist im Mai"_s, 3016, 3119, 1000, 1200 }, // 43
    { u"Neujahr ist im Januar"_s, 3016, 3120, 1000, 1200 }, // 44
    { u"Silvester ist am ersten Mai"_s, 3017, 3121, 1000, 1400 }, // 45
    { u"Silvester ist am 31. Dezember"_s, 3017, 3122, 1000, 2300 }, // 46
    { u"Ostern ist im Herbst"_s, 3018, 3114, 800, 1200 }, // 47
    { u"Ostern ist im Frühling"_s, 3018, 3123, 800, 1400 }, // 48
    { u"Hamburg ist in Süddeutschland"_s, 3019, 3125, 800, 2000 }, // 49
    { u"Hamburg ist in Norddeutschland"_s, 3019, 3124, 800, 2000 }, // 50
    { u"München ist in Norddeutschland"_s, 3020, 3124, 800, 2000 }, // 51
    { u"München ist in Süddeutschland"_s, 3020, 3125, 800, 2000 }, // 52
    { u"Köln ist in Ostdeutschland"_s, 3021, 3127, 800, 2000 }, // 53
    { u"Köln ist in Westdeutschland"_s, 3021, 3126, 800, 2000 }, // 54
    { u"Berlin ist in Westdeutschland"_s, 3022, 3126, 800, 2000 }, // 55
    { u"Berlin ist in Ostdeutschland"_s, 3022, 3127, 800, 2000 }, // 56
    { u"London ist in Schottland"_s, 3023, 0, 800, 1400 }, // 57
    { u"London ist in England"_s, 3024, 0, 150, 1400 }, // 58
    { u"Paris ist die Hauptstadt von Deutschland"_s, 3025, 3128, 1600, 1400 }, // 59
    { u"Paris ist die Hauptstadt von Frankreich"_s, 3025, 3129, 1800, 1400 }, // 60
    { u"Wien ist die Hauptstadt von Italien"_s, 3026, 3130, 1800, 1800 }, // 61
    { u"Wien ist die Hauptstadt von Österreich"_s, 3026, 3131, 1800, 1400 }, // 62
    { u"Madrid ist die Hauptstadt von Portugal"_s, 3027, 3132, 1800, 1800 }, // 63
    { u"Madrid ist die Hauptstadt von Spanien"_s, 3027, 3133, 1600, 1400 }, // 64
    { u"Bern ist in Belgien"_s, 3028, 3134, 800, 1200 }, // 65
    { u"Bern ist in der Schweiz"_s, 3028, 3135, 800, 1600 }, // 66
    { u"Amsterdam ist in Dänemark"_s, 3029, 3136, 1000, 1400 }, // 67
    { u"Amsterdam ist in den Niederlanden"_s, 3029, 3137, 800, 1600 }, // 68
    { u"Die Alpen sind in Spanien"_s, 3030, 3138, 1000, 1400 }, // 69
    { u"Die Alpen sind in der Schweiz"_s, 3030, 3139, 1000, 1400 }, // 70
    { u"Der Rhein ist in Irland"_s, 3031, 3140, 800, 1200 }, // 71
    { u"Der Rhein ist in Deutschland"_s, 3031, 3141, 800, 1200 }, // 72
    { u"Es ist kalt im Sommer"_s, 3033, 0, 800, 1200 }, // 73
    { u"Es ist kalt im Winter"_s, 3034, 0, 800, 1200 }, // 74
    { u"Es ist warm im Winter"_s, 3035, 0, 800, 1200 }, // 75
    { u"Es ist warm im Sommer"_s, 3036, 0, 800, 1200 }, // 76
    { u"Es ist warm, wenn es schneit"_s, 3038, 3142, 1000, 1200 }, // 77
    { u"Es ist kalt, wenn es schneit"_s, 3037, 3142, 1100, 1600 }, // 78
    { u"Es ist kalt, wenn die Sonne scheint"_s, 3037, 3143, 1100, 1600 }, // 79
    { u"Es ist warm, wenn die Sonne scheint"_s, 3038, 3143, 1100, 1200 }, // 80
    { u"Es ist schön, wenn es regnet"_s, 3040, 3144, 1000, 1200 }, // 81
    { u"Es ist schlecht, wenn es regnet"_s, 3039, 3144, 800, 1600 }, // 82
    { u"Es ist schön, wenn es donnert und blitzt"_s, 3040, 3145, 1400, 1600 }, // 83
    { u"Es ist schlecht, wenn es donnert und blitzt"_s, 3039, 3145, 1400, 1600 }, // 84
    { u"Es ist schlecht, wenn die Sonne scheint"_s, 3039, 3143, 1400, 1600 }, // 85
    { u"Es ist schön, wenn die Sonne scheint"_s, 3040, 3143, 1400, 1200 }, // 86
    { u"Man geht zum Strand, wenn es regnet"_s, 3041, 3144, 1400, 1200 }, // 87
    { u"Man geht zum Strand, wenn es sonnig ist"_s, 3041, 3146, 1400, 1600 }, // 88
    { u"Man trägt einen Regen- schirm, wenn es sonnig ist"_s, 3042, 3146, 1800, 1600 }, // 89
    { u"Man trägt einen Regen- schirm, wenn es regnet"_s, 3042, 3144, 1800, 1200 }, // 90
    { u"Es regnet nicht oft in England"_s, 3043, 3147, 1400, 1200 }, // 91
    { u"Es regnet oft in England"_s, 3044, 3147, 1400, 1200 }, // 92
    { u"Es schneit nicht oft in den Alpen"_s, 3045, 3148, 1400, 1200 }, // 93
    { u"Es schneit oft in den Alpen"_s, 3046, 3148, 1400, 1200 }, // 94
    { u"Es schneit oft in Afrika"_s, 3046, 3149, 1200, 1200 }, // 95
    { u"Es ist warm in Afrika"_s, 3038, 3149, 1100, 1200 }, // 96
} };

namespace {
// The teacher reads the statements, as she judges the answers, a little
// quicker, so each half ends within the pause that follows it.
const QString Teacher = u"reader"_s;

// What each recording says. The first parts name the subject of a pair,
// short enough to end within the shortest Pause 1 they are used with; a
// file that several statements share says the same words in all of them.
// "Es ist warm" opens statements with and without a comma after it, so it
// keeps its voice level for both.
const std::map<int, QString> Words {
    { 3001, u"Januar ist"_s },
    { 3002, u"Februar ist"_s },
    { 3003, u"März ist"_s },
    { 3004, u"April ist"_s },
    { 3005, u"Mai ist"_s },
    { 3006, u"Juni ist"_s },
    { 3007, u"Juli ist"_s },
    { 3008, u"August ist"_s },
    { 3009, u"September ist"_s },
    { 3010, u"Oktober ist"_s },
    { 3011, u"November ist"_s },
    { 3012, u"Dezember ist"_s },
    { 3013, u"Allerheiligen ist"_s },
    { 3014, u"Weihnachten ist"_s },
    { 3015, u"Fasching ist"_s },
    { 3016, u"Neujahr ist"_s },
    { 3017, u"Silvester ist"_s },
    { 3018, u"Ostern ist"_s },
    { 3019, u"Hamburg ist"_s },
    { 3020, u"München ist"_s },
    { 3021, u"Köln ist"_s },
    { 3022, u"Berlin ist"_s },
    { 3023, u"London ist in Schottland."_s },
    { 3024, u"London ist in England."_s },
    { 3025, u"Paris ist die Hauptstadt"_s },
    { 3026, u"Wien ist die Hauptstadt"_s },
    { 3027, u"Madrid ist die Hauptstadt"_s },
    { 3028, u"Bern ist"_s },
    { 3029, u"Amsterdam ist"_s },
    { 3030, u"Die Alpen sind"_s },
    { 3031, u"Der Rhein ist"_s },
    { 3033, u"Es ist kalt im Sommer."_s },
    { 3034, u"Es ist kalt im Winter."_s },
    { 3035, u"Es ist warm im Winter."_s },
    { 3036, u"Es ist warm im Sommer."_s },
    { 3037, u"Es ist kalt,"_s },
    { 3038, u"Es ist warm"_s },
    { 3039, u"Es ist schlecht,"_s },
    { 3040, u"Es ist schön,"_s },
    { 3041, u"Man geht zum Strand,"_s },
    { 3042, u"Man trägt einen Regenschirm,"_s },
    { 3043, u"Es regnet nicht oft"_s },
    { 3044, u"Es regnet oft"_s },
    { 3045, u"Es schneit nicht oft"_s },
    { 3046, u"Es schneit oft"_s },

    { 3101, u"der erste Monat des Jahres."_s },
    { 3102, u"der zweite Monat des Jahres."_s },
    { 3103, u"der dritte Monat des Jahres."_s },
    { 3104, u"der vierte Monat des Jahres."_s },
    { 3105, u"der fünfte Monat des Jahres."_s },
    { 3106, u"der sechste Monat des Jahres."_s },
    { 3107, u"der siebte Monat des Jahres."_s },
    { 3108, u"der achte Monat des Jahres."_s },
    { 3109, u"der neunte Monat des Jahres."_s },
    { 3110, u"der zehnte Monat des Jahres."_s },
    { 3111, u"der elfte Monat des Jahres."_s },
    { 3112, u"der zwölfte Monat des Jahres."_s },
    { 3113, u"im Sommer."_s },
    { 3114, u"im Herbst."_s },
    { 3115, u"im Winter."_s },
    { 3116, u"im Februar."_s },
    { 3117, u"am ersten November."_s },
    { 3118, u"im Juni."_s },
    { 3119, u"im Mai."_s },
    { 3120, u"im Januar."_s },
    { 3121, u"am ersten Mai."_s },
    { 3122, u"am 31. Dezember."_s },
    { 3123, u"im Frühling."_s },
    { 3124, u"in Norddeutschland."_s },
    { 3125, u"in Süddeutschland."_s },
    { 3126, u"in Westdeutschland."_s },
    { 3127, u"in Ostdeutschland."_s },
    { 3128, u"von Deutschland."_s },
    { 3129, u"von Frankreich."_s },
    { 3130, u"von Italien."_s },
    { 3131, u"von Österreich."_s },
    { 3132, u"von Portugal."_s },
    { 3133, u"von Spanien."_s },
    { 3134, u"in Belgien."_s },
    { 3135, u"in der Schweiz."_s },
    { 3136, u"in Dänemark."_s },
    { 3137, u"in den Niederlanden."_s },
    { 3138, u"in Spanien."_s },
    { 3139, u"in der Schweiz."_s },
    { 3140, u"in Irland."_s },
    { 3141, u"in Deutschland."_s },
    { 3142, u"wenn es schneit."_s },
    { 3143, u"wenn die Sonne scheint."_s },
    { 3144, u"wenn es regnet."_s },
    { 3145, u"wenn es donnert und blitzt."_s },
    { 3146, u"wenn es sonnig ist."_s },
    { 3147, u"in England."_s },
    { 3148, u"in den Alpen."_s },
    { 3149, u"in Afrika."_s },
};

Recording recordingOf(int number)
{
    // A number of 0 gives an empty Recording, for the statements spoken in one piece (57, 58 and
    // 73 to 76).
    if (number == 0)
        return {};
    const auto words = Words.find(number);
    // For example, 3115 gives "g3115.wav" with the words "im Winter."; a number absent from Words
    // gets empty words.
    return { u"g%1.wav"_s.arg(number), Teacher, words == Words.end() ? QString() : words->second };
}
} // namespace

const Statement& statement(int n)
{
    // qBound clamps the number, so an n of 0 or below gives statement 1 and one above 96 gives 96;
    // the table index is n - 1.
    return Statements[size_t(qBound(1, n, StatementCount) - 1)];
}

Topic topicOf(int n)
{
    // Topics take TopicSize consecutive statements each, in the order Months, Seasons, Geography,
    // then Weather; any quotient past 2 falls to Weather.
    switch ((n - 1) / TopicSize) {
    case 0:
        return Topic::Months;
    case 1:
        return Topic::Seasons;
    case 2:
        return Topic::Geography;
    default:
        return Topic::Weather;
    }
}

bool topicEnabled(Topic topic, int questionMask)
{
    // The topic's value is tested as bits of the mask, so one mask can enable several topics at
    // once.
    return (questionMask & int(topic)) != 0;
}

int statementTrue(int n)
{
    // For example, 25 ("August ist im Winter") gives 0 and 26 ("August ist im Sommer") gives 1.
    return n % 2 == 0 ? 1 : 0;
}

QString caption(int n)
{
    // Only the caption adds the full stop: "August ist im Winter" becomes 21 characters.
    return statement(n).text + u"."_s;
}

bool isShortCaption(const QString& caption)
{
    // The length is counted with the full stop, so pass a caption, not a statement's text.
    return caption.size() <= ShortCaptionLength;
}

Recording firstRecording(int n)
{
    return recordingOf(statement(n).first);
}

Recording secondRecording(int n)
{
    return recordingOf(statement(n).second);
}

QList<Recording> statementRecordings()
{
    QList<Recording> all;
    // Words is a std::map, so the recordings come in ascending number order, each once even when
    // several statements share it; number 0 never appears.
    for (const auto& [number, words] : Words)
        all.append(recordingOf(number));
    return all;
}

void StatementDraw::refill(int questionMask)
{
    // The loop returns at the first enabled statement still unused. Only when none is left are all
    // flags cleared, other topics' included, so a new round begins.
    for (int n = 1; n <= StatementCount; ++n)
        if (topicEnabled(topicOf(n), questionMask) && !isUsed(n))
            return;
    m_used.fill(false);
}

int StatementDraw::draw(Random& random, int questionMask)
{
    // The dialog never lets every topic go; were it to happen, all are asked
    // rather than none, which would draw for ever.
    if ((questionMask & AllTopics) == 0)
        questionMask = AllTopics;
    // Clearing the flags before drawing leaves the enabled statements unused once all of them have
    // been asked, which lets the loop below find one.
    refill(questionMask);
    random.reseed();
    int n = 0;
    // A value out of range, in a disabled topic or already used is simply drawn again until one
    // fits.
    do {
        n = random.draw(StatementCount, 1);
    } while (n < 1 || n > StatementCount || !topicEnabled(topicOf(n), questionMask) || isUsed(n));
    // The flag keeps this statement out of later draws until refill clears them all.
    m_used[size_t(n - 1)] = true;
    return n;
}

} // namespace ThreeRow
