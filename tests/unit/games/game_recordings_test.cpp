#include "games/catalog.h"
#include "shell/sound/shared_assets.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Every game declares its recordings once, in its rules; these checks hold
// for all of them alike.
class GameRecordingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownRecordings_data();
    void ownRecordings();
    void noFileListedTwiceWithOtherWords();
};

namespace {
const GameEntry* entry(int number)
{
    for (const GameEntry& game : gameCatalogue())
        if (game.number == number)
            return &game;
    return nullptr;
}
} // namespace

void GameRecordingsTest::ownRecordings_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("digit"); // the first digit of the game's own files
    QTest::addColumn<QString>("others"); // the names of any other files of its own
    QTest::newRow("In der Stadt") << 1 << u"1"_s << QString();
    QTest::newRow("Durch das Fenster") << 2 << u"8"_s << QString();
    QTest::newRow("Haltet den Dieb!") << 3 << u"5"_s << QString();
    QTest::newRow("Einkaufen") << 4 << u"6"_s << QString();
    QTest::newRow("Zwengi") << 5 << u"0"_s << QString();
    QTest::newRow("Meine Familie") << 6 << u"7"_s << QString();
    // The see-the-words mode names each subject in a file of its own.
    QTest::newRow("In der Schule") << 7 << u"2"_s << u"Subjects1(0[1-9]|1[0-2])"_s;
    QTest::newRow("Drei in einer Reihe") << 8 << u"3"_s << QString();
    QTest::newRow("Deutschlandreise") << 9 << u"4"_s << QString();
    QTest::newRow("Welcher Beruf?") << 10 << u"9"_s << QString();
}

void GameRecordingsTest::ownRecordings()
{
    QFETCH(int, game);
    QFETCH(QString, digit);
    QFETCH(QString, others);
    const GameEntry* row = entry(game);
    if (!row)
        QSKIP("this game is not built yet");
    const AssetList assets = row->assets();
    QVERIFY(!assets.recordings.isEmpty());
    const QString numbered = u"g%1\\d{3}"_s.arg(digit);
    const QRegularExpression own(u"^(%1)\\.wav$"_s.arg(others.isEmpty() ? numbered : numbered + u"|"_s + others));
    QSet<QString> files;
    for (const Recording& recording : assets.recordings) {
        QVERIFY2(own.match(recording.file).hasMatch(), qPrintable(recording.file));
        QVERIFY2(!files.contains(recording.file), qPrintable(recording.file + u" is listed twice"_s));
        QVERIFY2(!recording.voice.isEmpty(), qPrintable(recording.file));
        QVERIFY2(!recording.words.trimmed().isEmpty(), qPrintable(recording.file));
        files.insert(recording.file);
    }
}

void GameRecordingsTest::noFileListedTwiceWithOtherWords()
{
    // A file that two games share must sound the same for both.
    QCOMPARE(conflictingListings(allAssets()), QStringList());
}

QTEST_GUILESS_MAIN(GameRecordingsTest)
#include "game_recordings_test.moc"
