/*
 * Turns the two scores into the words of the result bubbles and a timed list of cues. A full
 * colour score, plus a full grammar score when grammar counts, gives the siren and then the "Noch
 * einmal?" panel. Otherwise the marks are spoken as "Du hast," with the number and then one or two
 * closing recordings, and only the grammar path shows a second bubble.
 */
#include "games/robbers/robbers_result.h"

#include "games/robbers/robbers_rules.h"
#include "games/robbers/robbers_texts.h"
#include "games/robbers/robbers_timing.h"
#include "shell/sound/shared_assets.h"

using namespace Qt::StringLiterals;

namespace Robbers {

namespace {
const QString YouScored = u"gg006.wav"_s; // "Du hast,"
const QString OutOfTen = u"gg007.wav"_s; // "von 10 erreicht."
} // namespace

Result showResult(int colourScore, int grammarScore, bool hardGame, int accuracyLevel)
{
    const bool withGrammar = grammarCounts(hardGame, accuracyLevel);
    Result result;
    // Grammar must also be 10 only when grammarCounts holds, so colours 10 and grammar 3 still
    // succeed in the easy game.
    result.success = colourScore == MarksOutOf && (!withGrammar || grammarScore == MarksOutOf);
    const QString colours = QString::number(colourScore);
    if (result.success) {
        result.marks
            = { u"Bravo! Die Räuber wurden gefaßt!"_s, u" Well done! The robbers have been arrested! "_s, QString() };
        // The siren plays at once; the last cue, AgainDelayMs later, plays nothing and only brings
        // the "Noch einmal?" panel.
        result.cues = { { 0, SirenEffect.file }, { AgainDelayMs, QString(), false, false, true } };
        return result;
    }

    // Both failure paths begin alike: "Du hast," at once, then the spoken colour score
    // ColourScoreDelayMs after it.
    result.cues = { { 0, YouScored }, { ColourScoreDelayMs, spokenNumber(colourScore) } };
    if (!withGrammar) {
        result.marks = { u"Du hast "_s + colours + u" von 10 erreicht."_s,
            u" You scored "_s + colours + u" out of 10. "_s, QString() };
        result.cues.append({ ResultGoesOnDelayMs, OutOfTen, false, true });
        return result;
    }
    const QString grammar = QString::number(grammarScore);
    result.marks = { u"Du hast "_s + colours + u" von 10 für die Farben erreicht,"_s,
        u" You scored "_s + colours + u" out of 10 for the colours. "_s, QString() };
    result.grammar = { u"und "_s + grammar + u" von 10 für Grammatik."_s,
        u" and "_s + grammar + u" out of 10 for grammar. "_s, QString() };
    result.cues.append({ ResultGoesOnDelayMs, ColourMarksRecording.file });
    // Only this cue sets showsGrammar, so `Bubble6` appears with the spoken grammar number, and
    // the OK button comes with the last recording.
    result.cues.append({ GrammarResultDelayMs, spokenNumber(grammarScore), true });
    result.cues.append({ ClosingWordsDelayMs, GrammarMarksRecording.file, false, true });
    return result;
}

} // namespace Robbers
