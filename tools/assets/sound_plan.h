#pragma once

#include "voice_table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// How one file of the Sound folder is made: programs whose raw output (16 kHz,
// 16-bit, mono) is mixed, sox effects on the mix, then the loudness.
struct SoundCommand {
    QString program; // "espeak-ng" or "sox"
    QStringList arguments;
};

// Commands joined by pipes; the first one reads the input.
struct SoundLayer {
    QList<SoundCommand> pipeline;
    QByteArray input;
};

struct SoundPlan {
    QList<SoundLayer> layers; // made at the same time, then mixed
    QStringList master; // sox effects on the mix
    double silenceSeconds = 0; // with no layers: a silence this long
    // Speech: silence trimmed at both ends, then a tail long enough that a
    // pause timed by the file's size never cuts the last word.
    bool speech = false;
    double levelDb = -20;
    QByteArray extra; // anything else the result depends on (an override's bytes)

    // Changes whenever the result would change: the stamp of a made file.
    QByteArray fingerprint() const;
};

// The active speech level all recordings share, and the highest peak.
constexpr double SpeechLevelDb = -20;
constexpr double PeakDb = -1;

SoundPlan speechPlan(const Voice& voice, const QString& text);
// A person's own recording: brought to the program's format and loudness.
SoundPlan overridePlan(const QString& path, const QByteArray& content, bool speech);

// Reads an effect recipe. The sound comes first, then settings, separated
// by ";":
//   silence 0.2                          a silence of 0.2 s
//   sox synth 0.3 sine 440-880 fade ...  any sox effects on an empty input;
//                                        ":" plays effect chains one after another
//   notes 160 pluck C5/8 E5/8 G5/4       a little melody (see score.h)
//   score gtune.score                    a score file of the assets' scores folder
//   ... & ...                            sox and notes sounds mixed together
//   ; loudness -26                       the level, dB below full scale (default -20)
using ScoreReader = std::function<bool(const QString& name, QString* text)>;
SoundPlan effectPlan(const QString& recipe, const ScoreReader& readScore, QString* error);
