/*
 * Checks the playfield mesh, the sound tables, and the pictures, cut cells and fonts made through
 * the kit. The mesh and sound table tests run without a kit. The others share a fixture that
 * starts a headless kit in a temporary working directory and fills it with generated pictures, so
 * no real artwork is needed. Each picture test then calls LoadImages itself, and the special
 * pictures are made after that from the loaded ones. Loaded handles are global state, so teardown
 * releases them before the kit ends.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "app/assets/assets.h"
#include "assets_test_support.h"

namespace {

TEST(PlayfieldMeshTest, GridOfShiftedRowsOverTheFieldPicture) {
    ASSERT_TRUE(BuildPlayfieldMesh());
    const MeshVertex* mesh = PlayfieldMesh();
    ASSERT_NE(mesh, nullptr);
    // 460 / 23 = 20 columns and 560 / 20 = 28 rows give 560 cells; two triangles of three vertices
    // each make 3360.
    EXPECT_EQ(kMeshVertexCount, 3360);

    double area = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int t = 0; t < kMeshVertexCount / 3; ++t) {
        const MeshVertex* v = mesh + 3 * t;
        // Half the cross product of two edges; the absolute value makes the winding of a triangle
        // irrelevant.
        area += 0.5 * std::abs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y));
        for (int k = 0; k < 3; ++k) {
            minX = std::min(minX, v[k].x), maxX = std::max(maxX, v[k].x);
            minY = std::min(minY, v[k].y), maxY = std::max(maxY, v[k].y);
            // Texture coordinates follow the position over the mesh rectangle.
            EXPECT_FLOAT_EQ(v[k].u, (v[k].x + 20.0f) / 460.0f);
            EXPECT_FLOAT_EQ(v[k].v, (v[k].y + 10.0f) / 560.0f);
        }
    }
    // Shifting a row slants its cells but keeps their base and height, so the sum stays that of
    // the plain rectangle. A missing or doubled cell would change it by 23 x 20 = 460.
    EXPECT_NEAR(area, 460.0 * 560.0, 1e-3);  // every cell covered once
    EXPECT_FLOAT_EQ(minX, -20.0f);
    // A shifted row keeps its full width and so passes the right edge by 5.75. There u is 465.75 /
    // 460 = 1.0125, slightly above 1.
    EXPECT_FLOAT_EQ(maxX, 440.0f + 23.0f / 4);
    EXPECT_FLOAT_EQ(minY, -10.0f);
    EXPECT_FLOAT_EQ(maxY, 550.0f);

    // Row 0 starts at the left edge; row 1 a quarter cell (23 / 4) to the right.
    const MeshVertex* row1 = mesh + kMeshColumns * 6;
    EXPECT_FLOAT_EQ(mesh[0].x, -20.0f);
    EXPECT_FLOAT_EQ(row1[0].x, -20.0f + 5.75f);
    // One cell height below the top: -10 + 20 = 10.
    EXPECT_FLOAT_EQ(row1[0].y, 10.0f);
    ReleasePlayfieldMesh();
    EXPECT_EQ(PlayfieldMesh(), nullptr);
}

TEST(SoundTableTest, EffectsAreNamedByFile) {
    struct Case {
        const char* file;
        SoundId id;
    } cases[] = {
        {"audio\\Shot_Tessaly.ogg", kSoundShotTessaly},
        {"audio\\Graze.ogg", kSoundGraze},
        {"audio\\EShot_Spread.ogg", kSoundEShotSpread},
        {"audio\\EShot_Spread2.ogg", kSoundEShotSpread2},  // the first of its two slots
        {"audio\\Charge1.ogg", kSoundCharge1},
        {"audio\\Item_Bomb.ogg", kSoundItemBomb},
        {"audio\\opening.ogg", kSoundCount},  // music is not an effect
        {"audio\\graze.ogg", kSoundCount},
        {nullptr, kSoundCount},
    };
    // The match is exact, including case, and kSoundCount doubles as the answer for no match, null
    // included.
    for (const Case& c : cases) EXPECT_EQ(SoundByFile(c.file), c.id) << (c.file ? c.file : "null");
    EXPECT_EQ(kSoundCount, 62);
    EXPECT_STREQ(kSoundFiles[kSoundEShotSpread2b], "audio\\EShot_Spread2.ogg");
    // Two neighbouring slots hold the same file; a lookup by file gives the lower one, so the
    // second can be reached by its id alone.
    EXPECT_EQ(kSoundEShotSpread2b, kSoundEShotSpread2 + 1);
    EXPECT_EQ(kMusicTracks[kMusicStage2].loopPointMs, 34778);
}

// Pictures and fonts need the kit: a headless kit started per test.
class KitAssetTest : public TempWorkDirTest {
protected:
    void SetUp() override {
        TempWorkDirTest::SetUp();
        KitOptions options;
        options.headless = true;
        options.virtualClock = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        ASSERT_EQ(KitStart(), 0);
        // LoadImages gives up at a missing file, so the whole list has to exist. The larger
        // pictures written next replace small ones where cells are cut beyond 64 pixels.
        for (const char* file : kPictureFiles) WritePicture(file, 64, 64, 0x808080);
        // The label strip's two sources in distinct colours.
        WritePicture("img\\chars.png", 1024, 1024, 0x000000, {{360, 880, 180, 60, 0xFF0000}, {360, 940, 180, 60, 0x0000FF}});
        WritePicture("img\\spell_result.png", 800, 720, 0xC08040);
    }
    void TearDown() override {
        // Handles are released while the kit that made them is still running; the directory goes
        // last.
        ReleaseSpecialPictures();
        ReleasePictures();
        ReleaseImages();
        KitEnd();
        TempWorkDirTest::TearDown();
    }

    struct Fill {
        int x, y, w, h;
        uint32_t rgb;
    };
    // Fills are painted in order, so a later one covers an earlier one. A failed ASSERT here
    // leaves this helper but does not stop the calling test.
    static void WritePicture(const char* gamePath, int w, int h, uint32_t rgb, std::initializer_list<Fill> fills = {}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        // Colours are 0xRRGGBB and written opaque: 0xC08040 becomes 192, 128, 64 with alpha 255.
        auto colour = [&](uint32_t c) { return SDL_MapRGBA(surface->format, c >> 16, (c >> 8) & 255, c & 255, 255); };
        SDL_FillRect(surface, nullptr, colour(rgb));
        for (const Fill& f : fills) {
            SDL_Rect r{f.x, f.y, f.w, f.h};
            SDL_FillRect(surface, &r, colour(f.rgb));
        }
        std::filesystem::path path = NativePath(gamePath);
        std::filesystem::create_directories(path.parent_path());
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << gamePath;
        SDL_FreeSurface(surface);
    }
};

TEST_F(KitAssetTest, CellsAreCutOnceAndCheckedAgainstThePicture) {
    ASSERT_TRUE(LoadImages());
    for (const char* file : kPictureFiles) EXPECT_NE(Picture(file), -1) << file;
    EXPECT_EQ(Picture("img\\nothing.png"), -1);

    KitImage cell = PictureCell("img\\chars.png", 0, 0, 20, 30);
    ASSERT_NE(cell, -1);
    // The same file and rectangle give back the same handle; the next two lines show that position
    // and file both tell cells apart.
    EXPECT_EQ(PictureCell("img\\chars.png", 0, 0, 20, 30), cell);
    EXPECT_NE(PictureCell("img\\chars.png", 20, 0, 20, 30), cell);
    EXPECT_NE(PictureCell("img\\particles.png", 0, 0, 20, 30), cell);
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(cell, &w, &h), 0);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 30);

    struct Bad {
        const char* file;
        int x, y, w, h;
    } bad[] = {
        {"img\\chars.png", 1000, 0, 40, 40}, {"img\\chars.png", 0, 0, 0, 10},  {"img\\chars.png", -1, 0, 10, 10},
        {"img\\glare.png", 0, 0, 65, 10},    {"img\\unknown.png", 0, 0, 1, 1}, {nullptr, 0, 0, 1, 1},
    };
    // Each case breaks one rule: 1000 + 40 passes the width of 1024, a width is 0, x is negative,
    // 65 is one wider than the 64-pixel pictures, a name is unknown, a name is null.
    for (const Bad& b : bad) EXPECT_EQ(PictureCell(b.file, b.x, b.y, b.w, b.h), -1) << b.x << "," << b.y;
}

TEST_F(KitAssetTest, LoadingStopsAtTheFirstMissingFile) {
    std::filesystem::remove(NativePath("img\\barrier.png"));
    EXPECT_FALSE(LoadImages());
    // The list order matters here: p_festa.png comes before the removed file and stays loaded,
    // while enemy_elf.png comes after it and is not reached.
    EXPECT_NE(Picture("img\\p_festa.png"), -1);
    EXPECT_EQ(Picture("img\\barrier.png"), -1);
    EXPECT_EQ(Picture("img\\enemy_elf.png"), -1);
    EXPECT_EQ(PictureCell("img\\enemy_elf.png", 0, 0, 40, 40), -1);
}

TEST_F(KitAssetTest, SpecialPicturesAreMadeFromTheirCells) {
    ASSERT_TRUE(LoadImages());
    ASSERT_TRUE(MakeSpecialImages());
    ASSERT_NE(PlayfieldMesh(), nullptr);
    EXPECT_EQ(PlayfieldMeshTexture(), Picture("img\\sippou.png"));

    std::string rgba;
    int w = 0, h = 0;
    ASSERT_EQ(ReadImagePixels(LabelStrip(), &rgba, &w, &h), 0);
    ASSERT_EQ(w, 360);
    ASSERT_EQ(h, 60);
    // Four bytes per pixel, alpha dropped: (10, 30) starts at byte 4 x (30 x 360 + 10) = 43240.
    // The lambda holds w by reference, so it must be called before the loop below sets w to the
    // cell width of 180.
    auto pixel = [&](int x, int y) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(rgba.data()) + 4 * (y * w + x);
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    EXPECT_EQ(pixel(10, 30), 0xFF0000u);   // (360, 880) at the left
    EXPECT_EQ(pixel(350, 30), 0x0000FFu);  // (360, 940) at the right
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(LabelStripCell(i), -1);
        ASSERT_EQ(GetImageSize(LabelStripCell(i), &w, &h), 0);
        EXPECT_EQ(w, 180);
    }

    const int sizes[kFilteredSpellPictures][2] = {{200, 200}, {200, 200}, {160, 320}, {160, 320}};
    for (int i = 0; i < kFilteredSpellPictures; ++i) {
        ASSERT_NE(FilteredSpellPicture(i), -1) << i;
        ASSERT_EQ(GetImageSize(FilteredSpellPicture(i), &w, &h), 0);
        EXPECT_EQ(w, sizes[i][0]);
        EXPECT_EQ(h, sizes[i][1]);
    }
}

TEST_F(KitAssetTest, FontsAreCreatedInOrderAndFoundBySize) {
    EXPECT_EQ(FontOfSize(24), -1);  // not created yet
    SetDefaultFontFace("IPAGothic");
    ASSERT_TRUE(CreateFonts());
    // The order of creation, not of size: ProgramFonts[i] has to be the font of sizes[i].
    const int sizes[] = {24, 14, 20, 16, 40, 32};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(ProgramFonts[i], -1);
        EXPECT_EQ(FontOfSize(sizes[i]), ProgramFonts[i]);
    }
    // No nearest size is offered, although 16 and 20 both exist.
    EXPECT_EQ(FontOfSize(18), -1);
    // The fixture's teardown does not delete fonts, so the test does it while the kit is still
    // running.
    DeleteFonts();
    EXPECT_EQ(FontOfSize(24), -1);
}

}  // namespace
