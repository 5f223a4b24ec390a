/*
 * Splits one scenario-script line into words and builds quoted words that the splitter reads back
 * unchanged. parse walks the line once. Whitespace separates bare words, and a double quote starts
 * a word that runs to the next unescaped quote, with readEscape decoding each backslash sequence.
 * A # ends the line unless it begins a six-digit hex colour. quote writes exactly the escapes
 * readEscape understands, so parse(quote(t)) returns t as one word.
 */
#include "tools/scenario/script_line.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// "#RRGGBB" standing alone is a colour, not the start of a comment.
bool startsColour(const QString& text, int at)
{
    // The colour must be followed by whitespace or the end of the line, so "#ABCDEF1" still starts
    // a comment.
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}(\\s|$)"_s);
    return colour.match(QStringView(text).mid(at)).hasMatch();
}

// The character after a backslash: \n, \r, \t, \uXXXX (any UTF-16 unit, so
// that control characters and lone surrogates fit on a line), else itself.
// Returns how many characters it took.
int readEscape(const QString& text, int at, QString& word)
{
    const QChar e = text[at];
    if (e == QLatin1Char('n'))
        word += QLatin1Char('\n');
    else if (e == QLatin1Char('r'))
        word += QLatin1Char('\r');
    else if (e == QLatin1Char('t'))
        word += QLatin1Char('\t');
    else if (e == QLatin1Char('u') && at + 5 <= int(text.size())) {
        bool ok = false;
        const ushort code = text.mid(at + 1, 4).toUShort(&ok, 16);
        if (!ok) {
            // On bad hex only the u is taken, and the four characters after it are read as
            // ordinary text.
            word += e;
            return 1;
        }
        word += QChar(code);
        return 5;
    } else {
        word += e;
    }
    return 1;
}
} // namespace

QString ScriptLine::quote(const QString& text)
{
    QString out = u"\""_s;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += u"\\"_s + c;
        else if (c == QLatin1Char('\n'))
            out += u"\\n"_s;
        else if (c == QLatin1Char('\r'))
            out += u"\\r"_s;
        else if (c == QLatin1Char('\t'))
            out += u"\\t"_s;
        else if (code < 0x20 || code == 0x7f || c.isSurrogate())
            out += u"\\u%1"_s.arg(code, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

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
                // A backslash ending the line falls to the plain-text branch, and the missing
                // closing quote then makes it an error.
                if (d == QLatin1Char('\\') && i + 1 < n) {
                    i += 1 + readEscape(text, i + 1, word);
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
                // The words split before the open quote stay in the line alongside the error.
                line.error = u"a text without its closing quote"_s;
                return line;
            }
            line.words.append(word);
            line.quoted.append(true);
        } else {
            const int start = i;
            // A bare word ends only at whitespace, so a quote or # inside it is kept as text.
            while (i < n && !text[i].isSpace())
                ++i;
            line.words.append(text.mid(start, i - start));
            line.quoted.append(false);
        }
    }
    return line;
}
