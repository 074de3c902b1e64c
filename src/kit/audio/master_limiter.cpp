#include "kit/audio/master_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullScale = 32768.0f;
constexpr int kSampleRate = 44100;

}  // namespace

MasterLimiter::MasterLimiter(int lookAheadFrames)
    : delay_(std::max(0, lookAheadFrames)),
      window_(delay_ + 1),
      pending_(static_cast<size_t>(delay_) * 2, 0.0f),
      candidates_(static_cast<size_t>(window_)),
      smoothing_(static_cast<size_t>(window_), static_cast<int32_t>(kUnity)),
      smoothingSum_(kUnity * window_) {
    const double perFrame = std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    releaseStep_ = static_cast<int64_t>(perFrame * static_cast<double>(kUnity));
}

double MasterLimiter::gain() const {
    return static_cast<double>(smoothingSum_) / (static_cast<double>(kUnity) * window_);
}

// The gain that brings a frame peaking at `peak` (of full scale) onto the
// curve: unchanged up to the knee, then bent so that it approaches the
// ceiling without ever reaching it, with no corner at the knee.
int32_t MasterLimiter::RequiredGain(float peak) const {
    if (peak <= kKnee) return static_cast<int32_t>(kUnity);
    constexpr float range = kCeiling - kKnee;
    const float over = (peak - kKnee) / range;
    const float bent = kKnee + range * over / (1.0f + over);
    // Rounded down, so the gain never lets a peak past the curve.
    return static_cast<int32_t>(static_cast<double>(bent) / peak * static_cast<double>(kUnity));
}

// The lowest required gain of the last window_ frames (this one included).
int32_t MasterLimiter::WindowMinimum(int32_t required) {
    const int size = window_;
    if (candidateCount_ > 0 && candidates_[static_cast<size_t>(candidateFirst_)].frame <= frame_ - window_) {
        candidateFirst_ = Next(candidateFirst_, size);
        --candidateCount_;
    }
    auto at = [&](int i) -> Candidate& {
        const int j = candidateFirst_ + i;
        return candidates_[static_cast<size_t>(j >= size ? j - size : j)];
    };
    // Older candidates that are not lower than the new one can never be the
    // minimum again.
    while (candidateCount_ > 0 && at(candidateCount_ - 1).gain >= required) --candidateCount_;
    at(candidateCount_) = {frame_, required};
    ++candidateCount_;
    return candidates_[static_cast<size_t>(candidateFirst_)].gain;
}

void MasterLimiter::Process(const int32_t* in, int16_t* out, int frames) {
    constexpr float ceiling = kCeiling * kFullScale;
    const int64_t unityWindow = kUnity * window_;
    const double toGain = 1.0 / static_cast<double>(unityWindow);
    for (int i = 0; i < frames; ++i) {
        const float left = static_cast<float>(in[2 * i]);
        const float right = static_cast<float>(in[2 * i + 1]);
        const float peak = std::max(std::fabs(left), std::fabs(right)) / kFullScale;
        const int64_t held = WindowMinimum(RequiredGain(peak));
        // Release: a fixed fraction of the way back to unity per frame, but
        // never above what the window needs.
        const int64_t recovered = kUnity - (((kUnity - released_) * releaseStep_) >> 30);
        released_ = std::min(held, recovered);
        // The box average over the window reaches every lowered gain by the
        // time its frame leaves the delay, in a straight ramp.
        smoothingSum_ += released_ - smoothing_[static_cast<size_t>(slot_)];
        smoothing_[static_cast<size_t>(slot_)] = static_cast<int32_t>(released_);
        slot_ = Next(slot_, window_);

        float outLeft = left, outRight = right;
        if (delay_ > 0) {
            float* pending = &pending_[static_cast<size_t>(pendingSlot_) * 2];
            outLeft = pending[0];
            outRight = pending[1];
            pending[0] = left;
            pending[1] = right;
            pendingSlot_ = Next(pendingSlot_, delay_);
        }
        if (smoothingSum_ != unityWindow) {
            const float g = static_cast<float>(static_cast<double>(smoothingSum_) * toGain);
            outLeft = std::clamp(outLeft * g, -ceiling, ceiling);
            outRight = std::clamp(outRight * g, -ceiling, ceiling);
        }
        out[2 * i] = static_cast<int16_t>(std::lrint(outLeft));
        out[2 * i + 1] = static_cast<int16_t>(std::lrint(outRight));
        ++frame_;
    }
}
