/*
 * Turns a complete Ogg Vorbis buffer into 44100 Hz stereo samples, or reads only its rate and
 * length. DecodeOggVorbis resets the results and calls Decode, which collects blocks from an
 * OggFile up to a limit, converts them when the rate differs and trims the result. The two
 * resampling functions keep no state, so a frame's source depends only on its index, the rate and
 * the input length.
 */
#include "kit/audio/ogg_decode.h"

#include <algorithm>
#include <new>

#include "kit/audio/ogg_file.h"

namespace {

std::vector<int16_t> Resample(const std::vector<int16_t>& in, long rate) {
    const int64_t inFrames = static_cast<int64_t>(in.size() / 2);
    const int64_t outFrames = ResampledFrames(inFrames, rate);
    std::vector<int16_t> out(static_cast<size_t>(outFrames) * 2);
    for (int64_t i = 0; i < outFrames; ++i) {
        const ResamplePoint p = ResamplePointFor(i, rate, inFrames);
        for (int c = 0; c < 2; ++c) out[i * 2 + c] = Interpolate(in[p.a * 2 + c], in[p.b * 2 + c], p.t);
    }
    return out;
}

bool Decode(std::string_view bytes, std::vector<int16_t>* out, int64_t maxFrames, bool* cut) {
    OggFile file(bytes);
    if (!file.IsOpen() || !file.OneRate()) return false;
    const long rate = file.Rate();
    // Also keeps a zero rate away from the division in ResampledFrames.
    if (!SaneSampleRate(rate)) return false;
    // Input frames that make maxFrames at the mixer's rate, and one more to
    // tell a sound that is longer.
    const int64_t inputLimit = maxFrames * rate / AudioMixer::kSampleRate + 1;
    std::vector<int16_t> decoded;
    const int64_t total = file.Frames();
    // The header's total only sizes the reservation, and the limit caps it, so a false length
    // cannot claim more memory.
    if (total > 0) decoded.reserve(static_cast<size_t>(std::min(total, inputLimit)) * 2);
    bool longer = false;
    while (file.ReadBlock(&decoded, 1024) > 0) {
        // At 22050 Hz with maxFrames 44100 the limit is 22051 input frames. The last block may
        // overshoot it; the resize below trims that.
        if (static_cast<int64_t>(decoded.size() / 2) >= inputLimit) {
            longer = true;
            break;
        }
    }
    if (decoded.empty()) return false;
    *out = rate == AudioMixer::kSampleRate ? std::move(decoded) : Resample(decoded, rate);
    // The flag is needed besides the length: at 48000 Hz with maxFrames 44100, 48001 input frames
    // resample to exactly 44100.
    if (longer || static_cast<int64_t>(out->size() / 2) > maxFrames) {
        out->resize(static_cast<size_t>(std::min<int64_t>(maxFrames, static_cast<int64_t>(out->size() / 2))) * 2);
        if (cut) *cut = true;
    }
    // Rounding down can leave nothing: one input frame at 48000 Hz gives zero output frames.
    return !out->empty();
}

}  // namespace

int64_t ResampledFrames(int64_t inFrames, long rate) { return inFrames * AudioMixer::kSampleRate / rate; }

// At 22050 Hz output frame 3 lies at 1.5, so a = 1, b = 2 and t = 0.5. With only two input frames
// b stays at 1 and the last sample is held. inFrames must be at least 1, or the clamps give -1.
ResamplePoint ResamplePointFor(int64_t outFrame, long rate, int64_t inFrames) {
    const double step = static_cast<double>(rate) / AudioMixer::kSampleRate;
    const double position = static_cast<double>(outFrame) * step;
    ResamplePoint p;
    p.a = std::min(static_cast<int64_t>(position), inFrames - 1);
    p.b = std::min(p.a + 1, inFrames - 1);
    p.t = position - static_cast<double>(p.a);
    return p;
}

bool ProbeOggVorbis(std::string_view bytes, OggProbe* probe) {
    OggFile file(bytes);
    if (!file.IsOpen()) return false;
    probe->rate = file.Rate();
    probe->oneRate = file.OneRate();
    const int64_t frames = file.Frames();
    // An unknown length gives -1 and a false return, though rate and oneRate are already filled
    // in.
    probe->seconds = frames < 0 || probe->rate <= 0 ? -1.0 : static_cast<double>(frames) / static_cast<double>(probe->rate);
    return probe->seconds >= 0.0;
}

bool DecodeOggVorbis(std::string_view bytes, std::vector<int16_t>* out, int64_t maxFrames, bool* cut) {
    out->clear();
    if (cut) *cut = false;
    try {
        if (Decode(bytes, out, maxFrames, cut)) return true;
    } catch (const std::bad_alloc&) {
        // A sound too large for memory is refused like a damaged one.
    }
    out->clear();
    return false;
}
