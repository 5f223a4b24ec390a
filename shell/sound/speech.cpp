/*
 * Holds the shared not-understood reply and turns speeches into recordings.
 */
#include "shell/sound/speech.h"

using namespace Qt::StringLiterals;

const Speech& notUnderstoodSpeech()
{
    static const Speech speech { u"Ich verstehe nicht!\nVersuche es noch einmal!"_s,
        u" I don't understand. Try again. "_s, u"gg001.wav"_s };
    return speech;
}

Recording spokenBy(const Speech& speech, const QString& voice)
{
    QString words = speech.german;
    // The reply's two lines become "Ich verstehe nicht! Versuche es noch einmal!", the words
    // listed for gg001.wav.
    words.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return { speech.recording, voice, words };
}
