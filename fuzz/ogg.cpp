// Ogg Vorbis sounds: the probe of the headers, the whole decode into the
// mixer's format (stereo frames, at most the cap), and the streamed form the
// music plays from, read block by block, seeking near the end and back to the
// start as a loop does.
// Fuzz seeds: audio/*.ogg
// Fuzz options: -max_len=16384
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/audio/ogg_decode.h"
#include "kit/audio/ogg_stream.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzScratch();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    OggProbe probe;
    ProbeOggVorbis(bytes, &probe);

    std::vector<int16_t> samples;
    if (DecodeOggVorbis(bytes, &samples) &&
        (samples.empty() || samples.size() % 2 != 0 || int64_t(samples.size() / 2) > kMaxDecodedFrames))
        std::abort();

    const std::shared_ptr<const StreamSource> source = MakeOggStream(std::string(bytes));
    if (!source) return 0;
    const int64_t frames = source->Frames();
    if (frames < 0) std::abort();
    std::unique_ptr<StreamCursor> cursor = source->OpenCursor();
    if (!cursor) return 0;
    constexpr int kBlock = 1024;
    static int16_t block[2 * kBlock];
    for (int64_t at = 0; at < std::min<int64_t>(frames, 8 * kBlock); at += kBlock) cursor->Read(at, block, kBlock);
    if (frames > kBlock) cursor->Read(frames - kBlock, block, kBlock);
    cursor->Read(0, block, kBlock);
    return 0;
}
