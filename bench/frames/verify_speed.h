// Replay verification speed: a whole normal game of both stages (Normal,
// Tessaly, the invulnerable fixture, the shot tapped) is played once by the
// headless runner and saved into slot 1; then --verify-replay checks that
// file, each run a process of its own. The runner reports the speed of
// play alone; with start-up is the game time over the whole process's time.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"

namespace verify_speed {

// Title, Game Start, Normal, Tessaly; both stages with a tap of the shot
// every 60 frames (a conversation moves on, the stage-clear panel closes);
// then the name "TES" and the replay saved into slot 1.
constexpr const char* kFullGameScript = R"(wait title
5 A
6 -
9 A
10 -
13 A
14 -
17 A
18 -
wait play 1
1..60000/60 A
until result
wait result
200 down
201 -
205 right
206 -
209 right
210 -
213 right
214 -
217 right
218 -
221 A
222 -
225 up
226 -
229 A
230 -
233 down
234 -
237 left
238 -
241 A
242 -
245 B
246 -
249 A
250 -
254 A
255 -
420 A
421 -
424 A
425 -
428 B
429 -
432 A
433 -
460 C
461 -
)";

struct VerifyRun {
    bool ok = false;
    double gameSeconds = 0;  // of play in the replay
    double playTimes = 0;    // times real time, the runner's own figure (play only)
    double wholeTimes = 0;   // times real time, start-up included (the whole process)
    // The same by processor time, which holds on a loaded machine: play by
    // the playing thread's (the runner's figure), the whole by the process's
    // user and system time over all its threads.
    double playCpuTimes = 0;
    double wholeCpuTimes = 0;
    std::string message;
};

// Plays the game and leaves "rpy\tamvel_replay01.rpy" in the folder.
inline bool MakeReplay(const std::filesystem::path& runner, const std::filesystem::path& folder,
                       std::string* message) {
    std::ofstream(folder / "full_game.input") << kFullGameScript;
    const ProcessResult r = RunCommand(
        Quoted(runner.string()) + " --input full_game.input --fixture invulnerable --frames 100000", folder);
    if (!std::filesystem::exists(folder / "rpy" / "tamvel_replay01.rpy")) {
        *message = "the full game saved no replay (exit code " + std::to_string(r.exitCode) + ")";
        return false;
    }
    return true;
}

inline VerifyRun Verify(const std::filesystem::path& runner, const std::filesystem::path& folder) {
    VerifyRun v;
    const ProcessResult r = RunCommand(
        Quoted(runner.string()) + " --fixture invulnerable --verify-replay rpy/tamvel_replay01.rpy", folder);
    // "... (856.9 s of play, ...) ... 724 times real time (781 by processor time) ..."
    const size_t open = r.output.find(" frames played (");
    const size_t times = r.output.find(" times real time");
    const size_t byCpu = r.output.find(" times real time (");
    if (r.exitCode != 0 || open == std::string::npos || times == std::string::npos) {
        v.message = "verification failed: " + r.output;
        return v;
    }
    v.gameSeconds = std::atof(r.output.c_str() + open + 16);
    size_t start = r.output.rfind(' ', times - 1);
    v.playTimes = std::atof(r.output.c_str() + start + 1);
    v.wholeTimes = r.seconds > 0 ? v.gameSeconds / r.seconds : 0;
    if (byCpu != std::string::npos) v.playCpuTimes = std::atof(r.output.c_str() + byCpu + 18);
    v.wholeCpuTimes = r.cpuSeconds > 0 ? v.gameSeconds / r.cpuSeconds : 0;
    v.ok = v.gameSeconds > 0 && v.playTimes > 0;
    return v;
}

}  // namespace verify_speed
