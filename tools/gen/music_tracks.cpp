/*
 * Writes five tracks as note lists, one function per track. Each fills in a Song with its loop
 * point, intro beats and body bars, then layers pads, bass, arpeggios, melodies and drums on the
 * intro and body through a Part. Sections are eight bars long, with one chord per bar, and are
 * strung together into one list whose length has to match bodyBars. Bar numbers in the calls count
 * from the start of the intro or the body, so moving a section means moving its chords, melody,
 * drums and crash together.
 */
#include "music_tracks.h"

#include "music_compose.h"

namespace {

// Chord roots in the third octave.
constexpr int C = 48, Cs = 49, D = 50, Eb = 51, E = 52, F = 53, Fs = 54, G = 55, Ab = 56, A = 57, Bb = 58,
              B = 59;

using I = Instrument;

// Two rounds of four chords give one eight-bar section; zero times gives an empty list.
std::vector<Chord> Repeat(const std::vector<Chord>& chords, int times) {
    std::vector<Chord> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), chords.begin(), chords.end());
    return out;
}

// Title: calm and inviting. D major, 120 bpm; the one-second intro is a
// two-beat bell pickup.
Song Opening() {
    // 1000 ms for 2 beats makes 0.5 s a beat, so the 32 bars of the body last 64 s. The last two
    // values are the reverb level and the noise seed.
    Song song{"audio\\opening.ogg", 1000, 2.0, 32, {}, {}, 0.3f, 1};
    Part intro(song.intro);
    // Four notes of half a beat fill the two beats exactly.
    intro.Melody(0, "A4 .5 D5 .5 F#5 .5 A5 .5", I::kBell, 0.9f);

    // Both halves start alike, but the first stops on A, which leads on, and the second comes home
    // to D.
    const std::vector<Chord> a = {Major(D), Minor(B), Major(G), Major(A),
                                  Major(D), Minor(B), Major(G), Major(D)};
    const std::vector<Chord> b = {Major(G), Major(A), Minor(Fs), Minor(B), Major(G), Major(A), Major(D), Major(D)};
    // The lengths add up to 32 beats, the eight bars of one section. Keep that sum when changing
    // notes.
    const std::string melodyA =
        "F#5 1.5 E5 .5 D5 1 A4 1 | B4 1.5 C#5 .5 D5 1 F#5 1 | G5 1.5 F#5 .5 E5 1 D5 1 | E5 3 r 1 |"
        "F#5 1.5 E5 .5 D5 1 A4 1 | B4 1 D5 1 F#5 1 B5 1 | A5 1.5 G5 .5 F#5 1 E5 1 | D5 3 r 1";
    const std::string melodyB =
        "B5 1.5 A5 .5 G5 1 D5 1 | C#5 1.5 D5 .5 E5 2 | F#5 1 A5 1 C#6 1 A5 1 | B5 3 r 1 |"
        "G5 1 A5 1 B5 1 G5 1 | A5 1.5 G5 .5 F#5 1 E5 1 | F#5 2 E5 1 D5 1 | D5 3 r 1";
    Part body(song.body);
    // Sections in the order a, a, b, a: 32 chords for 32 bars.
    const std::vector<Chord> all = [&] {
        std::vector<Chord> c = a;
        c.insert(c.end(), a.begin(), a.end());
        c.insert(c.end(), b.begin(), b.end());
        c.insert(c.end(), a.begin(), a.end());
        return c;
    }();
    body.Pad(0, all);
    // Held notes under the first section only; the moving bass enters at bar 8 together with the
    // drums.
    body.Bass(0, std::vector<Chord>(all.begin(), all.begin() + 8), BassStyle::kHeld, 0.8f);
    body.Bass(8, std::vector<Chord>(all.begin() + 8, all.end()), BassStyle::kRoots, 0.8f);
    // Eight steps of half a beat make one bar. On these triads index 3 is the root an octave up,
    // and -1 leaves a gap on the seventh step.
    body.Arpeggio(0, all, {0, 1, 2, 3, 2, 1, -1, 1}, 0.5, 1, I::kBell, 0.45f);
    body.Melody(0, melodyA, I::kBell, 0.8f);
    body.Melody(8, melodyA, I::kFlute);
    body.Melody(16, melodyB, I::kFlute);
    body.Melody(24, melodyA, I::kFlute);
    // Doubles the flute an octave higher and more softly for the last section.
    body.Melody(24, melodyA, I::kBell, 0.5f, 12);
    // Bars 8 to 30, with bar 31 played more softly below. Bars 0 to 7 have no drums, so each
    // return to the loop point thins out again.
    body.Drums(8, 23, DrumStyle::kSoft, 0.8f);
    body.Drums(31, 1, DrumStyle::kSoft, 0.5f);
    return song;
}

// Stage 1: driving. E minor at about 136 bpm; an eight-bar build-up intro.
Song Stage1() {
    // 14164 ms over 32 beats is about 0.4426 s a beat. The intro must therefore fill 8 bars, one
    // for each chord in build.
    Song song{"audio\\stage1.ogg", 14164, 32.0, 32, {}, {}, 0.2f, 2};
    const std::vector<Chord> build = {Minor(E), Major(C), Major(D), Minor(B), Minor(E), Major(C), Major(D), Major(D)};
    Part intro(song.intro);
    intro.Pad(0, build);
    intro.Arpeggio(0, build, {0, 1, 2, 1, 3, 1, 2, 1}, 0.25, 1, I::kArp, 0.8f);
    // The bass waits for the second half, so it gets the last four chords and starts at bar 4. The
    // two offsets must agree.
    intro.Bass(4, std::vector<Chord>(build.begin() + 4, build.end()), BassStyle::kDriving);
    // The drums build up in steps: nothing in bars 0 and 1, half time in 2 and 3, rock in 4 to 6
    // and a fill in 7.
    intro.Drums(2, 2, DrumStyle::kHalfTime, 0.6f);
    intro.Drums(4, 3, DrumStyle::kRock, 0.9f);
    intro.Drums(7, 1, DrumStyle::kFill);
    // Eight beats, covering the last two bars of the intro.
    intro.Melody(6, "B4 .5 E5 .5 G5 .5 B5 .5 A5 1 G5 1 | F#5 2 A5 1 r 1", I::kLead, 0.7f);

    // The same chords as the build-up, so the body starts by repeating the intro's progression
    // with the full band.
    const std::vector<Chord> a = {Minor(E), Major(C), Major(D), Minor(B), Minor(E), Major(C), Major(D), Major(D)};
    // Ends on B major, the dominant of E minor, which pulls back to the next section's first
    // chord.
    const std::vector<Chord> b = {Major(C), Major(D), Minor(E), Minor(E), Major(C), Major(D), Major(B), Major(B)};
    const std::vector<Chord> bridge = Repeat({Minor(A), Major(C), Major(D), Minor(E)}, 2);
    const std::string melodyA =
        "E5 .5 G5 .5 B5 1 A5 .5 G5 .5 F#5 .5 G5 .5 | E5 1.5 D5 .5 E5 1 G5 1 |"
        "F#5 .5 A5 .5 D6 1 C6 .5 B5 .5 A5 .5 F#5 .5 | B5 3 r 1 |"
        "E5 .5 G5 .5 B5 1 A5 .5 G5 .5 F#5 .5 G5 .5 | C6 1.5 B5 .5 A5 1 G5 1 |"
        "F#5 1 G5 .5 A5 .5 B5 1 A5 1 | F#5 2 D5 1 F#5 1";
    const std::string melodyB =
        "G5 1 E5 .5 G5 .5 C6 1 B5 1 | A5 1 F#5 .5 A5 .5 D6 1 C6 1 | B5 1.5 A5 .5 G5 1 E5 1 |"
        "B4 .5 E5 .5 G5 .5 B5 .5 E6 2 | E6 1 D6 .5 C6 .5 B5 1 G5 1 | A5 1 B5 .5 C6 .5 D6 1 A5 1 |"
        "B5 2 D#6 1 F#6 1 | B5 3 r 1";
    Part body(song.body);
    std::vector<Chord> all = a;
    // Order a, b, a, bridge, 32 bars in all. The list holds pointers, so the sections are not
    // copied just to loop over them.
    for (const auto* section : {&b, &a, &bridge}) all.insert(all.end(), section->begin(), section->end());
    body.Pad(0, all);
    body.Bass(0, all, BassStyle::kDriving);
    // Eight steps of a quarter beat last two beats, so the figure plays twice in each bar.
    body.Arpeggio(0, all, {0, 1, 2, 1, 3, 1, 2, 1}, 0.25, 1, I::kArp, 0.6f);
    body.Melody(0, melodyA);
    body.Melody(8, melodyB);
    body.Melody(16, melodyA);
    // The first melody again, an octave lower on strings, over the bridge chords instead of its
    // own.
    body.Melody(24, melodyA, I::kStrings, 0.8f, -12);
    // The drum calls meet without gaps or overlaps over bars 0 to 31. Fills close bars 7, 15 and
    // 31, while bar 23 runs straight into the half-time section.
    body.Drums(0, 7, DrumStyle::kDriving);
    body.Drums(7, 1, DrumStyle::kFill);
    body.Drums(8, 7, DrumStyle::kDriving);
    body.Drums(15, 1, DrumStyle::kFill);
    body.Drums(16, 8, DrumStyle::kDriving);
    body.Drums(24, 7, DrumStyle::kHalfTime);
    body.Drums(31, 1, DrumStyle::kFill);
    // A crash on the first beat of each section; the one at bar 0 also marks every return to the
    // loop point.
    for (int bar : {0, 8, 16, 24}) body.Crash(bar);
    return song;
}

// Boss 1: intense. D minor at about 143 bpm; the one-bar intro is a snare
// roll over a low stab.
Song Boss1() {
    // 1680 ms over 4 beats is 0.42 s a beat, so the 40 bars of the body last 67.2 s.
    Song song{"audio\\boss1.ogg", 1680, 4.0, 40, {}, {}, 0.18f, 3};
    Part intro(song.intro);
    intro.Crash(0);
    intro.Drums(0, 1, DrumStyle::kFill);
    // Octave -1 cancels the octave that Pad adds, so the chord sounds at 50, 53 and 57.
    intro.Pad(0, {Minor(D)}, I::kStrings, -1);

    // Bb is taken an octave down, 46 instead of 58, so the root steps down from D at 50 rather
    // than leaping up.
    const std::vector<Chord> a = {Minor(D), Major(Bb - 12), Major(C), Minor(A), Minor(D), Major(Bb - 12), Minor(G), Major(A)};
    const std::vector<Chord> b = {Major(Bb - 12), Major(C), Minor(D), Minor(D), Minor(G), Major(A), Minor(D), Major(A)};
    const std::vector<Chord> c = Repeat({Minor(D), Major(C), Major(Bb - 12), Major(A)}, 2);
    const std::vector<Chord> d = {Minor(G), Minor(D), Major(A), Major(A), Minor(G), Minor(D), Major(Bb - 12), Major(A)};
    const std::string melodyA =
        "D5 .5 F5 .5 A5 .5 D6 .5 C6 .5 A5 .5 F5 .5 A5 .5 | Bb5 1.5 A5 .5 G5 1 F5 1 |"
        "E5 .5 G5 .5 C6 1 Bb5 .5 A5 .5 G5 1 | A5 3 r 1 |"
        "D6 .5 C6 .5 A5 .5 F5 .5 D5 .5 F5 .5 A5 .5 C6 .5 | D6 1.5 C6 .5 Bb5 1 A5 1 |"
        "G5 1 Bb5 1 D6 1 G5 1 | C#6 2 E6 1 C#6 1";
    const std::string melodyB =
        "F6 1.5 E6 .5 D6 1 Bb5 1 | E6 1.5 D6 .5 C6 1 G5 1 | A5 .5 D6 .5 F6 .5 E6 .5 D6 1 A5 1 | D6 3 r 1 |"
        "G5 1 Bb5 .5 D6 .5 G6 1 F6 1 | E6 1 C#6 .5 E6 .5 A6 1 G6 1 | F6 1.5 E6 .5 D6 1 A5 1 | C#6 2 E6 1 A5 1";
    Part body(song.body);
    std::vector<Chord> all = a;
    // Order a, b, c, a, d: five sections, 40 bars.
    for (const auto* section : {&b, &c, &a, &d}) all.insert(all.end(), section->begin(), section->end());
    body.Pad(0, all, I::kStrings, 0, 0.8f);
    // The first 32 chords get the octave bass. Section d follows from bar 32 with the calmer root
    // pattern, matching the half-time drums there.
    body.Bass(0, std::vector<Chord>(all.begin(), all.begin() + 32), BassStyle::kOctaves);
    body.Bass(32, d, BassStyle::kRoots);
    body.Arpeggio(0, all, {0, 2, 1, 2, 3, 2, 1, 2}, 0.25, 1, I::kArp, 0.55f);
    body.Melody(0, melodyA);
    body.Melody(8, melodyB);
    // Melody A is reused over the chords of section c, and melody B later over those of d, both an
    // octave lower on strings.
    body.Melody(16, melodyA, I::kStrings, 0.9f, -12);
    body.Melody(24, melodyA);
    body.Melody(24, melodyA, I::kBell, 0.35f, 12);
    body.Melody(32, melodyB, I::kStrings, 0.8f, -12);
    // The calls cover bars 0 to 39 without a gap. The groove adds a snare in every second bar
    // counted from each call; as the calls start on even bars, it falls on odd ones.
    body.Drums(0, 7, DrumStyle::kBoss);
    body.Drums(7, 1, DrumStyle::kFill);
    body.Drums(8, 7, DrumStyle::kBoss);
    body.Drums(15, 1, DrumStyle::kFill);
    body.Drums(16, 16, DrumStyle::kBoss);
    body.Drums(32, 7, DrumStyle::kHalfTime);
    body.Drums(39, 1, DrumStyle::kFill);
    for (int bar : {0, 8, 16, 24, 32}) body.Crash(bar);
    return song;
}

// Stage 2: driving, B minor at 138 bpm; a long twenty-bar intro that grows
// from a quiet bell figure to the full band.
Song Stage2() {
    // 34778 ms over 80 beats is about 0.4347 s a beat. The intro's 20 bars are nearly as long as
    // the 24 of the body.
    Song song{"audio\\stage2.ogg", 34778, 80.0, 24, {}, {}, 0.22f, 4};
    const std::vector<Chord> a = {Minor(B), Major(G), Major(A), Minor(Fs), Minor(B), Major(G), Minor(E), Major(Fs)};
    const std::vector<Chord> b = {Major(G), Major(A), Minor(B), Minor(B), Minor(E), Minor(Fs), Major(G), Major(Fs)};
    const std::vector<Chord> c = Repeat({Major(G), Major(A), Minor(B), Minor(B)}, 2);
    const std::string melodyA =
        "B4 .5 D5 .5 F#5 1 E5 .5 D5 .5 C#5 .5 D5 .5 | B4 1 G5 1 F#5 .5 E5 .5 D5 1 |"
        "C#5 .5 E5 .5 A5 1 G5 .5 F#5 .5 E5 1 | F#5 3 r 1 |"
        "D5 .5 F#5 .5 B5 1 A5 .5 F#5 .5 D5 1 | G5 1.5 F#5 .5 E5 1 D5 1 | E5 1 G5 1 B5 1 A5 1 |"
        "A#5 2 C#6 1 A#5 1";
    const std::string melodyB =
        "D6 1.5 C#6 .5 B5 1 G5 1 | C#6 1.5 B5 .5 A5 1 E5 1 | F#5 .5 B5 .5 D6 .5 C#6 .5 B5 1 F#5 1 |"
        "B5 3 r 1 | G5 1 B5 .5 E6 .5 D6 1 B5 1 | C#6 1 A5 .5 C#6 .5 F#6 1 E6 1 |"
        "D6 1.5 C#6 .5 B5 1 G5 1 | A#5 2 C#6 1 F#5 1";

    Part intro(song.intro);
    // Three rounds of four chords plus the eight of section a give the 20 bars of the intro.
    std::vector<Chord> introChords = Repeat({Minor(B), Major(G), Major(A), Minor(Fs)}, 3);
    introChords.insert(introChords.end(), a.begin(), a.end());
    intro.Pad(0, introChords);
    // Every second step is a rest, so only one bell note sounds per beat in the first four bars.
    intro.Arpeggio(0, std::vector<Chord>(introChords.begin(), introChords.begin() + 4), {0, -1, 1, -1, 2, -1, 1, -1}, 0.5, 1,
                   I::kBell, 0.6f);
    // From bar 4 the rests are gone: four steps of half a beat, played twice a bar, double the
    // number of notes.
    intro.Arpeggio(4, std::vector<Chord>(introChords.begin() + 4, introChords.end()), {0, 1, 2, 1}, 0.5, 1, I::kBell, 0.45f);
    intro.Bass(4, std::vector<Chord>(introChords.begin() + 4, introChords.end()), BassStyle::kRoots, 0.8f);
    intro.Melody(4, melodyA, I::kFlute, 0.9f, -12);
    // Soft drums in bars 4 to 11, rock in 12 to 18 and a fill in 19 that leads into the body.
    intro.Drums(4, 8, DrumStyle::kSoft, 0.8f);
    intro.Drums(12, 7, DrumStyle::kRock, 0.9f);
    intro.Drums(19, 1, DrumStyle::kFill);
    // Bar 12 is where section a begins in introChords, so the arpeggio and the lead melody sit on
    // the same chords as the pad.
    intro.Arpeggio(12, a, {0, 1, 2, 1, 3, 1, 2, 1}, 0.25, 1, I::kArp, 0.55f);
    intro.Melody(12, melodyA, I::kLead, 0.8f);
    intro.Crash(12);

    Part body(song.body);
    // The body opens with b because the intro has just played a. It closes with a too, so the loop
    // point is reached from the same F# major chord both times. Order b, c, a: 24 bars.
    std::vector<Chord> all = b;
    for (const auto* section : {&c, &a}) all.insert(all.end(), section->begin(), section->end());
    body.Pad(0, all);
    body.Bass(0, all, BassStyle::kOctaves);
    body.Arpeggio(0, all, {0, 1, 2, 1, 3, 1, 2, 1}, 0.25, 1, I::kArp, 0.6f);
    body.Melody(0, melodyB);
    // Melody B again, lower and softer on strings, over section c and half-time drums.
    body.Melody(8, melodyB, I::kStrings, 0.7f, -12);
    body.Melody(16, melodyA);
    body.Melody(16, melodyA, I::kBell, 0.3f, 12);
    body.Drums(0, 7, DrumStyle::kDriving);
    body.Drums(7, 1, DrumStyle::kFill);
    body.Drums(8, 8, DrumStyle::kHalfTime);
    body.Drums(16, 7, DrumStyle::kDriving);
    body.Drums(23, 1, DrumStyle::kFill);
    for (int bar : {0, 8, 16}) body.Crash(bar);
    return song;
}

// Boss 2: the last fight, C minor at about 170 bpm; an ominous eight-bar intro.
Song Boss2() {
    // 11316 ms over 32 beats is about 0.3536 s a beat, so the intro is 8 bars and the body's 32
    // bars last about 45 s.
    Song song{"audio\\boss2.ogg", 11316, 32.0, 32, {}, {}, 0.18f, 5};
    Part intro(song.intro);
    const std::vector<Chord> dark = {Minor(C), Major(Ab), Minor(C), Major(Ab), Minor(F), Minor(F), Major(G), Major(G)};
    intro.Pad(0, dark, I::kStrings, -1, 0.9f);
    intro.Bass(0, dark, BassStyle::kHeld);
    // A lone kick on the first beat of bars 0 to 3. It is added directly because no drum style
    // plays just that.
    for (int bar = 0; bar < 4; ++bar) intro.Add(I::kKick, bar * 4.0, 1, 0, 0.9f);
    intro.Drums(4, 3, DrumStyle::kHalfTime);
    intro.Drums(7, 1, DrumStyle::kFill);
    // Four quarter-beat steps make one beat, so the rising figure runs four times a bar through
    // the second half of the intro.
    intro.Arpeggio(4, std::vector<Chord>(dark.begin() + 4, dark.end()), {0, 1, 2, 3}, 0.25, 1, I::kArp, 0.6f);

    // Ends on G major, the dominant of C minor, and so does section b, so each leads back to a C
    // minor or A flat opening.
    const std::vector<Chord> a = {Minor(C), Major(Ab), Major(Bb), Major(G), Minor(C), Major(Ab), Minor(F), Major(G)};
    const std::vector<Chord> b = {Major(Ab), Major(Bb), Minor(C), Minor(C), Minor(F), Major(G), Minor(C), Major(G)};
    const std::vector<Chord> c = Repeat({Minor(C), Major(Bb), Major(Ab), Major(G)}, 2);
    const std::string melodyA =
        "C5 .5 Eb5 .5 G5 .5 C6 .5 Bb5 1 G5 1 | Ab5 1.5 G5 .5 F5 1 Eb5 1 | D5 .5 F5 .5 Bb5 1 Ab5 .5 G5 .5 F5 1 |"
        "G5 2 B5 2 | C6 .5 Bb5 .5 G5 .5 Eb5 .5 C5 1 G5 1 | Ab5 1 C6 1 Eb6 1 C6 1 |"
        "F5 .5 Ab5 .5 C6 1 Bb5 .5 Ab5 .5 G5 1 | B5 2 D6 1 B5 1";
    const std::string melodyB =
        "Eb6 1.5 D6 .5 C6 1 Ab5 1 | D6 1.5 C6 .5 Bb5 1 F5 1 | G5 .5 C6 .5 Eb6 .5 D6 .5 C6 1 G5 1 | C6 3 r 1 |"
        "Ab5 1 C6 .5 F6 .5 Eb6 1 C6 1 | D6 1 B5 .5 D6 .5 G6 1 F6 1 | Eb6 1.5 D6 .5 C6 1 G5 1 | B5 2 D6 1 G5 1";
    Part body(song.body);
    std::vector<Chord> all = a;
    // Order a, b, c, a: 32 bars, so the body ends on G major and returns to C minor at the loop
    // point.
    for (const auto* section : {&b, &c, &a}) all.insert(all.end(), section->begin(), section->end());
    body.Pad(0, all, I::kStrings, 0, 0.8f);
    body.Bass(0, all, BassStyle::kOctaves);
    body.Arpeggio(0, all, {0, 1, 2, 3, 2, 1, 2, 3}, 0.25, 1, I::kArp, 0.5f);
    body.Melody(0, melodyA);
    body.Melody(8, melodyB);
    body.Melody(16, melodyA, I::kStrings, 0.9f, -12);
    body.Melody(24, melodyA);
    // Doubles the lead softly, an octave higher, for the last time through.
    body.Melody(24, melodyA, I::kBell, 0.3f, 12);
    body.Drums(0, 7, DrumStyle::kBoss);
    body.Drums(7, 1, DrumStyle::kFill);
    body.Drums(8, 7, DrumStyle::kBoss);
    body.Drums(15, 1, DrumStyle::kFill);
    // The plainer driving groove runs through section c without a closing fill; the crash at bar
    // 24 marks the return of section a.
    body.Drums(16, 8, DrumStyle::kDriving);
    body.Drums(24, 7, DrumStyle::kBoss);
    body.Drums(31, 1, DrumStyle::kFill);
    for (int bar : {0, 8, 16, 24}) body.Crash(bar);
    return song;
}

}  // namespace

// Builds all the songs anew on each call. Their seeds are 1 to 5; a new track needs one of its own
// to get different drum noise.
std::vector<Song> ComposeSongs() { return {Opening(), Stage1(), Boss1(), Stage2(), Boss2()}; }
