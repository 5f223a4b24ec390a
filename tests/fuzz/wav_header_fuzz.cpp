// The check of a recording's WAV header, on any bytes.
#include "shell/sound/wav_header.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WavHeader header = WavHeader::read(QByteArrayView(data, qsizetype(size)));
    // A header that passes describes samples the file really holds.
    if (header.valid
        && (header.dataOffset < 12 || header.dataSize < 0 || header.dataOffset + header.dataSize > qint64(size)
            || !header.problem.isEmpty()))
        std::abort();
    if (!header.valid && header.problem.isEmpty())
        std::abort();
    return 0;
}
