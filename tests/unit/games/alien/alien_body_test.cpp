/*
 * Checks the body geometry of the Alien game. regionLines gives each painted region as horizontal
 * lines, row by row, with the lines of one row in order. The table tests compare the line count
 * and the first and last rows with fixed coordinates. Other tests check that every line and
 * outline lies inside the 2415 by 5415 body, that region numbers out of range give no lines, and
 * that each word's region can be painted. They also pin which facial features featuresOver reports
 * for a region and the outline colour featureColour picks.
 */
#include "games/alien/alien_body.h"
#include "games/alien/alien_words.h"

#include <QTest>

using namespace Alien;

class AlienBodyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regions_data();
    void regions();
    void everyRegionLiesOnTheBody();
    void featuresSurviveThePainting_data();
    void featuresSurviveThePainting();
    void outline();
};

// Expected lines = rows × lines in a row. In every row of this table, rows lie 15 units apart,
// e.g. for the trunk (3810 − 2055) / (118 − 1) = 15.
void AlienBodyTest::regions_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<QLineF>>("first"); // the lines of the first row
    QTest::addColumn<QList<QLineF>>("last"); // the lines of the last row
    QTest::newRow("trunk") << 0 << 118 << QList<QLineF> { { 263, 2055, 2152, 2055 } }
                           << QList<QLineF> { { 255 + 944, 3810, 2160 - 944, 3810 } };
    QTest::newRow("mouth") << 1 << 11 << QList<QLineF> { { 1100.2, 1335, 1314.8, 1335 } }
                           << QList<QLineF> { { 1090 + 112.2, 1485, 1325 - 112.2, 1485 } };
    QTest::newRow("arm right of the picture") << 3 << 103 << QList<QLineF> { { 2162.8, 2055, 2167.2, 2055 } }
                                              << QList<QLineF> { { 2165 - 226.6, 3585, 2165 + 226.6, 3585 } };
    QTest::newRow("nose: the last row inside the range") << 9 << 9 << QList<QLineF> { { 1130.5, 1095, 1304.5, 1095 } }
                                                         << QList<QLineF> { { 1120 + 94.5, 1215, 1315 - 94.5, 1215 } };
    QTest::newRow("left ear: wide in the middle, narrow again")
        << 6 << 31 << QList<QLineF> { { 345, 255, 360, 255 } } << QList<QLineF> { { 345, 705, 360, 705 } };
    QTest::newRow("right ear") << 15 << 31 << QList<QLineF> { { 2055, 255, 2070, 255 } }
                               << QList<QLineF> { { 2055, 705, 2070, 705 } };
    // Feet, hands and eyes have two lines in each row, listed left to right, so perRow becomes 2
    // for them.
    QTest::newRow("feet, two at a row") << 12 << 22
                                        << QList<QLineF> { { 135, 5070, 155, 5070 }, { 2260, 5070, 2280, 5070 } }
                                        << QList<QLineF> { { 135, 5385, 575, 5385 }, { 1840, 5385, 2280, 5385 } };
    QTest::newRow("hands") << 13 << 22 << QList<QLineF> { { 235, 3630, 255, 3630 }, { 2155, 3630, 2175, 3630 } }
                           << QList<QLineF> { { 25, 3945, 465, 3945 }, { 1945, 3945, 2385, 3945 } };
    QTest::newRow("eyes") << 14 << 14 << QList<QLineF> { { 993.4, 750, 1006.6, 750 }, { 1418.4, 750, 1446.6, 750 } }
                          << QList<QLineF> { { 1000 - 92.4, 945, 1000 + 92.4, 945 },
                                 { 1425 - 92.4, 945, 1440 + 92.4, 945 } };
    // These single regions repeat one half of the paired rows: the right foot is the second line
    // of each feet row, and the left eye is the first line of each eyes row.
    QTest::newRow("right foot") << 18 << 22 << QList<QLineF> { { 2260, 5070, 2280, 5070 } }
                                << QList<QLineF> { { 1840, 5385, 2280, 5385 } };
    QTest::newRow("left eye") << 19 << 14 << QList<QLineF> { { 993.4, 750, 1006.6, 750 } }
                              << QList<QLineF> { { 1000 - 92.4, 945, 1000 + 92.4, 945 } };
}

// The number of lines in a row is taken from the expected first row. The first perRow lines are
// checked against it, and the last perRow lines against the expected last row.
void AlienBodyTest::regions()
{
    QFETCH(int, region);
    QFETCH(int, rows);
    QFETCH(QList<QLineF>, first);
    QFETCH(QList<QLineF>, last);
    const QList<QLineF> lines = regionLines(region);
    const qsizetype perRow = first.size();
    QCOMPARE(lines.size(), rows * perRow);
    // x is compared within 1e-6 because the widths are fractional, e.g. 1100.2. y is compared
    // exactly, since every expected row has a whole-number y.
    auto near = [](const QLineF& a, const QLineF& b) {
        return qAbs(a.x1() - b.x1()) < 1e-6 && qAbs(a.x2() - b.x2()) < 1e-6 && a.y1() == b.y1() && a.y2() == b.y2();
    };
    for (qsizetype i = 0; i < perRow; ++i) {
        QVERIFY2(near(lines[i], first[i]), qPrintable(QString::number(i)));
        QVERIFY2(near(lines[lines.size() - perRow + i], last[i]), qPrintable(QString::number(i)));
    }
}

void AlienBodyTest::everyRegionLiesOnTheBody()
{
    // The body is 2415 by 5415 units, the same rectangle that outline() uses.
    const QRectF body(0, 0, 2415, 5415);
    for (int region = 0; region < RegionCount; ++region) {
        const QList<QLineF> lines = regionLines(region);
        QVERIFY(!lines.isEmpty());
        for (const QLineF& line : lines) {
            QVERIFY(body.contains(line.p1()) && body.contains(line.p2()));
            // Every line is horizontal.
            QCOMPARE(line.y1(), line.y2());
        }
    }
    // Region numbers just below and just above the valid range give an empty list.
    QVERIFY(regionLines(-1).isEmpty());
    QVERIFY(regionLines(RegionCount).isEmpty());
    // Every word names a region that can be painted.
    for (int n = 1; n <= WordCount; ++n)
        QVERIFY(bodyWord(n).region >= 0 && bodyWord(n).region < RegionCount);
}

void AlienBodyTest::featuresSurviveThePainting_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QList<int>>("features");
    // The expected features are in the order featuresOver returns them; regions without features
    // give an empty list.
    QTest::newRow("mouth") << 1 << QList<int> { Mouth };
    QTest::newRow("face") << 5 << QList<int> { LeftEye, RightEye, Nose, Mouth };
    QTest::newRow("nose") << 9 << QList<int> { Nose };
    QTest::newRow("eyes") << 14 << QList<int> { LeftEye, RightEye };
    QTest::newRow("left eye") << 19 << QList<int> { LeftEye };
    QTest::newRow("trunk") << 0 << QList<int> {};
    QTest::newRow("feet") << 12 << QList<int> {};
}

void AlienBodyTest::featuresSurviveThePainting()
{
    QFETCH(int, region);
    QFETCH(QList<int>, features);
    QList<int> got;
    for (Feature f : featuresOver(region))
        got.append(int(f));
    QCOMPARE(got, features);
    // Black outlines on green and red; white ones on a face painted black.
    QCOMPARE(featureColour(BodyColour), 0u);
    QCOMPARE(featureColour(AcheColour), 0u);
    QCOMPARE(featureColour(0), 0xFFFFFFu);
}

void AlienBodyTest::outline()
{
    // OutlineLines must hold exactly 36 lines, each with both ends inside the body.
    QCOMPARE(OutlineLines.size(), 36);
    const QRect body(0, 0, 2415, 5415);
    for (const QLine& line : OutlineLines)
        QVERIFY(body.contains(line.p1()) && body.contains(line.p2()));
    // A circle counts as inside only if its whole bounding rectangle lies within the body.
    for (const QRect& circle : FeelerCircles)
        QVERIFY(body.contains(circle));
    // The eyes, nose and mouth lie inside the face.
    for (const Triangle& t : FeatureOutlines)
        for (const QPoint& p : t)
            QVERIFY(p.y() > 480 && p.y() < 2040);
}

QTEST_GUILESS_MAIN(AlienBodyTest)
#include "alien_body_test.moc"
