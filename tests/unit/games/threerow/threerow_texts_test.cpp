/*
 * Checks the words the game speaks. Each Speech carries a German text, an English tip and a
 * recording file, and there is one for turns, lost turns, taken months, wins, draws, statements
 * and the four replies. The last test checks that the game's asset list holds every file that the
 * statements and its own speeches play, and leaves the shared replies out.
 */
#include "games/threerow/threerow_statements.h"
#include "games/threerow/threerow_texts.h"

#include <QSet>
#include <QTest>

using namespace ThreeRow;
using namespace Qt::StringLiterals;

// Reply and Speech are declared as metatypes so they fit in data columns.
Q_DECLARE_METATYPE(ThreeRow::Reply)
Q_DECLARE_METATYPE(Speech)

class ThreeRowTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speeches_data();
    void speeches();
    void replies_data();
    void replies();
    void assetsHoldEverythingPlayed();
};

void ThreeRowTextsTest::speeches_data()
{
    QTest::addColumn<Speech>("speech");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("recording");
    // Player names go into both languages; the English is padded with blanks, and in the win
    // speech the German line break becomes a double space in the English.
    QTest::newRow("whose turn") << turnSpeech(u"Anna"_s) << u"Anna spielt.\nWähle einen Monat!"_s
                                << u" Anna's turn. Choose a month. "_s << u"g3205.wav"_s;
    QTest::newRow("a lost turn, the verb mended")
        << lostTurnSpeech() << u"Fehler!\nDu setzt einmal aus!"_s << u" Error! You miss a turn! "_s << u"g3208.wav"_s;
    QTest::newRow("a taken month") << takenSpeech() << u"Monat schon genommen!"_s << u" Month already taken! "_s
                                   << u"g3206.wav"_s;
    QTest::newRow("a winner") << winSpeech(u"Tom"_s) << u"Drei in einer Reihe!\nTom gewinnt!"_s
                              << u" Three in a row!  Tom wins! "_s << u"g3207.wav"_s;
    QTest::newRow("nobody") << nobodySpeech() << u"Niemand gewinnt!"_s << u" No-one wins! "_s << u"g3209.wav"_s;
    // A statement's speech is its caption alone, with neither English nor a recording.
    QTest::newRow("a statement") << statementSpeech(89) << u"Man trägt einen Regen- schirm, wenn es sonnig ist."_s
                                 << QString() << QString();
}

void ThreeRowTextsTest::speeches()
{
    QFETCH(Speech, speech);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, recording);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
    QCOMPARE(speech.recording, recording);
}

void ThreeRowTextsTest::replies_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("recording");
    QTest::newRow("right about a true one")
        << Reply::YesTrue << u"Ja, das ist richtig."_s << u" Yes, that's true. "_s << u"g3202.wav"_s;
    QTest::newRow("right about a false one")
        << Reply::YesFalse << u"Ja, das ist falsch."_s << u" Yes, that's false. "_s << u"g3204.wav"_s;
    // The two wrong replies play g2403.wav and gg002.wav, which the last test keeps out of the
    // game's asset list.
    QTest::newRow("wrong about a true one")
        << Reply::NoTrue << u"Doch, das ist richtig!"_s << u" No, that's true! "_s << u"g2403.wav"_s;
    QTest::newRow("wrong about a false one")
        << Reply::NoFalse << u"Nein, das ist falsch!"_s << u" No, that's false! "_s << u"gg002.wav"_s;
}

void ThreeRowTextsTest::replies()
{
    QFETCH(Reply, reply);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, recording);
    const Speech speech = replySpeech(reply);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
    QCOMPARE(speech.recording, recording);
}

void ThreeRowTextsTest::assetsHoldEverythingPlayed()
{
    QSet<QString> files;
    // Collects the file names from the game's asset list into a set.
    for (const Recording& recording : assets().recordings)
        files.insert(recording.file);
    for (int n = 1; n <= StatementCount; ++n) {
        QVERIFY(files.contains(firstRecording(n).file));
        if (statement(n).second != 0)
            QVERIFY(files.contains(secondRecording(n).file));
    }
    // The reply and speech files above, and g3201, must all be listed.
    for (const QString& file : { u"g3201.wav"_s, u"g3202.wav"_s, u"g3204.wav"_s, u"g3205.wav"_s, u"g3206.wav"_s,
             u"g3207.wav"_s, u"g3208.wav"_s, u"g3209.wav"_s })
        QVERIFY2(files.contains(file), qPrintable(file));
    // The shared replies and the notice belong to the shell's list.
    QVERIFY(!files.contains(u"g2403.wav"_s));
    QVERIFY(!files.contains(u"gg002.wav"_s));
}

QTEST_GUILESS_MAIN(ThreeRowTextsTest)
#include "threerow_texts_test.moc"
