/*
 * Processes whole buffers of samples at kSampleRate, mostly in place. Echo and reverb lengthen
 * their buffers to hold the tail, so fades and trimming belong after them. The reverb runs the dry
 * signal through four parallel combs and then two all-pass stages for each side, and adds the
 * result to the caller's buffers.
 */
#include "synth_effects.h"

#include <algorithm>
#include <cmath>

#include "ogg_writer.h"

// The length comes from left alone, so right must be at least as long.
std::vector<float> StereoBuffer::Interleaved() const {
    std::vector<float> out(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    return out;
}

void AddEcho(MonoBuffer& buffer, double delaySeconds, float feedback, float mix, int repeats) {
    const size_t delay = static_cast<size_t>(delaySeconds * kSampleRate);
    if (delay == 0 || repeats <= 0) return;
    const size_t original = buffer.size();
    buffer.resize(original + delay * static_cast<size_t>(repeats), 0.0f);
    // Repeats are taken from this copy, not from the growing buffer, so echoes do not echo again.
    // With mix 0.5 and feedback 0.4 the gains run 0.5, 0.2, 0.08.
    MonoBuffer dry(buffer.begin(), buffer.begin() + static_cast<long>(original));
    float gain = mix;
    for (int r = 1; r <= repeats; ++r) {
        const size_t offset = delay * static_cast<size_t>(r);
        for (size_t i = 0; i < original; ++i) buffer[i + offset] += dry[i] * gain;
        gain *= feedback;
    }
}

namespace {

// The line is read before it is overwritten, so the first output comes delay samples late. Input
// past its end counts as zero, which lets the tail ring on. The delay must be at least 1.
void CombInto(const MonoBuffer& in, MonoBuffer& out, size_t delay, float feedback, float damp) {
    std::vector<float> line(delay, 0.0f);
    size_t pos = 0;
    float filtered = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = i < in.size() ? in[i] : 0.0f;
        const float y = line[pos];
        filtered = y * (1.0f - damp) + filtered * damp;
        line[pos] = x + filtered * feedback;
        pos = pos + 1 == delay ? 0 : pos + 1;
        out[i] += y;
    }
}

void AllPass(MonoBuffer& buffer, size_t delay, float gain) {
    std::vector<float> line(delay, 0.0f);
    size_t pos = 0;
    for (float& sample : buffer) {
        const float delayed = line[pos];
        const float x = sample;
        line[pos] = x + delayed * gain;
        sample = delayed - x * gain;
        pos = pos + 1 == delay ? 0 : pos + 1;
    }
}

void ReverbChannel(const MonoBuffer& dry, MonoBuffer& wet, double size, const int* combs,
                   const int* allpasses, float mix) {
    MonoBuffer acc(wet.size(), 0.0f);
    for (int c = 0; c < 4; ++c)
        CombInto(dry, acc, static_cast<size_t>(combs[c] * size), 0.8f, 0.3f);
    AllPass(acc, static_cast<size_t>(allpasses[0]), 0.5f);
    AllPass(acc, static_cast<size_t>(allpasses[1]), 0.5f);
    // The quarter averages the four summed combs.
    for (size_t i = 0; i < wet.size(); ++i) wet[i] += acc[i] * mix * 0.25f;
}

}  // namespace

// Output is added to whatever the wet buffers hold. Dry must be a separate buffer, because the
// left side is written before the right side reads it.
void AddReverb(const MonoBuffer& dry, MonoBuffer& wetLeft, MonoBuffer& wetRight, double size,
               float mix) {
    // Each right delay is its left partner plus 23 samples.
    static const int kCombsLeft[4] = {1557, 1617, 1491, 1422};
    static const int kCombsRight[4] = {1580, 1640, 1514, 1445};
    static const int kAllPassLeft[2] = {556, 225};
    static const int kAllPassRight[2] = {579, 248};
    const size_t tail = static_cast<size_t>(1.2 * size * kSampleRate);
    const size_t n = std::max(dry.size() + tail, std::max(wetLeft.size(), wetRight.size()));
    wetLeft.resize(n, 0.0f);
    wetRight.resize(n, 0.0f);
    ReverbChannel(dry, wetLeft, size, kCombsLeft, kAllPassLeft, mix);
    ReverbChannel(dry, wetRight, size, kCombsRight, kAllPassRight, mix);
}

void MixPanned(StereoBuffer& out, const MonoBuffer& buffer, float gain, float pan) {
    if (out.size() < buffer.size()) out.Resize(buffer.size());
    // Pan maps to an angle from 0 to 90 degrees. The factor of root two gives both sides a gain of
    // 1 at the centre and about 1.41 on one side at the extremes.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.7853981633974483;
    const float gl = static_cast<float>(std::cos(angle) * 1.4142135623730951) * gain;
    const float gr = static_cast<float>(std::sin(angle) * 1.4142135623730951) * gain;
    for (size_t i = 0; i < buffer.size(); ++i) {
        out.left[i] += buffer[i] * gl;
        out.right[i] += buffer[i] * gr;
    }
}

Levels MeasureLevels(const std::vector<float>& samples) {
    Levels levels;
    double sum = 0.0;
    for (float s : samples) {
        levels.peak = std::max(levels.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    if (!samples.empty()) levels.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    return levels;
}

void NormalizePeak(std::vector<float>& samples, float peak) {
    const float current = MeasureLevels(samples).peak;
    // Silence has no peak to divide by.
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : samples) s *= scale;
}

// Both lengths are capped at the buffer size; in a short sound the two ramps overlap and multiply.
// A length of zero skips its loop.
void FadeEdges(MonoBuffer& buffer, double inSeconds, double outSeconds) {
    const size_t in = std::min(buffer.size(), static_cast<size_t>(inSeconds * kSampleRate));
    const size_t out = std::min(buffer.size(), static_cast<size_t>(outSeconds * kSampleRate));
    for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void TrimTail(MonoBuffer& buffer, float floor) {
    size_t end = buffer.size();
    while (end > 0 && std::fabs(buffer[end - 1]) < floor) --end;
    const size_t fade = static_cast<size_t>(0.02 * kSampleRate);
    // The cap keeps a sound that ends loud from being lengthened; the fade then falls on its own
    // last 0.02 seconds.
    buffer.resize(std::min(buffer.size(), end + fade));
    FadeEdges(buffer, 0.0, 0.02);
}
