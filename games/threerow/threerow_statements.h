#pragma once

#include "shell/sound/recording.h"

#include <QList>
#include <QString>
#include <array>

class Random;

// The 96 true or false statements of "Drei in einer Reihe", in four topics,
// how one is drawn and how it is spoken: the subject of a pair first, the
// rest after Pause 1, the answer prompt after Pause 2.
namespace ThreeRow {

constexpr int StatementCount = 96;
constexpr int TopicCount = 4;
constexpr int TopicSize = 24;

enum class Topic { Months = 1, Seasons = 2, Geography = 4, Weather = 8 };
constexpr int AllTopics = 15;

struct Statement {
    QString text; // "Januar ist der erste Monat des Jahres", without its full stop
    int first; // the subject's recording: 3001 names g3001.wav
    int second; // the rest, g31nn; 0 where the first says it all
    int pause1Ms; // from the first recording to the second
    int pause2Ms; // from the second to the answer prompt
};
// Statement n is Statements[n - 1].
extern const std::array<Statement, StatementCount> Statements;
const Statement& statement(int n);

Topic topicOf(int n);
// QuestionMask: bit 1 months, 2 seasons, 4 geography, 8 weather.
bool topicEnabled(Topic topic, int questionMask);
// StatementTrue: 1 for an even statement ("richtig"), 0 for an odd one.
int statementTrue(int n);

// What the question bubble shows: the text with a full stop.
QString caption(int n);
// A caption of up to 32 characters fits the bubble's one short line.
constexpr int ShortCaptionLength = 32;
bool isShortCaption(const QString& caption);

// The recordings that speak statement n; the second is empty where there is
// none.
Recording firstRecording(int n);
Recording secondRecording(int n);
// Every recording of the statements, each file once.
QList<Recording> statementRecordings();

// StatementUsed: the statements asked in this run, whatever the games.
class StatementDraw {
public:
    bool isUsed(int n) const { return m_used[size_t(n - 1)]; }
    // RefillStatements: once every statement of the enabled topics has been
    // asked, all may come again.
    void refill(int questionMask);
    // AskStatement's draw: refill, reseed, draw Int(Rnd * 96 + 1) until it
    // falls in an enabled topic and was not asked, and mark it.
    int draw(Random& random, int questionMask);

private:
    std::array<bool, StatementCount> m_used {};
};

} // namespace ThreeRow
