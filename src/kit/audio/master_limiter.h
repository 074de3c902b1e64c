// The last stage of the mix: a look-ahead peak limiter on the master sum.
// However many sounds pile up, the output stays below the ceiling (about
// -1.1 dBFS) and never clips; a sum that stays under the knee passes through
// bit for bit, only delayed by the look-ahead. The gain eases down over the
// look-ahead before a peak (no instant jumps, so no clicks or flattened
// waveforms) and recovers slowly after it, so dense moments are held down
// without audible pumping. Runs in the audio device thread: it allocates
// only when constructed and costs a few operations per frame.
#pragma once

#include <cstdint>
#include <vector>

class MasterLimiter {
public:
    // 2 ms: long enough to ease the gain down over a cycle of a 500 Hz tone
    // and short enough to stay unheard as latency.
    static constexpr int kLookAheadFrames = 88;
    // Output levels, as fractions of full scale: above the knee the peaks
    // are bent smoothly toward the ceiling, which they never reach.
    static constexpr float kKnee = 0.70f;      // -3.1 dBFS
    static constexpr float kCeiling = 0.88f;   // -1.1 dBFS
    static constexpr double kReleaseSeconds = 0.18;

    // lookAheadFrames 0: no delay and an instant attack (the gain curve still
    // holds the ceiling).
    explicit MasterLimiter(int lookAheadFrames = kLookAheadFrames);

    // The output lags the input by this many frames.
    int latencyFrames() const { return delay_; }
    // Limits `frames` stereo frames of the raw sum (interleaved, 16-bit scale,
    // any size) into out.
    void Process(const int32_t* in, int16_t* out, int frames);
    // The gain applied to the last frame written (1: untouched).
    double gain() const;

private:
    // Gains are kept in fixed point so that a run of untouched frames sums
    // back to exactly 1 after any amount of limiting.
    static constexpr int64_t kUnity = int64_t{1} << 30;

    struct Candidate {
        int64_t frame;
        int32_t gain;
    };

    int32_t RequiredGain(float peak) const;
    int32_t WindowMinimum(int32_t required);
    // The next index of a ring of `size`.
    static int Next(int i, int size) { return i + 1 == size ? 0 : i + 1; }

    int delay_;   // frames of look-ahead
    int window_;  // delay_ + 1: frames over which the gain is held and smoothed
    int64_t frame_ = 0;
    int slot_ = 0;  // frame_ mod window_
    // The input frames waiting to go out (delay_ of them, ring).
    std::vector<float> pending_;
    int pendingSlot_ = 0;
    // Sliding minimum of the required gain over the window (ring of
    // candidates with rising gains).
    std::vector<Candidate> candidates_;
    int candidateFirst_ = 0, candidateCount_ = 0;
    // The held gain after its slow release, and the box average over the
    // window that eases it in.
    int64_t released_ = kUnity;
    int64_t releaseStep_;  // per frame, of the distance to unity, in 1/2^30
    std::vector<int32_t> smoothing_;
    int64_t smoothingSum_;
};
