#include "games/alien/alien_words.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Alien;

class AlienWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data();
    void words();
    void answers_data();
    void answers();
    void wordList();
    void hotSpotLabels_data();
    void hotSpotLabels();
    void hotSpotUnderTheMouse_data();
    void hotSpotUnderTheMouse();
};

void AlienWordsTest::words_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("region");
    QTest::addColumn<bool>("seine");
    QTest::addColumn<QString>("recording");
    QTest::newRow("Mund") << 1 << u"Sein Mund tut weh."_s << 1 << false << u"g0001.wav"_s;
    QTest::newRow("Magen") << 2 << u"Sein Magen tut weh."_s << 2 << false << u"g0002.wav"_s;
    QTest::newRow("Arm") << 3 << u"Sein Arm tut weh."_s << 3 << false << u"g0003.wav"_s;
    QTest::newRow("Hals") << 4 << u"Sein Hals tut weh."_s << 4 << false << u"g0004.wav"_s;
    QTest::newRow("Gesicht") << 5 << u"Sein Gesicht tut weh."_s << 5 << false << u"g0005.wav"_s;
    QTest::newRow("Ohr") << 6 << u"Sein Ohr tut weh."_s << 6 << false << u"g0006.wav"_s;
    QTest::newRow("Bein") << 7 << u"Sein Bein tut weh."_s << 7 << false << u"g0007.wav"_s;
    QTest::newRow("Schulter") << 8 << u"Seine Schulter tut weh."_s << 8 << true << u"g0008.wav"_s;
    QTest::newRow("Nase") << 9 << u"Seine Nase tut weh."_s << 9 << true << u"g0009.wav"_s;
    QTest::newRow("Brust") << 10 << u"Seine Brust tut weh."_s << 10 << true << u"g0010.wav"_s;
    QTest::newRow("Hand") << 11 << u"Seine Hand tut weh."_s << 11 << true << u"g0011.wav"_s;
    QTest::newRow("Füße") << 12 << u"Seine Füße tun weh."_s << 12 << true << u"g0012.wav"_s;
    QTest::newRow("Hände") << 13 << u"Seine Hände tun weh."_s << 13 << true << u"g0013.wav"_s;
    QTest::newRow("Augen") << 14 << u"Seine Augen tun weh."_s << 14 << true << u"g0014.wav"_s;
    QTest::newRow("Zähne") << 15 << u"Seine Zähne tun weh."_s << 1 << true << u"g0015.wav"_s;
    QTest::newRow("Bauch") << 16 << u"Sein Bauch tut weh."_s << 2 << false << u"g0016.wav"_s;
    QTest::newRow("Kopf") << 17 << u"Sein Kopf tut weh."_s << 5 << false << u"g0017.wav"_s;
    QTest::newRow("Fuß") << 18 << u"Sein Fuß tut weh."_s << 18 << false << u"g0018.wav"_s;
    QTest::newRow("Auge") << 19 << u"Sein Auge tut weh."_s << 19 << false << u"g0019.wav"_s;
}

void AlienWordsTest::words()
{
    QFETCH(int, number);
    QFETCH(QString, sentence);
    QFETCH(int, region);
    QFETCH(bool, seine);
    QFETCH(QString, recording);
    QCOMPARE(Alien::sentence(number), sentence);
    QCOMPARE(bodyWord(number).word, QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(bodyWord(number).region, region);
    QCOMPARE(takesSeine(number), seine);
    QCOMPARE(wordRecording(number), recording);
}

void AlienWordsTest::answers_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("ache");
    QTest::addColumn<bool>("right");
    QTest::newRow("Mund for Mund") << 1 << 1 << true;
    QTest::newRow("Augen for Augen") << 14 << 14 << true;
    QTest::newRow("Zähne for Mund") << 15 << 1 << true;
    QTest::newRow("Bauch for Magen") << 16 << 2 << true;
    QTest::newRow("Kopf for Gesicht") << 17 << 5 << true;
    QTest::newRow("Mund for Magen") << 1 << 2 << false;
    QTest::newRow("Zähne for Magen") << 15 << 2 << false;
    QTest::newRow("Hand for Hände") << 11 << 13 << false;
    QTest::newRow("Hände for Hand") << 13 << 11 << false;
    QTest::newRow("Fuß for Füße") << 18 << 12 << false;
    QTest::newRow("Auge for Augen") << 19 << 14 << false;
    QTest::newRow("no word") << 0 << 1 << false;
    QTest::newRow("no ache") << 18 << 0 << false;
}

void AlienWordsTest::answers()
{
    QFETCH(int, word);
    QFETCH(int, ache);
    QFETCH(bool, right);
    QCOMPARE(answersAche(word, ache), right);
}

void AlienWordsTest::wordList()
{
    const QStringList captions { u"Mund"_s, u"Magen"_s, u"Arm"_s, u"Hals"_s, u"Gesicht"_s, u"Ohr"_s, u"Bein"_s,
        u"Augen"_s, u"Hand"_s, u"Schulter"_s, u"Nase"_s, u"Brust"_s, u"Hände"_s, u"Füße"_s };
    QSet<int> aches;
    for (int i = 0; i < WordListCount; ++i) {
        QCOMPARE(wordListCaption(i), captions[i]);
        aches.insert(WordListOrder[size_t(i)]);
    }
    // Every ache can be picked from the list, and only the aches.
    QCOMPARE(aches.size(), AcheCount);
    QVERIFY(*std::max_element(aches.begin(), aches.end()) <= AcheCount);
    QCOMPARE(wordListPlace(0), QPoint(240, 120));
    QCOMPARE(wordListPlace(4), QPoint(240, 1560));
    QCOMPARE(wordListPlace(5), QPoint(1320, 120));
    QCOMPARE(wordListPlace(9), QPoint(1320, 1560));
    QCOMPARE(wordListPlace(10), QPoint(2400, 120));
    QCOMPARE(wordListPlace(13), QPoint(2400, 1200));
}

void AlienWordsTest::hotSpotLabels_data()
{
    QTest::addColumn<QList<int>>("spots");
    QTest::addColumn<QString>("label");
    QTest::newRow("nose") << QList<int> { 0 } << u" die Nase "_s;
    QTest::newRow("stomach") << QList<int> { 1 } << u" der Magen "_s;
    QTest::newRow("arms") << QList<int> { 2, 17 } << u" der Arm "_s;
    QTest::newRow("neck") << QList<int> { 3 } << u" der Hals "_s;
    QTest::newRow("face") << QList<int> { 4, 20, 21, 22 } << u" das Gesicht "_s;
    QTest::newRow("mouth") << QList<int> { 5 } << u" der Mund "_s;
    QTest::newRow("legs") << QList<int> { 6, 18 } << u" das Bein "_s;
    QTest::newRow("chest") << QList<int> { 7 } << u" die Brust "_s;
    QTest::newRow("shoulders") << QList<int> { 8, 19 } << u" die Schulter "_s;
    QTest::newRow("ears") << QList<int> { 9, 16 } << u" das Ohr "_s;
    QTest::newRow("eyes") << QList<int> { 10, 15 } << u" die Augen "_s;
    QTest::newRow("feet") << QList<int> { 11, 12 } << u" der Fuß (die Füße) "_s;
    QTest::newRow("hands") << QList<int> { 13, 14 } << u" die Hand (die Hände) "_s;
}

void AlienWordsTest::hotSpotLabels()
{
    QFETCH(QList<int>, spots);
    QFETCH(QString, label);
    for (int spot : spots)
        QCOMPARE(bodyLabelText(spot), label);
    // The two of a pair, left and right, have one size; the face is four.
    if (spots.size() == 2)
        QCOMPARE(HotSpots[size_t(spots[1])].place.size(), HotSpots[size_t(spots[0])].place.size());
}

void AlienWordsTest::hotSpotUnderTheMouse_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("spot");
    QTest::newRow("the nose on the face") << QPoint(1200, 1100) << 0;
    QTest::newRow("the mouth on the face") << QPoint(1200, 1400) << 5;
    QTest::newRow("the left eye on the face") << QPoint(1000, 800) << 10;
    QTest::newRow("the right eye on the face") << QPoint(1400, 800) << 15;
    QTest::newRow("the forehead") << QPoint(600, 500) << 4;
    QTest::newRow("the cheek") << QPoint(700, 900) << 20;
    QTest::newRow("the chin") << QPoint(1200, 1700) << 22;
    QTest::newRow("the neck") << QPoint(1200, 1900) << 3;
    QTest::newRow("the stomach below the chest") << QPoint(1200, 3500) << 1;
    QTest::newRow("the right hand") << QPoint(2100, 3800) << 14;
    QTest::newRow("the left foot") << QPoint(300, 5300) << 11;
    QTest::newRow("the sky beside the head") << QPoint(2300, 100) << -1;
    QTest::newRow("between the legs") << QPoint(1200, 5000) << -1;
}

void AlienWordsTest::hotSpotUnderTheMouse()
{
    QFETCH(QPoint, point);
    QFETCH(int, spot);
    QCOMPARE(hotSpotAt(point), spot);
}

QTEST_GUILESS_MAIN(AlienWordsTest)
#include "alien_words_test.moc"
