// Pattern helpers for writing the tracks: chords, bass lines, pads,
// arpeggios, drum grooves and melodies in a short notation. Each appends
// notes to a part starting at a bar.
#pragma once

#include <string>
#include <vector>

#include "music_score.h"
#include "synth_core.h"

// A chord as its root (MIDI) and the semitones above it.
struct Chord {
    int root;
    std::vector<int> intervals;
};
Chord Minor(int root);
Chord Major(int root);
Chord Sus4(int root);
Chord Minor7(int root);
Chord Major7(int root);
Chord Dom7(int root);

enum class BassStyle { kHeld, kRoots, kDriving, kOctaves, kWalking };
enum class DrumStyle { kNone, kSoft, kRock, kDriving, kBoss, kHalfTime, kFill };

class Part {
public:
    explicit Part(std::vector<Note>& notes) : notes_(notes) {}
    void Add(Instrument instrument, double beat, double beats, double pitch, float velocity) {
        notes_.push_back({instrument, beat, beats, pitch, velocity});
    }
    // chords: one per bar from `bar`.
    void Pad(int bar, const std::vector<Chord>& chords, Instrument instrument = Instrument::kPad, int octave = 0,
             float velocity = 1.0f);
    void Bass(int bar, const std::vector<Chord>& chords, BassStyle style, float velocity = 1.0f);
    // pattern: chord-tone indices per step (-1 rest); stepBeats per step.
    void Arpeggio(int bar, const std::vector<Chord>& chords, const std::vector<int>& pattern, double stepBeats,
                  int octave, Instrument instrument = Instrument::kArp, float velocity = 1.0f);
    void Drums(int bar, int bars, DrumStyle style, float velocity = 1.0f);
    void Crash(int bar, float velocity = 1.0f) { Add(Instrument::kCrash, bar * 4.0, 2, 0, velocity); }
    // A melody written from short notation: "E5 1 | D5 .5 ..." pairs of note
    // name (or "r" for a rest) and length in beats, from `bar`.
    void Melody(int bar, const std::string& notation, Instrument instrument = Instrument::kLead,
                float velocity = 1.0f, int transpose = 0);

private:
    std::vector<Note>& notes_;
};

// Note name ("C4", "F#5", "Bb3") to a MIDI number; -1 for a bad name.
int NoteNumber(const std::string& name);
