/*
 * Checks the Robbers game's speeches: each speech's German bubble text, English line and recording
 * file, the test that tells the bank label from other labels, which intro recording a garment
 * number brings, and that the asset list holds each speech's recording with the same words. Rows
 * carry whole Speech values through Qt's data-driven tables. The last test joins the shared asset
 * list with this game's list and expects conflictingListings to report nothing, so the two lists
 * must not disagree about any file.
 */
#include "games/robbers/robbers_rules.h"
#include "games/robbers/robbers_texts.h"
#include "shell/sound/shared_assets.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Robbers;

// Registering Speech as a metatype is what lets addColumn<Speech> and QFETCH carry it through the
// data table.
Q_DECLARE_METATYPE(Speech)

class RobbersTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speeches_data();
    void speeches();
    void placeLabel_data();
    void placeLabel();
    void introFollowsTheGarment_data();
    void introFollowsTheGarment();
    void recordings();
    void listsAgreeWithTheSharedOnes();
};

void RobbersTextsTest::speeches_data()
{
    QTest::addColumn<Speech>("speech");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("recording");
    // The English lines carry a leading and a trailing blank, and QCOMPARE matches exactly, so the
    // blanks are part of the expected text.
    QTest::newRow("bank") << bankSpeech() << u"Du bist in der Bank."_s << u" You're at the bank. "_s << u"g5101.wav"_s;
    // The German text keeps its line break here; the recordings test swaps it for a blank before
    // comparing it with the recording's words.
    QTest::newRow("robbers") << robbersSpeech() << u"Das sind die Räuber!\nSchaue sie gut an!"_s
                             << u" Here are the robbers. Have a good look at them! "_s << u"g5102.wav"_s;
    QTest::newRow("police station") << policeStationSpeech() << u"Du bist auf dem Polizeirevier."_s
                                    << u" You're at the police station. "_s << u"g5103.wav"_s;
    QTest::newRow("describe the man") << describeManSpeech() << u"Beschreibe den Mann, bitte."_s
                                      << u" Describe the man, please. "_s << u"g5104.wav"_s;
    QTest::newRow("describe the woman") << describeWomanSpeech() << u"Beschreibe die Frau, bitte."_s
                                        << u" Describe the woman, please. "_s << u"g5105.wav"_s;
    // This row builds the Speech straight from ChooseText and ChooseTip with a null recording, so
    // the panel expects no recording at all.
    QTest::newRow("colour panel") << Speech { ChooseText, ChooseTip, QString() } << u"Wähle"_s << u" Choose "_s
                                  << QString();
}

void RobbersTextsTest::speeches()
{
    QFETCH(Speech, speech);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, recording);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
    QCOMPARE(speech.recording, recording);
}

void RobbersTextsTest::placeLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("bank");
    QTest::newRow("bank") << bankSpeech().german << true;
    QTest::newRow("police station") << policeStationSpeech().german << false;
    // A null label must not count as the bank.
    QTest::newRow("empty") << QString() << false;
}

void RobbersTextsTest::placeLabel()
{
    QFETCH(QString, label);
    QFETCH(bool, bank);
    QCOMPARE(atBankLabel(label), bank);
}

void RobbersTextsTest::introFollowsTheGarment_data()
{
    QTest::addColumn<int>("garmentNumber");
    QTest::addColumn<QString>("recording");
    // The rows fix only that 10 and 13 still bring the man's description and that 16 and 20
    // already bring the woman's.
    QTest::newRow("at the police station's OK") << 10 << u"g5104.wav"_s;
    QTest::newRow("during the man") << 13 << u"g5104.wav"_s;
    QTest::newRow("the woman's first") << 16 << u"g5105.wav"_s;
    QTest::newRow("during the woman") << 20 << u"g5105.wav"_s;
}

void RobbersTextsTest::introFollowsTheGarment()
{
    QFETCH(int, garmentNumber);
    QFETCH(QString, recording);
    QCOMPARE(introSpeech(garmentNumber).recording, recording);
}

void RobbersTextsTest::recordings()
{
    const AssetList list = assets();
    // What a bubble shows is what its recording says, line breaks aside.
    for (const Speech& s : { bankSpeech(), robbersSpeech(), policeStationSpeech(), describeManSpeech(),
             describeWomanSpeech(), questionSpeech(11), questionSpeech(20) }) {
        // Looks the speech up by file name; on a miss the failure message is the missing file
        // name.
        const auto r = std::find_if(list.recordings.begin(), list.recordings.end(),
            [&](const Recording& each) { return each.file == s.recording; });
        QVERIFY2(r != list.recordings.end(), qPrintable(s.recording));
        // questionSpeech(11) and questionSpeech(20) are held to the same rule as the fixed
        // speeches.
        QCOMPARE(r->words, QString(s.german).replace(u'\n', u' '));
    }
    // The marks are joined to the narrator's "Du hast," and numbers.
    QCOMPARE(ColourMarksRecording.file, u"g5107.wav"_s);
    QCOMPARE(GrammarMarksRecording.file, u"g5108.wav"_s);
    QCOMPARE(ColourMarksRecording.voice, u"narrator"_s);
    QCOMPARE(GrammarMarksRecording.voice, u"narrator"_s);
    // Exactly one effect is listed, and its recipe must be non-empty.
    QCOMPARE(list.effects.size(), 1);
    QCOMPARE(list.effects[0].file, u"police.wav"_s);
    QVERIFY(!list.effects[0].recipe.isEmpty());
}

void RobbersTextsTest::listsAgreeWithTheSharedOnes()
{
    AssetList all = sharedAssets();
    all.append(assets());
    QCOMPARE(conflictingListings(all), QStringList());
}

QTEST_GUILESS_MAIN(RobbersTextsTest)
#include "robbers_texts_test.moc"
