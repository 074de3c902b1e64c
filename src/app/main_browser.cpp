// The game in the browser. The page starts it after a click (browsers let a
// page make sound only after a gesture), with the generated data preloaded
// under /data and the player's folder /save read back from the browser's
// storage: the layout of an installed game, with those two folders. With "--verify-replay FILE [--fixture NAME]..." from the page
// it plays a saved replay back and checks it, exactly as the headless
// runner's option of that name does, and prints the same verdict: the
// browser test compares it with the desktop's.
#include <emscripten.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/scene.h"
#include "app/startup.h"
#include "headless/options.h"
#include "headless/situation.h"
#include "headless/verify_replay.h"
#include "kit/kit.h"
#include "kit/system/paths.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kPlayerFolder = "/save";  // kept in IndexedDB by the page

// What the game shows, by the names the headless runner's scripts wait for;
// "" for anything else.
const char* ShownSituation() {
    static const char* const kNames[] = {"title", "play", "pause", "continue", "practice-menu",
                                         "name-entry", "clear", "result"};
    for (const char* name : kNames) {
        Situation situation;
        std::string error;
        if (ParseSituation(name, &situation, &error) && SituationHolds(situation)) return name;
    }
    return "";
}

}  // namespace

// The digest of the game's math functions, for the page to show and the test
// to compare with the desktop's.
extern "C" EMSCRIPTEN_KEEPALIVE const char* OrrandelMathDigest() {
    static char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, GameMathDigest());
    return text;
}

int main(int argc, char** argv) {
    if (chdir(kDataFolder) != 0) {
        std::fprintf(stderr, "orrandel: no game data in %s\n", kDataFolder);
        return -1;
    }
    SetStorageLayout(StorageLayout{kDataFolder, kPlayerFolder});
    if (argc > 1) {
        HeadlessOptions options;
        std::string error;
        if (!ParseHeadlessOptions(argc, argv, &options, &error) || options.verifyReplayFile.empty()) {
            std::fprintf(stderr, "orrandel: %s\n", error.empty() ? "only --verify-replay is understood here" : error.c_str());
            return 2;
        }
        // Through exit(): after the first wait, main's own return value no
        // longer reaches the page (the call stack was unwound and rewound).
        std::exit(RunReplayVerification(options));
    }
    KitOptions kit;
    kit.messageBoxes = false;  // the one question (full screen?) is answered no: the page scales the canvas
    SetKitOptions(kit);
    // The page counts the frames (its start-up time and frame rate figures)
    // and shows tests what the game shows.
    FrameHooks hooks;
    hooks.afterFrame = [] {
        EM_ASM({ if (window.orrandel) window.orrandel.onFrame(UTF8ToString($0)); }, ShownSituation());
    };
    SetFrameHooks(hooks);
    std::exit(RunGame());
}
