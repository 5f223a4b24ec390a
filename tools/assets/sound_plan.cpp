/*
 * Builds sound plans: pipelines of programs whose raw outputs are mixed, plus the settings for
 * post-processing, and a fingerprint that changes whenever anything that shapes the sound changes.
 * speechPlan() pipes text through espeak-ng into sox, and overridePlan() reads a given file with
 * sox. effectPlan() parses a recipe: silence, a score file, or layers joined by "&" (each a sox
 * effect chain or a line of notes), followed by settings after ";".
 */
#include "sound_plan.h"

#include "pcm_sound.h"
#include "score.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace {
// Raise it when the way files are made changes, so everything is made anew.
constexpr char MakingVersion[] = "wortlinde-sound 2";

// Room for effects and the change of rate to raise the peaks without
// clipping; the loudness is set afterwards anyway.
const QStringList Headroom { u"gain"_s, u"-6"_s };

// sox trims the leading silence with its "silence" effect; reversing lets
// the same effect trim the end.
const QStringList TrimBothEnds { u"silence"_s, u"1"_s, u"0.02"_s, u"0.3%"_s, u"reverse"_s, u"silence"_s, u"1"_s,
    u"0.02"_s, u"0.3%"_s, u"reverse"_s };

SoundCommand soxFromNothing(const QStringList& effects)
{
    // -n gives sox no input, so the effects (usually synth) make the sound from nothing and write
    // raw samples to stdout.
    return { u"sox"_s, QStringList { u"-q"_s, u"-n"_s } + PcmSound::soxRawFormat() + QStringList { u"-"_s } + effects };
}

bool layerFromClause(const QString& clause, SoundPlan* plan, QString* error)
{
    // Appends one layer a clause. "notes" takes a tempo, a sound and the notes, with no bar check
    // and the volume fixed at 0.7. For example, "notes 120 sine C5/4 E5/4" gives two quarter notes
    // of 0.5 s each.
    QStringList words = clause.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString kind = words.isEmpty() ? QString() : words.takeFirst();
    if (kind == u"sox"_s && !words.isEmpty()) {
        plan->layers.append({ { soxFromNothing(words) }, {} });
        return true;
    }
    if (kind == u"notes"_s && words.size() >= 3) {
        ScorePart part;
        bool ok = false;
        const double tempo = words.takeFirst().toDouble(&ok);
        part.sound = words.takeFirst();
        part.volume = 0.7;
        if (!ok || tempo < 20 || tempo > 400) {
            *error = u"notes: the tempo is 20 to 400 quarters a minute"_s;
            return false;
        }
        if (!parseNotes(words.join(QLatin1Char(' ')), 0, &part.notes, error))
            return false;
        plan->layers.append({ { soxFromNothing(soxChain(part, tempo)) }, {} });
        return true;
    }
    *error = u"\"%1\" is no sound: use silence, sox, notes or score"_s.arg(clause);
    return false;
}
} // namespace

QByteArray SoundPlan::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QByteArray& bytes) {
        // Each piece is prefixed by its length, so "ab" then "c" hashes differently from "a" then
        // "bc".
        hash.addData(QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    };
    add(MakingVersion);
    for (const SoundLayer& layer : layers) {
        add("layer");
        for (const SoundCommand& command : layer.pipeline)
            add((QStringList { command.program } + command.arguments).join(QChar(0)).toUtf8());
        add(layer.input);
    }
    add(master.join(QChar(0)).toUtf8());
    // The post-processing settings are hashed too, so changing the loudness remakes the file.
    add(QByteArray::number(silenceSeconds) + ' ' + QByteArray::number(speech) + ' ' + QByteArray::number(levelDb));
    add(extra);
    return hash.result().toHex();
}

SoundPlan speechPlan(const Voice& voice, const QString& text)
{
    const SoundCommand speak { u"espeak-ng"_s,
        { u"-v"_s, voice.espeakVoice, u"-s"_s, QString::number(voice.speed), u"-p"_s, QString::number(voice.pitch),
            u"-b"_s, u"1"_s, u"--stdin"_s, u"--stdout"_s } };
    const SoundCommand convert { u"sox"_s,
        QStringList { u"-q"_s, u"-t"_s, u"wav"_s, u"-"_s } + PcmSound::soxRawFormat() + QStringList { u"-"_s }
            + Headroom + voice.effects + TrimBothEnds };
    SoundPlan plan;
    // The text is the layer's input, which the maker writes to espeak-ng's stdin.
    plan.layers.append({ { speak, convert }, text.toUtf8() });
    plan.speech = true;
    plan.levelDb = SpeechLevelDb;
    return plan;
}

SoundPlan overridePlan(const QString& path, const QByteArray& content, bool speech)
{
    QStringList arguments { u"-q"_s, path };
    arguments += PcmSound::soxRawFormat();
    arguments += u"-"_s;
    arguments += Headroom;
    if (speech)
        arguments += TrimBothEnds;
    SoundPlan plan;
    plan.layers.append({ { { u"sox"_s, arguments } }, {} });
    plan.speech = speech;
    plan.levelDb = SpeechLevelDb;
    // The path alone would miss edits to the file, but its content's hash in extra catches them.
    plan.extra = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    return plan;
}

SoundPlan effectPlan(const QString& recipe, const ScoreReader& readScore, QString* error)
{
    SoundPlan plan;
    QStringList clauses = recipe.split(QLatin1Char(';'));
    // The first clause is the sound, and the rest are settings. Only "loudness" with a dB value of
    // at most 0 is accepted, as in "sox synth 0.5 sine 440; loudness -18".
    const QString sound = clauses.takeFirst().simplified();
    for (const QString& clause : clauses) {
        const QStringList words = clause.simplified().split(QLatin1Char(' '));
        bool ok = false;
        if (words.size() == 2 && words[0] == u"loudness"_s)
            plan.levelDb = words[1].toDouble(&ok);
        // An unknown setting leaves ok false and fails here. So does an empty clause after a
        // trailing ";".
        if (!ok || plan.levelDb > 0) {
            *error = u"\"%1\" is no setting: use \"loudness\" and the dB below full scale"_s.arg(clause.trimmed());
            return {};
        }
    }
    const QStringList words = sound.split(QLatin1Char(' '));
    // A silence plan has no layers, so the maker writes plain silence without running any program.
    if (words[0] == u"silence"_s) {
        bool ok = false;
        plan.silenceSeconds = words.value(1).toDouble(&ok);
        if (words.size() != 2 || !ok || plan.silenceSeconds <= 0 || plan.silenceSeconds > 10) {
            *error = u"silence: give its length in seconds, above 0 and at most 10"_s;
            return {};
        }
        return plan;
    }
    if (words[0] == u"score"_s) {
        QString text;
        if (words.size() != 2 || !readScore(words[1], &text)) {
            *error = u"score: there is no score file \"%1\""_s.arg(words.value(1));
            return {};
        }
        QString why;
        const Score score = parseScore(text, &why);
        // parseScore reports failure only through why, so the empty Score itself is not checked.
        if (!why.isEmpty()) {
            *error = words[1] + u": "_s + why;
            return {};
        }
        for (const ScorePart& part : score.parts)
            plan.layers.append({ { soxFromNothing(soxChain(part, score.tempo)) }, {} });
        if (!score.master.isEmpty())
            plan.master = Headroom + score.master;
        // The score's loudness replaces any loudness setting given after ";".
        plan.levelDb = score.levelDb;
        return plan;
    }
    // Layers joined by "&" are mixed. Each must be a sox or notes clause, and the first bad one
    // fails the whole plan.
    for (const QString& layer : sound.split(QLatin1Char('&'))) {
        if (!layerFromClause(layer.simplified(), &plan, error))
            return {};
    }
    return plan;
}
