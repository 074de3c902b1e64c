// Decodes Ogg Vorbis held in memory into the mixer's format: interleaved
// 16-bit stereo at 44100 Hz. Mono is doubled, more channels keep their front
// left and right, other rates are resampled linearly.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/audio/audio_mixer.h"

// What the headers tell without decoding.
struct OggProbe {
    long rate = 0;
    double seconds = 0.0;
    bool oneRate = true;  // every chained link plays at the first link's rate
};
// False when the bytes are not Ogg Vorbis.
bool ProbeOggVorbis(std::string_view bytes, OggProbe* probe);

// A whole decode keeps at most this much (a minute); longer sounds are
// streamed (see ogg_stream.h), so only a header that lies reaches the cap.
constexpr int64_t kMaxDecodedFrames = static_cast<int64_t>(AudioMixer::kSampleRate) * 60;

// False (and out left empty) for a stream that is not Ogg Vorbis, is damaged
// before any sound, holds no samples or plays at a rate outside the sane
// range. *cut (when given) tells whether the sound was longer than maxFrames
// and was cut there.
bool DecodeOggVorbis(std::string_view bytes, std::vector<int16_t>* out,
                     int64_t maxFrames = kMaxDecodedFrames, bool* cut = nullptr);

// Linear resampling to the mixer's rate, shared by the whole decode and the
// streamed sounds so that both give the same samples: output frame i reads
// input frames a and b, weighted 1 - t and t.
struct ResamplePoint {
    int64_t a = 0, b = 0;
    double t = 0.0;
};
int64_t ResampledFrames(int64_t inFrames, long rate);
ResamplePoint ResamplePointFor(int64_t outFrame, long rate, int64_t inFrames);
inline int16_t Interpolate(int16_t x, int16_t y, double t) {
    return static_cast<int16_t>(std::lround(x * (1.0 - t) + y * t));
}
