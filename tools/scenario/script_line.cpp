#include "tools/scenario/script_line.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// "#RRGGBB" standing alone is a colour, not the start of a comment.
bool startsColour(const QString& text, int at)
{
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}(\\s|$)"_s);
    return colour.match(QStringView(text).mid(at)).hasMatch();
}
} // namespace

ScriptLine ScriptLine::parse(const QString& text, int number)
{
    ScriptLine line;
    line.number = number;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('#') && !startsColour(text, i)) {
            break;
        } else if (c == QLatin1Char('"')) {
            QString word;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar d = text[i];
                if (d == QLatin1Char('\\') && i + 1 < n) {
                    const QChar e = text[i + 1];
                    word += e == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : e;
                    i += 2;
                } else if (d == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += d;
                    ++i;
                }
            }
            if (!closed) {
                line.error = u"a text without its closing quote"_s;
                return line;
            }
            line.words.append(word);
            line.quoted.append(true);
        } else {
            const int start = i;
            while (i < n && !text[i].isSpace())
                ++i;
            line.words.append(text.mid(start, i - start));
            line.quoted.append(false);
        }
    }
    return line;
}
