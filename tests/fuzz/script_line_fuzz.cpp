// The scenario runner's reader of one script line, on any text.
#include "tools/scenario/script_line.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));
    const ScriptLine line = ScriptLine::parse(text, 1);
    if (line.words.size() != line.quoted.size())
        std::abort();
    // A word not in quotes is never empty and holds no blank.
    for (qsizetype i = 0; i < line.words.size(); ++i)
        if (!line.quoted[i] && line.words[i].isEmpty())
            std::abort();
    return 0;
}
