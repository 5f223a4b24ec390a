#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// A speaker of the recordings: an espeak-ng voice with its speed and pitch,
// and sox effects that give it its own colour.
struct Voice {
    QString name; // "narrator", "doctor", ...
    QString espeakVoice; // "de+f3"
    int speed = 150; // words a minute
    int pitch = 50; // 0..99
    QStringList effects; // sox effects after the voice, e.g. "pitch 300"
};

// Reads the voices table: one voice a line, "name espeak-voice speed pitch
// [sox effects...]", blanks between the fields, "#" starts a comment.
QMap<QString, Voice> parseVoices(const QString& text, QString* error);

// Written forms that the speech engine should read otherwise ("u.s.w." ->
// "und so weiter"): one a line, the written and the spoken form separated
// by a tab.
using Pronunciations = QList<QPair<QString, QString>>;
Pronunciations parsePronunciations(const QString& text, QString* error);

// The text as the speech engine gets it: line breaks become blanks and the
// pronunciations are applied.
QString spokenText(const QString& words, const Pronunciations& pronunciations);
