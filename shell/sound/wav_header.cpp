/*
 * Parses a WAV file held in memory: the RIFF header first, then chunks in order up to the first
 * "data" chunk, which must follow an accepted "fmt " chunk. Every failure returns at once through
 * refused, with a short reason and valid left false.
 */
#include "shell/sound/wav_header.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {
constexpr int ChunkHeaderSize = 8;
constexpr int PcmFormat = 1;
constexpr int ExtensibleFormat = 0xFFFE;

quint16 read16(QByteArrayView bytes, qint64 at)
{
    // There is no bounds check here: callers must make sure that two bytes (four in read32) exist
    // from at.
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 read32(QByteArrayView bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// A chunk's four-letter name for a message; a damaged one may hold anything.
QString chunkName(QByteArrayView id)
{
    QString name;
    for (char c : id)
        name += c >= ' ' && c <= '~' ? QLatin1Char(c) : QLatin1Char('?');
    return name;
}

WavHeader refused(const QString& problem)
{
    WavHeader header;
    header.problem = problem;
    return header;
}

// The "fmt " chunk's fields; an empty text when they describe PCM the player takes.
QString readFormat(QByteArrayView chunk, WavHeader& header)
{
    if (chunk.size() < 16)
        return u"its format chunk is too short"_s;
    int format = read16(chunk, 0);
    // The extensible form names the real format in its sub-format's first two bytes.
    if (format == ExtensibleFormat && chunk.size() >= 26)
        format = read16(chunk, 24);
    if (format != PcmFormat)
        return u"it is not plain PCM (format %1)"_s.arg(format);
    header.channels = read16(chunk, 2);
    // The rate is clamped to the largest int first, so a huge rate cannot turn negative; the range
    // check below still refuses it.
    header.sampleRate = int(qMin<quint32>(read32(chunk, 4), 0x7fffffff));
    const int blockAlign = read16(chunk, 12);
    header.bitsPerSample = read16(chunk, 14);
    if (header.channels < 1 || header.channels > 8)
        return u"it has %1 channels"_s.arg(header.channels);
    if (header.sampleRate < 1000 || header.sampleRate > 384000)
        return u"its sample rate is %1 Hz"_s.arg(header.sampleRate);
    if (header.bitsPerSample != 8 && header.bitsPerSample != 16 && header.bitsPerSample != 24
        && header.bitsPerSample != 32)
        return u"it has %1 bits a sample"_s.arg(header.bitsPerSample);
    // The block size is the number of bytes per frame: 2 channels of 16 bits need 4.
    if (blockAlign != header.channels * header.bitsPerSample / 8)
        return u"its block size %1 does not fit its channels and bits"_s.arg(blockAlign);
    return {};
}
} // namespace

WavHeader WavHeader::read(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return refused(u"it is empty"_s);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != "WAVE")
        return refused(u"it is not a WAV file"_s);
    // The RIFF size counts from byte 8; bytes past riffEnd are ignored, and a file shorter than
    // riffEnd is refused.
    const qint64 riffEnd = 8 + qint64(read32(bytes, 4));
    if (riffEnd > bytes.size())
        return refused(u"its header says %1 bytes but the file has %2"_s.arg(riffEnd).arg(bytes.size()));

    WavHeader header;
    bool formatSeen = false;
    // Chunks follow one another, each padded to an even length; every step
    // moves on by at least the chunk's own header, so the walk ends.
    for (qint64 at = 12; at + ChunkHeaderSize <= riffEnd;) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const qint64 size = read32(bytes, at + 4);
        const qint64 body = at + ChunkHeaderSize;
        // A chunk may not claim more than remains before riffEnd, which also keeps the slices
        // below inside the bytes.
        if (size > riffEnd - body)
            return refused(u"its \"%1\" chunk says %2 bytes but the file has %3"_s.arg(chunkName(id))
                               .arg(size)
                               .arg(riffEnd - body));
        if (id == "fmt ") {
            if (const QString problem = readFormat(bytes.sliced(body, size), header); !problem.isEmpty())
                return refused(problem);
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen)
                return refused(u"its samples come before their format"_s);
            header.dataOffset = body;
            header.dataSize = size;
            header.valid = true;
            // The walk stops at the first data chunk; any chunks after it are never looked at.
            return header;
        }
        // An odd size skips a pad byte: a 5-byte chunk at 12 leads to the next chunk at 12 + 8 + 5
        // + 1 = 26.
        at = body + size + (size & 1);
    }
    return refused(formatSeen ? u"it holds no samples"_s : u"it has no format chunk"_s);
}
