/*
 * Tests the text the sound build reads: note tokens, scores, effect recipes, the voice table and
 * the pronunciations, and the fingerprints of plans; no program is run. sourceFile reads the real
 * asset files under WORTLINDE_ASSETS_SOURCE, and tinyScores serves one small score by name to
 * effectPlan. Each mistake case checks only that an error comes back, or that it contains a given
 * text.
 */
#include "score.h"
#include "sound_plan.h"
#include "voice_table.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// What the build reads to make the sounds: notes and scores, effect
// recipes, the voices and the pronunciations. A mistake in them must stop
// the build with a clear message instead of making a wrong sound.
class SoundRecipeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notes_data();
    void notes();
    void scoreMistakes_data();
    void scoreMistakes();
    void theTuneFitsTheMenu();
    void recipes_data();
    void recipes();
    void recipeMistakes_data();
    void recipeMistakes();
    void speakersSoundDifferent();
    void voiceMistakes_data();
    void voiceMistakes();
    void spokenText_data();
    void spokenText();
    void fingerprintFollowsWhatIsSaid();
};

namespace {
// The file's text, or an empty string when it cannot be opened.
QString sourceFile(const QString& name)
{
    QFile file(QStringLiteral(WORTLINDE_ASSETS_SOURCE) + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Answers only "tiny.score" and returns false for any other name. In that score part a has two
// halves and part b one whole note: 4 beats each, 2 s at tempo 120.
const ScoreReader tinyScores = [](const QString& name, QString* text) {
    if (name != u"tiny.score"_s)
        return false;
    *text = u"tempo 120\npart a sine 0.5\npart b pluck 0.5\nmaster reverb 10\na: C4/2 E4/2\nb: G3/1\n"_s;
    return true;
};
} // namespace

void SoundRecipeTest::notes_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("beats");
    // A token is a capital letter, an optional # or b, an octave, then / and a length of 1, 2, 4,
    // 8 or 16. The beats are 4 divided by the length, and a dot makes that half again longer:
    // C4/8. gives 0.5 × 1.5 = 0.75.
    QTest::newRow("concert A") << u"A4/4"_s << true << 440.0 << 1.0;
    QTest::newRow("middle C, dotted eighth") << u"C4/8."_s << true << 261.63 << 0.75;
    QTest::newRow("sharp") << u"F#4/2"_s << true << 369.99 << 2.0;
    QTest::newRow("flat") << u"Bb3/1"_s << true << 233.08 << 4.0;
    QTest::newRow("sixteenth") << u"C6/16"_s << true << 1046.5 << 0.25;
    QTest::newRow("rest") << u"r/4"_s << true << 0.0 << 1.0;
    QTest::newRow("German H is no letter here") << u"H4/4"_s << false << 0.0 << 0.0;
    QTest::newRow("triplet length") << u"C4/3"_s << false << 0.0 << 0.0;
    QTest::newRow("no octave") << u"C/4"_s << false << 0.0 << 0.0;
    QTest::newRow("small letter") << u"c4/4"_s << false << 0.0 << 0.0;
    QTest::newRow("no length") << u"C4"_s << false << 0.0 << 0.0;
}

void SoundRecipeTest::notes()
{
    QFETCH(QString, token);
    QFETCH(bool, valid);
    QFETCH(double, frequency);
    QFETCH(double, beats);
    Note note;
    QCOMPARE(parseNote(token, &note), valid);
    if (valid) {
        // The frequency must lie within 0.01 Hz.
        QVERIFY2(std::abs(note.frequency - frequency) < 0.01, qPrintable(QString::number(note.frequency)));
        QCOMPARE(note.beats, beats);
    }
}

void SoundRecipeTest::scoreMistakes_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("mentions");
    // Under metre 4 the first bar holds only 2 beats, and the message must quote that bar.
    QTest::newRow("a bar too short") << u"metre 4\npart a sine 0.5\na: C4/4 D4/4 | E4/1"_s << u"C4/4 D4/4"_s;
    // Part a lasts 4 beats and part b 2, so the message must name b.
    QTest::newRow("parts of different length") << u"part a sine 0.5\npart b sine 0.5\na: C4/1\nb: C4/2"_s << u"\"b\""_s;
    QTest::newRow("notes of no part") << u"part a sine 0.5\nb: C4/1"_s << u"\"b\""_s;
    QTest::newRow("a wrong note") << u"part a sine 0.5\na: C4/4 X4/4"_s << u"X4/4"_s;
    // The message must name "pluck", one of the known sounds.
    QTest::newRow("an unknown sound") << u"part a flute 0.5\na: C4/1"_s << u"pluck"_s;
    QTest::newRow("too loud a part") << u"part a sine 1.5\na: C4/1"_s << u"volume"_s;
    QTest::newRow("a tempo of nothing") << u"tempo 0\npart a sine 0.5\na: C4/1"_s << u"tempo"_s;
    QTest::newRow("an unknown line") << u"speed 100\npart a sine 0.5\na: C4/1"_s << u"line 1"_s;
    QTest::newRow("no part at all") << u"tempo 100\n"_s << u"no part"_s;
}

void SoundRecipeTest::scoreMistakes()
{
    QFETCH(QString, score);
    QFETCH(QString, mentions);
    QString error;
    parseScore(score, &error);
    // Only the message is checked; the parsed score is ignored.
    QVERIFY2(error.contains(mentions), qPrintable(error));
}

void SoundRecipeTest::theTuneFitsTheMenu()
{
    const QString text = sourceFile(u"scores/gtune.score"_s);
    QVERIFY(!text.isEmpty());
    QString error;
    const Score score = parseScore(text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The real menu tune must parse with two parts.
    QCOMPARE(score.parts.size(), 2);
    // The menu repeats the tune every 46.1 seconds.
    QVERIFY2(score.seconds() > 44 && score.seconds() < 46.1, qPrintable(QString::number(score.seconds())));
}

void SoundRecipeTest::recipes_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("layers");
    QTest::addColumn<double>("silence");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("firstArguments");
    // Columns: the recipe, the number of layers, the seconds of silence, the level in dB (-20
    // unless "; loudness" sets it) and text expected in the first sox command. "silence" makes no
    // layer, only seconds of silence, and "&" separates layers that are mixed.
    QTest::newRow("silence") << u"silence 0.2"_s << 0 << 0.2 << -20.0 << QString();
    QTest::newRow("sox effects") << u"sox synth 0.3 sine 440-880"_s << 1 << 0.0 << -20.0 << u"synth 0.3 sine 440-880"_s;
    // At tempo 120 a quarter lasts 0.5 s, so A4/4 becomes synth 0.5000 sine 440.0000.
    QTest::newRow("notes") << u"notes 120 sine A4/4"_s << 1 << 0.0 << -20.0 << u"synth 0.5000 sine 440.0000"_s;
    QTest::newRow("two layers mixed") << u"sox synth 1 brownnoise & notes 120 pluck C5/4"_s << 2 << 0.0 << -20.0
                                      << u"synth 1 brownnoise"_s;
    QTest::newRow("a quieter click") << u"sox synth 0.02 pinknoise ; loudness -30"_s << 1 << 0.0 << -30.0
                                     << u"synth 0.02 pinknoise"_s;
    // The first note of tiny.score's first part, C4/2, lasts 2 beats, 1.0 s at tempo 120, at
    // 261.6256 Hz.
    QTest::newRow("a score") << u"score tiny.score"_s << 2 << 0.0 << -20.0 << u"synth 1.0000 sine 261.6256"_s;
}

void SoundRecipeTest::recipes()
{
    QFETCH(QString, recipe);
    QFETCH(int, layers);
    QFETCH(double, silence);
    QFETCH(double, level);
    QFETCH(QString, firstArguments);
    QString error;
    const SoundPlan plan = effectPlan(recipe, tinyScores, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(plan.layers.size(), layers);
    QCOMPARE(plan.silenceSeconds, silence);
    QCOMPARE(plan.levelDb, level);
    QVERIFY(!plan.speech);
    if (layers > 0) {
        // The first command of the first layer's pipeline.
        const SoundCommand& command = plan.layers[0].pipeline[0];
        QCOMPARE(command.program, u"sox"_s);
        // A contains check, so other arguments may come before or after.
        QVERIFY2(command.arguments.join(u' ').contains(firstArguments), qPrintable(command.arguments.join(u' ')));
    }
}

void SoundRecipeTest::recipeMistakes_data()
{
    QTest::addColumn<QString>("recipe");
    // Every row must give an error.
    QTest::newRow("no sound") << u"beep"_s;
    QTest::newRow("silence of no length") << u"silence"_s;
    QTest::newRow("silence too long") << u"silence 20"_s;
    QTest::newRow("missing score") << u"score nowhere.score"_s;
    QTest::newRow("score outside the folder") << u"score ../voices.tsv"_s;
    QTest::newRow("a wrong note") << u"notes 120 sine X4/4"_s;
    QTest::newRow("an unknown setting") << u"sox synth 1 sine 440 ; louder 3"_s;
    QTest::newRow("loudness above full scale") << u"sox synth 1 sine 440 ; loudness 3"_s;
    QTest::newRow("a layer of nothing") << u"sox synth 1 sine 440 & "_s;
}

void SoundRecipeTest::recipeMistakes()
{
    QFETCH(QString, recipe);
    // Names containing '/' are refused, so "../voices.tsv" fails; other names go to tinyScores,
    // which refuses "nowhere.score".
    const ScoreReader reader = [](const QString& name, QString* text) {
        // Like the build: only names inside the scores folder.
        if (name.contains(QLatin1Char('/')))
            return false;
        return tinyScores(name, text);
    };
    QString error;
    effectPlan(recipe, reader, &error);
    QVERIFY2(!error.isEmpty(), qPrintable(recipe));
}

void SoundRecipeTest::speakersSoundDifferent()
{
    QString error;
    const QMap<QString, Voice> voices = parseVoices(sourceFile(u"voices.tsv"_s), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // All ten speakers must be in the table.
    for (const QString& speaker : { u"narrator"_s, u"teacher"_s, u"child"_s, u"boy"_s, u"man"_s, u"woman"_s,
             u"doctor"_s, u"alien"_s, u"shopkeeper"_s, u"shopkeeper2"_s })
        QVERIFY2(voices.contains(speaker), qPrintable(speaker));
    QSet<QString> sounds;
    for (const Voice& voice : voices) {
        // Two voices with the same espeak voice, speed, pitch and effects would sound alike and
        // fail the test.
        const QString sound
            = u"%1 %2 %3 %4"_s.arg(voice.espeakVoice).arg(voice.speed).arg(voice.pitch).arg(voice.effects.join(u' '));
        QVERIFY2(!sounds.contains(sound), qPrintable(voice.name + u" sounds like another speaker"_s));
        sounds.insert(sound);
    }
}

void SoundRecipeTest::voiceMistakes_data()
{
    QTest::addColumn<QString>("table");
    // A line gives a name, an espeak voice, the speed and the pitch; the faults are a word as
    // speed, a pitch of 150, a speed of 20, missing fields and a repeated name.
    QTest::newRow("speed is no number") << u"narrator de+f3 fast 50"_s;
    QTest::newRow("pitch out of range") << u"narrator de+f3 150 120"_s;
    QTest::newRow("too slow to follow") << u"narrator de+f3 20 50"_s;
    QTest::newRow("fields missing") << u"narrator de+f3"_s;
    QTest::newRow("a voice twice") << u"man de+m3 150 45\nman de+m1 150 45"_s;
}

void SoundRecipeTest::voiceMistakes()
{
    QFETCH(QString, table);
    QString error;
    QVERIFY(parseVoices(u"# speakers\n\n"_s + table, &error).isEmpty());
    QVERIFY(error.contains(u"line"_s));
}

void SoundRecipeTest::spokenText_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("as written") << u"Noch einmal?"_s << u"Noch einmal?"_s;
    // A line break becomes a space.
    QTest::newRow("line break") << u"Ich verstehe nicht!\nVersuche es noch einmal!"_s
                                << u"Ich verstehe nicht! Versuche es noch einmal!"_s;
    // "u.s.w." must be spoken as "und so weiter", read from pronunciation.tsv.
    QTest::newRow("abbreviation") << u"Hier verkauft man Bonbons, Pralinen, Erdbeertorten, u.s.w."_s
                                  << u"Hier verkauft man Bonbons, Pralinen, Erdbeertorten, und so weiter"_s;
}

void SoundRecipeTest::spokenText()
{
    QFETCH(QString, words);
    QFETCH(QString, spoken);
    QString error;
    const Pronunciations pronunciations = parsePronunciations(sourceFile(u"pronunciation.tsv"_s), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The :: picks the free function, since this slot has the same name.
    QCOMPARE(::spokenText(words, pronunciations), spoken);
}

void SoundRecipeTest::fingerprintFollowsWhatIsSaid()
{
    const Voice narrator { u"narrator"_s, u"de+f3"_s, 145, 60, {} };
    Voice higher = narrator;
    higher.pitch = 70;
    // The same voice and text give the same fingerprint; a change in the text, in the pitch or in
    // an override's content must change it.
    const QByteArray print = speechPlan(narrator, u"Prima!"_s).fingerprint();
    QCOMPARE(speechPlan(narrator, u"Prima!"_s).fingerprint(), print);
    QVERIFY(speechPlan(narrator, u"Gut!"_s).fingerprint() != print);
    QVERIFY(speechPlan(higher, u"Prima!"_s).fingerprint() != print);
    QVERIFY(overridePlan(u"a/Prima.wav"_s, "one", true).fingerprint()
        != overridePlan(u"a/Prima.wav"_s, "two", true).fingerprint());
}

QTEST_GUILESS_MAIN(SoundRecipeTest)
#include "sound_recipe_test.moc"
