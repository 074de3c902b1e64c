// The headless runner's command line.
#pragma once

#include <string>
#include <vector>

#include "headless/fixtures.h"

struct HeadlessShot {
    int frame = 0;     // scene-loop pass, from 1
    std::string file;  // PNG written after that pass's draw
};

struct HeadlessOptions {
    int frames = 0;           // 0: run until the game ends
    std::string inputFile;    // "" : the devices (none when headless)
    std::vector<HeadlessShot> shots;
    std::vector<HeadlessShot> cautionShots;  // frame = step of the caution fade, 0..51
    std::string dumpStateFile;
    BulletFixture fixture = BulletFixture::kNone;
    bool invulnerable = false;  // --fixture invulnerable
    std::string verifyReplayFile;  // --verify-replay: play a saved replay back and check it
    bool realtime = false;
    std::string audioStatsFile;  // --audio-stats: the captured mix measured, as JSON
    std::string audioWavFile;    // --audio-wav: the captured mix as a WAV file
    bool sound = false;          // --sound: through SDL's audio driver from the environment
    bool drawAll = false;     // draw every frame, not only those a shot asks for
    bool help = false;
};

// True when a shot of the list is taken at this frame (or caution step).
bool ShotAt(const std::vector<HeadlessShot>& shots, int frame);

// False with a one-line reason in *error for anything it does not understand.
bool ParseHeadlessOptions(int argc, const char* const* argv, HeadlessOptions* options,
                          std::string* error);

extern const char* const kHeadlessUsage;
