#pragma once

#include <QByteArrayView>
#include <QString>

// What a WAV file says about itself, checked before it is handed to the
// player: a RIFF/WAVE file with a PCM "fmt " chunk and a "data" chunk that
// the file really holds. Anything else is refused with the reason, so a
// damaged recording is silence rather than noise or a stuck player.
struct WavHeader {
    bool valid = false;
    QString problem; // why the file cannot be played, in a few words; empty when valid
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // where the samples start
    qint64 dataSize = 0; // bytes of samples

    static WavHeader read(QByteArrayView bytes);
};
