/*
 * Checks the texts the tour shows and speaks: a Speech pairs a German line with an English line
 * and an optional recording file, and a BubbleText adds the bubble rectangle and a font size in
 * points. The rows cover turn announcements, fixed replies, sum questions and their corrections in
 * both modes, wrong-town answers, the order of town choices, recording and die picture names, and
 * the asset list. Expected strings keep their exact blanks, including the leading and trailing
 * spaces of the English lines.
 */
#include "games/tour/tour_texts.h"

#include <QTest>

using namespace Tour;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Tour::SumKind)
Q_DECLARE_METATYPE(Tour::Mode)

class TourTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void turns_data();
    void turns();
    void replies();
    void sums_data();
    void sums();
    void corrections_data();
    void corrections();
    void towns_data();
    void towns();
    void choices();
    void berlin();
    void recordings();
    void assetsListEverything();
};

void TourTextsTest::turns_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // turnSpeech puts the player's name into both languages; atStart chooses between
    // beginnt/starts and spielt/plays, and the speech carries no recording.
    QTest::newRow("nobody has moved") << true << u" Anna beginnt."_s << u"  Anna starts. "_s;
    QTest::newRow("on the way") << false << u" Anna spielt."_s << u"  Anna plays. "_s;
}

void TourTextsTest::turns()
{
    QFETCH(bool, atStart);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const Speech turn = turnSpeech(u"Anna"_s, atStart);
    QCOMPARE(turn.german, german);
    QCOMPARE(turn.english, english);
    QVERIFY(turn.recording.isEmpty());
}

void TourTextsTest::replies()
{
    // The right-sum and right-town replies share their German text but differ in English.
    QCOMPARE(rightSumSpeech().german, u"Richtig!"_s);
    QCOMPARE(rightSumSpeech().english, u" Correct! "_s);
    QCOMPARE(rightTownSpeech().german, u"Richtig!"_s);
    QCOMPARE(rightTownSpeech().english, u" Yes, that's right! "_s);
    QCOMPARE(wrongSumSpeech().german, u"Nein, das ist falsch!"_s);
    QCOMPARE(wrongSumSpeech().english, u" No, that's wrong! "_s);
    QCOMPARE(townQuestionSpeech().german, u"Wie heißt diese Stadt?"_s);
    QCOMPARE(townQuestionSpeech().english, u" What town is this? "_s);
}

void TourTextsTest::sums_data()
{
    QTest::addColumn<SumKind>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // The German question spells both numbers, the first capitalised, and adds a second line; the
    // English line is a fixed template with X and Y instead of the numbers. Every sum gets the
    // same rectangle and 12 points.
    QTest::newRow("addition") << SumKind::Addition << 12 << 5 << u"Zwölf und fünf\nWas macht das?"_s
                              << u" What's X plus Y? "_s;
    QTest::newRow("subtraction") << SumKind::Subtraction << 20 << 8 << u"Zwanzig weniger acht\nWas macht das?"_s
                                 << u" What's X minus Y? "_s;
    QTest::newRow("multiplication") << SumKind::Multiplication << 3 << 7 << u"Drei mal sieben\nWas macht das?"_s
                                    << u" What's X times Y? "_s;
    QTest::newRow("division") << SumKind::Division << 36 << 4 << u"Sechsunddreißig geteilt durch vier\nWas macht das?"_s
                              << u" What's X divided by Y? "_s;
}

void TourTextsTest::sums()
{
    QFETCH(SumKind, kind);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const BubbleText text = sumText({ kind, first, second });
    QCOMPARE(text.speech.german, german);
    QCOMPARE(text.speech.english, english);
    QCOMPARE(text.place, QRect(420, 255, 3015, 735));
    QCOMPARE(text.points, 12.0);
}

void TourTextsTest::corrections_data()
{
    QTest::addColumn<SumKind>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("points");
    // The easy game corrects with a digit equation in the German field, an empty English line and
    // the flatter easy rectangle; multiplication shows X and division ÷. The hard game writes
    // numbers as words with digits in brackets, in the taller hard rectangle.
    const QRect easy(240, 420, 3375, 435);
    const QRect hard(420, 240, 3015, 765);
    QTest::newRow("easy subtraction") << SumKind::Subtraction << 20 << 8 << Mode::Easy << u"20 - 8 = 12"_s << QString()
                                      << easy << 12.0;
    QTest::newRow("easy addition") << SumKind::Addition << 7 << 12 << Mode::Easy << u"7 + 12 = 19"_s << QString()
                                   << easy << 12.0;
    QTest::newRow("easy multiplication") << SumKind::Multiplication << 3 << 7 << Mode::Easy << u"3 X 7 = 21"_s
                                         << QString() << easy << 12.0;
    QTest::newRow("easy division") << SumKind::Division << 36 << 4 << Mode::Easy << u"36 ÷ 4 = 9"_s << QString() << easy
                                   << 12.0;
    // The first sentence is followed by a line break and two blanks when it is shorter than 28
    // characters: "Vierzehn (14) und sechs (6)." has 28 and stays on one line, "Vierzehn (14) und
    // fünf (5)." has 27 and breaks.
    QTest::newRow("28 characters stay on one line")
        << SumKind::Addition << 14 << 6 << Mode::Hard << u"Vierzehn (14) und sechs (6).  Das macht zwanzig (20)."_s
        << u" 14 + 6 = 20 "_s << hard << 12.0;
    QTest::newRow("27 characters break the line")
        << SumKind::Addition << 14 << 5 << Mode::Hard << u"Vierzehn (14) und fünf (5).\n  Das macht neunzehn (19)."_s
        << u" 14 + 5 = 19 "_s << hard << 12.0;
    QTest::newRow("the example") << SumKind::Addition << 12 << 5 << Mode::Hard
                                 << u"Zwölf (12) und fünf (5).\n  Das macht siebzehn (17)."_s << u" 12 + 5 = 17 "_s
                                 << hard << 12.0;
    // Subtraction does not break even though its first sentence here has 27 characters;
    // subtraction and division put two blanks after weniger or geteilt durch.
    QTest::newRow("subtraction never breaks, two blanks after weniger")
        << SumKind::Subtraction << 9 << 4 << Mode::Hard << u"Neun (9) weniger  vier (4).  Das macht fünf (5)."_s
        << u" 9 - 4 = 5 "_s << hard << 12.0;
    QTest::newRow("multiplication breaks")
        << SumKind::Multiplication << 2 << 9 << Mode::Hard << u"Zwei (2) mal neun (9).\n  Das macht achtzehn (18)."_s
        << u" 2 X 9 = 18 "_s << hard << 12.0;
    QTest::newRow("a long division is smaller")
        << SumKind::Division << 36 << 12 << Mode::Hard
        << u"Sechsunddreißig (36) geteilt durch  zwölf (12).  Das macht drei (3)."_s << u" 36 ÷ 12 = 3 "_s << hard
        << 10.0;
    // The font drops from 12 to 10 points once the whole German line passes 56 characters; the
    // 57-character row differs from this one only by sieben being one letter longer than sechs.
    QTest::newRow("56 characters keep the larger font")
        << SumKind::Subtraction << 13 << 6 << Mode::Hard
        << u"Dreizehn (13) weniger  sechs (6).  Das macht sieben (7)."_s << u" 13 - 6 = 7 "_s << hard << 12.0;
    QTest::newRow("57 characters take the smaller font")
        << SumKind::Subtraction << 14 << 7 << Mode::Hard
        << u"Vierzehn (14) weniger  sieben (7).  Das macht sieben (7)."_s << u" 14 - 7 = 7 "_s << hard << 10.0;
}

void TourTextsTest::corrections()
{
    QFETCH(SumKind, kind);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(Mode, mode);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QRect, place);
    QFETCH(double, points);
    const BubbleText text = correctionText({ kind, first, second }, mode);
    QCOMPARE(text.speech.german, german);
    QCOMPARE(text.speech.english, english);
    QCOMPARE(text.place, place);
    QCOMPARE(text.points, points);
}

void TourTextsTest::towns_data()
{
    QTest::addColumn<int>("town");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("words");
    // wrongTownText names the right town, uses the recording townRecording gives for it and the
    // easy-correction rectangle; townRecording's words are the name with a full stop.
    QTest::newRow("Bremen") << 1 << u"Nein, das ist Bremen."_s << u" No, it's Bremen. "_s << u"g4201.wav"_s
                            << u"Bremen."_s;
    QTest::newRow("Köln") << 5 << u"Nein, das ist Köln."_s << u" No, it's Köln. "_s << u"g4205.wav"_s << u"Köln."_s;
    QTest::newRow("Leipzig") << 10 << u"Nein, das ist Leipzig."_s << u" No, it's Leipzig. "_s << u"g4210.wav"_s
                             << u"Leipzig."_s;
}

void TourTextsTest::towns()
{
    QFETCH(int, town);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, recording);
    QFETCH(QString, words);
    const BubbleText text = wrongTownText(town);
    QCOMPARE(text.speech.german, german);
    QCOMPARE(text.speech.english, english);
    QCOMPARE(text.speech.recording, recording);
    QCOMPARE(text.place, QRect(240, 420, 3375, 435));
    QCOMPARE(townRecording(town).file, recording);
    QCOMPARE(townRecording(town).words, words);
}

void TourTextsTest::choices()
{
    // The captions come out in alphabetical order through TownChoiceOrder; each starts with a
    // blank, and only Düsseldorf also ends with one.
    QStringList captions;
    for (int town : TownChoiceOrder)
        captions << townOptionCaption(town);
    QCOMPARE(captions,
        QStringList({ u" Berlin"_s, u" Bremen"_s, u" Dortmund"_s, u" Düsseldorf "_s, u" Frankfurt"_s, u" Hamburg"_s,
            u" Hannover"_s, u" Köln"_s, u" Leipzig"_s, u" München"_s, u" Nürnberg"_s, u" Stuttgart"_s }));
}

void TourTextsTest::berlin()
{
    // The arrival text uses the same rectangle as a sum question and has its own recording.
    const BubbleText text = berlinText();
    QCOMPARE(text.speech.german, u"Prima! Du bist in Berlin angekommen."_s);
    QCOMPARE(text.speech.english, u" Well done! You have arrived in Berlin "_s);
    QCOMPARE(text.speech.recording, u"g4108.wav"_s);
    QCOMPARE(text.place, QRect(420, 255, 3015, 735));
}

void TourTextsTest::recordings()
{
    // A sum of 7 and 12 is said from these files, in this order.
    QCOMPARE(openingNumberFile(7), u"g4007.wav"_s);
    QCOMPARE(operatorRecording(SumKind::Addition).file, u"g4101.wav"_s);
    QCOMPARE(closingNumberFile(12), u"g4412.wav"_s);
    QCOMPARE(WhatMakesRecording.file, u"g4105.wav"_s);
    // The division recording's words are the operator words also used in the German question.
    QCOMPARE(operatorRecording(SumKind::Division).file, u"g4104.wav"_s);
    QCOMPARE(operatorRecording(SumKind::Division).words, u"geteilt durch"_s);
    QCOMPARE(rightRecording(), u"g2402.wav"_s);
    QCOMPARE(wrongRecording(), u"gg002.wav"_s);
    // The die has separate pictures for rolling and for a face at rest.
    QCOMPARE(rollingDieFile(4), u"Dice4.gif"_s);
    QCOMPARE(stillDieFile(6), u"DiceStop6.gif"_s);
}

void TourTextsTest::assetsListEverything()
{
    // The list must hold 17 recordings including the seven named below, one effect and 12
    // pictures; a picture is animated exactly when its file starts with Dice and lacks Stop, so
    // rolling dice animate and the resting faces do not.
    const AssetList list = assets();
    QStringList files;
    for (const Recording& r : list.recordings)
        files << r.file;
    for (const QString& file : { u"g4101.wav"_s, u"g4104.wav"_s, u"g4105.wav"_s, u"g4107.wav"_s, u"g4108.wav"_s,
             u"g4201.wav"_s, u"g4210.wav"_s })
        QVERIFY2(files.contains(file), qPrintable(file));
    QCOMPARE(files.size(), 17);
    QCOMPARE(list.effects.size(), 1);
    QCOMPARE(list.effects[0].file, u"click.wav"_s);
    QStringList pictures;
    for (const PictureAsset& picture : list.pictures) {
        pictures << picture.file;
        QCOMPARE(picture.isAnimated(), picture.file.startsWith(u"Dice"_s) && !picture.file.contains(u"Stop"_s));
    }
    QCOMPARE(pictures.size(), 12);
    QVERIFY(pictures.contains(u"Dice1.gif"_s));
    QVERIFY(pictures.contains(u"DiceStop6.gif"_s));
}

QTEST_MAIN(TourTextsTest)
#include "tour_texts_test.moc"
