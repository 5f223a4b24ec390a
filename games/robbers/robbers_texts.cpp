/*
 * Defines the game's recordings and its siren as constants and builds each Speech on first use as
 * a function-local static, pairing the German words, an English tooltip and the recording file.
 * Most speeches take their German from the recording's own words, so bubble and sound agree.
 * assets() gathers the fixed recordings, one question recording per police garment, and the siren.
 */
#include "games/robbers/robbers_texts.h"

#include "games/robbers/robbers_rules.h"

using namespace Qt::StringLiterals;

namespace Robbers {

const Recording BankRecording { u"g5101.wav"_s, u"narrator"_s, u"Du bist in der Bank."_s };
const Recording RobbersRecording { u"g5102.wav"_s, u"woman"_s, u"Das sind die Räuber! Schaue sie gut an!"_s };
const Recording PoliceStationRecording { u"g5103.wav"_s, u"narrator"_s, u"Du bist auf dem Polizeirevier."_s };
const Recording DescribeManRecording { u"g5104.wav"_s, u"man"_s, u"Beschreibe den Mann, bitte."_s };
const Recording DescribeWomanRecording { u"g5105.wav"_s, u"man"_s, u"Beschreibe die Frau, bitte."_s };
const Recording ColourMarksRecording { u"g5107.wav"_s, u"narrator"_s, u"von 10 für die Farben erreicht, und"_s };
const Recording GrammarMarksRecording { u"g5108.wav"_s, u"narrator"_s, u"von 10 für Grammatik."_s };

// A two-tone police horn, rising and falling four times: about five seconds,
// over before "Noch einmal?" comes.
const SoundEffect SirenEffect { u"police.wav"_s,
    u"notes 92 trapezium A4/4 D5/4 A4/4 D5/4 A4/4 D5/4 A4/4 D5/4 ; loudness -22"_s };

const Speech& bankSpeech()
{
    // Built once on the first call and kept for the program's life, so callers may hold the
    // returned reference.
    static const Speech speech { BankRecording.words, u" You're at the bank. "_s, BankRecording.file };
    return speech;
}

const Speech& policeStationSpeech()
{
    static const Speech speech { PoliceStationRecording.words, u" You're at the police station. "_s,
        PoliceStationRecording.file };
    return speech;
}

bool atBankLabel(const QString& label)
{
    // A substring test: "Du bist in der Bank." matches, while "Du bist auf dem Polizeirevier."
    // does not, so the label's German text alone tells the two places apart.
    return label.contains(u"Bank"_s);
}

const Speech& robbersSpeech()
{
    // The bubble breaks the line the recording speaks as one.
    static const Speech speech { u"Das sind die Räuber!\nSchaue sie gut an!"_s,
        u" Here are the robbers. Have a good look at them! "_s, RobbersRecording.file };
    return speech;
}

const Speech& describeManSpeech()
{
    static const Speech speech { DescribeManRecording.words, u" Describe the man, please. "_s,
        DescribeManRecording.file };
    return speech;
}

const Speech& describeWomanSpeech()
{
    static const Speech speech { DescribeWomanRecording.words, u" Describe the woman, please. "_s,
        DescribeWomanRecording.file };
    return speech;
}

const Speech& introSpeech(int garmentNumber)
{
    // Only numbers above LastMansGarment get the woman's intro. Lower numbers, including the one
    // onPoliceStationOk sets before the man's first garment, get the man's.
    return garmentNumber > LastMansGarment ? describeWomanSpeech() : describeManSpeech();
}

const QString ChooseText = u"Wähle"_s;
const QString ChooseTip = u" Choose "_s;

AssetList assets()
{
    AssetList list;
    list.recordings = { BankRecording, RobbersRecording, PoliceStationRecording, DescribeManRecording,
        DescribeWomanRecording, ColourMarksRecording, GrammarMarksRecording };
    // Appends one question recording for each garment number in the inclusive police range, after
    // the seven fixed recordings.
    for (int n = FirstPoliceGarment; n <= LastPoliceGarment; ++n)
        list.recordings.append(questionRecording(n));
    list.effects = { SirenEffect };
    return list;
}

} // namespace Robbers
