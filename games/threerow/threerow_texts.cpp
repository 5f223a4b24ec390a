/*
 * Builds the Speech values and the fixed Recording constants that "Drei in einer Reihe" shows and
 * plays. Each Speech carries the German bubble text, an English line padded with spaces, and the
 * file of the recording that speaks it. Replies are spoken by the teacher and prompts by the
 * narrator. assets() puts the statement recordings first and the game's own recordings after them,
 * so the shell can load every file the game plays.
 */
#include "games/threerow/threerow_texts.h"

#include "games/threerow/threerow_statements.h"
#include "shell/sound/shared_assets.h"

using namespace Qt::StringLiterals;

namespace ThreeRow {

namespace {
// The teacher reads the statements and judges; the program's own friendly
// voice runs the game.
const QString Teacher = u"teacher"_s;
const QString Narrator = u"narrator"_s;
} // namespace

const Recording AnswerPrompt { u"g3201.wav"_s, Narrator, u"Richtig oder falsch?"_s };
const Recording YesTrueRecording { u"g3202.wav"_s, Teacher, u"Ja, das ist richtig."_s };
const Recording YesFalseRecording { u"g3204.wav"_s, Teacher, u"Ja, das ist falsch."_s };
const Recording ChooseMonthRecording { u"g3205.wav"_s, Narrator, u"Wähle einen Monat!"_s };
const Recording TakenRecording { u"g3206.wav"_s, Narrator, u"Monat schon genommen!"_s };
const Recording WinRecording { u"g3207.wav"_s, Narrator, u"Drei in einer Reihe!"_s };
const Recording LostTurnRecording { u"g3208.wav"_s, Narrator, u"Fehler! Du setzt einmal aus!"_s };
const Recording NobodyRecording { u"g3209.wav"_s, Narrator, u"Niemand gewinnt!"_s };

Speech turnSpeech(const QString& name)
{
    // The name goes into both texts, but the spoken part is only the fixed "Wähle einen Monat!"
    // recording, which says no name.
    return { name + u" spielt.\nWähle einen Monat!"_s, u" "_s + name + u"'s turn. Choose a month. "_s,
        ChooseMonthRecording.file };
}

Speech lostTurnSpeech()
{
    return { u"Fehler!\nDu setzt einmal aus!"_s, u" Error! You miss a turn! "_s, LostTurnRecording.file };
}

Speech takenSpeech()
{
    return { u"Monat schon genommen!"_s, u" Month already taken! "_s, TakenRecording.file };
}

Speech replySpeech(Reply reply)
{
    switch (reply) {
    case Reply::YesTrue:
        return { u"Ja, das ist richtig."_s, u" Yes, that's true. "_s, YesTrueRecording.file };
    case Reply::YesFalse:
        return { u"Ja, das ist falsch."_s, u" Yes, that's false. "_s, YesFalseRecording.file };
    case Reply::NoTrue:
        // The two "No" replies use the shell's shared quiz recordings rather than g32nn files, so
        // assets() lists only the two "Yes" replies of the four.
        return { u"Doch, das ist richtig!"_s, u" No, that's true! "_s, QuizReply::yesItIs().file };
    case Reply::NoFalse:
        break;
    }
    // NoFalse breaks out of the switch to reach this return, and so does any Reply value outside
    // the four cases.
    return { u"Nein, das ist falsch!"_s, u" No, that's false! "_s, QuizReply::noItIsnt().file };
}

Speech winSpeech(const QString& name)
{
    return { u"Drei in einer Reihe!\n"_s + name + u" gewinnt!"_s, u" Three in a row! "_s + u" "_s + name + u" wins! "_s,
        WinRecording.file };
}

Speech nobodySpeech()
{
    return { u"Niemand"_s + u" gewinnt!"_s, u" No-one"_s + u" wins! "_s, NobodyRecording.file };
}

Speech statementSpeech(int n)
{
    // No English and no file: the window's timers speak the statement in pieces from
    // firstRecording and secondRecording.
    return { caption(n), QString(), QString() };
}

AssetList assets()
{
    AssetList list;
    list.recordings = statementRecordings();
    // These are the eight fixed recordings of this file; the shared quiz replies are not among
    // them.
    list.recordings += { AnswerPrompt, YesTrueRecording, YesFalseRecording, ChooseMonthRecording, TakenRecording,
        WinRecording, LostTurnRecording, NobodyRecording };
    return list;
}

} // namespace ThreeRow
