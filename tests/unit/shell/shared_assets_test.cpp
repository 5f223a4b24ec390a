/*
 * Tests for the number recordings' names and words, and for conflictingListings, which reports
 * each file name whose listings disagree. Within a list, recordings, sound effects and pictures
 * may repeat a file name only when every listing describes the same content. Recordings are
 * compared by voice and by words, ignoring blanks before punctuation. Effects are compared by
 * recipe, and pictures by the images their painters produce, with a still and an animated picture
 * of one name counting as a conflict. The real shared list must report no conflicts.
 */
#include "shell/sound/shared_assets.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

// AssetList must be a registered metatype before it can be a column type in listings_data.
Q_DECLARE_METATYPE(AssetList)

// The shared recordings and the rule that one file name stands for one
// content, however many lists name it.
class SharedAssetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersAndTheirFiles_data();
    void numbersAndTheirFiles();
    void numberRecordingsSayTheirNumber();
    void listings_data();
    void listings();
};

void SharedAssetsTest::numbersAndTheirFiles_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("closing");
    // Spoken files are "g40" plus the two-digit number and closing files "g44" plus it, e.g. 7
    // gives g4007.wav and g4407.wav.
    QTest::newRow("zero") << 0 << u"null"_s << u"g4000.wav"_s << u"g4400.wav"_s;
    QTest::newRow("seven") << 7 << u"sieben"_s << u"g4007.wav"_s << u"g4407.wav"_s;
    QTest::newRow("twelve") << 12 << u"zwölf"_s << u"g4012.wav"_s << u"g4412.wav"_s;
    QTest::newRow("thirty-one") << 31 << u"einunddreißig"_s << u"g4031.wav"_s << u"g4431.wav"_s;
    QTest::newRow("forty") << 40 << u"vierzig"_s << u"g4040.wav"_s << u"g4440.wav"_s;
    // Past forty there is no number word, but the file names still follow the pattern.
    QTest::newRow("past forty") << 41 << QString() << u"g4041.wav"_s << u"g4441.wav"_s;
}

void SharedAssetsTest::numbersAndTheirFiles()
{
    QFETCH(int, number);
    QFETCH(QString, word);
    QFETCH(QString, spoken);
    QFETCH(QString, closing);
    QCOMPARE(numberWord(number), word);
    QCOMPARE(spokenNumber(number), spoken);
    QCOMPARE(closingNumber(number), closing);
}

void SharedAssetsTest::numberRecordingsSayTheirNumber()
{
    const AssetList shared = sharedAssets();
    // Returns the words of the first recording with that file name, or an empty string when none
    // has it.
    auto wordsOf = [&](const QString& file) {
        for (const Recording& r : shared.recordings)
            if (r.file == file)
                return r.words;
        return QString();
    };
    // A number on its way to more words rises; one that ends a phrase falls.
    QCOMPARE(wordsOf(u"g4007.wav"_s), u"sieben,"_s);
    QCOMPARE(wordsOf(u"g4412.wav"_s), u"zwölf."_s);
    QCOMPARE(wordsOf(u"g4000.wav"_s), u"null,"_s);
    QCOMPARE(wordsOf(u"gg001.wav"_s), u"Ich verstehe nicht! Versuche es noch einmal!"_s);
    QCOMPARE(wordsOf(u"gg005.wav"_s), u"Noch einmal?"_s);
    // The shared list itself must hold no disagreeing listings.
    QVERIFY(conflictingListings(shared).isEmpty());
}

namespace {
// A small single-colour image gives picture painters contents that can be compared pixel by pixel.
QImage square(QColor colour)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
} // namespace

void SharedAssetsTest::listings_data()
{
    QTest::addColumn<AssetList>("assets");
    QTest::addColumn<int>("conflicts");
    const Recording gut { u"gg010.wav"_s, u"narrator"_s, u"Gut !"_s };
    const auto red = [] { return square(Qt::red); };
    // The three braced lists are recordings (file, voice, words), effects (file, recipe) and
    // pictures (file, painter), in that order.
    QTest::newRow("one listing each") << AssetList { { gut }, { { u"x.wav"_s, u"silence 1"_s } }, {} } << 0;
    QTest::newRow("the same line twice") << AssetList { { gut, gut }, {}, {} } << 0;
    // " Gut!" and "Gut !" differ only in blanks around the exclamation mark, which the rule
    // ignores, so they agree.
    QTest::newRow("blanks before punctuation do not count")
        << AssetList { { gut, { u"gg010.wav"_s, u"narrator"_s, u" Gut!"_s } }, {}, {} } << 0;
    QTest::newRow("other words") << AssetList { { gut, { u"gg010.wav"_s, u"narrator"_s, u"Gut."_s } }, {}, {} } << 1;
    QTest::newRow("other voice") << AssetList { { gut, { u"gg010.wav"_s, u"teacher"_s, u"Gut !"_s } }, {}, {} } << 1;
    // A file name used by both a recording and an effect conflicts even though neither list
    // repeats it.
    QTest::newRow("a recording and an effect of one name")
        << AssetList { { gut }, { { u"gg010.wav"_s, u"silence 1"_s } }, {} } << 1;
    QTest::newRow("two recipes") << AssetList { {}, { { u"x.wav"_s, u"silence 1"_s }, { u"x.wav"_s, u"silence 2"_s } },
        {} } << 1;
    // Pictures agree by what their painters draw: both calls give the same red square, so there is
    // no conflict.
    QTest::newRow("a picture painted alike twice")
        << AssetList { {}, {}, { { u"a.gif"_s, red }, { u"a.gif"_s, red } } } << 0;
    QTest::newRow("a picture painted differently")
        << AssetList { {}, {}, { { u"a.gif"_s, red }, { u"a.gif"_s, [] { return square(Qt::blue); } } } } << 1;
    // The first frame matches the still picture's red, yet a still and an animated listing of one
    // name still conflict.
    QTest::newRow("still and animated under one name") << AssetList { {}, {},
        { { u"a.gif"_s, red }, PictureAsset::animated(u"a.gif"_s, [] {
             return Animation { { { square(Qt::red), 100 }, { square(Qt::blue), 100 } }, false };
         }) } } << 1;
}

void SharedAssetsTest::listings()
{
    QFETCH(AssetList, assets);
    QFETCH(int, conflicts);
    const QStringList found = conflictingListings(assets);
    // On failure the message lists every reported conflict, one per line.
    QVERIFY2(found.size() == conflicts, qPrintable(found.join(u"\n"_s)));
}

QTEST_MAIN(SharedAssetsTest)
#include "shared_assets_test.moc"
