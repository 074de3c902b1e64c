/*
 * Turns chords, step patterns and short text into timed notes. Every helper works out an absolute
 * beat, four to a bar, and appends through Part::Add to the vector the Part refers to, so that
 * vector must outlive the Part. Pad, Bass and Arpeggio take one chord per bar, Drums repeats a
 * one-bar groove, and Melody walks through text with NoteNumber reading the pitches. Calls may
 * overlap and come in any order of bars, since each note carries its own time.
 */
#include "music_compose.h"

#include <cctype>
#include <sstream>

// Minor(50) stands for the notes 50, 53 and 57.
Chord Minor(int root) { return {root, {0, 3, 7}}; }
Chord Major(int root) { return {root, {0, 4, 7}}; }
Chord Sus4(int root) { return {root, {0, 5, 7}}; }
Chord Minor7(int root) { return {root, {0, 3, 7, 10}}; }
Chord Major7(int root) { return {root, {0, 4, 7, 11}}; }
Chord Dom7(int root) { return {root, {0, 4, 7, 10}}; }


namespace {

// Chord tone i (wrapping upward an octave per full turn).
int ChordTone(const Chord& chord, int i) {
    // Division in C++ rounds toward zero, so negative indices need their own formula to round
    // down. With {0, 3, 7}, index 4 is octave 1, tone 1: root + 15. Index -1 is octave -1, tone 2:
    // root - 5. The chord must have at least one interval.
    const int n = static_cast<int>(chord.intervals.size());
    const int octave = i >= 0 ? i / n : -((-i + n - 1) / n);
    return chord.root + chord.intervals[static_cast<size_t>(i - octave * n)] + 12 * octave;
}

}  // namespace

// Adds one note per chord tone, held for the whole bar. The fixed 12 lifts the pad an octave above
// the chord's root, so Minor(50) sounds as 62, 65, 69 at octave 0, and octave -1 brings it back to
// 50, 53, 57.
void Part::Pad(int bar, const std::vector<Chord>& chords, Instrument instrument, int octave, float velocity) {
    for (size_t b = 0; b < chords.size(); ++b) {
        const double beat = (bar + static_cast<int>(b)) * 4.0;
        for (size_t i = 0; i < chords[b].intervals.size(); ++i)
            Add(instrument, beat, 4.0, chords[b].root + 12 + 12 * octave + chords[b].intervals[i], velocity);
    }
}

void Part::Bass(int bar, const std::vector<Chord>& chords, BassStyle style, float velocity) {
    for (size_t b = 0; b < chords.size(); ++b) {
        const double beat = (bar + static_cast<int>(b)) * 4.0;
        // The bass lies an octave under the chord's root, two octaves under a pad at octave 0.
        const int root = chords[b].root - 12;
        switch (style) {
        case BassStyle::kHeld:
            Add(Instrument::kBass, beat, 4.0, root, velocity * 0.8f);
            break;
        case BassStyle::kRoots:
            Add(Instrument::kBass, beat, 1.5, root, velocity);
            Add(Instrument::kBass, beat + 1.5, 0.5, root, velocity * 0.7f);
            // The third chord tone, the fifth in a triad. The remainder keeps the index in range
            // for chords of one or two notes, which fall back to their first tone.
            Add(Instrument::kBass, beat + 2, 2.0, root + chords[b].intervals[2 % chords[b].intervals.size()], velocity * 0.9f);
            break;
        case BassStyle::kDriving:
            // Held for 0.45 of each 0.5 beat step, so the repeated notes stay apart; those on the
            // beat are louder.
            for (int e = 0; e < 8; ++e) Add(Instrument::kBass, beat + e * 0.5, 0.45, root, velocity * (e % 2 ? 0.75f : 1.0f));
            break;
        case BassStyle::kOctaves:
            for (int e = 0; e < 8; ++e) Add(Instrument::kBass, beat + e * 0.5, 0.45, root + (e % 2 ? 12 : 0), velocity * (e % 2 ? 0.8f : 1.0f));
            break;
        case BassStyle::kWalking: {
            // Reads intervals 1 and 2 directly, so this style needs chords of at least three
            // notes. A minor triad walks 0, 3, 7, 12.
            const int steps[4] = {0, chords[b].intervals[1], chords[b].intervals[2], 12};
            for (int q = 0; q < 4; ++q) Add(Instrument::kBass, beat + q, 0.9, root + steps[q], velocity);
            break;
        }
        }
    }
}

void Part::Arpeggio(int bar, const std::vector<Chord>& chords, const std::vector<int>& pattern, double stepBeats,
                    int octave, Instrument instrument, float velocity) {
    // The 0.5 rounds to the nearest whole step, so a fraction such as a third of a beat can't lose
    // a step to truncation. 0.25 gives 16 steps, 0.5 gives 8. stepBeats must be above zero.
    const int perBar = static_cast<int>(4.0 / stepBeats + 0.5);
    for (size_t b = 0; b < chords.size(); ++b)
        for (int s = 0; s < perBar; ++s) {
            // The step count restarts in each bar, and so does the pattern: eight steps of 0.25
            // beats play twice a bar. The pattern must not be empty.
            const int index = pattern[static_cast<size_t>(s) % pattern.size()];
            // Any negative index is a rest, although ChordTone could turn it into a lower note.
            if (index < 0) continue;
            const double beat = (bar + static_cast<int>(b)) * 4.0 + s * stepBeats;
            // Every fourth step is accented: each beat at 0.25, every second beat at 0.5. Unlike
            // Pad there is no built-in octave, so octave 1 here starts level with a pad at octave
            // 0.
            Add(instrument, beat, stepBeats, ChordTone(chords[b], index) + 12 * octave, velocity * (s % 4 == 0 ? 1.0f : 0.8f));
        }
}

// Drum notes carry pitch 0 because InstrumentTone gives drums a sound of their own. The factors on
// v set the accents within the groove.
void Part::Drums(int bar, int bars, DrumStyle style, float velocity) {
    for (int b = 0; b < bars; ++b) {
        const double t = (bar + b) * 4.0;
        const float v = velocity;
        switch (style) {
        case DrumStyle::kNone:
            break;
        case DrumStyle::kSoft:
            Add(Instrument::kKick, t, 1, 0, v * 0.6f);
            Add(Instrument::kKick, t + 2.5, 1, 0, v * 0.45f);
            for (int q = 0; q < 4; ++q) Add(Instrument::kHat, t + q + 0.5, 0.5, 0, v * 0.5f);
            Add(Instrument::kSnare, t + 3, 1, 0, v * 0.35f);
            break;
        case DrumStyle::kRock:
            Add(Instrument::kKick, t, 1, 0, v);
            Add(Instrument::kKick, t + 2.5, 1, 0, v * 0.85f);
            Add(Instrument::kSnare, t + 1, 1, 0, v);
            Add(Instrument::kSnare, t + 3, 1, 0, v);
            for (int e = 0; e < 8; ++e) Add(Instrument::kHat, t + e * 0.5, 0.5, 0, v * (e % 2 ? 0.6f : 0.9f));
            break;
        case DrumStyle::kDriving:
            for (int q = 0; q < 4; ++q) Add(Instrument::kKick, t + q, 1, 0, v * (q % 2 ? 0.85f : 1.0f));
            Add(Instrument::kSnare, t + 1, 1, 0, v);
            Add(Instrument::kSnare, t + 3, 1, 0, v);
            for (int e = 0; e < 8; ++e)
                Add(e % 2 ? Instrument::kOpenHat : Instrument::kHat, t + e * 0.5, 0.5, 0, v * (e % 2 ? 0.5f : 0.8f));
            break;
        case DrumStyle::kBoss:
            Add(Instrument::kKick, t, 1, 0, v);
            Add(Instrument::kKick, t + 0.75, 1, 0, v * 0.8f);
            Add(Instrument::kKick, t + 2, 1, 0, v);
            Add(Instrument::kKick, t + 2.75, 1, 0, v * 0.8f);
            Add(Instrument::kSnare, t + 1, 1, 0, v);
            Add(Instrument::kSnare, t + 3, 1, 0, v);
            // Counts bars from the start of this call, not of the track, so the extra hit comes in
            // the call's second, fourth and later even bars.
            if (b % 2) Add(Instrument::kSnare, t + 3.75, 1, 0, v * 0.6f);
            for (int s = 0; s < 16; ++s) Add(Instrument::kHat, t + s * 0.25, 0.25, 0, v * (s % 2 ? 0.45f : 0.8f));
            break;
        case DrumStyle::kHalfTime:
            Add(Instrument::kKick, t, 1, 0, v);
            Add(Instrument::kSnare, t + 2, 1, 0, v);
            for (int e = 0; e < 8; ++e) Add(Instrument::kHat, t + e * 0.5, 0.5, 0, v * 0.6f);
            break;
        case DrumStyle::kFill:
            Add(Instrument::kKick, t, 1, 0, v);
            // Sixteenths from beat 2 to the end of the bar, swelling from 0.5 to 0.85 of the
            // velocity.
            for (int s = 8; s < 16; ++s) Add(Instrument::kSnare, t + s * 0.25, 0.25, 0, v * (0.5f + 0.05f * (s - 8)));
            Add(Instrument::kSnare, t + 1, 1, 0, v);
            break;
        }
    }
}

// "F#5" is 5 for F, plus 1, plus 12 * 6, which makes 78; C4 makes 60. Small letters work too. The
// octave is a single digit and anything after it is ignored. The lowest possible result is 11
// (Cb0), so -1 can't be mistaken for a note.
int NoteNumber(const std::string& name) {
    if (name.size() < 2) return -1;
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int note = kLetters[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') note += 1, ++i;
    else if (name[i] == 'b') note -= 1, ++i;
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    return note + 12 * (name[i] - '0' + 1);
}

// beat is the running position. Bar lines are skipped without any check, so the lengths alone
// decide where a note falls, and a bar that doesn't add up to 4 shifts all that follows.
void Part::Melody(int bar, const std::string& notation, Instrument instrument, float velocity, int transpose) {
    std::istringstream in(notation);
    std::string name;
    double beat = bar * 4.0, length = 0.0;
    while (in >> name) {
        if (name == "|") continue;
        // A missing or unreadable length ends the melody here; the notes already added stay.
        if (!(in >> length)) break;
        if (name != "r") {
            const int note = NoteNumber(name);
            if (note >= 0) Add(instrument, beat, length, note + transpose, velocity);
        }
        // Rests and names that NoteNumber rejects still take up their length, so later notes keep
        // their place.
        beat += length;
    }
}
