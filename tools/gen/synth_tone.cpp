/*
 * Renders one ToneSpec and adds it to a buffer. For each sample it works out the pitch, produces a
 * wave by FM or from the oscillator, filters it, and applies the envelope and tremolo. Because the
 * result is added, tones can be layered in the same buffer.
 */
#include "synth_tone.h"

#include <algorithm>
#include <cmath>

#include "ogg_writer.h"

void AddTone(std::vector<float>& out, const ToneSpec& s, SynthRandom& random) {
    const size_t first = static_cast<size_t>(std::max(0.0, s.start) * kSampleRate);
    const size_t count = static_cast<size_t>((s.length + s.release) * kSampleRate);
    if (count == 0) return;
    // Grows the buffer with silence and never shortens it, so earlier layers stay intact.
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    // Without a glide time the pitch moves over the whole length.
    const double glide = s.glideTime > 0.0 ? s.glideTime : std::max(s.length, 1e-4);
    const double ratio = s.endHz / s.startHz;
    // Glide and decay advance by a constant factor per sample.
    const double glideStep = std::pow(ratio, 1.0 / (glide * kSampleRate));
    // The factor brings the decaying part to about 37 percent after `decay` seconds; a step of 1
    // means it never falls.
    const double decayStep = s.decay > 0.0 ? std::exp(-1.0 / (s.decay * kSampleRate)) : 1.0;
    const double fmStep = s.fmDecay > 0.0 ? std::exp(-1.0 / (s.fmDecay * kSampleRate)) : 1.0;
    double glideHz = s.startHz, decayed = 1.0, level = 0.0, fmIndex = s.fmIndex;
    const double detune = std::pow(2.0, s.detuneCents / 1200.0);
    StateVariableFilter lowpass;
    OnePole highpass;
    if (s.highpass > 0.0) highpass.SetCutoff(s.highpass);
    // The second oscillator starts at a different phase, so a detuned pair does not begin in step.
    double phase = 0.0, phase2 = 0.37, modPhase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = glideHz;
        if (t < glide) glideHz *= glideStep;
        if (s.vibratoHz > 0.0)  // cents to a ratio, linearised: vibrato is at most a few dozen cents
            hz *= 1.0 + 0.000577623 * s.vibratoCents * SineOfTurns(s.vibratoHz * t) * std::min(t / 0.15, 1.0);
        const double inc = hz / kSampleRate;
        float v;
        if (s.fmIndex > 0.0) {
            // The FM branch uses a sine carrier and ignores wave and detune. The index is in
            // radians, hence the division to get turns.
            v = static_cast<float>(SineOfTurns(phase + fmIndex * SineOfTurns(modPhase) / kTwoPi));
            fmIndex *= fmStep;
            modPhase += inc * s.fmRatio;
            modPhase -= std::floor(modPhase);
        } else {
            v = Oscillator(s.wave, phase, inc, random);
            if (s.detuneCents > 0.0) {
                v = 0.5f * (v + Oscillator(s.wave, phase2, inc * detune, random));
                phase2 += inc * detune;
                phase2 -= std::floor(phase2);
            }
        }
        phase += inc;
        phase -= std::floor(phase);
        if (s.lowpassStart > 0.0) {
            // A sweeping cutoff is refreshed every 16 samples to save work; a fixed one is set
            // once. The sweep is geometric: 400 to 4000 Hz passes about 1265 Hz halfway.
            if ((i & 15) == 0 && (i == 0 || s.lowpassEnd > 0.0)) {
                const double lp = s.lowpassEnd > 0.0
                                      ? s.lowpassStart * std::pow(s.lowpassEnd / s.lowpassStart, std::min(t / std::max(s.length, 1e-4), 1.0))
                                      : s.lowpassStart;
                lowpass.Set(lp, s.resonance);
            }
            v = lowpass.Process(v);
        }
        if (s.highpass > 0.0) v = highpass.HighPass(v);
        double gain;
        if (t < s.length) {
            // Attack rises linearly; after it the level decays toward sustain.
            if (t < s.attack) {
                // The level is kept outside the loop, so a note that ends during its attack
                // releases from the level it had reached.
                level = t / s.attack;
            } else {
                level = s.sustain + (1.0 - s.sustain) * decayed;
                decayed *= decayStep;
            }
            gain = level;
        } else {
            // The release fades from wherever the envelope stood at the note's end.
            const double r = s.release > 0.0 ? 1.0 - (t - s.length) / s.release : 0.0;
            // Squaring makes the fade quick at first and soft at the end: halfway through, a
            // quarter of the level is left.
            gain = r > 0.0 ? level * r * r : 0.0;
        }
        // The factor moves between 1 and 1 - tremoloDepth, so tremolo only lowers the level.
        if (s.tremoloDepth > 0.0) gain *= 1.0 - s.tremoloDepth * (0.5 + 0.5 * SineOfTurns(s.tremoloHz * t));
        out[first + i] += static_cast<float>(v * gain * s.gain);
    }
}
