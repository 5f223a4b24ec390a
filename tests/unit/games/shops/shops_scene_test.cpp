/*
 * Checks the shop scene against the shared shop rules. It covers which item numbers each shop's
 * slots return, whether the scene's asset list holds every item picture and goods picture exactly
 * once, and whether sample pictures paint to a wide image with many colours. Each data function
 * adds rows that QTest runs one at a time through the test slot of the same name.
 */
#include "games/shops/shops_rules.h"
#include "games/shops/shops_scene.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The pictures the game loads by name are listed for the build, and each
// shows its shop's own goods.
class ShopsSceneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemsOfAShop_data();
    void itemsOfAShop();
    void picturesAreListedOnce();
    void picturesAreDrawn_data();
    void picturesAreDrawn();
};

// Each row pairs a shop number with the item numbers its slots should return. Shop 5 gives 22 to
// 24 and shop 8 gives 4 to 6, so item numbers do not rise with the shop number. Each list must be
// at least ItemsPerGroup long, because the test indexes it by slot.
void ShopsSceneTest::itemsOfAShop_data()
{
    QTest::addColumn<int>("shop");
    QTest::addColumn<QList<int>>("items");
    QTest::newRow("Bäckerei") << 1 << QList<int> { 1, 2, 3 };
    QTest::newRow("DROGERIE") << 8 << QList<int> { 4, 5, 6 };
    QTest::newRow("Haushaltswaren") << 5 << QList<int> { 22, 23, 24 };
    QTest::newRow("KONDITOREI") << 10 << QList<int> { 28, 29, 30 };
}

void ShopsSceneTest::itemsOfAShop()
{
    QFETCH(int, shop);
    QFETCH(QList<int>, items);
    // k is the slot index from zero, and items[k] is the item expected in that slot for this shop.
    for (int k = 0; k < Shops::ItemsPerGroup; ++k)
        QCOMPARE(ShopsScene::itemOfShop(shop, k), items[k]);
}

void ShopsSceneTest::picturesAreListedOnce()
{
    // Fails on the first file name seen twice, printing it, and on any animated picture. Then
    // every item and goods picture name from the rules must be in the set.
    const AssetList assets = ShopsScene::assets();
    QSet<QString> files;
    for (const PictureAsset& picture : assets.pictures) {
        QVERIFY2(!files.contains(picture.file), qPrintable(picture.file));
        QVERIFY(!picture.isAnimated());
        files.insert(picture.file);
    }
    for (int n = 1; n <= Shops::ItemCount; ++n)
        QVERIFY2(files.contains(Shops::itemPicture(n)), qPrintable(Shops::itemPicture(n)));
    for (int n = 1; n <= Shops::ShopCount; ++n)
        QVERIFY2(files.contains(Shops::goodsPicture(n)), qPrintable(Shops::goodsPicture(n)));
    // With every rule name present and no duplicates, an equal size leaves no room for files
    // outside the rules' names, provided those names are themselves distinct.
    QCOMPARE(files.size(), Shops::ItemCount + Shops::ShopCount);
    // The rules' recordings come with them.
    QCOMPARE(assets.recordings.size(), Shops::assets().recordings.size());
}

// Three item pictures from across the numbering and one shop's goods picture; each must be found
// in the scene's list.
void ShopsSceneTest::picturesAreDrawn_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("a painted item") << u"6002.jpg"_s;
    QTest::newRow("an emoji item") << u"6017.jpg"_s;
    QTest::newRow("the last item") << u"6030.jpg"_s;
    QTest::newRow("a shop's goods") << u"6107.jpg"_s;
}

void ShopsSceneTest::picturesAreDrawn()
{
    QFETCH(QString, file);
    // Searches the scene's list for the row's file. Finding it ends the test through the return;
    // not finding it falls through to QFAIL.
    for (const PictureAsset& picture : ShopsScene::assets().pictures) {
        if (picture.file != file)
            continue;
        const QImage image = picture.paint();
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > image.height());
        // Something stands on the ground: many colours, not a plain card.
        QSet<QRgb> colours;
        // Sampling every fourth pixel in each direction keeps the set small. A 400 by 300 image
        // gives 100 × 75 = 7500 samples, and more than 200 distinct colours must appear among
        // them.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
        return;
    }
    QFAIL("not listed");
}

QTEST_MAIN(ShopsSceneTest)
#include "shops_scene_test.moc"
