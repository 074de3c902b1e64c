/*
 * Supplies the sample-level arithmetic the tone generator runs on: pitch conversion, a table sine,
 * oscillators and filters. The oscillator keeps no phase of its own, so the caller advances it and
 * passes in the step. The filters do keep state between samples, so one instance should follow one
 * signal from start to end.
 */
#include "synth_core.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ogg_writer.h"

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double SineOfTurns(double turns) {
    constexpr int kSize = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        // The extra entry at 4096 gives index 4095 a right-hand neighbour to interpolate towards.
        for (int i = 0; i <= kSize; ++i) t[static_cast<size_t>(i)] = std::sin(kTwoPi * i / kSize);
        return t;
    }();
    // Subtracting the floor also wraps negative turns, which FM produces: -0.25 becomes 0.75,
    // index 3072, sine -1.
    const double x = (turns - std::floor(turns)) * kSize;
    const int i = static_cast<int>(x);
    const double f = x - i;
    return table[static_cast<size_t>(i)] + (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]) * f;
}

namespace {

// Correction for an upward jump of 2 at phase 0. It runs from 0 up to 1 in the last step before
// the jump and from -1 back to 0 in the first step after it, so both sides meet halfway.
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A pulse without its mean (2 width - 1), so a narrow pulse adds no DC.
double PulseWave(double phase, double dt, double width) {
    // At width 0.25 the levels are 1.5 and -0.5, which average to 0 over a cycle.
    double v = (phase < width ? 1.0 : -1.0) - (2.0 * width - 1.0);
    v += PolyBlep(phase, dt);
    // Moves the falling edge at phase == width to 0, so the same correction can be subtracted
    // there.
    double shifted = phase + 1.0 - width;
    shifted -= std::floor(shifted);
    v -= PolyBlep(shifted, dt);
    return v;
}

}  // namespace

float Oscillator(Wave wave, double phase, double increment, SynthRandom& random) {
    phase -= std::floor(phase);
    switch (wave) {
    case Wave::kSine:
        return static_cast<float>(SineOfTurns(phase));
    case Wave::kTriangle:
        return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Wave::kSaw:
        return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, increment));
    case Wave::kSquare:
        return static_cast<float>(PulseWave(phase, increment, 0.5));
    case Wave::kPulse25:
        return static_cast<float>(PulseWave(phase, increment, 0.25));
    case Wave::kNoise:
        return random.Signed();
    }
    return 0.0f;
}

void StateVariableFilter::Set(double cutoffHz, double resonance) {
    // The upper limit keeps the tangent's argument below a quarter turn, where it would blow up.
    cutoffHz = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    g_ = std::tan(3.141592653589793 * cutoffHz / kSampleRate);
    // Damping: resonance 0 gives 2, and the cap of 0.95 leaves 0.1, so the filter never loses all
    // its damping.
    k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.95);
}

float StateVariableFilter::Process(float input) {
    const double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
    const double a2 = g_ * a1;
    const double a3 = g_ * a2;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states are updated only after v1 and v2 are computed from the old ones.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    band_ = static_cast<float>(v1);
    high_ = static_cast<float>(input - k_ * v1 - v2);
    return static_cast<float>(v2);
}

void OnePole::SetCutoff(double hz) {
    a_ = 1.0 - std::exp(-kTwoPi * std::clamp(hz, 1.0, kSampleRate * 0.45) / kSampleRate);
}
