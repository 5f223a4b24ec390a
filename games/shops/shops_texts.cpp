/*
 * Holds the game's German words and builds from them Speech values (bubble text, English caption,
 * file) and Recording values (file, voice, spoken words). The words are the shops with their
 * descriptions, the thirty items with the shop that sells each, and the shopkeeper's replies. File
 * names come from numbers padded to two digits, so item 7 gives the picture "6007.jpg" and the
 * sale recording "g6107.wav". Lookups take numbers from 1 and assert their range.
 */
#include "games/shops/shops_texts.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace Shops {

const QString ShopkeeperVoice = u"shopkeeper"_s;
const QString NarratorVoice = u"narrator"_s;

const std::array<Shop, ShopCount> ShopTable { {
    { u"Bäckerei"_s, u"Hier verkauft man Brot und Brötchen."_s },
    { u"METZGEREI"_s, u"Hier verkauft man Fleisch: Koteletts, Hackfleisch, Aufschnitt, u.s.w."_s },
    { u"Kleidergeschäft"_s, u"Hier verkauft man Pullover, Regenmäntel, Röcke, u.s.w."_s },
    { u"SCHREIBWAREN"_s, u"Hier verkauft man Notizbücher, Kugelschreiber und Umschläge."_s },
    { u"Haushaltswaren"_s, u"Hier verkauft man Brotmesser, Kaffeekannen, Dosenöffner, u.s.w."_s },
    { u"Schuhgeschäft"_s, u"Hier verkauft man Schuhe, Stiefel und Sandalen."_s },
    { u"Sportgeschäft"_s, u"Hier verkauft man Tennisschläger, Angelruten, Tischtennisbälle, u.s.w."_s },
    { u"DROGERIE"_s, u"Hier verkauft man Zahnpasta, Zahnbürsten und Seife."_s },
    { u"Obst und Gemüse"_s, u"Hier verkauft man Kartoffeln, Äpfel, Trauben, u.s.w."_s },
    { u"KONDITOREI"_s, u"Hier verkauft man Bonbons, Pralinen, Erdbeertorten, u.s.w."_s },
} };

const Shop& shop(int number)
{
    // Q_ASSERT is compiled out in release builds, so callers must keep the number within 1 to
    // ShopCount.
    Q_ASSERT(number >= 1 && number <= ShopCount);
    return ShopTable[size_t(number - 1)];
}

// The third value is the number of the shop that sells the item. For example, Zahnpasta has 8,
// which is DROGERIE in ShopTable.
const std::array<Item, ItemCount> ItemTable { {
    { u"ein"_s, u"Weißbrot"_s, 1 },
    { u"zehn"_s, u"Brötchen"_s, 1 },
    { u"ein"_s, u"Graubrot"_s, 1 },
    { u"eine Tube"_s, u"Zahnpasta"_s, 8 },
    { u"eine"_s, u"Zahnbürste"_s, 8 },
    { u"ein Stück"_s, u"Seife"_s, 8 },
    { u"ein Pfund"_s, u"Hackfleisch"_s, 2 },
    { u"drei"_s, u"Koteletts"_s, 2 },
    { u"200 Gramm"_s, u"Aufschnitt"_s, 2 },
    { u"eine Packung"_s, u"Umschläge"_s, 4 },
    { u"einen"_s, u"Kugelschreiber"_s, 4 },
    { u"ein"_s, u"Notizbuch"_s, 4 },
    { u"ein Paar"_s, u"Schuhe"_s, 6 },
    { u"ein Paar"_s, u"Stiefel"_s, 6 },
    { u"ein Paar"_s, u"Sandalen"_s, 6 },
    { u"drei Kilo"_s, u"Kartoffeln"_s, 9 },
    { u"ein Kilo"_s, u"Äpfel"_s, 9 },
    { u"ein Pfund"_s, u"Trauben"_s, 9 },
    { u"eine"_s, u"Angelrute"_s, 7 },
    { u"einen"_s, u"Tennisschläger"_s, 7 },
    { u"sechs"_s, u"Tischtennisbälle"_s, 7 },
    { u"einen"_s, u"Dosenöffner"_s, 5 },
    { u"eine"_s, u"Kaffeekanne"_s, 5 },
    { u"ein"_s, u"Brotmesser"_s, 5 },
    { u"einen"_s, u"Rock"_s, 3 },
    { u"einen"_s, u"Pullover"_s, 3 },
    { u"einen"_s, u"Regenmantel"_s, 3 },
    { u"eine"_s, u"Erdbeertorte"_s, 10 },
    { u"eine Tüte"_s, u"Bonbons"_s, 10 },
    { u"eine Schachtel"_s, u"Pralinen"_s, 10 },
} };

const Item& item(int number)
{
    Q_ASSERT(number >= 1 && number <= ItemCount);
    return ItemTable[size_t(number - 1)];
}

QString listText(int number)
{
    const Item& it = item(number);
    // For example, item 1 gives "ein Weißbrot".
    return it.article + u" "_s + it.noun;
}

namespace {
QString twoDigits(int number)
{
    // Pads with zeros to width two, so 7 becomes "07" and 12 stays "12".
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

// A reply as the bubble shows it, and the file that says it.
struct ReplyLine {
    QString german;
    QString english;
    QString file;
};
// Kinds 1 to 6.
const std::array<ReplyLine, 6> ReplyLines { {
    { u"Guten Tag!\nWas darf es sein?"_s, u" Hello. What would you like? "_s, u"g6002.wav"_s },
    { u"Auf Wiedersehen!"_s, u" Goodbye. "_s, u"g6003.wav"_s },
    { u"Bitte schön.\nAuf Wiedersehen!"_s, u" You're welcome. Goodbye. "_s, u"g6006.wav"_s },
    { u"Wie bitte?"_s, u" I don't understand. "_s, u"g6004.wav"_s },
    { u"Das ist nicht auf der Liste!"_s, u" That's not on the list! "_s, u"g6007.wav"_s },
    { u"Es tut mir leid.\nDas verkaufen wir nicht."_s, u" I'm sorry. We don't sell that here. "_s, u"g6009.wav"_s },
} };

const ReplyLine& replyLine(int kind)
{
    Q_ASSERT(kind >= Greeting && kind <= NotSoldHere);
    // Besides the assert, qBound clamps the kind in every build, so a bad kind still gets the
    // first or the last line.
    return ReplyLines[size_t(qBound(int(Greeting), kind, int(NotSoldHere)) - 1)];
}

// The words of a two-line text as one says them.
QString spoken(const QString& text)
{
    QString words = text;
    // For example, "Bitte schön.\nAuf Wiedersehen!" is spoken as "Bitte schön. Auf Wiedersehen!".
    return words.replace(u'\n', u' ');
}

const QString DescriptionStart = u"Hier verkauft man "_s;

QString capitalised(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Only the first character is raised, so "eine Tube" becomes "Eine Tube".
    return text.front().toUpper() + text.mid(1);
}

// "Ein Weißbrot.", the first line of a sale.
QString saleLine(int number)
{
    const Item& it = item(number);
    return capitalised(it.article) + u" "_s + it.noun + u"."_s;
}
} // namespace

Speech replySpeech(int kind)
{
    const ReplyLine& line = replyLine(kind);
    return { line.german, line.english, line.file };
}

Recording replyRecording(int kind)
{
    const ReplyLine& line = replyLine(kind);
    return { line.file, ShopkeeperVoice, spoken(line.german) };
}

const Recording DescriptionOpening { u"g6001.wav"_s, ShopkeeperVoice, u"Hier verkauft man"_s };

Speech descriptionSpeech(int number, bool walking)
{
    // The bubble shows the whole description, while the file is only the shared opening,
    // g6001.wav. The caption differs between a walk and the games.
    return { shop(number).description, walking ? u" We sell ..... "_s : u" Here we sell .... "_s,
        DescriptionOpening.file };
}

Recording descriptionRecording(int number)
{
    // The shop's recording goes on where the opening stops.
    const QString& description = shop(number).description;
    Q_ASSERT(description.startsWith(DescriptionStart));
    return { u"g62"_s + twoDigits(number) + u".wav"_s, ShopkeeperVoice, description.mid(DescriptionStart.size()) };
}

const Recording ThereYouAre { u"g6008.wav"_s, ShopkeeperVoice, u"Bitte schön!"_s };

Speech saleSpeech(int number)
{
    // The blank after the full stop belongs to the bubble's text.
    return { saleLine(number) + u" \n"_s + ThereYouAre.words, u" There you are ...... "_s, saleRecording(number).file };
}

Recording saleRecording(int number)
{
    return { u"g61"_s + twoDigits(number) + u".wav"_s, ShopkeeperVoice, saleLine(number) };
}

QString itemPicture(int number)
{
    // Item pictures are "60" plus the number and goods pictures are "61" plus the shop. For
    // example, item 7 is "6007.jpg" and the goods of shop 3 are "6103.jpg".
    return u"60"_s + twoDigits(number) + u".jpg"_s;
}

QString goodsPicture(int number)
{
    return u"61"_s + twoDigits(number) + u".jpg"_s;
}

const QString WellDoneRecording = u"gg009.wav"_s;
const QString GoodRecording = u"gg010.wav"_s;
const QString YouScoredRecording = u"gg006.wav"_s;
const QString PointsScoredRecording = u"gg012.wav"_s;

Speech endSpeech(int points, int shopItems)
{
    // Full marks are four points for each of shopItems. With 3, for example, 12 points gives
    // "Prima!" and gg009.wav, while 11 gives "Gut !" and gg010.wav.
    const bool best = points == 4 * shopItems;
    const QString score = QString::number(points);
    return { (best ? u"Prima!"_s : u"Gut !"_s) + u"\nDu hast "_s + score + u" Punkte erreicht."_s,
        (best ? u" Well done!"_s : u" Good!"_s) + u" You scored "_s + score + u" points. "_s,
        best ? WellDoneRecording : GoodRecording };
}

const Recording YoureDead { u"g6010.wav"_s, NarratorVoice, u"Du bist tot !"_s };
const Recording Minus { u"g6011.wav"_s, NarratorVoice, u"minus"_s };

Speech runOverSpeech()
{
    // The bubble and the recording share the narrator's words "Du bist tot !".
    return { YoureDead.words, u" You're dead! "_s, YoureDead.file };
}

Speech listTitle()
{
    // These captions have no recording of their own, so their file is a null QString.
    return { u"Die Liste"_s, u" The list "_s, QString() };
}

Speech wishPhrase()
{
    return { u"Ich möchte "_s, u" I'd like "_s, QString() };
}

Speech pleasePhrase()
{
    return { u" bitte"_s, u" please "_s, QString() };
}

QString pointsText(int points)
{
    // For example, 12 points gives "Punkte: 12".
    return u"Punkte: "_s + QString::number(points);
}

// These are played directly by file name, with no Recording attached.
const QString CarSound = u"CarSound.wav"_s;
const QString Scream = u"scream.wav"_s;

} // namespace Shops
