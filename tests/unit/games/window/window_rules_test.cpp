/*
 * Checks the window game's rules. Typed answers are normalised, then parsed into a preposition and
 * one or two furniture pieces, and FindPlace turns those into one of the numbered places. Layouts
 * of objects are drawn under preposition switches, and the tests also cover correction lines,
 * where the choice labels sit, and short texts. drawFor builds the random value that makes a draw
 * land on a chosen integer, so scripted draws can be traced by hand. switchesFrom turns a bit mask
 * into the per-preposition switches that DrawLayout and choicesLayout read.
 */
#include "games/window/window_rules.h"
#include "shell/platform/random.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowRules;

namespace {
// The draw that gives k for Int(n * r + offset).
double drawFor(int k, int n, int offset = 0)
{
    // This picks the middle of k's interval so that rounding cannot shift the result. With k = 2
    // and n = 6, r = 2.5 / 6 and Int(6r) = 2; with offset 1, drawFor(13, 15, 1) gives 15r + 1 =
    // 13.5, so the draw is 13.
    return (k - offset + 0.5) / n;
}

Switches switchesFrom(int mask)
{
    // Index 0 stays false, and bit j - 1 of the mask sets switch j, so 0x7F turns on all seven.
    Switches on {};
    for (int j = 1; j <= PrepositionSwitches; ++j)
        on[size_t(j)] = mask & (1 << (j - 1));
    return on;
}

// -1 stands for an answer parseAnswer did not understand, apart from 0, which means it was
// understood but names no place.
constexpr int NotUnderstood = -1;
} // namespace

class WindowRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalise_data();
    void normalise();
    void rewriteInDem_data();
    void rewriteInDem();
    void judge_data();
    void judge();
    void everyPhraseFindsItsPlace();
    void findPlace_data();
    void findPlace();
    void scriptedDraw();
    void layoutsObeyTheRules();
    void tooFewSwitchesStillEnd();
    void corrections_data();
    void corrections();
    void choices_data();
    void choices();
    void texts();
};

void WindowRulesTest::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    // Level 2 is exact and level 1 is tolerant. Each level removes blanks, lowers A to Z and
    // expands a leading "im" to "in dem".
    QTest::newRow("im becomes in dem") << u"im Schrank"_s << 2 << u"indemschrank"_s;
    QTest::newRow("Im with a capital") << u"Im Schrank"_s << 2 << u"indemschrank"_s;
    QTest::newRow("in dem stays") << u"in dem Schrank"_s << 2 << u"indemschrank"_s;
    // "im" at the very end is not expanded.
    QTest::newRow("im at the very end stays") << u"Schrank im"_s << 2 << u"schrankim"_s;
    QTest::newRow("blanks go, A-Z lowered") << u"  AUF  dem TISCH "_s << 2 << u"aufdemtisch"_s;
    QTest::newRow("der Tisch exact") << u"auf der Tisch"_s << 2 << u"aufdertisch"_s;
    // At level 1 only the first "der Tisch" becomes "dem Tisch", and "die Kiste" is changed at
    // most twice, as the next rows show.
    QTest::newRow("der Tisch tolerant") << u"auf der Tisch"_s << 1 << u"aufdemtisch"_s;
    QTest::newRow("der Stuhl tolerant") << u"unter der Stuhl"_s << 1 << u"unterdemstuhl"_s;
    QTest::newRow("der Schrank tolerant") << u"vor der Schrank"_s << 1 << u"vordemschrank"_s;
    QTest::newRow("die Kiste twice") << u"zwischen die Kiste und die Kiste"_s << 1 << u"zwischenderkisteundderkiste"_s;
    QTest::newRow("die Kiste three times") << u"die Kiste die Kiste die Kiste"_s << 1 << u"derkistederkistediekiste"_s;
    QTest::newRow("only the first der Tisch") << u"der Tisch der Tisch"_s << 1 << u"demtischdertisch"_s;
    QTest::newRow("umlauts exact") << u"Bücher über"_s << 2 << u"bücherüber"_s;
    QTest::newRow("umlauts folded") << u"Bücher über"_s << 1 << u"bucheruber"_s;
    // Only lower-case accented letters fold to plain ones. ß, ñ, ø, ÿ, æ and capital umlauts stay
    // as typed.
    QTest::newRow("accents folded") << u"àáâãäå ç èéêë ìíîïð òóôõö ùúûüýþ"_s << 1 << u"aaaaaaceeeeiiiiiooooouuuuuu"_s;
    QTest::newRow("other letters stay") << u"ß ñ ø ÿ ÷ æ"_s << 1 << u"ßñøÿ÷æ"_s;
    QTest::newRow("capital umlauts stay") << u"ÄÖÜ"_s << 1 << u"ÄÖÜ"_s;
    QTest::newRow("capital umlauts exact") << u"ÄÖÜ"_s << 2 << u"ÄÖÜ"_s;
}

void WindowRulesTest::normalise()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseAnswer(text, level), expected);
}

void WindowRulesTest::rewriteInDem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // This reverses the normalising step. Only the first lower-case "in dem" becomes "im", and "In
    // dem" is left alone.
    QTest::newRow("in dem Schrank") << u"in dem Schrank"_s << u"im Schrank"_s;
    QTest::newRow("only the first") << u"in dem in dem"_s << u"im in dem"_s;
    QTest::newRow("a capital is no match") << u"In dem Schrank"_s << u"In dem Schrank"_s;
    QTest::newRow("nothing to do") << u"auf dem Tisch"_s << u"auf dem Tisch"_s;
}

void WindowRulesTest::rewriteInDem()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(WindowRules::rewriteInDem(text), expected);
}

void WindowRulesTest::judge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<int>("expected"); // the place, 0 for none, -1 not understood
    // These rows must give the same result at both levels and in both modes. The expected numbers
    // follow the findPlace table below.
    for (int level : { 1, 2 }) {
        for (bool hard : { false, true }) {
            const QString how = u" (level %1, %2)"_s.arg(level).arg(hard ? u"hard"_s : u"easy"_s);
            QTest::newRow(qPrintable(u"im Schrank"_s + how)) << u"im Schrank"_s << level << hard << 6;
            QTest::newRow(qPrintable(u"Im Schrank"_s + how)) << u"Im Schrank"_s << level << hard << 6;
            QTest::newRow(qPrintable(u"in dem Schrank"_s + how)) << u"in dem Schrank"_s << level << hard << 6;
            QTest::newRow(qPrintable(u"hinter is not in"_s + how)) << u"hinter dem Schrank"_s << level << hard << 10;
            QTest::newRow(qPrintable(u"zwischen in order"_s + how))
                << u"zwischen dem Stuhl und der Kiste"_s << level << hard << 14;
            // Naming the two pieces in either order gives place 14.
            QTest::newRow(qPrintable(u"zwischen either order"_s + how))
                << u"zwischen der Kiste und dem Stuhl"_s << level << hard << 14;
            QTest::newRow(qPrintable(u"zwischen far apart"_s + how))
                << u"zwischen dem Schrank und der Kiste"_s << level << hard << 0;
            QTest::newRow(qPrintable(u"zwischen the same twice"_s + how))
                << u"zwischen dem Stuhl und dem Stuhl"_s << level << hard << 0;
            QTest::newRow(qPrintable(u"zwischen with one piece"_s + how))
                << u"zwischen dem Stuhl"_s << level << hard << NotUnderstood;
            QTest::newRow(qPrintable(u"no place there"_s + how)) << u"im Tisch"_s << level << hard << 0;
            QTest::newRow(qPrintable(u"capitals"_s + how)) << u"AUF DEM TISCH"_s << level << hard << 1;
            // A trailing full stop does not stop the answer being understood.
            QTest::newRow(qPrintable(u"a full stop is left over"_s + how))
                << u"neben dem Tisch."_s << level << hard << 12;
            QTest::newRow(qPrintable(u"the whole sentence"_s + how))
                << u"Der Ball ist unter dem Stuhl"_s << level << hard << 4;
            QTest::newRow(qPrintable(u"empty"_s + how)) << QString() << level << hard << NotUnderstood;
            QTest::newRow(qPrintable(u"no preposition"_s + how)) << u"dem Tisch"_s << level << hard << NotUnderstood;
            QTest::newRow(qPrintable(u"no furniture"_s + how)) << u"auf"_s << level << hard << NotUnderstood;
        }
    }
    QTest::newRow("der Tisch forgiven, easy") << u"auf der Tisch"_s << 1 << false << 1;
    QTest::newRow("der Tisch forgiven, hard") << u"auf der Tisch"_s << 1 << true << 1;
    QTest::newRow("der Tisch exact, easy") << u"auf der Tisch"_s << 2 << false << NotUnderstood;
    QTest::newRow("der Tisch exact, hard") << u"auf der Tisch"_s << 2 << true << NotUnderstood;
    // "den Tisch" is accepted only in the hard game at level 1.
    QTest::newRow("den Tisch by the noun, hard") << u"auf den Tisch"_s << 1 << true << 1;
    QTest::newRow("den Tisch not in the easy game") << u"auf den Tisch"_s << 1 << false << NotUnderstood;
    QTest::newRow("den Tisch exact") << u"auf den Tisch"_s << 2 << true << NotUnderstood;
    QTest::newRow("die Kiste forgiven") << u"vor die Kiste"_s << 1 << false << 7;
    // Between two bare nouns is not understood, even at level 1 in the hard game.
    QTest::newRow("zwischen bare nouns want a dative second")
        << u"zwischen Schrank und Stuhl"_s << 1 << true << NotUnderstood;
    QTest::newRow("zwischen, die Kiste forgiven") << u"zwischen dem Stuhl und die Kiste"_s << 1 << true << 14;
    QTest::newRow("umlaut without dots forgiven") << u"unter dem Stühl"_s << 1 << true << 4;
    QTest::newRow("umlaut without dots exact") << u"unter dem Stühl"_s << 2 << true << NotUnderstood;
}

void WindowRulesTest::judge()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(bool, hard);
    QFETCH(int, expected);
    const ParsedAnswer answer = parseAnswer(text, level, hard);
    // FindPlace runs only on understood answers, so one int column holds all three outcomes.
    const int got
        = answer.understood ? FindPlace(answer.preposition, answer.furniture1, answer.furniture2) : NotUnderstood;
    QCOMPARE(got, expected);
}

void WindowRulesTest::everyPhraseFindsItsPlace()
{
    for (int n = 1; n <= PlaceCount; ++n) {
        for (int level : { 1, 2 }) {
            for (bool hard : { false, true }) {
                // Each place's own phrase must parse back to that place at every level and in both
                // modes.
                const ParsedAnswer answer = parseAnswer(place(n).phrase, level, hard);
                QVERIFY2(answer.understood, qPrintable(place(n).phrase));
                QCOMPARE(FindPlace(answer.preposition, answer.furniture1, answer.furniture2), n);
            }
        }
    }
}

void WindowRulesTest::findPlace_data()
{
    QTest::addColumn<int>("preposition");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("expected");
    // Places run from 1 to 15, and 0 means no such place.
    QTest::newRow("auf Tisch") << int(Auf) << int(Tisch) << 0 << 1;
    QTest::newRow("auf Stuhl") << int(Auf) << int(Stuhl) << 0 << 2;
    QTest::newRow("unter Tisch") << int(Unter) << int(Tisch) << 0 << 3;
    QTest::newRow("unter Stuhl") << int(Unter) << int(Stuhl) << 0 << 4;
    QTest::newRow("in Kiste") << int(In) << int(Kiste) << 0 << 5;
    QTest::newRow("in Schrank") << int(In) << int(Schrank) << 0 << 6;
    QTest::newRow("vor Kiste") << int(Vor) << int(Kiste) << 0 << 7;
    QTest::newRow("vor Schrank") << int(Vor) << int(Schrank) << 0 << 8;
    QTest::newRow("hinter Kiste") << int(Hinter) << int(Kiste) << 0 << 9;
    QTest::newRow("hinter Schrank") << int(Hinter) << int(Schrank) << 0 << 10;
    QTest::newRow("neben Schrank") << int(Neben) << int(Schrank) << 0 << 11;
    QTest::newRow("neben Tisch") << int(Neben) << int(Tisch) << 0 << 12;
    // Zwischen needs two neighbouring pieces: Schrank and Stuhl give 13, Stuhl and Kiste give 14,
    // Kiste and Tisch give 15.
    QTest::newRow("zwischen Schrank Stuhl") << int(Zwischen) << int(Schrank) << int(Stuhl) << 13;
    QTest::newRow("zwischen Stuhl Kiste") << int(Zwischen) << int(Stuhl) << int(Kiste) << 14;
    QTest::newRow("zwischen Kiste Tisch") << int(Zwischen) << int(Kiste) << int(Tisch) << 15;
    QTest::newRow("auf Schrank") << int(Auf) << int(Schrank) << 0 << 0;
    QTest::newRow("in Tisch") << int(In) << int(Tisch) << 0 << 0;
    QTest::newRow("neben Kiste") << int(Neben) << int(Kiste) << 0 << 0;
    QTest::newRow("zwischen not neighbours") << int(Zwischen) << int(Schrank) << int(Tisch) << 0;
    QTest::newRow("zwischen with one piece") << int(Zwischen) << int(Stuhl) << 0 << 0;
}

void WindowRulesTest::findPlace()
{
    QFETCH(int, preposition);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, expected);
    QCOMPARE(FindPlace(preposition, first, second), expected);
}

void WindowRulesTest::scriptedDraw()
{
    // Five objects: the book is drawn twice and drawn again; then the
    // places: a repeat, a switched-off "auf", and a third "between" place are
    // all drawn again.
    Switches on = allSwitchesOn();
    on[Auf] = false;
    // The object draws come out as 2, 2 (repeat), 4, 0, 5, 3, leaving 2, 4, 0, 5, 3. The place
    // draws come out as 13, 13 (repeat), 1 (auf is off), 14, 9, 15 (a third between place), 6, 10,
    // leaving 13, 14, 9, 6, 10.
    ScriptedRandom random({ drawFor(2, 6), drawFor(2, 6), drawFor(4, 6), drawFor(0, 6), drawFor(5, 6), drawFor(3, 6),
        drawFor(13, 15, 1), drawFor(13, 15, 1), drawFor(1, 15, 1), drawFor(14, 15, 1), drawFor(9, 15, 1),
        drawFor(15, 15, 1), drawFor(6, 15, 1), drawFor(10, 15, 1) });
    const Layout layout = DrawLayout(random, 5, on);
    // Every draw used was scripted, and the test expects exactly one reseed.
    QVERIFY(random.unscripted == 0);
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(layout.count, 5);
    const std::array<int, MaxItems> places { 13, 14, 9, 6, 10 };
    QCOMPARE(layout.placeOf, places);
    // Behind the box and the cupboard the back pictures are used.
    const std::array<int, MaxItems> pictures { 2, 4, 0 + BackPicture, 5, 3 + BackPicture };
    QCOMPARE(layout.itemOf, pictures);
}

void WindowRulesTest::layoutsObeyTheRules()
{
    ScriptedRandom random({}, 2024);
    int layouts = 0;
    for (int mask = 0; mask < 128; ++mask) {
        // Masks with fewer than three of the seven switches on are skipped, which leaves 128 - 1 -
        // 7 - 21 = 99 masks.
        if (qPopulationCount(quint32(mask)) < 3)
            continue;
        const Switches on = switchesFrom(mask);
        for (int count = 3; count <= 5; ++count) {
            for (int round = 0; round < 40; ++round) {
                const Layout layout = DrawLayout(random, count, on);
                ++layouts;
                QCOMPARE(layout.count, count);
                QSet<int> objects;
                QSet<int> places;
                int between = 0;
                for (int i = 0; i < count; ++i) {
                    const int picture = layout.itemOf[size_t(i)];
                    const int p = layout.placeOf[size_t(i)];
                    // Picture numbers cover the front pictures and then the back ones from
                    // BackPicture, and objectOfPicture maps both back to the object.
                    QVERIFY(picture >= 0 && picture < 2 * ObjectCount);
                    QVERIFY(p >= 1 && p <= PlaceCount);
                    objects.insert(objectOfPicture(picture));
                    places.insert(p);
                    QVERIFY2(on[size_t(place(p).preposition)], "a switched-off preposition was drawn");
                    // A back picture is used exactly where usesBackPicture holds for the place.
                    QCOMPARE(picture >= BackPicture, usesBackPicture(p));
                    between += isBetween(p);
                }
                QCOMPARE(objects.size(), count);
                QCOMPARE(places.size(), count);
                if (count == 5)
                    QVERIFY2(between <= 2, "five objects with three between places");
            }
        }
    }
    // 99 masks × 3 counts × 40 rounds gives 11880 layouts.
    QCOMPARE(layouts, 99 * 3 * 40);
}

void WindowRulesTest::tooFewSwitchesStillEnd()
{
    // The options dialog keeps three prepositions on; with fewer the draw
    // still ends rather than spinning.
    ScriptedRandom random({}, 7);
    // The masks tried are no switches at all, Vor alone, and Zwischen with In.
    for (int mask : { 0, 1 << (Vor - 1), (1 << (Zwischen - 1)) | (1 << (In - 1)) }) {
        const Layout layout = DrawLayout(random, 5, switchesFrom(mask));
        QSet<int> places;
        for (int i = 0; i < 5; ++i)
            places.insert(layout.placeOf[size_t(i)]);
        QCOMPARE(places.size(), 5);
    }
}

void WindowRulesTest::corrections_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << u"Die Bücher sind"_s << 1 << QStringList { u" Die Bücher sind auf dem Tisch."_s };
    QTest::newRow("im Schrank") << u"Der Ball ist"_s << 6 << QStringList { u" Der Ball ist im Schrank."_s };
    // A between place takes two lines, and the second line is indented.
    QTest::newRow("between takes two") << u"Die Katze ist"_s << 14
                                       << QStringList { u" Die Katze ist "_s,
                                              u"       zwischen dem Stuhl und der Kiste."_s };
}

void WindowRulesTest::corrections()
{
    QFETCH(QString, question);
    QFETCH(int, place);
    QFETCH(QStringList, lines);
    QCOMPARE(correctionLines(question, place), lines);
}

void WindowRulesTest::choices_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<QPoint>>("expected"); // PrepLabel(0..6) then " und "; (-1, -1) hidden
    const QPoint hidden(-1, -1);
    // Shown preposition labels stack 360 apart from y 60 at x 120, and any beyond four move to x
    // 1680. Where the " und " label goes depends on the mix that is shown.
    QTest::newRow("all seven") << 0x7F
                               << QList<QPoint> { { 120, 60 }, { 120, 420 }, { 120, 780 }, { 120, 1140 }, { 1680, 60 },
                                      { 1680, 420 }, { 1680, 780 }, { 1620, 1140 } };
    QTest::newRow("three without zwischen")
        << ((1 << (Vor - 1)) | (1 << (In - 1)) | (1 << (Neben - 1)))
        << QList<QPoint> { { 120, 60 }, hidden, hidden, { 120, 420 }, hidden, { 120, 780 }, hidden, hidden };
    QTest::newRow("three with zwischen") << ((1 << (Unter - 1)) | (1 << (Auf - 1)) | (1 << (Zwischen - 1)))
                                         << QList<QPoint> { hidden, { 120, 60 }, hidden, hidden, { 120, 420 }, hidden,
                                                { 120, 780 }, { 60, 1140 } };
    QTest::newRow("four with zwischen") << ((1 << (Vor - 1)) | (1 << (Unter - 1)) | (1 << (Hinter - 1))
        | (1 << (Zwischen - 1)))
                                        << QList<QPoint> { { 120, 60 }, { 120, 420 }, { 120, 780 }, hidden, hidden,
                                               hidden, { 120, 1140 }, { 1620, 600 } };
    QTest::newRow("five with zwischen") << (0x7F & ~(1 << (In - 1)) & ~(1 << (Neben - 1)))
                                        << QList<QPoint> { { 120, 60 }, { 120, 420 }, { 120, 780 }, hidden,
                                               { 120, 1140 }, hidden, { 1680, 60 }, { 1620, 420 } };
    QTest::newRow("six without zwischen") << (0x7F & ~(1 << (Zwischen - 1)))
                                          << QList<QPoint> { { 120, 60 }, { 120, 420 }, { 120, 780 }, { 120, 1140 },
                                                 { 1680, 60 }, { 1680, 420 }, hidden, hidden };
}

void WindowRulesTest::choices()
{
    QFETCH(int, mask);
    QFETCH(QList<QPoint>, expected);
    const auto layout = choicesLayout(switchesFrom(mask));
    QList<QPoint> got;
    for (int i = 0; i < 7; ++i)
        got.append(layout[size_t(i)].shown ? layout[size_t(i)].place : QPoint(-1, -1));
    got.append(layout[UndChoice].shown ? layout[UndChoice].place : QPoint(-1, -1));
    QCOMPARE(got, expected);
    // The furniture keeps its column whatever is switched on.
    for (int f = 0; f < FurnitureCount; ++f) {
        QVERIFY(layout[size_t(7 + f)].shown);
        QCOMPARE(layout[size_t(7 + f)].place, QPoint(3000, 60 + 360 * f));
    }
}

void WindowRulesTest::texts()
{
    QCOMPARE(questionText(2), u"Die Bücher sind"_s);
    QCOMPARE(questionText(5), u"Das Lineal ist"_s);
    QCOMPARE(questionTip(1), u" The pens are "_s);
    QCOMPARE(questionTip(0), u" The pencil is "_s);
    QCOMPARE(objectLabel(2), u" die Bücher "_s);
    QCOMPARE(objectLabel(3), u" der Ball "_s);
    QCOMPARE(objectLabel(5), u" das Lineal "_s);
    // The expected height works out as 1080 + 300 + 255 = 1635.
    QCOMPARE(correctionsHeight(3, 1), 3 * 360 + 300 + 255);
}

QTEST_GUILESS_MAIN(WindowRulesTest)
#include "window_rules_test.moc"
