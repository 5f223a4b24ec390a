/*
 * Parses note tokens and score text into Score structures, and turns a part into sox synth
 * arguments. parseScore() reads the text line by line. A part's note lines look the part up by
 * name, so the part must be declared first, and each bar is checked against the metre in force at
 * that line. parseNotes() splits bars on "|", and parseNote() turns one token into beats and an
 * equal-tempered frequency with A4 at 440 Hz. soxChain() converts each note's beats to seconds at
 * the tempo.
 */
#include "score.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The synth types a part may name. parseScore refuses any other.
const QStringList Sounds = { u"pluck"_s, u"sine"_s, u"triangle"_s, u"square"_s, u"sawtooth"_s, u"trapezium"_s };

QString number(double value)
{
    // Always four decimals, so 0.5 becomes "0.5000". This text ends up in the plan fingerprint, so
    // the formatting decides when sounds are remade.
    return QString::number(value, 'f', 4);
}

double partBeats(const ScorePart& part)
{
    double beats = 0;
    for (const Note& note : part.notes)
        beats += note.beats;
    return beats;
}
} // namespace

// The longest part decides. At tempo 120, a part of 8 quarters lasts 8 × 60 / 120 = 4 seconds.
double Score::seconds() const
{
    double beats = 0;
    for (const ScorePart& part : parts)
        beats = std::max(beats, partBeats(part));
    return beats * 60.0 / tempo;
}

bool parseNote(const QString& token, Note* note)
{
    // Capture 1 is the letter, 2 the accidental, 3 the single-digit octave, 4 the length and 5 the
    // dot. A rest has only 4 and 5.
    static const QRegularExpression pattern(u"^(?:([A-G])([#b]?)(\\d)|r)/(1|2|4|8|16)(\\.?)$"_s);
    const QRegularExpressionMatch match = pattern.match(token);
    if (!match.hasMatch())
        return false;
    // For example, length 8 with a dot gives 4 / 8 × 1.5 = 0.75 quarters.
    note->beats = 4.0 / match.captured(4).toInt() * (match.captured(5).isEmpty() ? 1.0 : 1.5);
    note->frequency = 0;
    if (!match.captured(1).isEmpty()) {
        // The gaps put each letter at its semitone above C: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
        static const QString Letters = u"C D EF G A B"_s;
        int semitone = int(Letters.indexOf(match.captured(1)));
        if (match.captured(2) == u"#"_s)
            ++semitone;
        else if (match.captured(2) == u"b"_s)
            --semitone;
        // C4 gives 12 × 5 + 0 = 60, and A4 gives 69 and so 440 Hz. Cb4 gives 59, the B below.
        const int midi = 12 * (match.captured(3).toInt() + 1) + semitone;
        note->frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }
    return true;
}

bool parseNotes(const QString& text, int metre, QList<Note>* notes, QString* error)
{
    const QStringList bars = text.split(QLatin1Char('|'));
    for (int bar = 0; bar < bars.size(); ++bar) {
        const QStringList tokens = bars[bar].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        double beats = 0;
        for (const QString& token : tokens) {
            Note note;
            if (!parseNote(token, &note)) {
                *error = u"\"%1\" is no note"_s.arg(token);
                return false;
            }
            beats += note.beats;
            notes->append(note);
        }
        // Only non-empty bars are checked, so the empty piece after a trailing "|" passes.
        if (metre > 0 && !tokens.isEmpty() && std::abs(beats - metre) > 1e-9) {
            *error = u"the bar \"%1\" lasts %2 quarters, not %3"_s.arg(bars[bar].trimmed()).arg(beats).arg(metre);
            return false;
        }
    }
    return true;
}

Score parseScore(const QString& text, QString* error)
{
    Score score;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (const qsizetype comment = line.indexOf(QLatin1Char('#')); comment >= 0)
            line.truncate(comment);
        // simplified() collapses runs of spaces, so splitting on single spaces below yields no
        // empty words.
        line = line.simplified();
        if (line.isEmpty())
            continue;
        // The message numbers lines from one. On any error an empty Score comes back, and only
        // *error tells the failure.
        auto fail = [&](const QString& why) {
            *error = u"score line %1: %2"_s.arg(index + 1).arg(why);
            return Score();
        };
        const QStringList words = line.split(QLatin1Char(' '));
        const QString& keyword = words[0];
        bool ok = true;
        // A keyword with the wrong number of words falls through to "not understood".
        if (keyword == u"tempo"_s && words.size() == 2) {
            score.tempo = words[1].toDouble(&ok);
            if (!ok || score.tempo < 20 || score.tempo > 400)
                return fail(u"the tempo is 20 to 400 quarters a minute"_s);
        } else if (keyword == u"metre"_s && words.size() == 2) {
            score.metre = words[1].toInt(&ok);
            if (!ok || score.metre < 1)
                return fail(u"the metre is the number of quarters a bar"_s);
        } else if (keyword == u"loudness"_s && words.size() == 2) {
            score.levelDb = words[1].toDouble(&ok);
            if (!ok || score.levelDb > 0)
                return fail(u"the loudness is in dB below full scale"_s);
        } else if (keyword == u"master"_s) {
            // master takes any number of words, none included. A later master line replaces the
            // earlier one.
            score.master = words.mid(1);
        } else if (keyword == u"part"_s && words.size() == 4) {
            ScorePart part;
            part.name = words[1];
            part.sound = words[2];
            part.volume = words[3].toDouble(&ok);
            if (!Sounds.contains(part.sound))
                return fail(u"the sound is one of %1"_s.arg(Sounds.join(u", "_s)));
            if (!ok || part.volume <= 0 || part.volume > 1)
                return fail(u"the volume is above 0 and at most 1"_s);
            score.parts.append(part);
        } else if (keyword.endsWith(QLatin1Char(':'))) {
            // The part must be declared on an earlier line. The metre used is the one set so far,
            // so a later metre line does not recheck earlier bars.
            const QString name = keyword.chopped(1);
            auto part = std::find_if(
                score.parts.begin(), score.parts.end(), [&](const ScorePart& p) { return p.name == name; });
            if (part == score.parts.end())
                return fail(u"no part is called \"%1\""_s.arg(name));
            QString why;
            if (!parseNotes(line.mid(keyword.size()), score.metre, &part->notes, &why))
                return fail(why);
        } else {
            return fail(u"\"%1\" is not understood"_s.arg(line));
        }
    }
    if (score.parts.isEmpty()) {
        *error = u"the score has no part"_s;
        return Score();
    }
    for (const ScorePart& part : score.parts) {
        // Every part is compared with the first one, and a part without notes always fails.
        if (part.notes.isEmpty() || std::abs(partBeats(part) - partBeats(score.parts[0])) > 1e-9) {
            *error = u"the part \"%1\" lasts %2 quarters, the part \"%3\" %4"_s.arg(part.name)
                         .arg(partBeats(part))
                         .arg(score.parts[0].name)
                         .arg(partBeats(score.parts[0]));
            return Score();
        }
    }
    return score;
}

QStringList soxChain(const ScorePart& part, double tempo)
{
    QStringList chain;
    for (const Note& note : part.notes) {
        if (!chain.isEmpty())
            chain << u":"_s;
        const double seconds = note.beats * 60.0 / tempo;
        // A rest is a silent sine of the same length, so the chain keeps time.
        if (note.frequency == 0) {
            chain << u"synth"_s << number(seconds) << u"sine"_s << u"0"_s << u"vol"_s << u"0"_s;
            continue;
        }
        // A plucked string dies away by itself; the other sounds get a soft
        // start and a release, so that repeated notes stay apart.
        const bool plucked = part.sound == u"pluck"_s;
        const double attack = plucked ? 0.002 : 0.012;
        // The release is at most 80 ms: a 0.1 s note gets 0.025 s, and a 1 s note gets 0.08 s.
        const double release = plucked ? 0.02 : std::min(0.08, seconds / 4);
        // The sox fade takes a shape (q quarter sine, h half sine), then the fade-in length, the
        // stop position and the fade-out length. Stopping at the note's own length keeps the
        // release inside the note.
        chain << u"synth"_s << number(seconds) << part.sound << number(note.frequency) << u"fade"_s
              << (plucked ? u"q"_s : u"h"_s) << number(attack) << number(seconds) << number(release) << u"vol"_s
              << number(part.volume);
    }
    return chain;
}
