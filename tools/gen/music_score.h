// A music track as notes on a beat grid: an intro that is played once and a
// body that loops. Rendering makes the body seamless: it is exactly a whole
// number of bars and whatever rings past its end (releases, echo, reverb) is
// folded back onto its start, so jumping from the last sample to the loop
// point continues the sound without a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Instrument {
    kLead, kFlute, kBell, kBass, kPad, kStrings, kArp, kPiano, kBrass, kChoir,
    kKick, kSnare, kHat, kOpenHat, kCrash, kTom,
    kCount
};

struct Note {
    Instrument instrument;
    double beat;    // from the start of its part
    double beats;   // held length
    double pitch;   // MIDI note number (the tom's sets its pitch; ignored by the other drums)
    float velocity; // 0..1
};

// A stretch of the track as the composer planned it, for the description
// the generator prints on request.
struct Section {
    std::string name;
    bool intro = false;  // in the intro (bars from its start) or the body
    double bar = 0;
    double bars = 0;
    std::string key;     // "E minor"
};

struct Song {
    std::string file;       // game path, "audio\stage1.ogg"
    std::string title;      // what the piece is, for the description
    int loopMs = 0;         // the loop point the game sets
    double introBeats = 0;  // the intro lasts exactly loopMs
    int bodyBars = 0;       // 4 beats each
    std::vector<Note> intro, body;
    std::vector<Section> sections;
    float reverb = 0.2f;    // send level of the shared room
    double loudnessDb = -18.5;  // K-weighted RMS the finished track is levelled to
    uint32_t seed = 1;      // for the noise of the drums
};

// The sample where the loop restarts, as the game's loop point gives it.
int64_t LoopPointSample(int loopMs);
double BeatSeconds(const Song& song);
int64_t BodySamples(const Song& song);

// Interleaved stereo at kSampleRate: the intro then one pass of the body,
// loopPoint + body samples long, levelled to the song's loudness with its
// peaks kept under -3 dBFS.
std::vector<float> RenderSong(const Song& song);

// Sections with their lengths in bars and seconds, the loop's length and the
// key changes, as text.
std::string DescribeSong(const Song& song);
