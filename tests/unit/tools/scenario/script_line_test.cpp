#include "tools/scenario/script_line.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A monkey's actions are written as script lines and read back to replay a
// failure: whatever it typed must come back from the line unchanged.
class ScriptLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quotedTextReadsBackUnchanged_data();
    void quotedTextReadsBackUnchanged();
    void escapesRead_data();
    void escapesRead();
};

void ScriptLineTest::quotedTextReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << u"Gehen Sie links"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("umlauts and sharp s") << u"Äpfel Größe Straße"_s;
    QTest::newRow("quote and backslash") << u"\"\\#"_s;
    QTest::newRow("comment sign") << u"# not a comment"_s;
    QTest::newRow("line feed, return, tab") << u"a\nb\rc\td"_s;
    QTest::newRow("control characters") << u"\u0001\u0007\u001b\u007f"_s;
    // The family and flag sequences are several code units each, joined by zero-width joiners and
    // surrogate pairs, so quoting must not split or reorder them.
    QTest::newRow("emoji") << u"😀👨‍👩‍👧🇩🇪"_s;
    // A high surrogate with no low one after it is not valid UTF-16 on its own; the comparison
    // below still requires the very same code unit back.
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D));
    QTest::newRow("500 characters") << QString(500, u'ß');
}

void ScriptLineTest::quotedTextReadsBackUnchanged()
{
    QFETCH(QString, text);
    const QString quoted = ScriptLine::quote(text);
    QVERIFY2(!quoted.contains(u'\n') && !quoted.contains(u'\r'), "a quoted text stays on one line");
    // Script lines are read one per line, so the single-line check above is what lets the quoted
    // form sit in a script at all.
    const ScriptLine line = ScriptLine::parse(u"type "_s + quoted, 1);
    QVERIFY(line.error.isEmpty());
    QCOMPARE(line.words.size(), 2);
    QVERIFY(line.quoted[1]);
    QCOMPARE(line.words[1], text);
}

void ScriptLineTest::escapesRead_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("line feed") << u"\"a\\nb\""_s << u"a\nb"_s;
    QTest::newRow("code unit") << u"\"\\u00e4\""_s << u"ä"_s;
    QTest::newRow("code unit, capitals") << u"\"\\u00C4\""_s << u"Ä"_s;
    QTest::newRow("not hexadecimal: the letter itself") << u"\"\\uzz12\""_s << u"uzz12"_s;
    // Only two characters follow the u before the closing quote, so the escape falls back to the
    // letter and the digits are read as plain text.
    QTest::newRow("too short at the end: the letter itself") << u"\"\\u12\""_s << u"u12"_s;
    QTest::newRow("any other: itself") << u"\"\\q\""_s << u"q"_s;
}

void ScriptLineTest::escapesRead()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    const ScriptLine line = ScriptLine::parse(u"type "_s + written, 1);
    QVERIFY(line.error.isEmpty());
    // value(1) gives an empty string when there is no second word, so a wrong split fails the
    // comparison instead of indexing out of range.
    QCOMPARE(line.words.value(1), read);
}

QTEST_APPLESS_MAIN(ScriptLineTest)
#include "script_line_test.moc"
