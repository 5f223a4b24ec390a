/*
 * Turns a finished Round into a Report: one of seven modes, the texts for Label2 and Label3, the
 * narrator's timed recordings and whether corrections follow. Corrections then walks the wrong
 * answers one per call of next(), carrying the last region so the flow can paint it green again.
 * reportRecordings lists the narrator's pieces for the asset list, named by the same helpers that
 * ShowReport uses.
 */
#include "games/alien/alien_report.h"

#include "games/alien/alien_rules.h"
#include "shell/sound/shared_assets.h"

using namespace Qt::StringLiterals;

namespace Alien {

const QString GrammarRecording = u"g0107.wav"_s;

// Gives "g0203.wav" for 3; the callers pass 1..5 only, so one digit is enough.
QString scoredOutOfRecording(int answered)
{
    return u"g020%1.wav"_s.arg(answered);
}

QString grammarOutOfRecording(int answered)
{
    return u"g030%1.wav"_s.arg(answered);
}

QList<Recording> reportRecordings()
{
    const QString narrator = u"narrator"_s;
    QList<Recording> list { { GrammarRecording, narrator, u"Grammatik:"_s } };
    for (int n = 1; n <= QuestionCount; ++n)
        list.append({ scoredOutOfRecording(n), narrator, u"von "_s + numberWord(n) + u" erreicht."_s });
    for (int n = 0; n <= QuestionCount; ++n)
        list.append({ grammarOutOfRecording(n), narrator, u"von "_s + numberWord(n) + u"."_s });
    return list;
}

namespace {
Speech scored(int right, int outOf)
{
    return { u"Du hast %1 von %2 erreicht."_s.arg(right).arg(outOf),
        u" You scored %1 out of %2. "_s.arg(right).arg(outOf), QString() };
}

Speech grammarMark(int grammar, int outOf)
{
    return { u"Grammatik: %1 von %2."_s.arg(grammar).arg(outOf), u" Grammar: %1 out of %2. "_s.arg(grammar).arg(outOf),
        QString() };
}
} // namespace

// Picks the mode by whether all five were answered and which game is played. Hard game, five
// answered, r = 5, g = 3 gives mode 3, with grammar "3 von" the ache number; easy game, time up, r
// = 2, a = 3 gives mode 5, "2 von 3".
Report ShowReport(const Round& round, bool hardGame)
{
    const int r = round.rightCount();
    const int a = round.answeredCount();
    const int g = round.grammarScore();
    Report report;
    report.timeUp = a < QuestionCount;
    if (!report.timeUp) {
        if (r == QuestionCount && (g == QuestionCount || !hardGame)) {
            report.mode = 1;
            return report;
        }
        report.result = scored(r, QuestionCount);
        if (hardGame) {
            report.grammar = grammarMark(g, round.acheNumber());
            report.mode = 3;
        } else {
            report.mode = 2;
        }
    } else if (!hardGame) {
        report.result = { u"Die Zeit ist um!"_s, u" Your time is up! "_s, QString() };
        report.grammar = r == a ? scored(r, QuestionCount) : scored(r, a);
        report.mode = r == a ? 4 : 5;
    } else {
        report.result = r == a ? scored(r, QuestionCount) : scored(r, a);
        report.grammar = grammarMark(g, a);
        report.mode = r == a ? 6 : 7;
    }

    // All right so far counts as out of five; otherwise out of those answered.
    const bool outOfFive = report.mode == 2 || report.mode == 3 || report.mode == 4 || report.mode == 6;
    report.spoken = {
        { Timing::ResultStep, u"gg006.wav"_s },
        { Timing::ResultStep, spokenNumber(r) },
        { Timing::ResultStep, scoredOutOfRecording(outOfFive ? QuestionCount : a) },
    };
    if (hardGame) {
        report.spoken.append({ Timing::GrammarWord, GrammarRecording });
        report.spoken.append({ Timing::GrammarNumber, spokenNumber(g) });
        report.spoken.append({ Timing::GrammarOutOf, grammarOutOfRecording(report.mode == 3 ? QuestionCount : a) });
    }
    // Only wrong answers among those given lead to corrections; unanswered aches are not
    // corrected.
    report.corrections = r < a;
    report.followDelay = report.corrections ? Timing::FirstCorrection : Timing::Again;
    return report;
}

// Skips the right answers after the cursor and stops at the first wrong one. With four answered
// and 1 and 3 right: first call question 2, then 4 with region 2 to repaint, then done with region
// 4 to repaint.
CorrectionStep Corrections::next(const Round& round)
{
    CorrectionStep step;
    // The first step has no correction before it to put back in green.
    step.repaintGreen = m_previousRegion;
    m_previousRegion = NoRegion;
    int question = m_cursor + 1;
    while (question <= round.answeredCount() && round.isRight(question))
        ++question;
    m_cursor = question;
    if (question > round.answeredCount()) {
        step.done = true;
        return step;
    }
    step.question = question;
    step.ache = round.acheOf(question);
    step.line = sentence(step.ache);
    step.region = bodyWord(step.ache).region;
    step.recording = wordRecording(step.ache);
    m_previousRegion = step.region;
    return step;
}

} // namespace Alien
