// The family's questions: the normal form and the two people a question
// names, at either level, and the keys the question box takes.
#include "fuzz_input.h"
#include "games/family/family_question.h"

using namespace Family;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    const QString text = input.text();
    const ParsedQuestion question = ParseQuestion(NormaliseQuestion(withQuestionMark(text), level), level);
    if (question.outcome == ParsedQuestion::Understood)
        guessText(question.first.index, question.second.index);
    checkArticle(text, Masculine);
    checkArticle(text, Feminine);
    forEachKey(text, [](QChar key, int at) { adjustTypedKey(key, at); });
    return 0;
}
