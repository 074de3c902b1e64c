// Contact sheets of every particle type at five ages and of the leaves of each
// season, drawn as the stage draws them (all eleven passes, on a dark blue
// ground so that both light and darkening effects show). Every drawn type
// must leave pixels at some age. With ORRANDEL_EFFECT_SHOTS=dir the sheets are
// saved there as PNGs to look at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/assets/fonts.h"
#include "effects/autumn_particle.h"
#include "effects/particle_types.h"
#include "objects/tasks/list_capacities.h"
#include "particle_picture_fixture.h"

namespace {

// Draws particles and leaves into the field picture, counts the pixels that differ from kGround,
// then tiles each picture into a larger sheet. The tests judge by that count; the sheets are only
// for the eye, and are built even when no directory is given to save them in. Each picture must be
// cleared, drawn and counted before it is copied, because copying turns the draw target to the
// sheet, where the label then goes.
constexpr KitColor kGround = 0x202838;
constexpr int kCell = 220;
constexpr int kAges = 5;
constexpr int kRowsPerSheet = 8;

// One row of a sheet: the same type, param and vx at each age. A type may have several rows, as
// type 11 has with params 1 and 4.
struct SheetRow {
    int32_t type, param;
    float vx;
};

// Every type that draws, with a typical parameter.
const SheetRow kRows[] = {
    {1, 3, 0},   {2, 1, 0},   {3, 2, 0},   {4, 0, 0},   {5, 0, 0},   {6, 0, 0},   {7, 0, 0},    {8, 100, 0},
    {9, 100, 0}, {10, 500, 0}, {11, 1, 0},  {11, 4, 0},  {12, 1, 0},  {14, 2, 0},  {15, 1, 0},   {16, 150, 0},
    {17, 0, 0},  {18, 255, 0}, {19, 2, 0},  {20, 0, 0},  {21, 0, 0},  {22, 0, 0},  {23, 0, 0},   {24, 0, 0},
    {25, 10, 0}, {26, 10, 0}, {27, 37, 0}, {28, 51, 0}, {29, 22, 0}, {30, 0, 0},  {31, 0, 1.0f}, {34, 0, 0},
    {35, 0, 0},  {38, 785, 0}, {39, 785, 0}, {40, 0, 0}, {41, 3, 0},  {42, 7, 0},  {43, 4, 0},   {44, 12, 0},
    {45, 0, 0},  {46, 0, 0},  {62, 0, 0},
};

// Five ages across the type's life.
std::vector<int32_t> AgesOf(int32_t type) {
    const ParticleTypeInfo& info = ParticleType(type);
    int32_t last = info.endCount;
    // A kAt type is already gone when its count reaches endCount, so the last age drawn is one
    // less: an endCount of 30 gives the ages 1, 7, 14, 21 and 29.
    if (info.end == ParticleEnd::kAt) last -= 1;
    // These types leave by their height on the field, not by age, so a life of 80 is assumed,
    // which gives 1, 20, 40, 60 and 80.
    if (info.end == ParticleEnd::kAboveTop || info.end == ParticleEnd::kBelow) last = 80;
    return {1, last / 4, last / 2, 3 * last / 4, last};
}

std::string ShotDir() {
    const char* dir = std::getenv("ORRANDEL_EFFECT_SHOTS");
    // An unset and an empty variable both mean no saving; the tests check the result with empty()
    // before they write.
    if (dir == nullptr || *dir == '\0') return {};
    std::filesystem::create_directories(dir);
    return dir;
}

class EffectSheetTest : public ParticlePictureTest {
protected:
    void Label(int x, int y, const std::string& text) {
        const KitFont font = FontOfSize(14);
        // Without a font the label is left out and the test goes on; the pixels are counted before
        // the label is drawn.
        if (font != -1) DrawStringWithFont(static_cast<float>(x + 4), static_cast<float>(y + 2), text, 0xFFFFFF, font);
    }
    // The centre of the field picture copied into a cell of the sheet.
    void CopyCell(KitImage sheet, int col, int row) {
        SetDrawTarget(sheet);
        SetBlendMode(kBlendNone, 255);
        DrawImageRect(static_cast<float>(col * kCell), static_cast<float>(row * kCell),
                      static_cast<int>(kCentreX) + 10 - kCell / 2, static_cast<int>(kCentreY) + 10 - kCell / 2, kCell,
                      kCell, field_, false);
        DrawRectangle(col * kCell, row * kCell, (col + 1) * kCell, (row + 1) * kCell, 0x606060, false);
    }
};

TEST_F(EffectSheetTest, EveryDrawnTypeShowsAtSomeAge) {
    const std::string dir = ShotDir();
    const int rowCount = static_cast<int>(std::size(kRows));
    for (int first = 0; first < rowCount; first += kRowsPerSheet) {
        // The last sheet is only as tall as the rows left: 43 rows make five sheets of 8 and one
        // of 3.
        const int rows = std::min(kRowsPerSheet, rowCount - first);
        const KitImage sheet = MakeScreenImage(kCell * kAges, kCell * rows, false);
        ASSERT_NE(sheet, -1);
        for (int r = 0; r < rows; ++r) {
            const SheetRow& row = kRows[first + r];
            SCOPED_TRACE(testing::Message() << "type " << row.type);
            const std::vector<int32_t> ages = AgesOf(row.type);
            int shown = 0;
            for (int col = 0; col < kAges; ++col) {
                ClearField(kGround);
                ASSERT_NE(Place(row.type, ages[col], row.param, row.vx), nullptr);
                DrawAllPasses();
                // Emptied so that the next cell shows one particle alone.
                Particles().DestroyAll();
                if (ChangedPixels(kGround) > 20) ++shown;
                CopyCell(sheet, col, r);
                Label(col * kCell, r * kCell,
                      "type " + std::to_string(row.type) + " p" + std::to_string(row.param) + " count " +
                          std::to_string(ages[col]));
            }
            EXPECT_GT(shown, 0);
        }
        if (!dir.empty())
            SaveImagePng(sheet, dir + "/particles_" + std::to_string(first / kRowsPerSheet) + ".png");
        DeleteImage(sheet);
    }
}

TEST_F(EffectSheetTest, LeavesOfEachSeasonShow) {
    const std::string dir = ShotDir();
    const int steps[] = {20, 80, 170};  // frames after the release
    const KitImage sheet = MakeScreenImage(kFieldImageWidth * 3, kFieldImageHeight * 3, false);
    ASSERT_NE(sheet, -1);
    for (uint16_t season = 0; season < 3; ++season) {
        TaskList leaves(kAutumnParticleListSize, sizeof(AutumnParticle));
        // As a field release makes them.
        SeedRandom(1234 + season);
        const int count = season == 2 ? 1 : 50;
        for (int i = 0; i < count; ++i) {
            // The remainder keeps the seed below 10000, within uint16_t: i = 14 gives 10542 plus
            // the draw, which becomes 542 plus the draw.
            const int seed = (Random(1000) + 753 * i) % 10000;
            const int time = Random(100) + 317 * i;
            CreateLeaf(leaves, season, static_cast<uint16_t>(seed), time);
        }
        int done = 0;
        for (int col = 0; col < 3; ++col) {
            // done carries over between columns, so the same leaves take 20, then 60, then 90 more
            // steps.
            for (; done < steps[col]; ++done) StepLeaves(leaves);
            ClearField(kGround);
            DrawLeaves(leaves);
            EXPECT_GT(ChangedPixels(kGround), 200) << "season " << season << " step " << steps[col];
            SetDrawTarget(sheet);
            SetBlendMode(kBlendNone, 255);
            DrawImage(static_cast<float>(col * kFieldImageWidth), static_cast<float>(season * kFieldImageHeight),
                      field_, false);
            Label(col * kFieldImageWidth, season * kFieldImageHeight,
                  "season " + std::to_string(season) + " frame " + std::to_string(steps[col]));
        }
        // Fading out: gone twenty frames later.
        FadeOutLeaves(leaves);
        // FadeOutLeaves starts the count at 1 and a leaf goes at 20, so the last of these steps is
        // to spare.
        for (int i = 0; i < 20; ++i) StepLeaves(leaves);
        EXPECT_EQ(leaves.LiveCount(), 0);
    }
    if (!dir.empty()) SaveImagePng(sheet, dir + "/leaves.png");
    DeleteImage(sheet);
}

}  // namespace
