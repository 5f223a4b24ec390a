#include "shell/platform/folders.h"
#include "shell/platform/player_colour.h"
#include "shell/platform/settings.h"

#include <QTest>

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
    QTest::newRow("music on") << u"MusicOn"_qs << QVariant(-1);
    QTest::newRow("no game yet") << u"GameNumber"_qs << QVariant(0);
    QTest::newRow("no mode yet") << u"GameMode"_qs << QVariant(0);
    QTest::newRow("exact answers") << u"AccuracyLevel"_qs << QVariant(2);
    QTest::newRow("five moves") << u"TownMoves"_qs << QVariant(5);
    QTest::newRow("five items") << u"ShopItems"_qs << QVariant(5);
    QTest::newRow("fifteen seconds") << u"ViewTime"_qs << QVariant(15000);
    QTest::newRow("four to remember") << u"ItemsToRemember"_qs << QVariant(4);
    QTest::newRow("first preposition on") << u"PrepositionOn(1)"_qs << QVariant(-1);
    QTest::newRow("last preposition on") << u"PrepositionOn(7)"_qs << QVariant(-1);
    QTest::newRow("monster at the middle") << u"MonsterInterval"_qs << QVariant(250);
    QTest::newRow("no best score") << u"BestScore"_qs << QVariant(-1);
    QTest::newRow("addition only") << u"ArithmeticMask"_qs << QVariant(1);
    QTest::newRow("all questions") << u"QuestionMask"_qs << QVariant(15);
    QTest::newRow("player 1 red") << u"Player1Colour"_qs << QVariant(0);
    QTest::newRow("player 2 blue") << u"Player2Colour"_qs << QVariant(1);
    QTest::newRow("no first name") << u"Player1Name"_qs << QVariant(QString());
    QTest::newRow("no second name") << u"Player2Name"_qs << QVariant(QString());
}

void SettingsTest::defaults()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    Settings settings;
    settings.setDefaults();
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
    settings.PrepositionOn[4] = 0;
    settings.Player1Name = u"Anna"_qs;
    settings.Player2Colour = 6;
    settings.setDefaults();
    Settings fresh;
    fresh.setDefaults();
    for (const char* name : { "MusicOn", "GameNumber", "GameMode", "PrepositionOn(4)", "Player1Name", "Player2Colour" })
        QCOMPARE(settings.value(QLatin1String(name)), fresh.value(QLatin1String(name)));
}

void SettingsTest::unknownNameIsInvalid()
{
    Settings settings;
    QVERIFY(!settings.value(u"Volume"_qs).isValid());
    QVERIFY(!settings.value(u"PrepositionOn(8)"_qs).isValid());
    QVERIFY(!settings.value(u"PrepositionOn(0)"_qs).isValid());
}

void SettingsTest::playerColour_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    QTest::newRow("red") << 0 << u"#ff0000"_qs;
    QTest::newRow("blue") << 1 << u"#0000ff"_qs;
    QTest::newRow("magenta") << 2 << u"#ff00ff"_qs;
    QTest::newRow("yellow") << 3 << u"#ffff00"_qs;
    QTest::newRow("cyan") << 4 << u"#00ffff"_qs;
    QTest::newRow("green is not pure green") << 5 << u"#00c000"_qs;
    QTest::newRow("orange") << 6 << u"#ff8000"_qs;
    QTest::newRow("beyond the table") << 7 << u"#000000"_qs;
    QTest::newRow("negative") << -1 << u"#000000"_qs;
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
    QTest::newRow("plain folder") << u"/opt/wortlinde"_qs << u"/opt/wortlinde/"_qs;
    QTest::newRow("already ends in the separator") << u"/opt/wortlinde/"_qs << u"/opt/wortlinde/"_qs;
    QTest::newRow("the root") << u"/"_qs << u"/"_qs;
}

void SettingsTest::folders()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, appPath);
    const Folders folders = Folders::besideProgram(programFolder);
    QCOMPARE(folders.AppPath, appPath);
    QCOMPARE(folders.SoundPath, appPath + u"Sound/"_qs);
    QCOMPARE(folders.PicturePath, appPath + u"Pictures/"_qs);
}

QTEST_APPLESS_MAIN(SettingsTest)
#include "settings_test.moc"
