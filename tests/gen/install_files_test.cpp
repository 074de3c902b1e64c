// What the build makes for installing: the desktop icons at every hicolor
// size, the window's icon in the game's data, and the list of game files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "kit/system/paths.h"

namespace fs = std::filesystem;

namespace {

fs::path BuildDir() {
    const char* build = std::getenv("ORRANDEL_BUILD_DIR");
    return build ? fs::path(build) : fs::path();
}

struct Pixel {
    int r, g, b, a;
};

// The icon reads at a glance: a tile with see-through rounded corners, the
// support's circle red on the left and blue on the right, the leaf within.
void ExpectIcon(const fs::path& path, int size) {
    SCOPED_TRACE(path.string());
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, size);
    EXPECT_EQ(s->h, size);
    auto at = [&](double fx, double fy) {
        const int x = std::min(size - 1, int(fx * size)), y = std::min(size - 1, int(fy * size));
        const uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(0, 0).a, 0);
    EXPECT_EQ(at(0.999, 0.999).a, 0);
    EXPECT_EQ(at(0.5, 0.06).a, 255);
    // The ring at mid-height, 0.385 of the size out from the centre.
    const Pixel left = at(0.5 - 0.385, 0.5), right = at(0.5 + 0.385, 0.5);
    EXPECT_GT(left.r, left.b + 60);
    EXPECT_GT(right.b, right.r + 60);
    // The leaf: warm orange around the middle (between its lobes and veins).
    int orange = 0;
    for (double fy : {0.4, 0.5, 0.6})
        for (double fx : {0.4, 0.5, 0.6}) {
            const Pixel p = at(fx, fy);
            if (p.r > 180 && p.b < 120) ++orange;
        }
    EXPECT_GE(orange, 3);
    SDL_FreeSurface(s);
}

TEST(InstallFiles, DesktopIconsAtEveryHicolorSizeAndTheWindowIcon) {
    ASSERT_FALSE(BuildDir().empty()) << "ORRANDEL_BUILD_DIR names the build";
    for (int size : {32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        ExpectIcon(BuildDir() / "icons/hicolor" / name / "apps/orrandel.png", size);
    }
    ExpectIcon(BuildDir() / "run/img/icon.png", 128);
}

// The install copies the listed files: the game's data, all of it there, and
// none of the player's files (which a run leaves in the run directory).
TEST(InstallFiles, TheListNamesTheGamesDataAndNoPlayersFile) {
    std::ifstream list(BuildDir() / "content-files.txt");
    ASSERT_TRUE(list) << "the generator writes the list";
    std::set<std::string> names;
    for (std::string line; std::getline(list, line);) {
        EXPECT_TRUE(names.insert(line).second) << line << " twice";
        EXPECT_TRUE(fs::is_regular_file(BuildDir() / "run" / line)) << line;
        std::string stored = line;
        for (char& c : stored)
            if (c == '/') c = '\\';
        EXPECT_FALSE(IsPlayerFileName(stored)) << line;
        EXPECT_TRUE(IsContainedName(stored)) << line;
    }
    for (const char* needed : {"dat/string.dat", "dat/stage.dat", "dat/caution.png", "img/chars.png", "img/icon.png"})
        EXPECT_EQ(names.count(needed), 1u) << needed;
    EXPECT_GT(names.size(), 100u);
}

}  // namespace
