// The vocabulary the tracks are written in: chords and progressions, voiced
// accompaniment that moves by the nearest way from chord to chord, bass
// lines, arpeggios, drum grooves and fills, and melodies in a short notation.
// Each appends notes to a part from a bar.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "music_score.h"

// Chord roots in the third octave.
namespace root {
constexpr int C = 48, Cs = 49, Db = 49, D = 50, Ds = 51, Eb = 51, E = 52, F = 53, Fs = 54, Gb = 54, G = 55,
              Gs = 56, Ab = 56, A = 57, As = 58, Bb = 58, B = 59;
}

// A chord as its root (MIDI, third octave: C = 48) and the semitones above
// it; `bass` is the bass note when it is not the root (a slash chord).
struct Chord {
    int root;
    std::vector<int> intervals;
    int bass = -1;
    int Bass() const { return bass >= 0 ? bass : root; }
};
Chord Minor(int root);
Chord Major(int root);
Chord Sus4(int root);
Chord Minor7(int root);
Chord Major7(int root);
Chord Dom7(int root);
Chord Dim7(int root);
Chord HalfDim(int root);
Chord Add9(int root);  // major with the ninth
// The chord over another bass note (third octave), e.g. Over(Major(A), Cs).
Chord Over(Chord chord, int bass);
Chord Transposed(Chord chord, int semitones);

// Chords in time: whole bars unless a step says otherwise.
struct Step {
    Chord chord;
    double beats = 4.0;
    Step(Chord c) : chord(std::move(c)) {}  // NOLINT: a chord alone fills a bar
    Step(Chord c, double b) : chord(std::move(c)), beats(b) {}
};
using Progression = std::vector<Step>;
Step Half(Chord chord);  // two beats
Progression Join(std::initializer_list<Progression> parts);
Progression Transposed(const Progression& progression, int semitones);
double Beats(const Progression& progression);

enum class BassStyle {
    kHeld,       // the bass note held over the step
    kRoots,      // root, a push, the fifth
    kDriving,    // straight eighths
    kOctaves,    // eighths jumping the octave
    kSyncopated, // 3 + 3 + 2 sixteenths, then eighths
    kWalking,    // quarters through the chord, the last one leading to the next bass note
    kGallop,     // eighth and two sixteenths
};

enum class DrumStyle {
    kNone,
    kSoft,      // light kick and snare, offbeat hats
    kRock,      // backbeat with eighth hats
    kDriving,   // four on the floor, backbeat, open hats on the offbeats
    kBoss,      // busy kick, sixteenth hats
    kHalfTime,  // snare on three
    kDoubleTime,// kick and snare every beat, sixteenth hats: the last fight's rush
    kPulse,     // kick on every beat only: a heartbeat under a breakdown
};

// Fills for the last bar before a new section.
enum class FillStyle { kSnare, kToms, kBuild };

class Part {
public:
    explicit Part(std::vector<Note>& notes) : notes_(notes) {}
    void Add(Instrument instrument, double beat, double beats, double pitch, float velocity) {
        notes_.push_back({instrument, beat, beats, pitch, velocity});
    }
    // Held chords, each voiced between low and high (MIDI) as close as it
    // can to the chord before.
    void Pad(int bar, const Progression& chords, Instrument instrument, float velocity, int low, int high);
    // Chords struck on a rhythm: `hits` are (beat in the bar, length) pairs,
    // repeated every bar; each hit takes the chord sounding at its beat.
    void Comp(int bar, const Progression& chords, const std::vector<std::pair<double, double>>& hits,
              Instrument instrument, float velocity, int low, int high);
    void Bass(int bar, const Progression& chords, BassStyle style, float velocity = 1.0f);
    // pattern: chord-tone indices per step (-1 rest) over a voicing from
    // `low` upward; stepBeats per step, the pattern restarting every bar.
    void Arpeggio(int bar, const Progression& chords, const std::vector<int>& pattern, double stepBeats, int low,
                  Instrument instrument, float velocity);
    void Drums(int bar, int bars, DrumStyle style, float velocity = 1.0f);
    void Fill(int bar, FillStyle style, float velocity = 1.0f);
    void Crash(int bar, float velocity = 1.0f) { Add(Instrument::kCrash, bar * 4.0, 2, 0, velocity); }
    // A melody in short notation: "E5 1 | D5 .5 ..." pairs of note name (or
    // "r" for a rest) and length in beats, from `bar`; every "|" must close
    // a bar of four beats (the last bar may stop short). Notes on the beat
    // are a little stronger.
    void Melody(int bar, const std::string& notation, Instrument instrument, float velocity = 1.0f,
                int transpose = 0);
    // A second voice under a melody: for each note the highest tone of the
    // sounding chord (chords from the same bar) at least a minor third
    // below it, so it never clashes with the harmony.
    void Harmony(int bar, const std::string& notation, const Progression& chords, Instrument instrument,
                 float velocity, int transpose = 0);

private:
    std::vector<Note>& notes_;
};

// Note name ("C4", "F#5", "Bb3") to a MIDI number; -1 for a bad name.
int NoteNumber(const std::string& name);
void AddSection(Song& song, const std::string& name, bool intro, double bar, double bars, const std::string& key);

// Mistakes found while writing the tracks (a bar that is not four beats, a
// bad note name); the generator refuses to render while there are any.
const std::vector<std::string>& CompositionErrors();
