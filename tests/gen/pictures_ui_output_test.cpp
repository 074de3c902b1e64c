// Runs the generator's picture step into scratch folders and checks what the
// game will load: sizes that hold every cell, formats that decode, alpha and
// the black transparent colour, contact sheets, and byte-for-byte repeatability.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A picture as tightly packed rows of w * 4 bytes, so at() finds a pixel from w alone. It checks
// no bounds: x and y must lie inside the picture. The pointer stays valid until rgba is resized.
struct Decoded {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // R, G, B, A per pixel
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

// Brings whatever SDL_image can load to one pixel layout. A false return leaves out as it was. On
// a little-endian machine ABGR8888 lies in memory as R, G, B, A, the order at() relies on.
bool Decode(const fs::path& path, Decoded& out) {
    SDL_Surface* s = IMG_Load(path.string().c_str());
    if (!s) return false;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return false;
    out.w = conv->w;
    out.h = conv->h;
    out.rgba.resize(size_t(out.w) * out.h * 4);
    // SDL may pad a surface's rows, so pitch can exceed w * 4; copying row by row drops the
    // padding.
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.rgba[size_t(y) * out.w * 4], static_cast<uint8_t*>(conv->pixels) + y * conv->pitch,
                    size_t(out.w) * 4);
    SDL_FreeSurface(conv);
    return true;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Generates the pictures (with contact sheets) once per test program into dir.
class UiPictures : public ::testing::Test {
protected:
    // Runs the generator once through the shell and returns its output folder. An empty path
    // stands for a failed run, which SetUp() turns into a test failure.
    static fs::path Generate(const std::string& name) {
        const char* build = std::getenv("ORRANDEL_BUILD_DIR");
        const char* source = std::getenv("ORRANDEL_SOURCE_DIR");
        if (!build || !source) return {};
        // The run's name and the process id keep the two runs, and test programs running at the
        // same time, out of each other's folders.
        fs::path out = fs::temp_directory_path() / ("orrandel_ui_pictures_" + name + "_" + std::to_string(getpid()));
        fs::remove_all(out);
        std::string cmd = "\"" + (fs::path(build) / "orrandel-gen").string() + "\" --only pictures --contact-sheets --content \"" +
                          (fs::path(source) / "content").string() + "\" --out \"" + out.string() + "\" > /dev/null";
        if (std::system(cmd.c_str()) != 0) return {};
        return out;
    }
    static void SetUpTestSuite() {
        first_ = Generate("a");
        second_ = Generate("b");
    }
    static void TearDownTestSuite() {
        if (!first_.empty()) fs::remove_all(first_);
        if (!second_.empty()) fs::remove_all(second_);
    }
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can count on
        // both runs having succeeded.
        ASSERT_FALSE(first_.empty()) << "orrandel-gen could not be run (set ORRANDEL_BUILD_DIR and ORRANDEL_SOURCE_DIR)";
        ASSERT_FALSE(second_.empty());
    }
    static fs::path first_, second_;
};
fs::path UiPictures::first_, UiPictures::second_;

// Each interface picture and the extent its cells need (right and bottom edge
// of the furthest cell the game cuts from it).
struct Extent {
    const char* file;
    // Least sizes, not exact ones: a larger picture passes, and 1 by 1 asks little more than that
    // the file decodes.
    int w, h;
};
const Extent kExtents[] = {
    {"dat/caution.png", 800, 600},        {"img/chars.png", 1020, 1020},
    {"img/title_back.png", 800, 600},     {"img/stage_back.png", 800, 600},
    {"img/titlelogo.png", 880, 920},      {"img/report_string.bmp", 600, 300},
    {"img/spell_result.png", 800, 720},   {"img/info_result.png", 800, 600},
    {"img/stage_titlecall.png", 300, 300}, {"img/stage_titlecall2.png", 600, 300},
    {"img/c_spell.png", 1600, 1200},      {"img/chara_icon.png", 240, 240},
    {"img/c_story.png", 600, 400},        {"img/c_back.png", 800, 1200},
    {"img/face.png", 1, 1},               {"img/ui_panel.png", 96, 48},
    {"img/portraits.png", 1920, 1800},    {"img/chara_select.png", 1080, 480},
    {"img/ending1.jpg", 1600, 1200},      {"img/ending2.jpg", 1600, 1200},
    {"img/ending3.jpg", 1600, 1200},
};

TEST_F(UiPictures, EveryFileDecodesAndHoldsItsCells) {
    for (const Extent& e : kExtents) {
        SCOPED_TRACE(e.file);
        Decoded d;
        ASSERT_TRUE(Decode(first_ / e.file, d)) << IMG_GetError();
        EXPECT_GE(d.w, e.w);
        EXPECT_GE(d.h, e.h);
    }
}

// The pictures with words come in English too, under en/: the same size as
// the Japanese ones (the game cuts the same cells from both), other words.
TEST_F(UiPictures, PicturesWithWordsHaveAnEnglishTwinOfTheSameSize) {
    for (const char* file : {"dat/caution.png", "img/chars.png", "img/particles.png", "img/report_string.bmp",
                             "img/titlelogo.png", "img/spell_result.png", "img/info_result.png",
                             "img/stage_titlecall.png", "img/stage_titlecall2.png"}) {
        SCOPED_TRACE(file);
        Decoded japanese, english;
        ASSERT_TRUE(Decode(first_ / file, japanese)) << IMG_GetError();
        ASSERT_TRUE(Decode(first_ / "en" / file, english)) << IMG_GetError();
        EXPECT_EQ(english.w, japanese.w);
        EXPECT_EQ(english.h, japanese.h);
        EXPECT_NE(english.rgba, japanese.rgba);
    }
    // Pictures without words have no twin.
    EXPECT_FALSE(fs::exists(first_ / "en/img/title_back.png"));
}

// The English stage titles are whole lines, one to a row, which the game
// cuts into slices and sets side by side: each line must lie inside its row
// (nothing cut off at a row's edges) and sit in its middle, as the slices are
// placed about the field's middle. Rows past the lines stay clear.
TEST_F(UiPictures, EnglishTitleLinesLieCentredInsideTheirRows) {
    struct File {
        const char* file;
        int rowH, lines;
    };
    for (const File& f : {File{"en/img/stage_titlecall.png", 100, 3}, File{"en/img/stage_titlecall2.png", 60, 4}}) {
        Decoded d;
        ASSERT_TRUE(Decode(first_ / f.file, d)) << IMG_GetError();
        for (int row = 0; row * f.rowH < d.h; ++row) {
            SCOPED_TRACE(std::string(f.file) + " row " + std::to_string(row));
            int left = d.w, right = -1, top = f.rowH, bottom = -1;
            for (int y = 0; y < f.rowH; ++y)
                for (int x = 0; x < d.w; ++x)
                    if (d.at(x, row * f.rowH + y)[3] > 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            if (row >= f.lines) {
                EXPECT_EQ(right, -1);
                continue;
            }
            ASSERT_GE(right, 0);
            EXPECT_GT(left, 0);
            EXPECT_LT(right, d.w - 1);
            EXPECT_GT(top, 0);
            EXPECT_LT(bottom, f.rowH - 1);
            EXPECT_LE(std::abs(left + right - (d.w - 1)), 8);
            EXPECT_GT(right - left, d.w / 3);  // a line, not a letter
        }
    }
}

// Every name in img/chars.png is lettered in the picture's language: each
// speaker's plate, the result's heroine names, the character panel's lines
// and the spell view's initials differ between the twins cell by cell.
TEST_F(UiPictures, NamesInCharsAreLetteredInTheirLanguage) {
    Decoded japanese, english;
    ASSERT_TRUE(Decode(first_ / "img/chars.png", japanese)) << IMG_GetError();
    ASSERT_TRUE(Decode(first_ / "en/img/chars.png", english)) << IMG_GetError();
    struct Area {
        int x, y, w, h;
    };
    const Area areas[] = {
        {0, 280, 120, 40},   {120, 280, 80, 40},  {200, 280, 120, 40}, {320, 280, 80, 40},   // plates 0-3
        {0, 320, 80, 40},    {80, 320, 140, 40},  {220, 320, 180, 40}, {0, 360, 120, 40},    // 4-7
        {120, 360, 140, 40}, {260, 360, 120, 40}, {0, 400, 100, 40},   {100, 400, 100, 40},  // 8-11
        {200, 400, 140, 40}, {0, 440, 100, 40},   {100, 440, 80, 40},  {180, 440, 100, 40},  // 12-15
        {620, 0, 80, 30},    {620, 30, 80, 30},   {620, 60, 80, 30},                         // heroine names
        {520, 420, 320, 30}, {520, 450, 320, 30}, {520, 480, 320, 30},                       // panel name lines
        {520, 270, 320, 30}, {520, 390, 320, 30},                                            // supports, band
        {80, 180, 20, 20},   {80, 200, 20, 20},   {80, 220, 20, 20},                         // initials
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(::testing::Message() << "cell at " << a.x << "," << a.y);
        int differ = 0;
        for (int y = a.y; y < a.y + a.h; ++y)
            for (int x = a.x; x < a.x + a.w; ++x) differ += std::memcmp(japanese.at(x, y), english.at(x, y), 4) != 0;
        EXPECT_GT(differ, a.w * a.h / 20);
    }
}

TEST_F(UiPictures, PngKeepsAlphaAndBmpUsesBlackAsTransparent) {
    Decoded chars;
    ASSERT_TRUE(Decode(first_ / "img/chars.png", chars));
    // Between cells the sheet is clear; inside the large "8" there is opaque ink.
    EXPECT_EQ(chars.at(1020, 1020)[3], 0);
    // Counts the pixels with full alpha in a 40 by 60 area, 2400 in all.
    int opaque = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 0; x < 40; ++x) opaque += chars.at(x, y)[3] == 255;
    EXPECT_GT(opaque, 100);
    // Colour order survives: the selected Easy plate is green, the Lunatic one red.
    const uint8_t* easy = chars.at(125, 500);
    EXPECT_GT(easy[1], easy[0]);
    const uint8_t* lunatic = chars.at(125, 660);
    EXPECT_GT(lunatic[0], lunatic[1]);

    Decoded labels;
    ASSERT_TRUE(Decode(first_ / "img/report_string.bmp", labels));
    const uint8_t* corner = labels.at(0, 0);
    EXPECT_EQ(corner[0] | corner[1] | corner[2], 0) << "background must be pure black";
    // The sum is taken before the comparison, so each pixel adds 0 or 1: it is lit when its three
    // colours together pass 200 of a possible 765.
    int lit = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 180; x < 240; ++x) lit += labels.at(x, y)[0] + labels.at(x, y)[1] + labels.at(x, y)[2] > 200;
    EXPECT_GT(lit, 200) << "the misses label must be bright so that subtracting it darkens";
}

TEST_F(UiPictures, TwoRunsGiveTheSameBytes) {
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first_)) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), first_);
        SCOPED_TRACE(rel.string());
        ASSERT_TRUE(fs::exists(second_ / rel));
        EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(second_ / rel));
        ++compared;
    }
    // The table lists 15 pictures, so at least 16 files must have been compared; an empty folder
    // cannot pass.
    EXPECT_GT(compared, int(std::size(kExtents)));
}

TEST_F(UiPictures, EveryPictureHasAContactSheet) {
    for (const Extent& e : kExtents) {
        // The sheets lie flat in one folder: "img/chars.png" becomes "img_chars_png" and its sheet
        // "contact/img_chars_png.png". The extension stays in the name, so pictures that differ
        // only by it get separate sheets.
        std::string name = e.file;
        std::replace(name.begin(), name.end(), '/', '_');
        name.replace(name.rfind('.'), 1, "_");
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(Decode(first_ / "contact" / (name + ".png"), d));
        EXPECT_GT(d.w, 0);
    }
}

}  // namespace
