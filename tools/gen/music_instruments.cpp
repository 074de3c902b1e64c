/*
 * Turns a note into the synthesis settings for its instrument and supplies the fixed mix settings
 * that go with that instrument. For each note the renderer asks for a tone, adds it to the stem of
 * that instrument, and later applies the mix settings once to the whole stem. Tones therefore
 * depend on the note's pitch, length and velocity, while pan, echo and reverb are the same for
 * every note of an instrument. The functions keep no changing state, so they can be called in any
 * order.
 */
#include "music_instruments.h"

#include <algorithm>

namespace {

// Sets both ends of the pitch glide to the same frequency, so a tone holds its pitch unless the
// caller changes endHz afterwards, as the tom and kick do. Fields not set here keep the defaults
// of ToneSpec.
ToneSpec Base(Wave wave, double start, double length, double hz, float gain) {
    ToneSpec s;
    s.wave = wave;
    s.start = start;
    s.length = length;
    s.startHz = hz;
    s.endHz = hz;
    s.gain = gain;
    return s;
}

}  // namespace

ToneSpec InstrumentTone(const Note& note, double start, double beatSeconds) {
    // The floor keeps a note of zero or negative length at 10 ms, before any case scales it. A
    // half beat at 0.75 s per beat gives 0.375 s.
    const double length = std::max(0.01, note.beats * beatSeconds);
    const double hz = MidiToHz(note.pitch);
    const float v = note.velocity;
    ToneSpec s;
    switch (note.instrument) {
    case Instrument::kLead:
        // Sounding for 95% of the written length leaves a small gap before the next note, partly
        // filled by the release.
        s = Base(Wave::kSaw, start, length * 0.95, hz, 0.36f * v);
        s.detuneCents = 9;
        s.lowpassStart = 4200;
        s.lowpassEnd = 2200;
        s.attack = 0.01;
        s.decay = 0.35;
        s.sustain = 0.65;
        s.release = 0.09;
        s.vibratoHz = 5.5;
        s.vibratoCents = 14;
        break;
    case Instrument::kFlute:
        s = Base(Wave::kTriangle, start, length * 0.95, hz, 0.38f * v);
        s.attack = 0.04;
        s.decay = 0.6;
        s.sustain = 0.7;
        s.release = 0.15;
        s.vibratoHz = 5.0;
        s.vibratoCents = 12;
        break;
    case Instrument::kBell:
        // Short notes are stretched to 0.6 s so the bell can ring: one written as 0.375 s still
        // lasts 0.6 s, overlapping what follows.
        s = Base(Wave::kSine, start, std::max(length, 0.6), hz, 0.25f * v);
        s.fmRatio = 3.5;
        s.fmIndex = 1.6;
        s.fmDecay = 0.25;
        s.decay = 0.45;
        s.release = 0.2;
        break;
    case Instrument::kBass:
        s = Base(Wave::kSaw, start, length * 0.9, hz, 0.30f * v);
        s.lowpassStart = 1100;
        s.lowpassEnd = 380;
        s.resonance = 0.3;
        s.attack = 0.004;
        s.decay = 0.18;
        s.sustain = 0.55;
        s.release = 0.04;
        break;
    case Instrument::kPad:
        s = Base(Wave::kSaw, start, length, hz, 0.10f * v);
        s.detuneCents = 14;
        s.lowpassStart = 1300;
        // The attack is capped at 40% of the note so that short chords still reach full level:
        // 0.375 s gets a 0.15 s attack, and from 0.875 s upward it stays at 0.35 s.
        s.attack = std::min(0.35, length * 0.4);
        s.release = 0.45;
        break;
    case Instrument::kStrings:
        s = Base(Wave::kSaw, start, length, hz, 0.16f * v);
        s.detuneCents = 11;
        s.lowpassStart = 2600;
        s.attack = 0.06;
        s.release = 0.25;
        s.vibratoHz = 6;
        s.vibratoCents = 8;
        break;
    case Instrument::kArp:
        // Long notes are cut to 0.12 s, so the arpeggio stays plucked whatever its step length.
        s = Base(Wave::kPulse25, start, std::min(length, 0.12), hz, 0.16f * v);
        s.lowpassStart = 3200;
        s.lowpassEnd = 1400;
        s.decay = 0.07;
        s.release = 0.03;
        break;
    case Instrument::kPiano:  // an electric piano: FM with a fading bite
        s = Base(Wave::kSine, start, std::max(length * 0.9, 0.25), hz, 0.20f * v);
        s.fmRatio = 1.0;
        s.fmIndex = 1.5;
        s.fmDecay = 0.35;
        s.decay = 0.6;
        s.sustain = 0.25;
        s.release = 0.2;
        break;
    case Instrument::kBrass:  // the filter opens as the note swells
        s = Base(Wave::kSaw, start, length * 0.92, hz, 0.20f * v);
        s.detuneCents = 7;
        s.lowpassStart = 700;
        s.lowpassEnd = 3400;
        s.attack = 0.04;
        s.decay = 0.5;
        s.sustain = 0.8;
        s.release = 0.12;
        s.vibratoHz = 5.0;
        s.vibratoCents = 6;
        break;
    case Instrument::kChoir:
        s = Base(Wave::kTriangle, start, length, hz, 0.17f * v);
        s.detuneCents = 10;
        s.lowpassStart = 2400;
        s.attack = std::min(0.5, length * 0.4);
        s.release = 0.6;
        s.vibratoHz = 5.0;
        s.vibratoCents = 10;
        break;
    case Instrument::kTom:
        s = Base(Wave::kSine, start, 0.25, MidiToHz(note.pitch), 0.40f * v);
        // The drop to 0.6 of the starting frequency is nearly nine semitones, whatever the note's
        // pitch.
        s.endHz = MidiToHz(note.pitch) * 0.6;
        s.glideTime = 0.12;
        s.decay = 0.12;
        s.release = 0.05;
        break;
    case Instrument::kKick:
        // Length and pitch are fixed, so only the start and velocity of the note matter; the thump
        // comes from the fall from 150 to 42 Hz.
        s = Base(Wave::kSine, start, 0.22, 150, 0.60f * v);
        s.endHz = 42;
        s.glideTime = 0.07;
        s.decay = 0.12;
        s.release = 0.03;
        break;
    case Instrument::kSnare:
        // The noise drums pass 1 in place of the note's frequency, so the pitch written in the
        // note has no effect on them.
        s = Base(Wave::kNoise, start, 0.16, 1, 0.55f * v);
        s.lowpassStart = 7500;
        s.lowpassEnd = 3500;
        s.highpass = 250;
        s.decay = 0.06;
        s.release = 0.02;
        break;
    case Instrument::kHat:
        s = Base(Wave::kNoise, start, 0.04, 1, 0.22f * v);
        s.highpass = 7000;
        s.decay = 0.015;
        s.release = 0.01;
        break;
    case Instrument::kOpenHat:
        s = Base(Wave::kNoise, start, 0.2, 1, 0.16f * v);
        s.highpass = 6000;
        s.decay = 0.1;
        s.release = 0.05;
        break;
    case Instrument::kCrash:
        s = Base(Wave::kNoise, start, 1.2, 1, 0.22f * v);
        s.highpass = 3500;
        s.lowpassStart = 12000;
        s.lowpassEnd = 5000;
        s.decay = 0.5;
        s.release = 0.3;
        break;
    // Not an instrument but the size of the enum; it yields an unmodified ToneSpec. Without a
    // default label, compilers that check enum switches can report an instrument added without a
    // case.
    case Instrument::kCount:
        break;
    }
    return s;
}

// The settings are static, so the returned reference stays valid for the rest of the program.
const InstrumentMix& MixOf(Instrument instrument) {
    using I = Instrument;
    static const InstrumentMix kDry{1.0f, 0.0f, 0, 0, 0.0f};
    // Values follow the field order of InstrumentMix: gain, pan, echo beats, echo feedback, reverb
    // send. Echo time is in beats so it follows the tempo: 0.75 at 0.75 s per beat is about 0.56
    // s.
    static const InstrumentMix kLead{1.0f, 0.10f, 0.75, 0.28f, 0.25f}, kFlute{1.0f, -0.05f, 0.75, 0.30f, 0.35f},
        kBell{1.0f, 0.30f, 0.5, 0.35f, 0.40f}, kBass{1.0f, 0.0f, 0, 0, 0.02f}, kPad{1.0f, -0.25f, 0, 0, 0.35f},
        kStrings{1.0f, 0.25f, 0, 0, 0.30f}, kArp{1.0f, -0.40f, 0.75, 0.25f, 0.15f}, kPiano{1.0f, -0.15f, 0, 0, 0.30f},
        kBrass{1.0f, 0.20f, 0, 0, 0.25f}, kChoir{1.0f, -0.30f, 0, 0, 0.45f}, kKick{1.0f, 0.0f, 0, 0, 0.03f},
        kSnare{1.0f, 0.05f, 0, 0, 0.15f}, kHat{1.0f, 0.30f, 0, 0, 0.05f}, kOpenHat{1.0f, 0.30f, 0, 0, 0.08f},
        kCrash{1.0f, -0.2f, 0, 0, 0.10f}, kTom{1.0f, 0.10f, 0, 0, 0.12f};
    switch (instrument) {
    case I::kLead: return kLead;
    case I::kFlute: return kFlute;
    case I::kBell: return kBell;
    case I::kBass: return kBass;
    case I::kPad: return kPad;
    case I::kStrings: return kStrings;
    case I::kArp: return kArp;
    case I::kPiano: return kPiano;
    case I::kBrass: return kBrass;
    case I::kChoir: return kChoir;
    case I::kKick: return kKick;
    case I::kSnare: return kSnare;
    case I::kHat: return kHat;
    case I::kOpenHat: return kOpenHat;
    case I::kCrash: return kCrash;
    case I::kTom: return kTom;
    case I::kCount: break;
    }
    return kDry;
}
