#include "shell/sound/speech.h"

const Speech& notUnderstoodSpeech()
{
    static const Speech speech { QStringLiteral("Ich verstehe nicht!\nVersuche es noch einmal!"),
        QStringLiteral(" I don't understand. Try again. "), QStringLiteral("gg001.wav") };
    return speech;
}

Recording spokenBy(const Speech& speech, const QString& voice)
{
    QString words = speech.german;
    words.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return { speech.recording, voice, words };
}
