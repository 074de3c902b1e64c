// Whole-buffer processing: echo, a small room reverb, stereo placement and
// level measurement/normalisation.
#pragma once

#include <cstddef>
#include <vector>

using MonoBuffer = std::vector<float>;

struct StereoBuffer {
    MonoBuffer left, right;
    size_t size() const { return left.size(); }
    void Resize(size_t n) {
        left.resize(n, 0.0f);
        right.resize(n, 0.0f);
    }
    std::vector<float> Interleaved() const;
};

// Feedback echo: each repeat delaySeconds later and feedback times quieter.
void AddEcho(MonoBuffer& buffer, double delaySeconds, float feedback, float mix, int repeats);
// Schroeder reverb (parallel combs into all-passes), added at mix.
// size scales the comb lengths (1 = small hall); the second output is the
// same reverb with decorrelated delays for the right channel.
void AddReverb(const MonoBuffer& dry, MonoBuffer& wetLeft, MonoBuffer& wetRight, double size,
               float mix);
// Adds buffer into out at gain with constant-power pan (-1 left .. 1 right).
void MixPanned(StereoBuffer& out, const MonoBuffer& buffer, float gain, float pan);

struct Levels {
    float peak = 0.0f;
    float rms = 0.0f;
};
Levels MeasureLevels(const std::vector<float>& samples);
// Scales so the peak is exactly `peak` (a silent buffer stays silent).
void NormalizePeak(std::vector<float>& samples, float peak);
// Drops the inaudible end of a decaying sound (below `floor`), keeping a
// short fade so the cut does not click.
void TrimTail(MonoBuffer& buffer, float floor);
// Short fades at both ends so a sound never starts or stops with a click.
void FadeEdges(MonoBuffer& buffer, double inSeconds, double outSeconds);
