/*
 * Parses the voices table and the pronunciation table, and turns written text into what the speech
 * engine reads. Each parser stops at the first bad line: it sets the error with that line's
 * one-based number and returns an empty result. spokenText applies the parsed pronunciation pairs
 * in their table order.
 */
#include "voice_table.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Keeps one entry per input line, empty ones included, so an index plus one is still the line
// number in the source text for error messages.
QStringList contentLines(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        const qsizetype comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        lines.append(line);
    }
    return lines;
}
} // namespace

QMap<QString, Voice> parseVoices(const QString& text, QString* error)
{
    QMap<QString, Voice> voices;
    const QStringList lines = contentLines(text);
    for (int number = 0; number < lines.size(); ++number) {
        if (lines[number].isEmpty())
            continue;
        const QStringList fields = lines[number].split(QRegularExpression(u"\\s+"_s));
        bool speedOk = false, pitchOk = false;
        Voice voice;
        if (fields.size() >= 4) {
            voice.name = fields[0];
            voice.espeakVoice = fields[1];
            voice.speed = fields[2].toInt(&speedOk);
            voice.pitch = fields[3].toInt(&pitchOk);
            voice.effects = fields.mid(4);
        }
        // A line with fewer than four fields leaves both ok flags false, so it fails here too,
        // with the same message as a number out of range.
        if (!speedOk || !pitchOk || voice.speed < 80 || voice.speed > 450 || voice.pitch < 0 || voice.pitch > 99) {
            *error = u"voices line %1: expected \"name espeak-voice speed(80..450) pitch(0..99) [effects]\""_s.arg(
                number + 1);
            return {};
        }
        if (voices.contains(voice.name)) {
            *error = u"voices line %1: the voice \"%2\" is there twice"_s.arg(number + 1).arg(voice.name);
            return {};
        }
        voices.insert(voice.name, voice);
    }
    return voices;
}

Pronunciations parsePronunciations(const QString& text, QString* error)
{
    Pronunciations pronunciations;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        // Here "#" only marks a whole comment line; a "#" after text stays part of the fields.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // SkipEmptyParts makes several tabs in a row count as one separator; a third tab-separated
        // field fails the count check.
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() != 2) {
            *error = u"pronunciation line %1: expected the written and the spoken form, separated by a tab"_s.arg(
                number + 1);
            return {};
        }
        pronunciations.append({ fields[0], fields[1].trimmed() });
    }
    return pronunciations;
}

QString spokenText(const QString& words, const Pronunciations& pronunciations)
{
    QString text = words;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Pairs are applied in table order to the text already changed, so a later pair can rewrite an
    // earlier pair's spoken form.
    for (const auto& [written, spoken] : pronunciations)
        text.replace(written, spoken);
    // simplified also collapses the runs of blanks left by joined lines and trims both ends.
    return text.simplified();
}
