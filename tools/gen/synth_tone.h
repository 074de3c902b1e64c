// One synthesized note or noise burst: an oscillator with a pitch glide,
// an attack/decay envelope and a swept filter, added into a mono buffer.
// Sound effects are a few of these layered; music notes are one each.
#pragma once

#include <vector>

#include "synth_core.h"

struct ToneSpec {
    Wave wave = Wave::kSine;
    double start = 0.0;     // seconds into the buffer
    double length = 0.2;    // seconds until the release begins
    double startHz = 440.0;
    double endHz = 440.0;   // glides exponentially from startHz over glideTime
    double glideTime = 0.0; // 0: over the whole length
    double attack = 0.002;  // seconds
    double decay = 0.0;     // exponential decay time constant; 0 holds the level
    double sustain = 0.0;   // level the decay falls toward (0..1)
    double release = 0.02;  // seconds of fade after length
    float gain = 0.5f;
    double vibratoHz = 0.0, vibratoCents = 0.0;
    double detuneCents = 0.0; // > 0 adds a second detuned oscillator (chorus)
    double lowpassStart = 0.0, lowpassEnd = 0.0;  // Hz; 0: no low-pass
    double resonance = 0.0;
    double highpass = 0.0;  // Hz; 0: none
    double fmRatio = 0.0, fmIndex = 0.0, fmDecay = 0.0;  // sine FM (bells); index decays
    double tremoloHz = 0.0, tremoloDepth = 0.0;
};

// Adds the tone into out (mono, kSampleRate), growing it when needed.
void AddTone(std::vector<float>& out, const ToneSpec& tone, SynthRandom& random);
