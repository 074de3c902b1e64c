/*
 * Turns chord progressions and written-out melodies into timed notes, counting four beats to a
 * bar. Pads and stabs get their notes from Voice, arpeggios from ToneFrom and bass lines from
 * NearestBass, while tunes go through Parse; all of them, and the drum patterns, end in Part::Add.
 * Notation mistakes do not stop the work: they collect in one shared list, so CompositionErrors
 * tells the full story only once the parts are written. Parts layer and never clear each other,
 * which is why a fill belongs in a bar that Drums was not asked to cover.
 */
#include "music_compose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

// Intervals are semitones above the root. Order matters: the walking bass reads the second entry
// as its passing tone, so a chord needs at least two.
Chord Minor(int root) { return {root, {0, 3, 7}}; }
Chord Major(int root) { return {root, {0, 4, 7}}; }
Chord Sus4(int root) { return {root, {0, 5, 7}}; }
Chord Minor7(int root) { return {root, {0, 3, 7, 10}}; }
Chord Major7(int root) { return {root, {0, 4, 7, 11}}; }
Chord Dom7(int root) { return {root, {0, 4, 7, 10}}; }
Chord Dim7(int root) { return {root, {0, 3, 6, 9}}; }
Chord HalfDim(int root) { return {root, {0, 3, 6, 10}}; }
Chord Add9(int root) { return {root, {0, 4, 7, 14}}; }

// Only the bass changes: Voice and ToneFrom work from root and intervals, so upper parts sound the
// same chord with or without it.
Chord Over(Chord chord, int bass) {
    chord.bass = bass;
    return chord;
}

Chord Transposed(Chord chord, int semitones) {
    chord.root += semitones;
    // A negative bass stays put; shifting it could lift it to 0 or more, where it would count as a
    // real bass note.
    if (chord.bass >= 0) chord.bass += semitones;
    return chord;
}

// Two beats are half of a four-beat bar, so two of these in a row fill one bar.
Step Half(Chord chord) { return Step(std::move(chord), 2.0); }

Progression Join(std::initializer_list<Progression> parts) {
    Progression out;
    for (const Progression& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Progression Transposed(const Progression& progression, int semitones) {
    Progression out;
    for (const Step& s : progression) out.push_back(Step(Transposed(s.chord, semitones), s.beats));
    return out;
}

double Beats(const Progression& progression) {
    double beats = 0.0;
    for (const Step& s : progression) beats += s.beats;
    return beats;
}

namespace {

// The list is created on first use and shared by every Parse call. Nothing here empties it, so
// mistakes from several songs add up.
std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
}

// Pitch classes of the chord, root first.
std::vector<int> PitchClasses(const Chord& chord) {
    std::vector<int> classes;
    // In C++ the remainder keeps the sign, so 12 is added to land in 0..11: -1 becomes 11.
    // Intervals past an octave fold too, 14 to 2.
    for (int i : chord.intervals) classes.push_back(((chord.root + i) % 12 + 12) % 12);
    return classes;
}

// The chord's tones between low and high, one of each, placed so that they
// move as little as possible from `previous` (sorted; empty: sit near the
// middle of the range). Adjacent voices a semitone apart are avoided.
std::vector<int> Voice(const Chord& chord, const std::vector<int>& previous, int low, int high) {
    // Tries every combination of one note per pitch class and keeps the cheapest. If a class has
    // no note in the range, no combination is valid and the result is empty, so the caller plays
    // nothing for that chord. A range of twelve or more consecutive notes avoids this.
    const std::vector<int> classes = PitchClasses(chord);
    const size_t n = classes.size();
    std::vector<std::vector<int>> choices(n);
    for (size_t i = 0; i < n; ++i)
        for (int note = low; note <= high; ++note)
            if (note % 12 == classes[i]) choices[i].push_back(note);
    std::vector<int> best;
    double bestCost = 1e9;
    std::vector<size_t> pick(n, 0);
    for (;;) {
        bool valid = true;
        std::vector<int> notes;
        for (size_t i = 0; i < n; ++i) {
            if (choices[i].empty()) {
                valid = false;
                break;
            }
            notes.push_back(choices[i][pick[i]]);
        }
        if (valid) {
            std::sort(notes.begin(), notes.end());
            double cost = 0.0;
            if (notes.back() - notes.front() > 16) cost += 100.0;  // keep it a hand's span
            for (size_t i = 1; i < notes.size(); ++i)
                if (notes[i] - notes[i - 1] == 1) cost += 4.0;
            // With equal voice counts, the sorted notes are compared pair by pair, lowest to
            // lowest. Otherwise there is no pairing, so the distance between average pitches is
            // used, multiplied by the number of notes to keep it on a similar scale to the
            // penalties above.
            if (previous.size() == notes.size()) {
                for (size_t i = 0; i < notes.size(); ++i) cost += std::abs(notes[i] - previous[i]);
            } else {
                double centre = 0.0, target = previous.empty() ? (low + high) / 2.0 : 0.0;
                for (int v : notes) centre += v;
                centre /= static_cast<double>(notes.size());
                if (!previous.empty()) {
                    for (int v : previous) target += v;
                    target /= static_cast<double>(previous.size());
                }
                cost += std::fabs(centre - target) * static_cast<double>(notes.size());
            }
            // A tie keeps the first combination found. For classes 2, 5, 9 in 50..65 with no
            // previous chord, 53 57 62 and 50 57 65 both average 57.33 against a middle of 57.5;
            // the first is reached earlier and wins.
            if (cost < bestCost) {
                bestCost = cost;
                best = notes;
            }
        }
        // Counts through the combinations like an odometer: the first voice advances, and on
        // running out it resets to 0 and carries to the next. A voice with no choices just passes
        // the carry on, so the loop still ends once every voice has wrapped.
        size_t i = 0;
        while (i < n && (choices[i].empty() || ++pick[i] >= choices[i].size())) pick[i++] = 0;
        if (i == n) break;
    }
    return best;
}

// The step sounding at a beat of the progression (the last one past its end).
size_t StepAt(const Progression& chords, double beat) {
    double start = 0.0;
    for (size_t i = 0; i < chords.size(); ++i) {
        // The small tolerance hands a beat on the boundary to the next step even after rounding:
        // with two-beat steps, beat 2.0 is step 1. An empty progression yields 0, so callers must
        // not index one.
        if (beat < start + chords[i].beats - 1e-9) return i;
        start += chords[i].beats;
    }
    return chords.empty() ? 0 : chords.size() - 1;
}

// Chord tone i of the chord voiced upward from `low`.
int ToneFrom(const Chord& chord, int low, int i) {
    std::vector<int> tones;
    // Starts at the first chord tone at or above low, which need not be the root, so low sets both
    // register and inversion.
    for (int note = low; tones.size() < chord.intervals.size(); ++note) {
        const std::vector<int> classes = PitchClasses(chord);
        if (std::find(classes.begin(), classes.end(), note % 12) != classes.end()) tones.push_back(note);
    }
    const int n = static_cast<int>(tones.size());
    // Rounds down for negative i as well, so the remaining index stays within 0..n-1. With classes
    // 2, 5, 9 and low 62 the tones are 62 65 69; i = 3 gives 74 and i = -1 gives 57.
    const int octave = i >= 0 ? i / n : -((-i + n - 1) / n);
    return tones[static_cast<size_t>(i - octave * n)] + 12 * octave;
}

}  // namespace

const std::vector<std::string>& CompositionErrors() { return Errors(); }

void AddSection(Song& song, const std::string& name, bool intro, double bar, double bars, const std::string& key) {
    song.sections.push_back({name, intro, bar, bars, key});
}

// Each chord is voiced from the one before, so the order of steps shapes the voicing. An empty
// voicing leaves a gap, and the next chord starts again near the middle of the range.
void Part::Pad(int bar, const Progression& chords, Instrument instrument, float velocity, int low, int high) {
    std::vector<int> previous;
    double beat = bar * 4.0;
    for (const Step& s : chords) {
        previous = Voice(s.chord, previous, low, high);
        for (int note : previous) Add(instrument, beat, s.beats, note, velocity);
        beat += s.beats;
    }
}

// The hit pattern repeats every four beats from the start of the progression, whatever the step
// lengths. Hits at or past the end are dropped, but a late hit keeps its full length.
void Part::Comp(int bar, const Progression& chords, const std::vector<std::pair<double, double>>& hits,
                Instrument instrument, float velocity, int low, int high) {
    std::vector<int> previous;
    // No step has this index, so the first hit always voices its chord. After that the voicing is
    // reused until a hit falls in another step.
    size_t voiced = chords.size();
    const double total = Beats(chords);
    for (double barStart = 0.0; barStart < total - 1e-9; barStart += 4.0) {
        for (const auto& [offset, length] : hits) {
            const double at = barStart + offset;
            if (at >= total - 1e-9) continue;
            const size_t step = StepAt(chords, at);
            if (step != voiced) {
                previous = Voice(chords[step].chord, previous, low, high);
                voiced = step;
            }
            const float accent = std::fmod(offset, 1.0) < 1e-9 ? 1.0f : 0.85f;
            for (int note : previous) Add(instrument, bar * 4.0 + at, length, note, velocity * accent);
        }
    }
}

namespace {

// The bass note of the pitch class nearest the previous one, between E1 and
// D3: lines move by step where they can, whatever octave the chords name.
int NearestBass(int note, int previous) {
    int best = -1;
    // These 23 notes hold every pitch class at least once, so a note is always found. On equal
    // distance the lower one stays. For class 2 after 40, 38 beats 50.
    for (int candidate = 28; candidate <= 50; ++candidate)
        if (candidate % 12 == (note % 12 + 12) % 12 && (best < 0 || std::abs(candidate - previous) < std::abs(best - previous)))
            best = candidate;
    return best;
}

}  // namespace

// Each step's bass note is chosen from the previous one, starting from 40, so changing one chord
// can move the octave of those after it.
void Part::Bass(int bar, const Progression& chords, BassStyle style, float velocity) {
    double beat = bar * 4.0;
    int previous = 40;
    for (size_t k = 0; k < chords.size(); ++k) {
        const Step& s = chords[k];
        const int root = NearestBass(s.chord.Bass(), previous);
        previous = root;
        // The chord's root and fifth above the bass note.
        const int chordRoot = root + ((s.chord.root - root) % 12 + 12) % 12;
        // The fifth drops an octave when it would sit twelve or more above the bass. With class 7
        // over bass 35, the chord root is 43 and the fifth 50, fifteen above, so 38 is played.
        const int fifth = chordRoot + 7 - (chordRoot + 7 - root >= 12 ? 12 : 0);
        const double len = s.beats;
        // Patterns are written for a whole bar; this drops hits beyond the step and shortens those
        // that would overrun it, so they also fit two-beat steps.
        auto hit = [&](double at, double beats, int pitch, float v) {
            if (at < len - 1e-9) Add(Instrument::kBass, beat + at, std::min(beats, len - at), pitch, velocity * v);
        };
        switch (style) {
        case BassStyle::kHeld:
            hit(0, len, root, 0.8f);
            break;
        case BassStyle::kRoots:
            hit(0, 1.5, root, 1.0f);
            hit(1.5, 0.5, root, 0.7f);
            hit(2, 2.0, fifth, 0.9f);
            break;
        case BassStyle::kDriving:
            for (double e = 0; e < len; e += 0.5) hit(e, 0.45, root, std::fmod(e, 1.0) > 0 ? 0.75f : 1.0f);
            break;
        case BassStyle::kOctaves:
            for (double e = 0; e < len; e += 0.5)
                hit(e, 0.45, root + (std::fmod(e, 1.0) > 0 ? 12 : 0), std::fmod(e, 1.0) > 0 ? 0.8f : 1.0f);
            break;
        case BassStyle::kSyncopated:
            hit(0, 0.7, root, 1.0f);
            hit(0.75, 0.7, root, 0.8f);
            hit(1.5, 0.45, root + 12, 0.85f);
            for (double e = 2; e < len; e += 0.5) hit(e, 0.45, e == 3.0 ? fifth : root, std::fmod(e, 1.0) > 0 ? 0.7f : 0.95f);
            break;
        case BassStyle::kWalking: {
            // Up through the chord, then to the chord tone nearest the next
            // bass note (never the next note itself): a step or a third into it.
            const int next = NearestBass(k + 1 < chords.size() ? chords[k + 1].chord.Bass() : chords.front().chord.Bass(), root);
            const int third = chordRoot + s.chord.intervals[1] - (chordRoot + s.chord.intervals[1] - root >= 12 ? 12 : 0);
            const std::vector<int> classes = PitchClasses(s.chord);
            int lead = root;
            // Looks outward from the next note, above before below, and keeps the root if nothing
            // lies within four semitones. From classes 2, 5, 9 on 38 towards 36, distance 1 fails
            // and 38 fits at distance 2, giving 38 41 45 38.
            for (int d = 1; d <= 4; ++d) {
                if (std::find(classes.begin(), classes.end(), ((next + d) % 12 + 12) % 12) != classes.end()) lead = next + d;
                else if (std::find(classes.begin(), classes.end(), ((next - d) % 12 + 12) % 12) != classes.end()) lead = next - d;
                else continue;
                break;
            }
            const int steps[4] = {root, third, fifth, lead};
            const int count = static_cast<int>(len + 0.5);
            // The lead takes the last beat of any step longer than one beat, so a two-beat step
            // plays root and lead only.
            for (int q = 0; q < count; ++q) hit(q, 0.9, q == count - 1 && count > 1 ? steps[3] : steps[q % 3], q ? 0.85f : 1.0f);
            break;
        }
        case BassStyle::kGallop:
            for (double q = 0; q < len; q += 1.0) {
                hit(q, 0.45, root, 1.0f);
                hit(q + 0.5, 0.22, root, 0.7f);
                hit(q + 0.75, 0.22, q + 1.0 >= len ? fifth : root, 0.75f);
            }
            break;
        }
        beat += s.beats;
    }
}

void Part::Arpeggio(int bar, const Progression& chords, const std::vector<int>& pattern, double stepBeats, int low,
                    Instrument instrument, float velocity) {
    const double total = Beats(chords);
    const int perBar = static_cast<int>(4.0 / stepBeats + 0.5);
    for (double barStart = 0.0; barStart < total - 1e-9; barStart += 4.0)
        for (int s = 0; s < perBar; ++s) {
            const int index = pattern[static_cast<size_t>(s) % pattern.size()];
            const double at = barStart + s * stepBeats;
            if (index < 0 || at >= total - 1e-9) continue;
            const Chord& chord = chords[StepAt(chords, at)].chord;
            Add(instrument, bar * 4.0 + at, stepBeats, ToneFrom(chord, low, index), velocity * (s % 4 == 0 ? 1.0f : 0.8f));
        }
}

// Variations on odd b count from the first bar of this call, not of the song: starting at bar 8,
// the first extra hit falls in bar 9. Untuned drums pass pitch 0.
void Part::Drums(int bar, int bars, DrumStyle style, float velocity) {
    using I = Instrument;
    for (int b = 0; b < bars; ++b) {
        const double t = (bar + b) * 4.0;
        const float v = velocity;
        switch (style) {
        case DrumStyle::kNone:
            break;
        case DrumStyle::kSoft:
            Add(I::kKick, t, 1, 0, v * 0.6f);
            Add(I::kKick, t + 2.5, 1, 0, v * 0.45f);
            for (int q = 0; q < 4; ++q) Add(I::kHat, t + q + 0.5, 0.5, 0, v * 0.5f);
            Add(I::kSnare, t + 3, 1, 0, v * 0.35f);
            break;
        case DrumStyle::kRock:
            Add(I::kKick, t, 1, 0, v);
            Add(I::kKick, t + 2.5, 1, 0, v * 0.85f);
            Add(I::kSnare, t + 1, 1, 0, v);
            Add(I::kSnare, t + 3, 1, 0, v);
            for (int e = 0; e < 8; ++e) Add(I::kHat, t + e * 0.5, 0.5, 0, v * (e % 2 ? 0.6f : 0.9f));
            break;
        case DrumStyle::kDriving:
            for (int q = 0; q < 4; ++q) Add(I::kKick, t + q, 1, 0, v * (q % 2 ? 0.85f : 1.0f));
            Add(I::kSnare, t + 1, 1, 0, v);
            Add(I::kSnare, t + 3, 1, 0, v);
            for (int e = 0; e < 8; ++e) Add(e % 2 ? I::kOpenHat : I::kHat, t + e * 0.5, 0.5, 0, v * (e % 2 ? 0.5f : 0.8f));
            break;
        case DrumStyle::kBoss:
            Add(I::kKick, t, 1, 0, v);
            Add(I::kKick, t + 0.75, 1, 0, v * 0.8f);
            Add(I::kKick, t + 2, 1, 0, v);
            Add(I::kKick, t + 2.75, 1, 0, v * 0.8f);
            Add(I::kSnare, t + 1, 1, 0, v);
            Add(I::kSnare, t + 3, 1, 0, v);
            if (b % 2) Add(I::kSnare, t + 3.75, 1, 0, v * 0.6f);
            for (int s = 0; s < 16; ++s) Add(I::kHat, t + s * 0.25, 0.25, 0, v * (s % 2 ? 0.45f : 0.8f));
            break;
        case DrumStyle::kHalfTime:
            Add(I::kKick, t, 1, 0, v);
            if (b % 2) Add(I::kKick, t + 3.5, 1, 0, v * 0.6f);
            Add(I::kSnare, t + 2, 1, 0, v);
            for (int e = 0; e < 8; ++e) Add(I::kHat, t + e * 0.5, 0.5, 0, v * (e % 2 ? 0.45f : 0.6f));
            break;
        case DrumStyle::kDoubleTime:
            for (int q = 0; q < 4; ++q) {
                Add(I::kKick, t + q, 1, 0, v * (q % 2 ? 0.85f : 1.0f));
                Add(I::kKick, t + q + 0.5, 1, 0, v * 0.55f);
            }
            Add(I::kSnare, t + 1, 1, 0, v);
            Add(I::kSnare, t + 3, 1, 0, v);
            Add(I::kSnare, t + 2.75, 1, 0, v * 0.4f);
            for (int s = 0; s < 16; ++s) Add(s % 4 == 2 ? I::kOpenHat : I::kHat, t + s * 0.25, 0.25, 0, v * (s % 2 ? 0.4f : 0.75f));
            break;
        case DrumStyle::kPulse:
            for (int q = 0; q < 4; ++q) Add(I::kKick, t + q, 1, 0, v * (q == 0 ? 0.8f : 0.55f));
            break;
        }
    }
}

// Fills swell towards the next bar. The snare run, for instance, rises from 0.5 to 0.85 of the
// velocity over its eight sixteenths.
void Part::Fill(int bar, FillStyle style, float velocity) {
    using I = Instrument;
    const double t = bar * 4.0;
    const float v = velocity;
    switch (style) {
    case FillStyle::kSnare:
        Add(I::kKick, t, 1, 0, v);
        Add(I::kSnare, t + 1, 1, 0, v);
        for (int s = 8; s < 16; ++s) Add(I::kSnare, t + s * 0.25, 0.25, 0, v * (0.5f + 0.05f * static_cast<float>(s - 8)));
        break;
    case FillStyle::kToms: {
        Add(I::kKick, t, 1, 0, v);
        Add(I::kSnare, t + 1, 1, 0, v);
        Add(I::kSnare, t + 1.5, 1, 0, v * 0.6f);
        const int toms[8] = {57, 57, 52, 52, 47, 47, 43, 43};
        for (int s = 0; s < 8; ++s) Add(I::kTom, t + 2 + s * 0.25, 0.25, toms[s], v * (0.7f + 0.04f * static_cast<float>(s)));
        break;
    }
    case FillStyle::kBuild:
        for (int e = 0; e < 4; ++e) Add(I::kSnare, t + e * 0.5, 0.5, 0, v * (0.35f + 0.05f * static_cast<float>(e)));
        for (int s = 8; s < 16; ++s) Add(I::kSnare, t + s * 0.25, 0.25, 0, v * (0.55f + 0.06f * static_cast<float>(s - 8)));
        Add(I::kKick, t, 1, 0, v * 0.8f);
        Add(I::kKick, t + 2, 1, 0, v * 0.8f);
        break;
    }
}

// Takes a letter, at most one accidental and a single octave digit, and gives -1 for anything
// else. C4 is 0 + 12 * 5 = 60, and Bb5 is 10 + 12 * 6 = 82.
int NoteNumber(const std::string& name) {
    if (name.size() < 2) return -1;
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int note = kLetters[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') note += 1, ++i;
    else if (name[i] == 'b') note -= 1, ++i;
    // The length test comes first, so a name that ends after its accidental is refused before a
    // digit is looked for.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    return note + 12 * (name[i] - '0' + 1);
}

namespace {

struct Written {
    double beat;
    double beats;
    int pitch;  // -1: rest
};

// Parses the notation from `bar`; mistakes go to the error list.
std::vector<Written> Parse(int bar, const std::string& notation) {
    std::vector<Written> notes;
    std::string spaced;
    // Spaces around each bar line let it be read as its own word, even where strings are joined
    // directly, as in "1|D5".
    for (char c : notation) spaced += c == '|' ? std::string(" | ") : std::string(1, c);
    std::istringstream in(spaced);
    std::string name;
    double beat = bar * 4.0, barStart = beat;
    while (in >> name) {
        if (name == "|") {
            // Tests the length of the bar just closed. Counting then restarts from the current
            // beat, so one bad bar is reported once, though the notes after it stay shifted.
            if (std::fabs(beat - barStart - 4.0) > 1e-9) {
                std::ostringstream e;
                e << "a bar of " << beat - barStart << " beats at bar " << static_cast<int>(barStart / 4) << " in \""
                  << notation.substr(0, 40) << "...\"";
                Errors().push_back(e.str());
            }
            barStart = beat;
            continue;
        }
        double length = 0.0;
        // Without a usable length the timing of what follows is unknown, so parsing stops and the
        // notes read so far are kept.
        if (!(in >> length) || length <= 0.0) {
            Errors().push_back("a note without a length: " + name);
            break;
        }
        const int pitch = name == "r" ? -1 : NoteNumber(name);
        // An unknown name is still stored with pitch -1, so it acts as a rest and later notes keep
        // their place.
        if (name != "r" && pitch < 0) Errors().push_back("not a note: " + name);
        notes.push_back({beat, length, pitch});
        beat += length;
    }
    // The last bar may stop short (a pickup, a phrase that ends early).
    if (beat - barStart > 4.0 + 1e-9) {
        std::ostringstream e;
        e << "a last bar of " << beat - barStart << " beats in \"" << notation.substr(0, 40) << "...\"";
        Errors().push_back(e.str());
    }
    return notes;
}

// Rounding to the nearest beat accepts tiny errors on either side, so a sum just under a whole
// beat still gets the full accent.
float Accent(double beat) { return std::fabs(beat - std::round(beat)) < 1e-9 ? 1.0f : 0.86f; }

}  // namespace

void Part::Melody(int bar, const std::string& notation, Instrument instrument, float velocity, int transpose) {
    // Rests are skipped before transposing; afterwards -1 plus an upward shift would look like a
    // real note.
    for (const Written& n : Parse(bar, notation))
        if (n.pitch >= 0) Add(instrument, n.beat, n.beats, n.pitch + transpose, velocity * Accent(n.beat));
}

// Puts the second voice on the first chord tone at least three semitones below the transposed
// melody. Over classes 2, 5, 9, a melody note of 74 tries 71 and 70, then takes 69.
void Part::Harmony(int bar, const std::string& notation, const Progression& chords, Instrument instrument,
                   float velocity, int transpose) {
    for (const Written& n : Parse(bar, notation)) {
        if (n.pitch < 0) continue;
        const int melody = n.pitch + transpose;
        // StepAt counts from the start of the progression, so the starting bar is subtracted.
        // Notes past the end use the last chord.
        const std::vector<int> classes = PitchClasses(chords[StepAt(chords, n.beat - bar * 4.0)].chord);
        int pitch = melody - 3;
        while (std::find(classes.begin(), classes.end(), (pitch % 12 + 12) % 12) == classes.end()) --pitch;
        Add(instrument, n.beat, n.beats, pitch, velocity * Accent(n.beat));
    }
}
