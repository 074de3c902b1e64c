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
    kLead, kFlute, kBell, kBass, kPad, kStrings, kArp, kKick, kSnare, kHat, kOpenHat, kCrash,
    kCount
};

struct Note {
    Instrument instrument;
    double beat;    // from the start of its part
    double beats;   // held length
    double pitch;   // MIDI note number (ignored by the drums)
    float velocity; // 0..1
};

struct Song {
    std::string file;       // game path, "audio\stage1.ogg"
    int loopMs = 0;         // the loop point the game sets
    double introBeats = 0;  // the intro lasts exactly loopMs
    int bodyBars = 0;       // 4 beats each
    std::vector<Note> intro, body;
    float reverb = 0.2f;    // send level of the shared room
    uint32_t seed = 1;      // for the noise of the drums
};

// The sample where the loop restarts, as the game's loop point gives it.
int64_t LoopPointSample(int loopMs);
double BeatSeconds(const Song& song);
int64_t BodySamples(const Song& song);

// Interleaved stereo at kSampleRate: the intro then one pass of the body,
// loopPoint + body samples long, peaking at 0.89.
std::vector<float> RenderSong(const Song& song);
