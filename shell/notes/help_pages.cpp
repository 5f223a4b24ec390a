/*
 * Keeps the notes text as fixed arrays of lines, one array per topic, and turns a topic number
 * into its list of lines. Each page has room for LongestPage lines. A shorter page leaves its
 * remaining slots null, and helpPage drops them, so a page's list holds exactly the lines written.
 * The about topic is not in the table: helpPage builds its lines in place. Any topic outside the
 * table's range, other than the about topic, gives an empty list, so callers get nothing to show
 * rather than a failure.
 */
#include "shell/notes/help_pages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
// The pages -1 to 10 line by line, as they are written on the page; an empty
// text is an empty line, and a page ends at its last line.
constexpr size_t LongestPage = 13;
using PageLines = std::array<const char*, LongestPage>;

// clang-format off
const std::array<PageLines, 12> Pages { {
    // Page -1: General (first page)
    { {
        "Wortlinde",
        "",
        "Each game has an easy version (einfaches Spiel) and a harder version",
        "(schwieriges Spiel). In the easy version responses are made by click-",
        "ing with the mouse, whereas in the harder version all text must be",
        "entered by the user.",
        "",
        "In some games there is a third option allowing users to familiarise",
        "themselves with the vocabulary before starting the game.",
        "",
        "Click on a speech bubble to hear the words spoken again.",
        "",
        "Continued ....",
    } },
    // Page 0: General (second page)
    { {
        "Wortlinde",
        "",
        "The games \"Drei in einer Reihe\", \"Deutschlandreise\" and \"Welcher",
        "Beruf?\" are intended for two players.  The others are for one",
        "player, although learners can take turns and compete for the highest",
        "score / fastest time.",
        "",
        "Click \"Optionen\" to make the games longer or shorter / easier or",
        "harder.  In some games you can choose the type of question to be",
        "asked.  In some you can choose whether to allow some spelling errors",
        "in the \"schwieriges Spiel\" or to insist on absolute accuracy.",
        "",
        "The games .....",
    } },
    // Page 1: In der Stadt
    { {
        "In der Stadt",
        "",
        "\"Einen Spaziergang machen\":  Get to know the town and the places",
        "in it.  Click on the buttons to go left (Gehen Sie nach links), right",
        "(Gehen Sie nach rechts) or straight on (Gehen Sie geradeaus).",
        "",
        "\"Einfaches Spiel\": Use the same buttons to find the most direct way",
        "to a selected destination. (There may be more than one correct way.)",
        "",
        "\"Schwieriges Spiel\":  Here you have to enter the commands yourself",
        "to get to your destination in the fastest time.  You can save time by",
        "using: \"Nehmen Sie die erste/zweite/dritte/vierte Straße links/",
        "rechts\",\"Gehen Sie immer gradeaus\", \"Gehen Sie zurück\", etc.",
    } },
    // Page 2: Durch das Fenster
    { {
        "Durch das Fenster",
        "",
        "This is a memory game. Through the window you will see a room with",
        "a cupboard (ein Schrank), a chair (ein Stuhl), a box (eine Kiste) and",
        "a table (ein Tisch).",
        "",
        "You will also see a number of items, e.g. a ball (ein Ball), a cat (eine",
        "Katze), books (Bücher), a ruler (ein Lineal), pens (Kulis), a pencil",
        "(ein Bleistift), and you must remember where each object is, e.g.",
        "on the table, in front of the box, etc.",
        "",
        "Select \"Die Wörter ansehen\" to see the room and some examples of ",
        "the kind of answers you must give.",
    } },
    // Page 3: Haltet den Dieb!
    { {
        "Haltet den Dieb!",
        "",
        "You witness a bank robbery committed by two people, a man and a",
        "woman.  Their clothes are brightly coloured, so they should be easily",
        "recognised.  But can you remember the colours?",
        "",
        "You only see them for a few seconds, then you must go to the police",
        "station and give descriptions of the two people.",
        "",
        "Hold the mouse over an item of clothing to bring up a label.  In the",
        "\"einfaches Spiel\" you can see the colours in the same way.",
    } },
    // Page 4: Einkaufen
    { {
        "Einkaufen",
        "",
        "\"Einen Spaziergang machen\": Explore the town, go into the shops to",
        "find out what they sell.",
        "",
        "\"Einfaches Spiel\": Hold the mouse over an item on your shopping list",
        "to see a picture of it. Go to the correct shops to buy the items. Ask",
        "for an item by double-clicking on it.  Start with \"Ich möchte\" or",
        "\"Ich hätte gern\" (I'd like) and finish with \"bitte\" (please) to get",
        "extra points.",
        "",
        "\"Schwieriges Spiel\":  You have to enter the words yourself without",
        "any help. You can ask \"Was verkauft man hier?\" (What do you sell?)",
    } },
    // Page 5: Zwengi
    { {
        "Zwengi",
        "",
        "Zwengi, an alien from the planet Schminz, hurt himself when his",
        "spaceship crash-landed.  He has found his way to a hospital but he",
        "can't explain to the doctor what is wrong with him.",
        "",
        "You can to help Zwengi by telling the doctor which parts of his body",
        "hurt.  If you get all five correct within the time limit, he will be",
        "able to return to Schminz.",
        "",
        "To find out what words might be used, select \"Die Wörter ansehen\"",
        "and hold the mouse over the different parts of Zwengi's body.",
    } },
    // Page 6: Meine Familie
    { {
        "Meine Familie",
        "",
        "Jürgen wants you to guess who the two people are in his family ",
        "photograph album.  You ask for example \"Sind das dein Bruder und",
        "deine Tante?\" and he will tell you if one or both are correct.",
        "",
        "If only one is correct you won't know which one, so you have to try ",
        "to work out from his answers who the two people are.  In the ",
        "\"schwieriges Spiel\" you can save yourself some typing by using",
        "\"deine Eltern\", \"deine Großeltern\" and \"deine Geschwister\".",
        "",
        "Select \"Die Fotos ansehen\" to see all the people in his album.",
    } },
    // Page 7: In der Schule
    { {
        "In der Schule",
        "",
        "In this game you are asked questions about a school timetable and",
        "you are given points for your speed in finding and entering the",
        "answer.",
        "",
        "You find the answer by clicking on the appropriate period on the ",
        "timetable, and the time you have to answer is limited by a man-",
        "munching monster coming to eat you up.",
        "",
        "In the \"einfaches Spiel\" the questions are to be answered with \"ja\"",
        "or \"nein\".  In the \"schwieriges Spiel\" you have to say what day of",
        "the week it is.",
    } },
    // Page 8: Drei in einer Reihe
    { {
        "Drei in einer Reihe",
        "",
        "Two players try to win the squares (months) of a calendar by",
        "answering a question with \"richtig\" (true) or \"falsch\" (false). The",
        "object of the game is to win three squares in a row in any direction.",
        "",
        "The questions can be about the months, the seasons, festivals (such",
        "as Christmas), geography of Germany and its neighbours, and the",
        "weather.",
        "",
        "If you answer incorrectly, your opponent wins the square.  In the",
        "\"schwieriges Spiel\" you have to enter the months from memory, and",
        "you miss a turn if you make a mistake.",
    } },
    // Page 9: Deutschlandreise
    { {
        "Deutschlandreise",
        "",
        "A game for two players, this is a race around Germany, starting at",
        "Hamburg in the north, and finishing in Berlin.  You move round the",
        "course by throwing a dice, and you get one throw each time you",
        "correctly answer a simple arithmetic question.",
        "",
        "In the \"einfaches Spiel\" you enter your answers with number keys,",
        "but in the \"schwieriges Spiel\" you have to use words, e.g. \"drei\".",
        "",
        "If you land on one of the towns and can name the town correctly,",
        "you get an extra throw of the dice.  Select \"See the towns\" before",
        "you start.",
    } },
    // Page 10: Welcher Beruf?
    { {
        "Welcher Beruf?",
        "",
        "Two players compete to make a continuous chain in their own colour.",
        "One player has to connect from side to side, the other from top to",
        "bottom.  Players choose which box they wish to play for, and have",
        "to answer a question about occupations (Berufe) correctly to win it.",
        "",
        "\"Die Antworten ansehen\":  Learn the words before starting the",
        " game.",
        "\"Einfaches Spiel\":  Multiple choice answers are offered.",
        "\"Schwieriges Spiel\": You have to enter the answers yourself without",
        "any help.",
    } },
} };
// clang-format on
} // namespace

// The table is indexed by topic - FirstTopic. With the first page at topic -1, as the page
// comments give it, topic 3 reads Pages[4], the page for "Haltet den Dieb!", and topic 10 reads
// Pages[11], the last of the twelve.
QStringList helpPage(int topic)
{
    // The about topic is checked before the range check, so its number may lie outside the table's
    // range. Its lines begin and alternate with blank lines, and each text line is indented by two
    // spaces.
    if (topic == AboutTopic)
        return {
            QString(),
            u"  Wortlinde Version 3.0"_s,
            QString(),
            u"  Made with care for young learners by the Wortlinde team"_s,
            QString(),
            u"  German recordings made with the eSpeak NG speech synthesizer"_s,
        };
    // A topic outside the range gives an empty list. Without this check, the index topic -
    // FirstTopic could fall outside the twelve pages.
    if (topic < FirstTopic || topic > LastGameTopic)
        return {};
    // Each line is decoded from UTF-8, so umlauts and ß written in the table, as in "Bücher" or
    // "Großeltern", arrive as single characters.
    QStringList lines;
    // Slots left unset in a page's initializer are null and are skipped. An empty string is not
    // null, so it stays as a blank line. For example, the page for "Haltet den Dieb!" fills 11 of
    // its 13 slots, so 11 lines come back, three of them blank.
    for (const char* line : Pages[size_t(topic - FirstTopic)])
        if (line)
            lines.append(QString::fromUtf8(line));
    // The lines come back in table order, with their spaces kept as written, including the
    // trailing spaces on some lines.
    return lines;
}
