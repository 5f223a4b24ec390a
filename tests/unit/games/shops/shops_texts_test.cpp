/*
 * Checks the shop texts against fixed expected strings. It covers how items group into shops, shop
 * signs and descriptions, list texts and picture names, and the German and English speech,
 * recording files and spoken words for sales, replies, descriptions, round ends and fixed labels.
 * Texts are compared verbatim, so the spaces, line breaks and punctuation in the expected strings
 * are part of what is tested.
 */
#include "games/shops/shops_texts.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Shops;

class ShopsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupsBelongToOneShop();
    void shops_data();
    void shops();
    void listTexts_data();
    void listTexts();
    void sales_data();
    void sales();
    void replies_data();
    void replies();
    void descriptions();
    void ends_data();
    void ends();
    void labels();
};

void ShopsTextsTest::groupsBelongToOneShop()
{
    // A list draws one item a group, so a group must be one shop's, and
    // every shop must have its group.
    QSet<int> shops;
    // Items are numbered from 1 in blocks of three, so group g holds items 3g+1 to 3g+3: group 0
    // is items 1 to 3 and group 1 is items 4 to 6. The stride of 3 takes ItemsPerGroup to be 3.
    for (int g = 0; g < GroupCount; ++g) {
        // The seller comes from the group's first item, and every item in the group must match it.
        const int seller = item(3 * g + 1).shop;
        for (int k = 1; k <= ItemsPerGroup; ++k) {
            QCOMPARE(groupOf(3 * g + k), g);
            QCOMPARE(item(3 * g + k).shop, seller);
        }
        shops.insert(seller);
    }
    // Each group adds its shop to the set, so ShopCount distinct shops means every shop has at
    // least one group.
    QCOMPARE(shops.size(), ShopCount);
}

void ShopsTextsTest::shops_data()
{
    // Signs keep the case given for each shop, some in capitals. Descriptions all begin with the
    // same opening words that the descriptions test splits off.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("description");
    QTest::newRow("Bäckerei") << 1 << u"Bäckerei"_s << u"Hier verkauft man Brot und Brötchen."_s;
    QTest::newRow("METZGEREI in capitals")
        << 2 << u"METZGEREI"_s << u"Hier verkauft man Fleisch: Koteletts, Hackfleisch, Aufschnitt, u.s.w."_s;
    QTest::newRow("Obst und Gemüse") << 9 << u"Obst und Gemüse"_s
                                     << u"Hier verkauft man Kartoffeln, Äpfel, Trauben, u.s.w."_s;
    QTest::newRow("KONDITOREI") << 10 << u"KONDITOREI"_s
                                << u"Hier verkauft man Bonbons, Pralinen, Erdbeertorten, u.s.w."_s;
}

void ShopsTextsTest::shops()
{
    QFETCH(int, number);
    QFETCH(QString, sign);
    QFETCH(QString, description);
    QCOMPARE(shop(number).sign, sign);
    QCOMPARE(shop(number).description, description);
}

void ShopsTextsTest::listTexts_data()
{
    // In these rows, item n's picture is 6000 + n with the .jpg ending, for example 17 gives
    // 6017.jpg.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("first") << 1 << u"ein Weißbrot"_s << u"6001.jpg"_s;
    QTest::newRow("a quantity") << 4 << u"eine Tube Zahnpasta"_s << u"6004.jpg"_s;
    QTest::newRow("digits") << 9 << u"200 Gramm Aufschnitt"_s << u"6009.jpg"_s;
    QTest::newRow("a capital umlaut") << 17 << u"ein Kilo Äpfel"_s << u"6017.jpg"_s;
    QTest::newRow("last") << 30 << u"eine Schachtel Pralinen"_s << u"6030.jpg"_s;
}

void ShopsTextsTest::listTexts()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QCOMPARE(listText(number), text);
    QCOMPARE(itemPicture(number), picture);
}

void ShopsTextsTest::sales_data()
{
    // The bubble capitalises the item's text, then adds a period, a space, a line break and Bitte
    // schön!. The recording is g61 followed by the item number in two digits, so 4 gives
    // g6104.wav. Its words stop at the period, because ThereYouAre carries Bitte schön! as a
    // recording of its own.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("bubble");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");
    QTest::newRow("Weißbrot") << 1 << u"Ein Weißbrot. \nBitte schön!"_s << u"g6101.wav"_s << u"Ein Weißbrot."_s;
    QTest::newRow("a quantity") << 4 << u"Eine Tube Zahnpasta. \nBitte schön!"_s << u"g6104.wav"_s
                                << u"Eine Tube Zahnpasta."_s;
    QTest::newRow("digits stay") << 9 << u"200 Gramm Aufschnitt. \nBitte schön!"_s << u"g6109.wav"_s
                                 << u"200 Gramm Aufschnitt."_s;
    QTest::newRow("Äpfel") << 17 << u"Ein Kilo Äpfel. \nBitte schön!"_s << u"g6117.wav"_s << u"Ein Kilo Äpfel."_s;
    QTest::newRow("zehn") << 2 << u"Zehn Brötchen. \nBitte schön!"_s << u"g6102.wav"_s << u"Zehn Brötchen."_s;
}

void ShopsTextsTest::sales()
{
    QFETCH(int, number);
    QFETCH(QString, bubble);
    QFETCH(QString, file);
    QFETCH(QString, words);
    const Speech speech = saleSpeech(number);
    QCOMPARE(speech.german, bubble);
    // Every sale shares this English line.
    QCOMPARE(speech.english, u" There you are ...... "_s);
    QCOMPARE(speech.recording, file);
    const Recording recording = saleRecording(number);
    QCOMPARE(recording.file, file);
    QCOMPARE(recording.words, words);
    QCOMPARE(recording.voice, u"shopkeeper"_s);
    QCOMPARE(ThereYouAre.file, u"g6008.wav"_s);
    QCOMPARE(ThereYouAre.words, u"Bitte schön!"_s);
}

void ShopsTextsTest::replies_data()
{
    // In each reply, the bubble's line break becomes a single space in the recorded words. The
    // English line is padded with one space on each side, and each kind has its own recording
    // file.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");
    QTest::newRow("greeting") << int(Greeting) << u"Guten Tag!\nWas darf es sein?"_s
                              << u" Hello. What would you like? "_s << u"g6002.wav"_s
                              << u"Guten Tag! Was darf es sein?"_s;
    QTest::newRow("goodbye") << int(Goodbye) << u"Auf Wiedersehen!"_s << u" Goodbye. "_s << u"g6003.wav"_s
                             << u"Auf Wiedersehen!"_s;
    QTest::newRow("you're welcome") << int(YoureWelcome) << u"Bitte schön.\nAuf Wiedersehen!"_s
                                    << u" You're welcome. Goodbye. "_s << u"g6006.wav"_s
                                    << u"Bitte schön. Auf Wiedersehen!"_s;
    QTest::newRow("not understood") << int(NotUnderstood) << u"Wie bitte?"_s << u" I don't understand. "_s
                                    << u"g6004.wav"_s << u"Wie bitte?"_s;
    QTest::newRow("not on the list") << int(NotOnList) << u"Das ist nicht auf der Liste!"_s
                                     << u" That's not on the list! "_s << u"g6007.wav"_s
                                     << u"Das ist nicht auf der Liste!"_s;
    QTest::newRow("not sold here") << int(NotSoldHere) << u"Es tut mir leid.\nDas verkaufen wir nicht."_s
                                   << u" I'm sorry. We don't sell that here. "_s << u"g6009.wav"_s
                                   << u"Es tut mir leid. Das verkaufen wir nicht."_s;
}

void ShopsTextsTest::replies()
{
    QFETCH(int, kind);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, file);
    QFETCH(QString, words);
    const Speech speech = replySpeech(kind);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
    QCOMPARE(speech.recording, file);
    const Recording recording = replyRecording(kind);
    QCOMPARE(recording.file, file);
    QCOMPARE(recording.words, words);
    QCOMPARE(recording.voice, u"shopkeeper"_s);
}

void ShopsTextsTest::descriptions()
{
    // The opening and the shop's own recording say the description together.
    QCOMPARE(DescriptionOpening.file, u"g6001.wav"_s);
    for (int n = 1; n <= ShopCount; ++n) {
        const Recording own = descriptionRecording(n);
        // Shop n's own recording is g62 followed by n in two digits, so 3 gives g6203.wav and 10
        // gives g6210.wav. Its goods picture follows the same two-digit pattern after 61.
        QCOMPARE(own.file, u"g62%1.wav"_s.arg(n, 2, 10, QLatin1Char('0')));
        // The opening's words, one space and the shop's own words must rebuild the shop's
        // description exactly.
        QCOMPARE(DescriptionOpening.words + u" "_s + own.words, shop(n).description);
        QCOMPARE(goodsPicture(n), u"61%1.jpg"_s.arg(n, 2, 10, QLatin1Char('0')));
    }
    QCOMPARE(descriptionRecording(1).words, u"Brot und Brötchen."_s);

    // The speech's recording is the shared opening file, not the shop's own. The bool changes the
    // English line from Here we sell to We sell.
    const Speech asked = descriptionSpeech(10, false);
    QCOMPARE(asked.german, u"Hier verkauft man Bonbons, Pralinen, Erdbeertorten, u.s.w."_s);
    QCOMPARE(asked.english, u" Here we sell .... "_s);
    QCOMPARE(asked.recording, u"g6001.wav"_s);
    QCOMPARE(descriptionSpeech(10, true).english, u" We sell ..... "_s);
}

void ShopsTextsTest::ends_data()
{
    // The rows give Prima! for 20 points with five items and for 12 with three. They give Gut !
    // with the other recording for 19 with five and for 12 with five, so the threshold depends on
    // the item count. Negative points are printed as they are.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("shopItems");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("first");
    QTest::newRow("best of five") << 20 << 5 << u"Prima!\nDu hast 20 Punkte erreicht."_s
                                  << u" Well done! You scored 20 points. "_s << u"gg009.wav"_s;
    QTest::newRow("best of three") << 12 << 3 << u"Prima!\nDu hast 12 Punkte erreicht."_s
                                   << u" Well done! You scored 12 points. "_s << u"gg009.wav"_s;
    QTest::newRow("one short") << 19 << 5 << u"Gut !\nDu hast 19 Punkte erreicht."_s
                               << u" Good! You scored 19 points. "_s << u"gg010.wav"_s;
    QTest::newRow("12 of five is no best")
        << 12 << 5 << u"Gut !\nDu hast 12 Punkte erreicht."_s << u" Good! You scored 12 points. "_s << u"gg010.wav"_s;
    QTest::newRow("below nought") << -1 << 3 << u"Gut !\nDu hast -1 Punkte erreicht."_s
                                  << u" Good! You scored -1 points. "_s << u"gg010.wav"_s;
}

void ShopsTextsTest::ends()
{
    QFETCH(int, points);
    QFETCH(int, shopItems);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, first);
    const Speech speech = endSpeech(points, shopItems);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
    // Only the speech's recording field is checked against the first recording of the end.
    QCOMPARE(speech.recording, first);
}

void ShopsTextsTest::labels()
{
    // Being run over has its own speech. The YoureDead recording uses the narrator's voice, unlike
    // the shopkeeper replies.
    const Speech dead = runOverSpeech();
    QCOMPARE(dead.german, u"Du bist tot !"_s);
    QCOMPARE(dead.english, u" You're dead! "_s);
    QCOMPARE(dead.recording, u"g6010.wav"_s);
    QCOMPARE(YoureDead.voice, u"narrator"_s);

    // The fixed phrases keep their padding. The English lines have a space on each side, the wish
    // phrase a trailing space and the please phrase a leading one, ready to be joined around an
    // item.
    QCOMPARE(listTitle().german, u"Die Liste"_s);
    QCOMPARE(listTitle().english, u" The list "_s);
    QCOMPARE(wishPhrase().german, u"Ich möchte "_s);
    QCOMPARE(wishPhrase().english, u" I'd like "_s);
    QCOMPARE(pleasePhrase().german, u" bitte"_s);
    QCOMPARE(pleasePhrase().english, u" please "_s);
    // pointsText prints zero and negative counts as plain numbers after the label.
    QCOMPARE(pointsText(0), u"Punkte: 0"_s);
    QCOMPARE(pointsText(7), u"Punkte: 7"_s);
    QCOMPARE(pointsText(-2), u"Punkte: -2"_s);
}

QTEST_GUILESS_MAIN(ShopsTextsTest)
#include "shops_texts_test.moc"
