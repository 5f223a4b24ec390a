/*
 * Unit tests for the settings record, the player colour table and the folder layout. Each `_data`
 * slot fills a table, and its partner slot reads one row at a time through QFETCH. The checks
 * cover four things: that setDefaults gives each named setting its starting value and restores
 * those values after changes, that value() answers an invalid QVariant for names it does not know,
 * that PlayerColour gives black outside its seven entries, and that Folders::besideProgram builds
 * the sound and picture folders from one separator-ended base path.
 */
#include "shell/platform/folders.h"
#include "shell/platform/player_colour.h"
#include "shell/platform/settings.h"

#include <QTest>

using namespace Qt::StringLiterals;

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults_data();
    void defaults();
    void defaultsUndoEveryChange();
    void unknownNameIsInvalid();
    void playerColour_data();
    void playerColour();
    void folders_data();
    void folders();
};

void SettingsTest::defaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("music on") << u"MusicOn"_s << QVariant(-1);
    QTest::newRow("no game yet") << u"GameNumber"_s << QVariant(0);
    QTest::newRow("no mode yet") << u"GameMode"_s << QVariant(0);
    QTest::newRow("exact answers") << u"AccuracyLevel"_s << QVariant(2);
    QTest::newRow("five moves") << u"TownMoves"_s << QVariant(5);
    QTest::newRow("five items") << u"ShopItems"_s << QVariant(5);
    QTest::newRow("fifteen seconds") << u"ViewTime"_s << QVariant(15000);
    QTest::newRow("four to remember") << u"ItemsToRemember"_s << QVariant(4);
    // Prepositions are named with a 1-based index in parentheses, and only the first and last are
    // sampled here; 0 and 8 are rejected further down.
    QTest::newRow("first preposition on") << u"PrepositionOn(1)"_s << QVariant(-1);
    QTest::newRow("last preposition on") << u"PrepositionOn(7)"_s << QVariant(-1);
    QTest::newRow("monster at the middle") << u"MonsterInterval"_s << QVariant(250);
    QTest::newRow("no best score") << u"BestScore"_s << QVariant(-1);
    QTest::newRow("addition only") << u"ArithmeticMask"_s << QVariant(1);
    QTest::newRow("all questions") << u"QuestionMask"_s << QVariant(15);
    QTest::newRow("player 1 red") << u"Player1Colour"_s << QVariant(0);
    QTest::newRow("player 2 blue") << u"Player2Colour"_s << QVariant(1);
    // An empty QString as the expectation means the name must come back as an empty string after
    // the text comparison below.
    QTest::newRow("no first name") << u"Player1Name"_s << QVariant(QString());
    QTest::newRow("no second name") << u"Player2Name"_s << QVariant(QString());
}

void SettingsTest::defaults()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    Settings settings;
    settings.setDefaults();
    // Both sides are compared as text, so an int setting and an int expectation agree by their
    // digits, e.g. -1 and -1 both give "-1", whatever QVariant type value() returns.
    QCOMPARE(settings.value(name).toString(), expected.toString());
}

void SettingsTest::defaultsUndoEveryChange()
{
    // A new run forgets what the last one changed.
    Settings settings;
    settings.setDefaults();
    settings.MusicOn = 0;
    settings.GameNumber = 4;
    settings.GameMode = 3;
    // The array element is written directly but read back below by its name "PrepositionOn(4)", so
    // this also checks that the name reaches the same element.
    settings.PrepositionOn[4] = 0;
    settings.Player1Name = u"Anna"_s;
    settings.Player2Colour = 6;
    // The result is compared with a second object's defaults rather than with literal values, so
    // this test needs no change when a default changes.
    settings.setDefaults();
    Settings fresh;
    fresh.setDefaults();
    for (const char* name : { "MusicOn", "GameNumber", "GameMode", "PrepositionOn(4)", "Player1Name", "Player2Colour" })
        QCOMPARE(settings.value(QLatin1String(name)), fresh.value(QLatin1String(name)));
}

void SettingsTest::unknownNameIsInvalid()
{
    // setDefaults is not called: an unknown name is invalid whatever the stored values are.
    Settings settings;
    QVERIFY(!settings.value(u"Volume"_s).isValid());
    QVERIFY(!settings.value(u"PrepositionOn(8)"_s).isValid());
    QVERIFY(!settings.value(u"PrepositionOn(0)"_s).isValid());
}

void SettingsTest::playerColour_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    QTest::newRow("red") << 0 << u"#ff0000"_s;
    QTest::newRow("blue") << 1 << u"#0000ff"_s;
    QTest::newRow("magenta") << 2 << u"#ff00ff"_s;
    QTest::newRow("yellow") << 3 << u"#ffff00"_s;
    QTest::newRow("cyan") << 4 << u"#00ffff"_s;
    QTest::newRow("green is not pure green") << 5 << u"#00c000"_s;
    QTest::newRow("orange") << 6 << u"#ff8000"_s;
    // Indexes past the seven colours and below zero both fall back to black.
    QTest::newRow("beyond the table") << 7 << u"#000000"_s;
    QTest::newRow("negative") << -1 << u"#000000"_s;
}

void SettingsTest::playerColour()
{
    QFETCH(int, index);
    QFETCH(QString, colour);
    QCOMPARE(PlayerColour(index).name(), colour);
}

void SettingsTest::folders_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("appPath");
    QTest::newRow("plain folder") << u"/opt/wortlinde"_s << u"/opt/wortlinde/"_s;
    // The separator is added only when missing, so a folder that already ends in one is not
    // doubled.
    QTest::newRow("already ends in the separator") << u"/opt/wortlinde/"_s << u"/opt/wortlinde/"_s;
    // The root already ends in its separator, so it stays "/" and the subfolders become "/Sound/"
    // and "/Pictures/".
    QTest::newRow("the root") << u"/"_s << u"/"_s;
}

void SettingsTest::folders()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, appPath);
    const Folders folders = Folders::besideProgram(programFolder);
    QCOMPARE(folders.AppPath, appPath);
    QCOMPARE(folders.SoundPath, appPath + u"Sound/"_s);
    QCOMPARE(folders.PicturePath, appPath + u"Pictures/"_s);
}

QTEST_APPLESS_MAIN(SettingsTest)
#include "settings_test.moc"
