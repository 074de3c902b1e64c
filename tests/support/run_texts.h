// The named texts of the generated run directory, as the game loads them at
// start-up: the tests' main loads the Japanese ones for every test, so menus,
// notices and message boxes read as they do in the game.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "app/data/game_texts.h"

namespace testsupport {

// Loads the named texts of the current language from $ORRANDEL_RUN_DIR;
// false when there is no run directory or no texts in it.
inline bool LoadRunDirTexts() {
    const char* run = std::getenv("ORRANDEL_RUN_DIR");
    if (!run) return false;
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    std::filesystem::current_path(run, ec);
    if (ec) return false;
    const bool loaded = LoadGameTexts();
    std::filesystem::current_path(here, ec);
    return loaded;
}

}  // namespace testsupport
