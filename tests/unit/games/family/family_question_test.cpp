#include "games/family/family_question.h"

#include <QTest>

using namespace Family;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Family::ParsedQuestion::Outcome)
Q_DECLARE_METATYPE(Family::ArticleCheck)

namespace {
const QString NotUnderstoodTip = u" I don't understand. Try again. "_s;
const QString TwoPeopleTip = u" Two people, please! "_s;
const QString MissingTip = u" You must use \"dein\" or \"deine\". "_s;
const QString WrongTip = u" \"dein\" or \"deine\"? "_s;
} // namespace

class FamilyQuestionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedKeys_data();
    void typedKeys();
    void phraseList();
    void insertions_data();
    void insertions();
    void questionMark_data();
    void questionMark();
    void normalise_data();
    void normalise();
    void articles_data();
    void articles();
    void parse_data();
    void parse();
    void everyPhrasePairIsUnderstood();
    void noticesCarryTheirRecordings();
};

void FamilyQuestionTest::typedKeys_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QChar>("expected"); // null: swallowed
    QTest::addColumn<bool>("beep");
    QTest::newRow("small letter at the start") << QChar(u's') << 0 << QChar(u'S') << false;
    QTest::newRow("capital at the start stays") << QChar(u'S') << 0 << QChar(u'S') << false;
    QTest::newRow("capital later is lowered") << QChar(u'B') << 9 << QChar(u'b') << false;
    QTest::newRow("small letter later stays") << QChar(u'b') << 9 << QChar(u'b') << false;
    QTest::newRow("blank at the start is refused") << QChar(u' ') << 0 << QChar() << true;
    QTest::newRow("blank later") << QChar(u' ') << 4 << QChar(u' ') << false;
    QTest::newRow("umlaut at the start is no a-z") << QChar(u'ä') << 0 << QChar(u'ä') << false;
    QTest::newRow("capital umlaut stays") << QChar(u'Ü') << 3 << QChar(u'Ü') << false;
    QTest::newRow("sharp s") << QChar(u'ß') << 5 << QChar(u'ß') << false;
    QTest::newRow("question mark at the start") << QChar(u'?') << 0 << QChar(u'?') << false;
}

void FamilyQuestionTest::typedKeys()
{
    QFETCH(QChar, typed);
    QFETCH(int, caret);
    QFETCH(QChar, expected);
    QFETCH(bool, beep);
    const TypedKey key = adjustTypedKey(typed, caret);
    QCOMPARE(key.character, expected);
    QCOMPARE(key.beep, beep);
}

void FamilyQuestionTest::phraseList()
{
    // Top to bottom, with the label numbers the window gives them: the aunt
    // and the girl cousin swap their numbers.
    const QList<int> labels { 11, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 0 };
    QList<int> shown;
    for (const Phrase& p : Phrases)
        shown.append(p.label);
    QCOMPARE(shown, labels);
    QCOMPARE(phrase(SindDasLabel).text, u"Sind das "_s);
    QCOMPARE(phrase(SindDasLabel).tooltip, u" Are they   "_s);
    QCOMPARE(phrase(UndLabel).text, u" und "_s);
    QCOMPARE(phrase(UndLabel).tooltip, u" and "_s);
    QCOMPARE(phrase(9).text, u"deine Kusine"_s);
    QCOMPARE(phrase(9).tooltip, u" your (girl) cousin "_s);
    QCOMPARE(phrase(10).text, u"deine Tante"_s);
    QCOMPARE(phrase(5).tooltip, u" your (boy) cousin "_s);
    QCOMPARE(phrase(7).text, u"deine Großmutter"_s);
}

void FamilyQuestionTest::insertions_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("beep");
    QTest::newRow("Sind das into an empty box") << SindDasLabel << true << u"Sind das "_s << false;
    QTest::newRow("a person opens the question") << 1 << true << u"Dein Vater"_s << false;
    QTest::newRow("deine opens the question") << 10 << true << u"Deine Tante"_s << false;
    QTest::newRow("und cannot open it") << UndLabel << true << QString() << true;
    QTest::newRow("a person later") << 7 << false << u"deine Großmutter"_s << false;
    QTest::newRow("und later") << UndLabel << false << u" und "_s << false;
    QTest::newRow("Sind das later") << SindDasLabel << false << u"Sind das "_s << false;
}

void FamilyQuestionTest::insertions()
{
    QFETCH(int, label);
    QFETCH(bool, empty);
    QFETCH(QString, inserted);
    QFETCH(bool, beep);
    const Insertion insertion = phraseInsertion(label, empty);
    QCOMPARE(insertion.text, inserted);
    QCOMPARE(insertion.beep, beep);
}

void FamilyQuestionTest::questionMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("added") << u"Sind das dein Vater"_s << u"Sind das dein Vater?"_s;
    QTest::newRow("kept") << u"Sind das dein Vater?"_s << u"Sind das dein Vater?"_s;
    QTest::newRow("after a blank") << u"Vater "_s << u"Vater ?"_s;
}

void FamilyQuestionTest::questionMark()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(withQuestionMark(text), expected);
}

void FamilyQuestionTest::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    for (int level : { 1, 2 }) {
        const QString at = u", level %1"_s.arg(level);
        auto row
            = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString::fromUtf8(name) + at)); };
        row("blanks go, A-Z lowered") << u"Sind das dein Bruder und deine Tante?"_s << level
                                      << u"sinddasdeinbruderunddeinetante?"_s;
        row("umlauts and sharp s stay") << u"ÄÖÜ äöü ß"_s << level << u"ÄÖÜäöüß"_s;
        row("oma and opa") << u"sind das deine oma und dein opa"_s << level
                           << u"sinddasdeinegroßmutterunddeingroßvater"_s;
        row("Oma with a capital") << u"Oma"_s << level << u"großmutter"_s;
        row("gross becomes groß") << u"Grossvater"_s << level << u"großvater"_s;
        row("GROSS in capitals") << u"GROSSMUTTER"_s << level << u"großmutter"_s;
        row("Mutti and Vati") << u"deine Mutti und dein Vati"_s << level << u"deinemutterunddeinvater"_s;
        row("Grossvati") << u"Grossvati"_s << level << u"großvater"_s;
        row("Vetter") << u"dein Vetter"_s << level << u"deincousin"_s;
        row("Cousine") << u"deine Cousine"_s << level << u"deinekusine"_s;
        row("Cousin stays") << u"dein Cousin?"_s << level << u"deincousin?"_s;
        row("mended across a blank") << u"deine O ma"_s << level << u"deinegroßmutter"_s;
        row("deine Großeltern") << u"Sind das deine Großeltern?"_s << level << u"deingroßvaterdeinegroßmutter"_s;
        row("deine Grosseltern") << u"Sind das deine Grosseltern?"_s << level << u"deingroßvaterdeinegroßmutter"_s;
        row("deine Eltern") << u"Sind das deine Eltern?"_s << level << u"deinvaterdeinemutter"_s;
        row("deine Geschwister") << u"Sind das deine Geschwister?"_s << level << u"deinbruderdeineschwester"_s;
        row("a group word replaces everything")
            << u"Sind das deine Eltern und dein Onkel?"_s << level << u"deinvaterdeinemutter"_s;
        row("empty") << QString() << level << QString();
    }
    QTest::newRow("Großeltern alone, level 1") << u"Sind das Großeltern?"_s << 1 << u"deingroßvaterdeinegroßmutter"_s;
    QTest::newRow("Großeltern alone, level 2") << u"Sind das Großeltern?"_s << 2 << u"sinddasgroßeltern?"_s;
    QTest::newRow("dein Großeltern, level 2") << u"dein Großeltern"_s << 2 << u"deingroßeltern"_s;
    QTest::newRow("Eltern alone, level 1") << u"Eltern?"_s << 1 << u"deinvaterdeinemutter"_s;
    QTest::newRow("Eltern alone, level 2") << u"Eltern?"_s << 2 << u"eltern?"_s;
    QTest::newRow("Geschwister alone, level 1") << u"Geschwister"_s << 1 << u"deinbruderdeineschwester"_s;
    QTest::newRow("Geschwister alone, level 2") << u"Geschwister"_s << 2 << u"geschwister"_s;
    // "großeltern" holds "eltern": the grandparents rule comes first.
    QTest::newRow("Großeltern are not Eltern, level 1")
        << u"meine Großeltern"_s << 1 << u"deingroßvaterdeinegroßmutter"_s;
}

void FamilyQuestionTest::normalise()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseQuestion(text, level), expected);
}

void FamilyQuestionTest::articles_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("gender");
    QTest::addColumn<ArticleCheck>("expected");
    QTest::newRow("dein, masculine") << u"sinddasdeinbruder"_s << int(Masculine) << ArticleCheck::Right;
    QTest::newRow("dein, feminine") << u"unddeintante?"_s << int(Feminine) << ArticleCheck::Wrong;
    QTest::newRow("deine, feminine") << u"unddeinetante?"_s << int(Feminine) << ArticleCheck::Right;
    QTest::newRow("deine, masculine") << u"sinddasdeinebruder"_s << int(Masculine) << ArticleCheck::Wrong;
    QTest::newRow("none") << u"sinddasbruder"_s << int(Masculine) << ArticleCheck::Missing;
    QTest::newRow("a capital is no article") << u"Deinbruder"_s << int(Masculine) << ArticleCheck::Missing;
}

void FamilyQuestionTest::articles()
{
    QFETCH(QString, part);
    QFETCH(int, gender);
    QFETCH(ArticleCheck, expected);
    QCOMPARE(checkArticle(part, Gender(gender)), expected);
}

void FamilyQuestionTest::parse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::addColumn<ParsedQuestion::Outcome>("outcome");
    QTest::addColumn<QString>("row"); // the table's row when understood, else the notice's tooltip

    using P = ParsedQuestion;
    for (int level : { 1, 2 }) {
        const QString at = u", level %1"_s.arg(level);
        auto row
            = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString::fromUtf8(name) + at)); };
        row("in order") << u"Sind das dein Bruder und deine Tante?"_s << level << P::Understood
                        << u"Dein bruder und deine tante?"_s;
        row("the other way round") << u"Sind das deine Tante und dein Bruder?"_s << level << P::Understood
                                   << u"Deine tante und dein bruder?"_s;
        row("oma and opa") << u"sind das deine oma und dein opa?"_s << level << P::Understood
                           << u"Deine großmutter und dein großvater?"_s;
        row("parent named before grandparent") << u"Sind das deine Mutter und deine Großmutter?"_s << level
                                               << P::Understood << u"Deine mutter und deine großmutter?"_s;
        row("grandparent named before parent") << u"Sind das dein Großvater und dein Vater?"_s << level << P::Understood
                                               << u"Dein großvater und dein vater?"_s;
        row("father before grandfather") << u"Sind das dein Vater und dein Großvater?"_s << level << P::Understood
                                         << u"Dein vater und dein großvater?"_s;
        row("grandmother and mother") << u"Sind das deine Großmutter und deine Mutter?"_s << level << P::Understood
                                      << u"Deine großmutter und deine mutter?"_s;
        row("Cousine and Vetter") << u"Sind das deine Cousine und dein Vetter?"_s << level << P::Understood
                                  << u"Deine kusine und dein cousin?"_s;
        row("Mutti and Vati") << u"Sind das deine Mutti und dein Vati?"_s << level << P::Understood
                              << u"Deine mutter und dein vater?"_s;
        row("both of the same gender") << u"Sind das deine Mutter und deine Tante?"_s << level << P::Understood
                                       << u"Deine mutter und deine tante?"_s;
        row("deine Grosseltern") << u"Sind das deine Grosseltern?"_s << level << P::Understood
                                 << u"Dein großvater und deine großmutter?"_s;
        row("deine Eltern") << u"Sind das deine Eltern?"_s << level << P::Understood
                            << u"Dein vater und deine mutter?"_s;
        row("deine Geschwister") << u"Sind das deine Geschwister?"_s << level << P::Understood
                                 << u"Dein bruder und deine schwester?"_s;
        row("nobody") << u"Sind das deine Freunde?"_s << level << P::NotUnderstood << NotUnderstoodTip;
        row("empty") << u"?"_s << level << P::NotUnderstood << NotUnderstoodTip;
        row("one person") << u"Ist das dein Bruder?"_s << level << P::TwoPeople << TwoPeopleTip;
        row("a grandparent holds no parent") << u"Ist das deine Großmutter?"_s << level << P::TwoPeople << TwoPeopleTip;
        row("the same person twice") << u"Sind das dein Bruder und dein Bruder?"_s << level << P::TwoPeople
                                     << TwoPeopleTip;
    }
    QTest::newRow("Großeltern alone, level 1")
        << u"Sind das Großeltern?"_s << 1 << P::Understood << u"Dein großvater und deine großmutter?"_s;
    QTest::newRow("Großeltern alone, level 2")
        << u"Sind das Großeltern?"_s << 2 << P::NotUnderstood << NotUnderstoodTip;
    QTest::newRow("Eltern alone, level 2") << u"Sind das Eltern?"_s << 2 << P::NotUnderstood << NotUnderstoodTip;
    QTest::newRow("wrong article, level 2")
        << u"Sind das deine Bruder und deine Tante?"_s << 2 << P::Article << WrongTip;
    QTest::newRow("wrong article, level 1")
        << u"Sind das deine Bruder und deine Tante?"_s << 1 << P::Understood << u"Dein bruder und deine tante?"_s;
    QTest::newRow("wrong second article, level 2")
        << u"Sind das dein Bruder und dein Tante?"_s << 2 << P::Article << WrongTip;
    QTest::newRow("no articles, level 2") << u"Sind das Bruder und Tante?"_s << 2 << P::Article << MissingTip;
    QTest::newRow("no articles, level 1")
        << u"Sind das Bruder und Tante?"_s << 1 << P::Understood << u"Dein bruder und deine tante?"_s;
    QTest::newRow("second article missing, level 2")
        << u"Sind das dein Bruder und Tante?"_s << 2 << P::Article << MissingTip;
    QTest::newRow("one missing and one wrong, level 2")
        << u"Sind das deine Bruder und Tante?"_s << 2 << P::Article << MissingTip;
    // The articles are judged before the two people are compared.
    QTest::newRow("same person, wrong article, level 2")
        << u"Sind das deine Tante und dein Tante?"_s << 2 << P::Article << WrongTip;
    QTest::newRow("same person, wrong article, level 1")
        << u"Sind das deine Tante und dein Tante?"_s << 1 << P::TwoPeople << TwoPeopleTip;
    QTest::newRow("phrases with capitals, level 2")
        << u"Dein Onkel und deine Kusine?"_s << 2 << P::Understood << u"Dein onkel und deine kusine?"_s;
}

void FamilyQuestionTest::parse()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(ParsedQuestion::Outcome, outcome);
    QFETCH(QString, row);
    const ParsedQuestion parsed = ParseQuestion(NormaliseQuestion(typed, level), level);
    QCOMPARE(parsed.outcome, outcome);
    QCOMPARE(parsed.caretBeforeQuestionMark, outcome == ParsedQuestion::TwoPeople);
    if (outcome == ParsedQuestion::Understood) {
        QVERIFY(parsed.notice.isEmpty());
        QCOMPARE(guessText(parsed.first.index, parsed.second.index), row);
        QCOMPARE(parsed.first.word, person(parsed.first.index).word);
        QCOMPARE(parsed.second.gender, person(parsed.second.index).gender);
    } else {
        QCOMPARE(parsed.notice.english, row);
    }
}

void FamilyQuestionTest::everyPhrasePairIsUnderstood()
{
    // Whatever two people the easy game's list puts together, in either
    // order, the parser finds them in the order asked, at both levels.
    for (int level : { 1, 2 }) {
        for (int a = 1; a <= PersonCount; ++a) {
            for (int b = 1; b <= PersonCount; ++b) {
                if (a == b)
                    continue;
                const QString typed
                    = phrase(SindDasLabel).text + phrase(a).text + phrase(UndLabel).text + phrase(b).text + u"?"_s;
                const ParsedQuestion parsed = ParseQuestion(NormaliseQuestion(typed, level), level);
                QVERIFY2(parsed.outcome == ParsedQuestion::Understood, qPrintable(typed));
                QCOMPARE(phrase(a).text.endsWith(capitalised(person(parsed.first.index).word)), true);
                QCOMPARE(phrase(b).text.endsWith(capitalised(person(parsed.second.index).word)), true);
            }
        }
    }
}

void FamilyQuestionTest::noticesCarryTheirRecordings()
{
    const auto notice
        = [](const QString& typed, int level) { return ParseQuestion(NormaliseQuestion(typed, level), level).notice; };
    const Speech none = notice(u"Hallo?"_s, 2);
    QCOMPARE(none.german, u"Ich verstehe nicht!\nVersuche es noch einmal!"_s);
    QCOMPARE(none.recording, u"gg001.wav"_s);
    const Speech two = notice(u"dein Onkel?"_s, 2);
    QCOMPARE(two.german, u"Zwei Personen\nbitte!"_s);
    QCOMPARE(two.recording, u"g7202.wav"_s);
    const Speech article = notice(u"Onkel und Tante?"_s, 2);
    QCOMPARE(article.german, u"\"dein\" oder \"deine\"?"_s);
    QCOMPARE(article.recording, u"g7203.wav"_s);
}

QTEST_GUILESS_MAIN(FamilyQuestionTest)
#include "family_question_test.moc"
