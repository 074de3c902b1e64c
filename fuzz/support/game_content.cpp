/*
 * Links the content into the current directory, then starts the kit and loads what a stage needs,
 * aborting at the first failure. The caller must already be in its own directory, since the links
 * are made in ".".
 */
#include "support/game_content.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/assets/fonts.h"
#include "app/assets/model_table.h"
#include "app/assets/picture_table.h"
#include "app/data/data_pack.h"
#include "app/data/text_table.h"
#include "app/scene.h"
#include "kit/kit.h"

namespace {

[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// Every file of the content, linked where the game looks for it (folders
// are made); whatever a target writes there stays its own.
bool LinkContent(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory()) {
            // Folders are made for real and only files are linked, so new files land outside the
            // content.
            if (!LinkContent(entry.path(), target)) return false;
        } else if (!fs::exists(fs::symlink_status(target))) {
            // The link needs an absolute path, as a relative one would be resolved from the link's
            // own folder. Testing symlink_status above counts an existing link even when its file
            // is gone.
            fs::create_symlink(fs::absolute(entry.path()), target, ec);
        }
        if (ec) return false;
    }
    // A folder that cannot be opened gives an empty loop, and its error is returned here.
    return !ec;
}

}  // namespace

void StartGameContent() {
    static bool started = false;
    if (started) return;
    started = true;
    const char* content = std::getenv("ORRANDEL_FUZZ_CONTENT");
    if (!content) Die("ORRANDEL_FUZZ_CONTENT names the generated run directory");
    if (!LinkContent(content, ".")) Die("cannot link the content");
    // SDL reads both variables when its video and audio start, so they must be set before
    // KitStart.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Starts from the current options so that those StartFuzzScratch set stay in force.
    KitOptions options = GetKitOptions();
    options.deferPictureUploads = true;  // nothing is drawn
    SetKitOptions(options);
    if (SetScreenMode(800, 600, 32, 60) != 0 || KitStart() != 0) Die("the kit did not start");
    SetDefaultFontFace("IPAGothic");
    GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
    if (GameScreen == -1 || !LoadTextTable() || !LoadAllPacks() || !LoadImages() || !LoadBaseModels() ||
        !LoadObjectModels() || !CreateFonts())
        Die("the content did not load");
}
