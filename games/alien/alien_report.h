#pragma once

#include "games/alien/alien_words.h"
#include "shell/sound/recording.h"
#include "shell/sound/speech.h"

#include <QList>
#include <QPoint>
#include <QString>

// "Zwengi": the end of a round. Either Zwengi thanks the learner and flies
// home, or the report card gives the marks, the narrator reads them, and the
// aches answered wrongly are corrected one by one.
namespace Alien {

class Round;

// A recording played a pause after the one before it.
struct SpokenStep {
    int delayMs;
    QString file;

    bool operator==(const SpokenStep&) const = default;
};

struct Report {
    int mode = 0; // ReportMode 1..7
    bool timeUp = false; // fewer than five answers: the bubbles, the row and the list go
    Speech result; // Label2 with its tooltip
    Speech grammar; // Label3 with its tooltip; empty in the easy game with five answers
    // What the narrator reads, each step after the one before; the first
    // step also moves the "Noch einmal?" panel to AgainAfterReport.
    QList<SpokenStep> spoken;
    bool corrections = false; // some answers were wrong
    int followDelay = 0; // after the last step: to the corrections or to the panel

    bool success() const { return mode == 1; }
    // The card is hidden on success; the time bar when every ache was answered.
    bool showsCard() const { return !success(); }
    bool hidesTimeBar() const { return !timeUp; }
};
// ShowReport: the end of a round, whether all five were answered or the
// time ran out.
Report ShowReport(const Round& round, bool hardGame);

// Where the "Noch einmal?" panel goes: after the flight home, or beside the
// report card.
constexpr QPoint AgainAfterFlight { 3885, 3330 };
constexpr QPoint AgainAfterReport { 6160, 4320 };

// ReportCorrection: one wrong answer after the other.
struct CorrectionStep {
    int repaintGreen = NoRegion; // the previous correction's region, if any
    bool done = false; // no wrong answer left: the panel follows
    int question = 0; // 1..5
    int ache = 0;
    QString line; // for ReportBox: "Seine Füße tun weh."
    int region = NoRegion; // flashes red while the line is spoken
    QString recording;
};

class Corrections {
public:
    void start() { *this = Corrections(); }
    CorrectionStep next(const Round& round);

private:
    int m_cursor = 0;
    int m_previousRegion = NoRegion;
};

// The narrator's pieces of the report: "Grammatik:", "von drei erreicht."
// (1..5) and "von drei." (0..5). The numbers themselves are shared.
extern const QString GrammarRecording; // "g0107.wav"
QString scoredOutOfRecording(int answered); // "g0203.wav"
QString grammarOutOfRecording(int answered); // "g0303.wav"
QList<Recording> reportRecordings();

namespace Timing {
constexpr int Farewell = 800; // SoundTimer3 on success: "g0104.wav"
constexpr int TakeOff = 4000; // TimerTakeOff: the bubble goes, Zwengi departs
constexpr int Again = 1000; // TimerAgain: the panel, also after the departure
constexpr int ResultStep = 800; // SoundTimer3, 3a and 3b
constexpr int GrammarWord = 1500; // SoundTimer6
constexpr int GrammarNumber = 1000; // SoundTimer7
constexpr int GrammarOutOf = 800; // SoundTimer8
constexpr int FirstCorrection = 1500; // TimerReport, first
constexpr int CorrectionSound = 20; // SoundTimer4
constexpr int Correction = 4000; // TimerReport, after a correction's recording
} // namespace Timing

} // namespace Alien
