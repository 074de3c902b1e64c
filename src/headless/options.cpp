/*
 * Reads the command line from left to right into HeadlessOptions and holds the usage text. Values
 * are checked as they are read, while the clash between audio options is checked after the loop,
 * as they may come in any order. The first error stops the parse with a reason in *error and
 * leaves the options partly filled. File names are only stored here, so a path that cannot be
 * opened shows up later, in the run itself.
 */
#include "headless/options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

// Written by hand: the button names, situations, fixtures and ranges repeat what the parsers
// accept, so a change to one of those needs the same change here.
const char* const kHeadlessUsage =
    "usage: orrandel-headless [options]\n"
    "Runs the game without a window in the working directory.\n"
    "  --frames N          stop after N frames as if the window were closed\n"
    "  --input FILE        scripted pad: lines 'FRAME BUTTONS [STICKX STICKY]'\n"
    "                      BUTTONS is '-' or names joined by '+' from\n"
    "                      up down left right A B C X Y Z L R E M;\n"
    "                      stick values -1000..1000; '#' starts a comment;\n"
    "                      'FROM..TO/EVERY BUTTONS' taps them every EVERY frames;\n"
    "                      a line 'wait SITUATION [STAGE]' makes the lines after it\n"
    "                      count from the pass at which the game first shows it\n"
    "                      (title, play, pause, continue, practice-menu,\n"
    "                      name-entry, clear, dialogue, result, ending,\n"
    "                      replay-menu, music-room, spell-list), once\n"
    "                      the lines before it have been played; 'until\n"
    "                      SITUATION [STAGE]' cuts the\n"
    "                      lines before it short when it shows; 'FRAME shot FILE'\n"
    "                      writes the game screen after that frame of its block\n"
    "  --shot FRAME:FILE   write the game screen after that frame as PNG (repeatable)\n"
    "  --caution-shot STEP:FILE  write the window during step STEP (0..51) of the\n"
    "                      start-up caution fade as PNG (repeatable)\n"
    "  --dump-state FILE   write the play state as JSON at exit, with the ship,\n"
    "                      field and bullets as last seen in a stage\n"
    "  --fixture NAME      fire enemy bullets into every stage in play, from fixed\n"
    "                      points, the same on every run: 'gallery' (every bullet\n"
    "                      graphic standing in a grid), 'rain' (colour A, colour B,\n"
    "                      plain and large bullets at and around the ship),\n"
    "                      'absorb' (colour A only, at the ship) or 'beams' (beams\n"
    "                      of every kind and rings, at and around the ship);\n"
    "                      repeatable, and 'invulnerable' lets enemy bullets pass\n"
    "                      through the ship (absorbing and grazing stay as they are)\n"
    "  --verify-replay FILE  play every stage of a saved replay file back without\n"
    "                      the title (with the --fixture options it was recorded\n"
    "                      with), drawing only the frames --shot asks for; exit 0\n"
    "                      when it reproduces the file's scores and stage snapshots,\n"
    "                      1 naming the first stage and frame that differ\n"
    "  --realtime          real clock and waits instead of the virtual clock\n"
    "  --draw-all          draw every frame; by default only the frames and caution\n"
    "                      steps a shot asks for are drawn (play does not depend on\n"
    "                      drawing, so the state and the shots are the same)\n"
    "  --audio-stats FILE  capture the mix in game time (17 ms a frame) instead of\n"
    "                      playing it, and write its peak, samples at full scale\n"
    "                      and the peak and loudness of every ten seconds as JSON\n"
    "  --audio-wav FILE    capture the mix the same way into a WAV file\n"
    "  --sound             play the sound through the audio driver SDL_AUDIODRIVER\n"
    "                      names ('disk' with SDL_DISKAUDIOFILE records it); with\n"
    "                      --realtime, so that it keeps pace with the game\n"
    "  --help              this text\n"
    "Exit codes: 0 normal end, 255 the game failed, 2 bad options or input file\n"
    "(or a replay file that cannot be played), 1 a requested shot or state dump\n"
    "could not be written, or the replay did not reproduce.\n";

namespace {

// Accepts decimal digits from 1 to INT_MAX and leaves *value alone on failure. The test of the
// first character refuses signs and leading blanks, which strtol would let through; "12x" fails
// because end stops at the 'x', and "0" fails the lower bound.
bool ParsePositive(const std::string& text, int* value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // strtol reports overflow through errno alone, and a value left from an earlier call would
    // look like a failure.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 1 || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

// Serves both lists, so the number is a loop pass for shots and a fade step for caution shots.
bool ShotAt(const std::vector<HeadlessShot>& shots, int frame) {
    for (const HeadlessShot& shot : shots)
        if (shot.frame == frame) return true;
    return false;
}

bool ParseHeadlessOptions(int argc, const char* const* argv, HeadlessOptions* options,
                          std::string* error) {
    *options = HeadlessOptions{};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves the loop's own i past it, so the value is not read as
        // an option afterwards. Whatever follows is taken, even if it starts with dashes: "--input
        // --sound" names a file "--sound".
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        std::string v;
        // Parsing goes on after this, so a later bad option still fails the whole command line.
        if (arg == "--help" || arg == "-h") {
            options->help = true;
        } else if (arg == "--realtime") {
            options->realtime = true;
        } else if (arg == "--sound") {
            options->sound = true;
        } else if (arg == "--audio-stats") {
            if (!value(&options->audioStatsFile)) return false;
        } else if (arg == "--audio-wav") {
            if (!value(&options->audioWavFile)) return false;
        } else if (arg == "--draw-all") {
            options->drawAll = true;
        } else if (arg == "--frames") {
            if (!value(&v)) return false;
            // 0 is refused here because in HeadlessOptions it means no limit, which is had by
            // leaving the option out.
            if (!ParsePositive(v, &options->frames)) {
                *error = "--frames wants a positive number, not '" + v + "'";
                return false;
            }
        } else if (arg == "--input") {
            if (!value(&options->inputFile)) return false;
        } else if (arg == "--dump-state") {
            if (!value(&options->dumpStateFile)) return false;
        } else if (arg == "--fixture") {
            if (!value(&v)) return false;
            // The ship's fixture sets its own flag, so it can be combined with a bullet fixture:
            // "rain" and "invulnerable" both take effect. There is room for one bullet fixture,
            // and a later one replaces an earlier one.
            if (IsShipFixture(v)) {
                options->invulnerable = true;
            } else if (!ParseBulletFixture(v, &options->fixture)) {
                *error = "--fixture wants gallery, rain, absorb, beams or invulnerable, not '" + v + "'";
                return false;
            }
        } else if (arg == "--verify-replay") {
            if (!value(&options->verifyReplayFile)) return false;
        } else if (arg == "--shot") {
            if (!value(&v)) return false;
            // The first colon splits the value, so the file name may hold more of them:
            // "120:a:b.png" is frame 120 and file "a:b.png".
            size_t colon = v.find(':');
            HeadlessShot shot;
            // The missing colon must be tested first, as the other two conditions compute with its
            // position. The last one refuses an empty file name, as in "120:".
            if (colon == std::string::npos || !ParsePositive(v.substr(0, colon), &shot.frame) ||
                colon + 1 >= v.size()) {
                *error = "--shot wants FRAME:FILE, not '" + v + "'";
                return false;
            }
            shot.file = v.substr(colon + 1);
            options->shots.push_back(shot);
        } else if (arg == "--caution-shot") {
            if (!value(&v)) return false;
            size_t colon = v.find(':');
            HeadlessShot shot;
            int step = 0;
            // Step 0 is valid, but ParsePositive starts at 1, so a value beginning with exactly
            // "0:" is let through here and step keeps its 0. "00:a.png" is refused.
            const bool zero = colon == 1 && v[0] == '0';
            // The upper bound is tested after ParsePositive has filled step: "51:a.png" passes and
            // "52:a.png" does not.
            if (colon == std::string::npos || (!zero && !ParsePositive(v.substr(0, colon), &step)) ||
                step > 51 || colon + 1 >= v.size()) {
                *error = "--caution-shot wants STEP:FILE with STEP 0..51, not '" + v + "'";
                return false;
            }
            // For a caution shot the frame field carries the fade step.
            shot.frame = step;
            shot.file = v.substr(colon + 1);
            options->cautionShots.push_back(shot);
        } else {
            *error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Either file turns the capture on, and both may be given together. Captured sound follows
    // game time, which the real clock or a playing device would contradict.
    const bool capture = !options->audioStatsFile.empty() || !options->audioWavFile.empty();
    if (capture && (options->realtime || options->sound)) {
        *error = "--audio-stats and --audio-wav capture in game time: not with --realtime or --sound";
        return false;
    }
    return true;
}
