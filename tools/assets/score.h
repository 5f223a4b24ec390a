#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A melody written as notes, played by sox's synthesiser. Used for the tune
// and for small jingles.
//
// Notes are a letter, an optional # or b, the octave and the length:
// "C5/4" is the C above middle C for a quarter, "F#4/8." a dotted eighth,
// "r/2" a half rest. "|" marks a bar.
struct Note {
    double frequency = 0; // 0 for a rest
    double beats = 1; // quarters
};

struct ScorePart {
    QString name;
    QString sound = QStringLiteral("pluck"); // a sox synth type: pluck, sine, triangle, square, sawtooth, trapezium
    double volume = 0.5;
    QList<Note> notes;
};

struct Score {
    double tempo = 120; // quarters a minute
    int metre = 0; // quarters a bar, 0 when bars are not checked
    double levelDb = -20;
    QList<ScorePart> parts;
    QStringList master; // sox effects on the mix of the parts

    double seconds() const;
};

// One note name or rest with its length; false when the token is none.
bool parseNote(const QString& token, Note* note);
// Reads notes into the part; with a metre, every bar must be full.
bool parseNotes(const QString& text, int metre, QList<Note>* notes, QString* error);

// A score file:
//   tempo 170               quarters a minute
//   metre 4                 quarters a bar (checks the bars)
//   loudness -23            dB below full scale
//   part melody pluck 0.6   a part: name, sound, volume
//   master reverb 20        sox effects on the mix
//   melody: G5/4 E5/4 E5/2 | F5/4 D5/4 D5/2 |   notes of a part (lines add up)
// All parts must last equally long.
Score parseScore(const QString& text, QString* error);

// The sox effects that synthesise the part: one effects chain a note,
// joined by ":" so that sox plays them one after the other.
QStringList soxChain(const ScorePart& part, double tempo);
