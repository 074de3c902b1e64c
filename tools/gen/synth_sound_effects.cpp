/*
 * Builds short mono sound effects by layering synthesized tones and filtered noise. Small helpers
 * fill in a ToneSpec, Builder mixes the specs through AddTone into one buffer with one seeded
 * random source, and Done adds an optional echo and fades the edges. Boom goes a step further,
 * adding reverb to the finished dry sound and fading it again. Shapes shared by several effects
 * take their pitch, length and brightness as arguments. A table at the end pairs names with
 * functions, so a sound is synthesized only when its function is called.
 */
#include "synth_sound_effects.h"

#include <cmath>

#include "synth_tone.h"

namespace {

using W = Wave;

// A tone with the fields effects vary most; the rest keep ToneSpec's defaults.
ToneSpec Tone(W wave, double start, double length, double fromHz, double toHz, double decay,
              float gain) {
    // Times are in seconds and pitches in Hz. A decay of 0 means no decay: once the attack is
    // over, the tone holds full level until its length ends.
    ToneSpec s;
    s.wave = wave;
    s.start = start;
    s.length = length;
    s.startHz = fromHz;
    s.endHz = toHz;
    s.decay = decay;
    s.gain = gain;
    // The release comes after the length, so a 0.05 s tone takes up 0.06 s of buffer.
    s.release = 0.01;
    return s;
}

// Works on its own copy of the spec, so a tone can be wrapped in place. The cutoff moves from
// lpFrom to lpTo over the tone's length; lpTo of 0 would hold it at lpFrom.
ToneSpec Filtered(ToneSpec s, double lpFrom, double lpTo, double resonance = 0.0) {
    s.lowpassStart = lpFrom;
    s.lowpassEnd = lpTo;
    s.resonance = resonance;
    return s;
}

// An FM sine: the modulation fades faster than the loudness, so the strike is bright and the ring
// grows purer. With length 0.5 the decays are 0.125 s and 0.175 s. The default ratio of 3.5 gives
// inharmonic, metallic overtones; whole ratios such as 2 stay harmonic.
ToneSpec Bell(double start, double hz, double length, float gain, double ratio = 3.5) {
    ToneSpec s = Tone(W::kSine, start, length, hz, hz, length * 0.35, gain);
    s.fmRatio = ratio;
    s.fmIndex = 2.0;
    s.fmDecay = length * 0.25;
    s.release = 0.05;
    return s;
}

// Filtered noise: explosions, hits, whooshes.
ToneSpec Noise(double start, double length, double lpFrom, double lpTo, double decay, float gain,
               double highpass = 0.0) {
    // Noise ignores pitch, but AddTone divides endHz by startHz, so both are 1 rather than 0.
    ToneSpec s = Filtered(Tone(W::kNoise, start, length, 1, 1, decay, gain), lpFrom, lpTo);
    s.highpass = highpass;
    return s;
}

// Collects the layers of one sound. They draw from the same random sequence, so adding, removing
// or reordering noise layers changes the noise of those after them, even with the same seed.
struct Builder {
    MonoBuffer buffer;
    SynthRandom random;
    explicit Builder(uint32_t seed) : random(seed) {}
    // Returning the builder allows chaining on a temporary, which lives until the end of the full
    // expression. Take the result of Done, not a reference to the builder.
    Builder& Add(const ToneSpec& s) {
        AddTone(buffer, s, random);
        return *this;
    }
    // Call this once, last: it changes the buffer in place, so a second call would echo and fade
    // the sound again. The default delay of 0 skips the echo.
    MonoBuffer Done(double echoDelay = 0.0, float echoFeedback = 0.0f, int repeats = 0) {
        if (echoDelay > 0.0) AddEcho(buffer, echoDelay, echoFeedback, 0.5f, repeats);
        // Fading after the echo means the end of the final buffer is what gets smoothed, repeats
        // included.
        FadeEdges(buffer, 0.001, 0.01);
        return buffer;
    }
};

// --- player shots: soft and short, they repeat many times a second --------
MonoBuffer ShotTessaly() {
    // The pitch and the cutoff fall together, and a 20 ms puff of noise sharpens the start.
    return Builder(11).Add(Filtered(Tone(W::kSquare, 0, 0.05, 1100, 700, 0.018, 0.5f), 3000, 1500))
        .Add(Noise(0, 0.02, 6000, 3000, 0.006, 0.2f)).Done();
}
MonoBuffer ShotPelliwen() {
    return Builder(12).Add(Noise(0, 0.06, 7000, 1800, 0.02, 0.45f, 800))
        .Add(Tone(W::kSine, 0, 0.05, 1500, 900, 0.015, 0.4f)).Done();
}
MonoBuffer ShotMorrit() {
    return Builder(13).Add(Filtered(Tone(W::kSaw, 0, 0.055, 620, 380, 0.02, 0.5f), 2400, 900))
        .Add(Tone(W::kSine, 0, 0.04, 240, 160, 0.015, 0.4f)).Done();
}
MonoBuffer Shot1() {
    return Builder(14).Add(Filtered(Tone(W::kPulse25, 0, 0.06, 880, 660, 0.02, 0.5f), 2600, 1200)).Done();
}
MonoBuffer Shot2() {
    return Builder(15).Add(Filtered(Tone(W::kTriangle, 0, 0.07, 1320, 780, 0.025, 0.55f), 5000, 2000))
        .Add(Noise(0, 0.03, 5000, 2500, 0.01, 0.2f, 1000)).Done();
}

// --- shot hits: tiny ticks with a colour per character ----------------------
MonoBuffer HitTick(uint32_t seed, double tone, double bright) {
    // Both layers darken as they fade. For tone 1800 and bright 7000 the triangle slides to 1260
    // Hz and the noise cutoff to 2800 Hz.
    return Builder(seed).Add(Noise(0, 0.035, bright, bright * 0.4, 0.01, 0.6f, 400))
        .Add(Tone(W::kTriangle, 0, 0.03, tone, tone * 0.7, 0.01, 0.4f)).Done();
}
MonoBuffer ShotHitTessaly() { return HitTick(21, 1800, 7000); }
MonoBuffer ShotHitPelliwen() { return HitTick(22, 2400, 9000); }
MonoBuffer ShotHitMorrit() { return HitTick(23, 1200, 5000); }
MonoBuffer ShotHitOrlenne() { return HitTick(24, 2900, 10000); }
MonoBuffer ShotHitHaskett() { return HitTick(25, 900, 4000); }

// --- bombs -------------------------------------------------------------------
MonoBuffer BombTessaly1() {  // the bomb gathers: a rising sweep
    Builder b(31);
    // No decay, so the saw swells for 0.3 s and then holds while pitch and cutoff keep climbing.
    // The resonance makes the opening filter audible as a sweep of its own.
    ToneSpec rise = Filtered(Tone(W::kSaw, 0, 0.7, 160, 900, 0, 0.35f), 400, 4000, 0.5);
    rise.attack = 0.3;
    // Detuning adds a second saw 14 cents higher, and the slow beating between the two thickens
    // the sound.
    rise.detuneCents = 14;
    rise.release = 0.1;
    b.Add(rise);
    ToneSpec air = Noise(0, 0.7, 500, 6000, 0, 0.3f, 300);
    // The air takes longer to swell than the saw, so the sound keeps growing after the saw has
    // reached full level.
    air.attack = 0.5;
    air.release = 0.1;
    return b.Add(air).Done();
}
// An explosion in three layers: a long noise body whose filter closes to 200 Hz, a falling low
// sine and a 40 ms click for the impact. With lowHz 45 the sine drops from 99 Hz to 45 Hz.
MonoBuffer Boom(uint32_t seed, double length, double lpFrom, double lowHz, float boomGain) {
    Builder b(seed);
    b.Add(Noise(0, length, lpFrom, 200, length * 0.3, 0.8f));
    b.Add(Tone(W::kSine, 0, length * 0.8, lowHz * 2.2, lowHz, length * 0.25, boomGain));
    b.Add(Noise(0, 0.04, 9000, 4000, 0.01, 0.4f, 1500));
    MonoBuffer dry = b.Done();
    // The recipe is mono, so only the left reverb output is used and the right one is dropped.
    MonoBuffer left, right;
    AddReverb(dry, left, right, 1.0, 0.35f);
    // AddReverb gives the wet sound and the dry one is mixed back in here. The loop needs left to
    // be at least as long as dry.
    for (size_t i = 0; i < dry.size(); ++i) left[i] += dry[i];
    // The fade in Done covered only the dry sound, so the mix gets its own fade-out. The start
    // needs no second fade-in.
    FadeEdges(left, 0.0, 0.05);
    return left;
}
MonoBuffer BombTessaly2() { return Boom(32, 1.1, 7000, 45, 0.9f); }
MonoBuffer BombPelliwen() {  // a shower of bells over a soft swell
    Builder b(33);
    // C major notes climbing, dipping once and ending on a high E. The loop count must match the
    // number of notes.
    const double notes[] = {84, 88, 91, 96, 91, 96, 100};
    // Bells start 70 ms apart but ring for 0.5 s, so they overlap into a chord; the last begins at
    // 0.42 s.
    for (int i = 0; i < 7; ++i) b.Add(Bell(i * 0.07, MidiToHz(notes[i]), 0.5, 0.25f, 2.0));
    ToneSpec swell = Noise(0, 0.9, 3000, 9000, 0, 0.18f, 2000);
    swell.attack = 0.3;
    swell.release = 0.2;
    return b.Add(swell).Done(0.12, 0.4f, 3);
}
MonoBuffer BombMorrit() { return Boom(34, 1.0, 4000, 38, 1.0f); }
MonoBuffer BombOrlenne() {
    Builder b(35);
    // Rises three octaves, 220 to 1760 Hz, while its filter opens. The noise added below starts
    // 0.2 s in and closes its filter instead, so the two cross.
    ToneSpec sweep = Filtered(Tone(W::kSquare, 0, 0.8, 220, 1760, 0, 0.3f), 1500, 6000, 0.3);
    sweep.release = 0.15;
    return b.Add(sweep).Add(Noise(0.2, 0.6, 8000, 800, 0.25, 0.4f)).Done(0.09, 0.35f, 3);
}
MonoBuffer BombHaskett() { return Boom(36, 0.9, 5000, 55, 0.8f); }
// A short Boom without the reverb or the click; the sine falls exactly one octave, for example 180
// to 90 Hz.
MonoBuffer BombHit(uint32_t seed, double bright, double low) {
    return Builder(seed).Add(Noise(0, 0.12, bright, 600, 0.04, 0.8f))
        .Add(Tone(W::kSine, 0, 0.1, low * 2, low, 0.04, 0.6f)).Done();
}
MonoBuffer BombHitTessaly() { return BombHit(41, 6000, 90); }
MonoBuffer BombHitPelliwen() { return BombHit(42, 9000, 140); }
MonoBuffer BombHitMorrit() { return BombHit(43, 4000, 70); }

// --- spell cards ---------------------------------------------------------------
MonoBuffer SpellAssert() {  // declaration: a dark swelling stab
    Builder b(51);
    ToneSpec sweep = Noise(0, 0.5, 300, 8000, 0, 0.35f, 200);
    // The swell peaks at 0.45 s, the moment the chord and the low sine enter. Keep the three times
    // equal if one is moved.
    sweep.attack = 0.45;
    sweep.release = 0.05;
    b.Add(sweep);
    // An A minor chord, with A in three octaves from 110 Hz up.
    const double chord[] = {45, 57, 60, 64, 69};
    for (double n : chord) {
        ToneSpec stab = Filtered(Tone(W::kSaw, 0.45, 0.5, MidiToHz(n), MidiToHz(n), 0.25, 0.2f), 5000, 900);
        stab.detuneCents = 10;
        // The long release lets the chord fade out gently after its half second.
        stab.release = 0.35;
        b.Add(stab);
    }
    // Starts at 110 Hz, the chord's lowest note, and drops away beneath it.
    b.Add(Tone(W::kSine, 0.45, 0.6, 110, 40, 0.2, 0.6f));
    return b.Done(0.15, 0.35f, 3);
}
// Plays the notes as bells, one per step. When ring is longer than step they overlap. An echo of 0
// turns the repeats off as well as the delay; otherwise there are two.
MonoBuffer Arpeggio(uint32_t seed, const std::vector<double>& notes, double step, double ring,
                    float gain, double echo) {
    Builder b(seed);
    for (size_t i = 0; i < notes.size(); ++i) b.Add(Bell(i * step, MidiToHz(notes[i]), ring, gain));
    return b.Done(echo, 0.3f, echo > 0 ? 2 : 0);
}
// A rising C major run: the sixth note starts at 0.3 s and rings for 0.7 s.
MonoBuffer SpellGet() { return Arpeggio(52, {72, 76, 79, 84, 88, 91}, 0.06, 0.7, 0.3f, 0.11); }
MonoBuffer SpellFailed() {
    Builder b(53);
    b.Add(Filtered(Tone(W::kSaw, 0, 0.25, MidiToHz(62), MidiToHz(62), 0.2, 0.4f), 1800, 700));
    // Enters 30 ms before the first tone's length is over, so there is no gap, and sags three
    // semitones while its filter closes.
    ToneSpec low = Filtered(Tone(W::kSaw, 0.22, 0.45, MidiToHz(57), MidiToHz(54), 0.3, 0.45f), 1500, 400);
    low.release = 0.1;
    return b.Add(low).Done();
}
MonoBuffer SpellTimeout() {
    // Two bells a fifth apart, falling. With ratio 1 the modulator runs at the note's own pitch,
    // which gives a plain harmonic tone.
    return Builder(54).Add(Bell(0, MidiToHz(79), 0.5, 0.35f, 1.0)).Add(Bell(0.25, MidiToHz(72), 0.6, 0.35f, 1.0)).Done();
}
MonoBuffer SpellAbsorb() {  // the gauge swallows the card: an upward swirl
    Builder b(55);
    ToneSpec swirl = Tone(W::kTriangle, 0, 0.8, 300, 2400, 0, 0.35f);
    // Vibrato of 80 cents swings the pitch by about 4.6 percent either way, 14 times a second, on
    // top of the three-octave rise.
    swirl.vibratoHz = 14;
    swirl.vibratoCents = 80;
    swirl.attack = 0.1;
    swirl.release = 0.15;
    b.Add(swirl);
    // Strikes 0.1 s before the swirl's length ends, so the bell lands on the top of the rise.
    b.Add(Bell(0.7, MidiToHz(96), 0.4, 0.3f));
    return b.Done(0.08, 0.35f, 3);
}
MonoBuffer SpellDoteat() {
    Builder b(56);
    const double notes[] = {76, 81, 84, 88, 93};
    // Each blip slides up five semitones in 50 ms. Starting them 70 ms apart leaves a short gap,
    // so they stay separate.
    for (int i = 0; i < 5; ++i) b.Add(Tone(W::kSquare, i * 0.07, 0.05, MidiToHz(notes[i]), MidiToHz(notes[i] + 5), 0.03, 0.25f));
    return b.Done(0.1, 0.3f, 2);
}

// --- menu ----------------------------------------------------------------------
MonoBuffer Ok() {
    // Two beeps rising a fourth, 1320 to 1760 Hz; the second starts during the first one's 10 ms
    // release, so they join.
    return Builder(61).Add(Tone(W::kSquare, 0, 0.04, 1320, 1320, 0.03, 0.3f))
        .Add(Tone(W::kSquare, 0.045, 0.06, 1760, 1760, 0.04, 0.3f)).Done();
}
MonoBuffer Cancel() {
    // The reverse gesture of a confirming beep: down a fifth from 660 to 440 Hz, the second note
    // duller and sagging to 400 Hz.
    return Builder(62).Add(Filtered(Tone(W::kSquare, 0, 0.05, 660, 660, 0.04, 0.3f), 3000, 3000))
        .Add(Filtered(Tone(W::kSquare, 0.055, 0.08, 440, 400, 0.05, 0.3f), 2500, 1500)).Done();
}
MonoBuffer Decision() {
    Builder b(63);
    // Root, fifth and octave struck together. With no third the chord is neither major nor minor.
    for (double n : {72.0, 79.0, 84.0}) b.Add(Bell(0, MidiToHz(n), 0.6, 0.25f, 2.0));
    return b.Add(Noise(0, 0.05, 9000, 5000, 0.015, 0.2f, 2000)).Done();
}

// --- gauge and charge ---------------------------------------------------------
MonoBuffer Charged() {
    Builder b(71);
    ToneSpec up = Tone(W::kTriangle, 0, 0.2, 600, 2400, 0, 0.3f);
    up.release = 0.03;
    b.Add(up);
    // Rings from 0.18 s, just before the two-octave rise ends at 0.2 s.
    b.Add(Bell(0.18, MidiToHz(93), 0.5, 0.35f, 2.0));
    return b.Done(0.09, 0.3f, 2);
}
// Swells for most of its length while pitch and cutoff rise. Attacks are fractions of the length,
// so they fit any duration: at 0.7 s the tone peaks at 0.42 s and the air at 0.56 s.
MonoBuffer ChargeUp(uint32_t seed, double from, double to, double length, Wave wave) {
    Builder b(seed);
    ToneSpec s = Filtered(Tone(wave, 0, length, from, to, 0, 0.3f), 800, 6000, 0.4);
    s.attack = length * 0.6;
    s.tremoloHz = 18;
    // Depth 0.5 makes the loudness flutter between full and half.
    s.tremoloDepth = 0.5;
    s.release = 0.08;
    b.Add(s);
    ToneSpec air = Noise(0, length, 800, 7000, 0, 0.15f, 500);
    air.attack = length * 0.8;
    air.release = 0.08;
    return b.Add(air).Done();
}
MonoBuffer Charge1() { return ChargeUp(72, 200, 1200, 0.7, W::kSaw); }
MonoBuffer Charge2() { return ChargeUp(73, 150, 900, 0.9, W::kSquare); }
MonoBuffer Charge3() { return ChargeUp(74, 300, 2000, 0.6, W::kSaw); }
MonoBuffer FennickExCharge() { return ChargeUp(75, 250, 1500, 0.8, W::kPulse25); }
MonoBuffer BrevalleExCharge() { return ChargeUp(76, 120, 700, 0.8, W::kSaw); }
// A falling, detuned saw with a burst of noise over its first half. The last argument is the noise
// layer's gain.
MonoBuffer Zap(uint32_t seed, double from, double to, double length, float noise) {
    Builder b(seed);
    ToneSpec s = Filtered(Tone(W::kSaw, 0, length, from, to, length * 0.5, 0.45f), 6000, 1200, 0.3);
    s.detuneCents = 20;
    b.Add(s);
    return b.Add(Noise(0, length * 0.5, 8000, 2000, length * 0.2, noise, 500)).Done();
}
MonoBuffer FennickExShot() { return Zap(77, 1600, 400, 0.35, 0.3f); }
MonoBuffer BrevalleExShot() { return Zap(78, 800, 150, 0.4, 0.4f); }

// --- graze, explosions, miss --------------------------------------------------------
MonoBuffer Graze() {
    // A 25 ms upward chirp. The noise keeps only what lies above about 5 kHz, so it adds sparkle
    // without body.
    return Builder(81).Add(Tone(W::kSine, 0, 0.025, 4200, 5600, 0.01, 0.5f))
        .Add(Noise(0, 0.015, 12000, 9000, 0.005, 0.25f, 5000)).Done();
}
// Built like Boom but without reverb, which keeps it short and dry. For low 160 the sine falls
// from 400 to 160 Hz.
MonoBuffer Crash(uint32_t seed, double length, double bright, double low) {
    Builder b(seed);
    b.Add(Noise(0, length, bright, 250, length * 0.3, 0.8f));
    b.Add(Tone(W::kSine, 0, length * 0.7, low * 2.5, low, length * 0.2, 0.55f));
    b.Add(Noise(0, 0.03, 10000, 6000, 0.01, 0.3f, 2000));
    return b.Done();
}
MonoBuffer Crash1() { return Crash(91, 0.22, 9000, 160); }
MonoBuffer Crash2() { return Crash(92, 0.35, 7500, 120); }
MonoBuffer Crash3() { return Crash(93, 0.55, 6000, 90); }
// The two largest crashes use Boom instead, so they get the room reverb that the smaller ones
// lack.
MonoBuffer Crash4() { return Boom(94, 0.9, 6000, 60, 0.8f); }
MonoBuffer Crash5() { return Boom(95, 1.5, 5000, 40, 1.0f); }
MonoBuffer Miss() {  // the ship is hit: a falling cry over a burst
    Builder b(96);
    // Falls more than three octaves at a steady level, while the noise under it dies away quickly.
    ToneSpec cry = Filtered(Tone(W::kSquare, 0, 0.45, 1600, 180, 0, 0.35f), 5000, 1200);
    cry.release = 0.1;
    b.Add(cry);
    b.Add(Noise(0, 0.4, 8000, 500, 0.12, 0.5f));
    return b.Done(0.07, 0.3f, 2);
}
// Noise alone; the strong resonance gives the moving cutoff a pitch of its own, so the direction
// from `from` to `to` is heard as rising or falling. A length of 0.3 s adds a 0.09 s release.
MonoBuffer Swish(uint32_t seed, double from, double to, double length) {
    Builder b(seed);
    ToneSpec s = Noise(0, length, from, to, 0, 0.5f, 300);
    s.resonance = 0.7;
    s.attack = length * 0.4;
    s.release = length * 0.3;
    return b.Add(s).Done();
}
MonoBuffer Fsp() { return Swish(97, 800, 6000, 0.3); }
// The same sweep as Fsp with its ends swapped.
MonoBuffer Bsp() { return Swish(98, 6000, 800, 0.3); }

// --- lasers and enemy shots ------------------------------------------------------------
MonoBuffer Beam(uint32_t seed, double hz, double length, double vibrato) {
    Builder b(seed);
    ToneSpec s = Filtered(Tone(W::kSaw, 0, length, hz * 1.5, hz, 0, 0.35f), 5000, 1500, 0.5);
    // The pitch drops from 1.5 times hz to hz within the first 0.1 s and then holds, while the
    // filter goes on closing over the whole length.
    s.glideTime = 0.1;
    s.vibratoHz = vibrato;
    s.vibratoCents = 40;
    s.detuneCents = 25;
    s.attack = 0.01;
    s.release = 0.15;
    b.Add(s);
    return b.Add(Noise(0, 0.15, 9000, 3000, 0.05, 0.3f, 1000)).Done();
}
MonoBuffer Laser1() { return Beam(101, 900, 0.5, 30); }
MonoBuffer Laser2() { return Beam(102, 300, 0.7, 12); }
MonoBuffer EShotLaser() { return Beam(103, 1400, 0.3, 40); }
// One enveloped tone whose cutoff halves over its length. Decay scales with length, so a longer
// pop keeps the same shape.
MonoBuffer Pop(uint32_t seed, Wave wave, double from, double to, double length, double lp) {
    return Builder(seed).Add(Filtered(Tone(wave, 0, length, from, to, length * 0.4, 0.5f), lp, lp * 0.5)).Done();
}
MonoBuffer EShotNormal() { return Pop(111, W::kSine, 1400, 500, 0.06, 6000); }
MonoBuffer EShotNormal2() { return Pop(112, W::kTriangle, 1000, 350, 0.07, 5000); }
MonoBuffer EShotNormal3() { return Pop(113, W::kSquare, 700, 300, 0.06, 2500); }
MonoBuffer EShotNormal4() { return Pop(114, W::kSine, 2000, 900, 0.05, 8000); }
MonoBuffer Burst(uint32_t seed, double length, double bright, double tone) {
    // Noise carries the burst; the triangle falls an octave and stops at 60 percent of the length.
    return Builder(seed).Add(Noise(0, length, bright, 700, length * 0.35, 0.6f, 200))
        .Add(Tone(W::kTriangle, 0, length * 0.6, tone, tone * 0.5, length * 0.25, 0.4f)).Done();
}
MonoBuffer EShotBurst() { return Burst(115, 0.14, 7000, 600); }
MonoBuffer EShotBurst2() { return Burst(116, 0.18, 5000, 400); }
MonoBuffer EShotBurst3() { return Burst(117, 0.22, 9000, 800); }
MonoBuffer EShotMove() { return Swish(118, 1200, 7000, 0.15); }
MonoBuffer Spread(uint32_t seed, double hz) {
    Builder b(seed);
    // Three overlapping blips starting at 1, 1.25 and 1.5 times hz, a major triad, and all falling
    // to 0.6 times hz. For 900 they start at 900, 1125 and 1350 Hz and end at 540 Hz.
    for (int i = 0; i < 3; ++i) b.Add(Tone(W::kTriangle, i * 0.025, 0.05, hz * (1 + 0.25 * i), hz * 0.6, 0.02, 0.35f));
    return b.Add(Noise(0, 0.05, 7000, 2500, 0.015, 0.25f, 1000)).Done();
}
MonoBuffer EShotSpread() { return Spread(119, 900); }
MonoBuffer EShotSpread2() { return Spread(120, 1300); }
MonoBuffer AppearEnemy1() {
    Builder b(121);
    // Equal cutoffs keep the filter still, so only the pitch moves.
    ToneSpec s = Filtered(Tone(W::kSine, 0, 0.4, 200, 900, 0, 0.35f), 3000, 3000);
    s.attack = 0.25;
    s.vibratoHz = 9;
    s.vibratoCents = 60;
    s.release = 0.1;
    b.Add(s);
    ToneSpec air = Noise(0, 0.35, 600, 5000, 0, 0.2f, 400);
    air.attack = 0.2;
    return b.Add(air).Done();
}

// --- items -------------------------------------------------------------------------
MonoBuffer ItemExtend() { return Arpeggio(131, {72, 76, 79, 84, 79, 84, 88}, 0.075, 0.35, 0.32f, 0.0); }
MonoBuffer ItemBomb() { return Arpeggio(132, {79, 86, 91}, 0.08, 0.4, 0.33f, 0.0); }

}  // namespace

const std::vector<SoundEffectRecipe>& SoundEffectRecipes() {
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    // Entries store function pointers; building the table makes no sound.
    static const std::vector<SoundEffectRecipe> recipes = {
        {"Shot_Tessaly", ShotTessaly},
        {"Shot_Pelliwen", ShotPelliwen},
        {"Shot_Morrit", ShotMorrit},
        {"ShotHit_Tessaly", ShotHitTessaly},
        {"ShotHit_Pelliwen", ShotHitPelliwen},
        {"ShotHit_Morrit", ShotHitMorrit},
        {"ShotHit_Orlenne", ShotHitOrlenne},
        {"ShotHit_Haskett", ShotHitHaskett},
        {"Bomb_Tessaly1", BombTessaly1},
        {"Bomb_Tessaly2", BombTessaly2},
        {"Bomb_Pelliwen", BombPelliwen},
        {"Bomb_Morrit", BombMorrit},
        {"Bomb_Orlenne", BombOrlenne},
        {"Bomb_Haskett", BombHaskett},
        {"BombHit_Tessaly", BombHitTessaly},
        {"BombHit_Pelliwen", BombHitPelliwen},
        {"BombHit_Morrit", BombHitMorrit},
        {"Spell_Assert", SpellAssert},
        {"Spell_Get", SpellGet},
        {"Spell_Failed", SpellFailed},
        {"Spell_Timeout", SpellTimeout},
        {"Spell_Absorb", SpellAbsorb},
        {"Spell_Doteat", SpellDoteat},
        {"OK", Ok},
        {"Cancel", Cancel},
        {"Decision", Decision},
        {"Charged", Charged},
        {"Shot1", Shot1},
        {"Shot2", Shot2},
        {"Fennick_ExCharge", FennickExCharge},
        {"Fennick_ExShot", FennickExShot},
        {"Brevalle_ExCharge", BrevalleExCharge},
        {"Brevalle_ExShot", BrevalleExShot},
        {"Graze", Graze},
        {"Crash1", Crash1},
        {"Crash2", Crash2},
        {"Crash3", Crash3},
        {"Crash4", Crash4},
        {"Crash5", Crash5},
        {"Miss", Miss},
        {"Fsp", Fsp},
        {"Bsp", Bsp},
        {"Laser1", Laser1},
        {"Laser2", Laser2},
        {"EShot_Normal", EShotNormal},
        {"EShot_Normal2", EShotNormal2},
        {"EShot_Normal3", EShotNormal3},
        {"EShot_Normal4", EShotNormal4},
        {"EShot_Burst", EShotBurst},
        {"EShot_Burst2", EShotBurst2},
        {"EShot_Burst3", EShotBurst3},
        {"EShot_Laser", EShotLaser},
        {"EShot_Move", EShotMove},
        {"EShot_Spread", EShotSpread},
        {"EShot_Spread2", EShotSpread2},
        {"Charge1", Charge1},
        {"Charge2", Charge2},
        {"Charge3", Charge3},
        {"Appear_Enemy1", AppearEnemy1},
        {"Item_Extend", ItemExtend},
        {"Item_Bomb", ItemBomb},
    };
    return recipes;
}
