#include "games/family/family_rules.h"
#include "games/family/family_scene.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The ten photos that the game loads by name are made from the scene's
// painting: each listed once, shaped like the photo place, and each person
// looking different from every other.
class FamilySceneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void photosAreListed();
    void photosFitTheirPlace();
    void everyoneLooksDifferent();
};

void FamilySceneTest::photosAreListed()
{
    const AssetList list = FamilyScene::assets();
    QStringList files;
    for (const PictureAsset& picture : list.pictures)
        files.append(picture.file);
    QStringList expected;
    for (int index = 1; index <= Family::PersonCount; ++index)
        expected.append(u"Person%1.gif"_s.arg(index - 1));
    QCOMPARE(files, expected);
    // The rules' recordings come with them.
    QCOMPARE(list.recordings.size(), Family::assets().recordings.size());
}

void FamilySceneTest::photosFitTheirPlace()
{
    const QImage photo = FamilyScene::portrait(1);
    QCOMPARE(photo.size(), FamilyScene::PortraitPixels);
    // The same shape as the 2100 x 2700 twips the album gives a photo.
    QCOMPARE(photo.width() * FamilyScene::PhotoTw.height(), photo.height() * FamilyScene::PhotoTw.width());
}

void FamilySceneTest::everyoneLooksDifferent()
{
    QSet<QByteArray> seen;
    for (int index = 1; index <= Family::PersonCount; ++index) {
        const QImage photo = FamilyScene::portrait(index);
        const QByteArray pixels(reinterpret_cast<const char*>(photo.constBits()), photo.sizeInBytes());
        QVERIFY2(!seen.contains(pixels), qPrintable(Family::person(index).word));
        seen.insert(pixels);
    }
}

QTEST_MAIN(FamilySceneTest)
#include "family_scene_test.moc"
