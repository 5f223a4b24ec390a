/*
 * Tests the colour panel of the robbers game: where each of the eight colour words sits, which
 * side the panel stands on, the geometry of the description rows, and the hover swatch that shows
 * a colour after a delay. The swatch test drives a Swatch through a small event script and counts
 * how many delays hover() reports as started. It then checks whether the swatch ends up visible
 * and which colour code it holds.
 */
#include "games/robbers/robbers_panel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Robbers;

class RobbersPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colourWords_data();
    void colourWords();
    void panelStandsAwayFromTheRobber_data();
    void panelStandsAwayFromTheRobber();
    void descriptionRows();
    void swatch_data();
    void swatch();
};

void RobbersPanelTest::colourWords_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QPoint>("place");
    // The words sit in two columns, x 240 and 1440, on rows 480, 840, 1200 and 1560. The index is
    // the colour code minus one, so index 5, rot, is code 6.
    QTest::newRow("schwarz") << 0 << u"schwarz"_s << QPoint(240, 480);
    QTest::newRow("braun") << 1 << u"braun"_s << QPoint(240, 1200);
    QTest::newRow("grau") << 2 << u"grau"_s << QPoint(1440, 480);
    QTest::newRow("blau") << 3 << u"blau"_s << QPoint(240, 840);
    QTest::newRow("grün") << 4 << u"grün"_s << QPoint(240, 1560);
    QTest::newRow("rot") << 5 << u"rot"_s << QPoint(1440, 840);
    QTest::newRow("gelb") << 6 << u"gelb"_s << QPoint(1440, 1560);
    QTest::newRow("weiß") << 7 << u"weiß"_s << QPoint(1440, 1200);
}

void RobbersPanelTest::colourWords()
{
    QFETCH(int, index);
    QFETCH(QString, word);
    QFETCH(QPoint, place);
    QCOMPARE(colourWordText(index), word);
    QCOMPARE(colourWordPlace(index), place);
}

void RobbersPanelTest::panelStandsAwayFromTheRobber_data()
{
    QTest::addColumn<int>("garmentNumber");
    QTest::addColumn<int>("left");
    // Garments 11 to 15 are the man's and put the panel's left edge at 7560. Garments 16 to 20 are
    // the woman's and put it at 1140.
    QTest::newRow("the man's first") << 11 << 7560;
    QTest::newRow("the man's last") << 15 << 7560;
    QTest::newRow("the woman's first") << 16 << 1140;
    QTest::newRow("the woman's last") << 20 << 1140;
}

void RobbersPanelTest::panelStandsAwayFromTheRobber()
{
    QFETCH(int, garmentNumber);
    QFETCH(int, left);
    QCOMPARE(panelLeft(garmentNumber), left);
}

void RobbersPanelTest::descriptionRows()
{
    const DescriptionRow easy = descriptionRow(false);
    QCOMPARE(easy.left, 4500);
    QCOMPARE(easy.width, 2400);
    QCOMPARE(easy.answerGap, 120);
    // The hard row starts further left, is over twice as wide and has its nounGap checked.
    // answerGap is 120 in both rows.
    const DescriptionRow hard = descriptionRow(true);
    QCOMPARE(hard.left, 3060);
    QCOMPARE(hard.width, 5295);
    QCOMPARE(hard.answerGap, 120);
    QCOMPARE(hard.nounGap, 1575);
}

// Events: "h3" the mouse over word 3 with the box empty, "H3" the same with
// text in the box, "x" the mouse leaves or a word is double-clicked, "t" the
// delay runs out with the box empty, "T" with text in it.
void RobbersPanelTest::swatch_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("delaysStarted");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("colourCode");
    // colourCode is the hovered index plus one: h5 gives 6, h0 gives 1 and h3 gives 4. It stays 0
    // when no hover was taken up.
    QTest::newRow("shows after the delay") << u"h5 t"_s << 1 << true << 6;
    QTest::newRow("not before it") << u"h5"_s << 1 << false << 6;
    // Hovering over the word already shown, or already waiting, starts no second delay, so the
    // count stays at 1.
    QTest::newRow("same word again, shown: nothing") << u"h5 t h5 h5"_s << 1 << true << 6;
    QTest::newRow("same word while waiting keeps the delay") << u"h5 h5 h5 t"_s << 1 << true << 6;
    QTest::newRow("another word starts again") << u"h5 t h0"_s << 2 << false << 1;
    QTest::newRow("another word, then shown") << u"h5 t h0 t"_s << 2 << true << 1;
    QTest::newRow("text in the box: nothing") << u"H3"_s << 0 << false << 0;
    QTest::newRow("text typed during the delay") << u"h3 T"_s << 1 << false << 4;
    QTest::newRow("leaving stops the delay") << u"h3 x t"_s << 1 << false << 4;
    QTest::newRow("leaving hides it") << u"h3 t x"_s << 1 << false << 4;
    // After x the same word counts as new again, so a second delay starts.
    QTest::newRow("back to the same word after leaving") << u"h3 t x h3 t"_s << 2 << true << 4;
}

void RobbersPanelTest::swatch()
{
    QFETCH(QString, events);
    QFETCH(int, delaysStarted);
    QFETCH(bool, visible);
    QFETCH(int, colourCode);
    Swatch swatch;
    int started = 0;
    for (const QString& e : events.split(u' ')) {
        const QChar kind = e[0];
        // hover() takes the word index and whether the box is empty, and returns whether it
        // started a delay. That result is added to started.
        if (kind == u'h' || kind == u'H')
            started += swatch.hover(e.mid(1).toInt(), kind == u'h');
        else if (kind == u'x')
            swatch.hide();
        else if (kind == u't' || kind == u'T')
            swatch.delayElapsed(kind == u't');
    }
    QCOMPARE(started, delaysStarted);
    QCOMPARE(swatch.isVisible(), visible);
    QCOMPARE(swatch.colourCode(), colourCode);
}

QTEST_GUILESS_MAIN(RobbersPanelTest)
#include "robbers_panel_test.moc"
