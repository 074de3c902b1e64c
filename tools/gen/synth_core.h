// Building blocks of the sound and music synthesizer: a fixed-seed random
// source, band-limited oscillators and simple filters. Everything is plain
// arithmetic on floats, so the same input always gives the same samples.
#pragma once

#include <cstdint>

constexpr double kTwoPi = 6.283185307179586;

// xorshift32: the generator's own noise, independent of the C library.
class SynthRandom {
public:
    explicit SynthRandom(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Signed() { return static_cast<float>(NextBits() >> 8) / 8388608.0f - 1.0f; }  // -1..1
    float Unit() { return static_cast<float>(NextBits() >> 8) / 16777216.0f; }           // 0..1
    int Below(int n) { return n > 0 ? static_cast<int>(NextBits() % static_cast<uint32_t>(n)) : 0; }

private:
    uint32_t state_;
};

enum class Wave { kSine, kTriangle, kSaw, kSquare, kPulse25, kNoise };

double MidiToHz(double note);

// sin(2 pi turns) from a table with linear interpolation (error below 1e-6):
// the synthesizer calls it for every sample of every sine, vibrato and FM
// operator, where the library's sine dominated the generator's time.
double SineOfTurns(double turns);

// One sample of the wave at phase (0..1) advancing by increment per sample;
// saw and pulse use polyBLEP so high notes do not alias into hiss.
float Oscillator(Wave wave, double phase, double increment, SynthRandom& random);

// Topology-preserving state-variable filter (stable under fast cutoff sweeps).
class StateVariableFilter {
public:
    void Set(double cutoffHz, double resonance);  // resonance 0 (none) .. ~0.9
    // Returns the low-pass output; band() and high() hold the other two.
    float Process(float input);
    float band() const { return band_; }
    float high() const { return high_; }

private:
    double g_ = 0.1, k_ = 2.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    float band_ = 0.0f, high_ = 0.0f;
};

// One-pole low-pass for smoothing and DC blocking.
class OnePole {
public:
    void SetCutoff(double hz);
    float LowPass(float input) {
        state_ += a_ * (input - state_);
        return static_cast<float>(state_);
    }
    float HighPass(float input) { return input - LowPass(input); }

private:
    double a_ = 1.0, state_ = 0.0;
};
