// The asset generator's readers of its tables and recipes: the voices, the
// pronunciations, the scores and the sound recipes. The first byte chooses.
#include "fuzz_input.h"
#include "tools/assets/score.h"
#include "tools/assets/sound_plan.h"
#include "tools/assets/voice_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int reader = input.pick(4);
    const QString text = input.text();
    QString error;
    switch (reader) {
    case 0:
        parseVoices(text, &error);
        break;
    case 1:
        spokenText(text, parsePronunciations(text, &error));
        break;
    case 2:
        parseScore(text, &error);
        break;
    default: {
        // A recipe's "score" reads the same text as the score file.
        const ScoreReader readScore = [&text](const QString&, QString* score) {
            *score = text;
            return true;
        };
        effectPlan(text, readScore, &error);
    }
    }
    return 0;
}
