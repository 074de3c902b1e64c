// The sprite and backdrop pictures: every file loads and is large enough for
// every cell the game cuts from it, and the generator writes the same bytes
// on every run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Extent {
    const char* path;  // under the run directory
    int width, height;  // right and bottom edge of the furthest cell the game uses
};

// Furthest cell edges, from the rectangles the game draws.
const Extent kSpriteFiles[] = {
    {"img/particles.png", 1000, 980},      // particle strips S4/S3 end at y 980, items and S8 at x 1000
    {"img/effects_na.png", 1010, 1020},    // strip S14: 3 x 100 from x 710, 4 rows from y 620
    {"img/myship.bmp", 720, 240},          // 9 x 3 cells of 80
    {"img/mysupport.bmp", 640, 240},       // 8 x 3 cells of 80
    {"img/p_spiral.png", 400, 200},        // 8 cells of 100, 4 to a row
    {"img/p_festa.png", 200, 200},         // cells up to (100, 100)
    {"img/barrier.png", 800, 400},         // two cells of 400
    {"img/enemy_elf.png", 240, 200},       // variant glow (120 + 40 f, 160)
    {"img/enemy_crow.png", 120, 120},      // glow row at y 80
    {"img/enemy_dragonfly.png", 180, 240}, // DragonFly2 body row at y 180
    {"img/enemy_ghost.png", 180, 120},
    {"img/enemy_kedama.png", 240, 480},    // variant row at y 440, columns to x 240
    {"img/enemy_spirit.bmp", 160, 200},    // shadow row at y 160
    {"img/enemy_yurei.png", 60, 60},
    {"img/enemy_onmyou.png", 80, 80},
    {"img/enemy_kasya.png", 240, 120},
    {"img/enemy_hair.png", 40, 40},
    {"img/enemy_bird.png", 160, 240},      // birds, cages, eyes: two rows of four each
    {"img/enemy_tengu.bmp", 300, 160},
    {"img/b_trebbit.png", 240, 160},
    {"img/b_sollvane.png", 360, 480},
    {"img/b_quorrel.png", 360, 240},
    {"img/b_lavirre.png", 360, 600},
    {"img/glare.png", 1, 1},
    {"img/sippou.png", 1, 1},
    {"model/particles.bmp", 1, 1},
    {"img/distant_field.jpg", 800, 600},   // also drawn whole as the result scene's background
    {"img/distant_forest.jpg", 1, 1},
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SpritePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* build = std::getenv("ORRANDEL_BUILD_DIR");
        const char* source = std::getenv("ORRANDEL_SOURCE_DIR");
        ASSERT_TRUE(build && source) << "run through ctest";
        root_ = fs::temp_directory_path() / ("sprite_pictures_" + std::to_string(::getpid()));
        for (const char* run : {"a", "b"}) {
            const std::string cmd = std::string("\"") + build + "/orrandel-gen\" --content \"" + source +
                                    "/content\" --out \"" + (root_ / run).string() + "\" --only pictures";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        }
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static fs::path root_;
};

fs::path SpritePictures::root_;

TEST_F(SpritePictures, EveryFileHoldsItsCells) {
    for (const Extent& e : kSpriteFiles) {
        SCOPED_TRACE(e.path);
        SDL_Surface* s = IMG_Load((root_ / "a" / e.path).string().c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_GE(s->w, e.width);
        EXPECT_GE(s->h, e.height);
        SDL_FreeSurface(s);
    }
}

TEST_F(SpritePictures, TwoRunsWriteTheSameBytes) {
    for (const Extent& e : kSpriteFiles) {
        SCOPED_TRACE(e.path);
        const std::string a = ReadAll(root_ / "a" / e.path), b = ReadAll(root_ / "b" / e.path);
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == b);
    }
}

// The two absorbable colours must never be confused: the round bullets of
// colour A (graphic 107, cell (0, 40)) and colour B (graphic 108, cell (40, 40))
// are red and blue at their rim.
TEST_F(SpritePictures, AbsorbableColoursAreDistinct) {
    SDL_Surface* raw = IMG_Load((root_ / "a" / "img/particles.png").string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // Sampled 6 pixels left of the bullet's centre (19, 19), on its rim.
    const auto a = at(0 + 19 - 6, 40 + 19), b = at(40 + 19 - 6, 40 + 19);
    EXPECT_GT(a[3], 200);
    EXPECT_GT(b[3], 200);
    EXPECT_GT(a[0], a[2] + 100);
    EXPECT_GT(b[2], b[0] + 100);
    SDL_FreeSurface(s);
}

}  // namespace
