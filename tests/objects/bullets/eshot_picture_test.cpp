// Every bullet graphic drawn from the generated "img\particles.png": each
// one that has a picture leaves pixels in its own cell. The sheets are
// saved to /tmp/eshot_graphics.png (plain) and /tmp/eshot_marked.png
// (marked look beside the plain one) to look at.
#include <filesystem>
#include <utility>
#include <vector>

#include "app/assets/picture_table.h"
#include "kit/gfx_fixture.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_look.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr int kCell = 50;
constexpr int kColumns = 12;
constexpr KitColor kGround = 0x404040;

// Families of graphics, one row each; 0 ends the row early.
const std::vector<std::vector<uint16_t>> kRows = {
    {1, 2},
    {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112},
    {113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124},
    {201, 202, 203, 204, 205, 207, 208, 209, 210, 211},
    {213, 214, 215, 216, 217, 221, 222, 223, 224},
    {231, 232, 233, 234, 235, 236, 237, 238, 241, 242, 243, 244},
    {251, 252, 253, 254, 321, 322},
    {301, 302, 303, 304, 305, 306, 307, 308, 309, 310},
    {401, 402, 403, 404, 405, 406, 411, 412, 421, 422},
};

bool DrawsNothing(uint16_t g) { return g <= 2 || g >= 421; }

bool IsColourMember(uint16_t g) {
    EShotDesc d;
    d.graphic = g;
    TaskList scratch(4, sizeof(EShot));
    EShot* b = InitEShot(scratch, scratch.TakeNode(), d, true, nullptr);
    return b->colourA || b->colourB;
}

class EShotPictureTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        if (run == nullptr) GTEST_SKIP() << "ORRANDEL_RUN_DIR names the generated run directory";
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(run);
        ASSERT_TRUE(LoadImages());
    }
    void TearDown() override {
        ReleasePictures();
        if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
        GfxTest::TearDown();
    }

    // One bullet at the centre of a grid cell, flying down and to the right.
    EShot* Place(TaskList& list, uint16_t g, int col, int row) {
        EShotDesc d;
        d.graphic = g;
        d.x = static_cast<float>(col * kCell + kCell / 2 - 10);
        d.y = static_cast<float>(row * kCell + kCell / 2 - 10);
        d.vx = 1.0f;
        d.vy = 2.0f;
        EShot* b = InitEShot(list, list.TakeNode(), d, true, nullptr);
        b->count = 20;  // animation frame 2; the growing 321-322 at full size
        return b;
    }

    // Non-ground pixels inside cell (col, row) of the target.
    static int Marks(const std::string& rgba, int width, int col, int row) {
        int marks = 0;
        for (int y = row * kCell; y < (row + 1) * kCell; ++y)
            for (int x = col * kCell; x < (col + 1) * kCell; ++x) {
                const auto* p = reinterpret_cast<const unsigned char*>(rgba.data()) + (y * width + x) * 4;
                if (std::abs(p[0] - 0x40) + std::abs(p[1] - 0x40) + std::abs(p[2] - 0x40) > 24) ++marks;
            }
        return marks;
    }

    std::filesystem::path oldDir_;
};

TEST_F(EShotPictureTest, EveryGraphicDrawsInItsCell) {
    const int rows = static_cast<int>(kRows.size());
    const KitImage target = FilledTarget(kColumns * kCell, rows * kCell, kGround);
    TaskList list(256, sizeof(EShot));
    std::vector<std::pair<uint16_t, std::pair<int, int>>> placed;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(kRows[r].size()); ++c) {
            EShot* b = Place(list, kRows[r][c], c, r);
            b->DrawShadow(1.0f);
            b->DrawBody(1.0f);
            placed.push_back({kRows[r][c], {c, r}});
        }
    ASSERT_EQ(SaveImagePng(target, "eshot_graphics.png"), 0);
    std::string rgba;
    int w = 0, h = 0;
    ASSERT_EQ(ReadImagePixels(target, &rgba, &w, &h), 0);
    for (const auto& [g, cell] : placed) {
        const int marks = Marks(rgba, w, cell.first, cell.second);
        if (DrawsNothing(g)) EXPECT_EQ(marks, 0) << "graphic " << g;
        else EXPECT_GT(marks, 20) << "graphic " << g << " left no picture";
    }
    DeleteImage(target);
}

// Colour members drawn marked (left) and plain (right), pair by pair.
TEST_F(EShotPictureTest, MarkedLookOfColourMembers) {
    std::vector<uint16_t> members;
    for (const auto& row : kRows)
        for (uint16_t g : row)
            if (IsColourMember(g) && !DrawsNothing(g)) members.push_back(g);
    const int perRow = kColumns / 2;
    const int rows = (static_cast<int>(members.size()) + perRow - 1) / perRow;
    const KitImage target = FilledTarget(kColumns * kCell, rows * kCell, kGround);
    TaskList list(256, sizeof(EShot));
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const int col = (i % perRow) * 2, row = i / perRow;
        EShot* marked = Place(list, members[i], col, row);
        marked->DrawShadowMarked(0.8f);
        marked->DrawBodyMarked(0.8f);
        EShot* plain = Place(list, members[i], col + 1, row);
        plain->DrawShadow(1.0f);
        plain->DrawBody(1.0f);
    }
    ASSERT_EQ(SaveImagePng(target, "eshot_marked.png"), 0);
    std::string rgba;
    int w = 0, h = 0;
    ASSERT_EQ(ReadImagePixels(target, &rgba, &w, &h), 0);
    for (int i = 0; i < static_cast<int>(members.size()); ++i)
        EXPECT_GT(Marks(rgba, w, (i % perRow) * 2, i / perRow), 20) << "graphic " << members[i] << " marked";
    DeleteImage(target);
}

// Graphics 401..412 show their colour only near the ship (at (210, 490)
// with no stage running); beyond the owner's radius only the white base.
TEST_F(EShotPictureTest, FadingBulletShowsItsColourNearTheShip) {
    const KitImage target = FilledTarget(440, 560, 0);
    TaskList list(8, sizeof(EShot));
    Character* boss = Spawn<Character>(list, 0.0f, 0.0f);
    EShotDesc d;
    d.graphic = 401;  // red over white
    d.owner = boss;
    d.x = 210.0f;
    d.y = 490.0f;
    EShot* near = InitEShot(list, list.TakeNode(), d, true, nullptr);
    d.y = 100.0f;
    EShot* far = InitEShot(list, list.TakeNode(), d, true, nullptr);
    EShotFadeRadius = [](const Character&) { return 100.0f; };
    near->DrawBody(1.0f);
    far->DrawBody(1.0f);
    EShotFadeRadius = nullptr;
    // Red minus blue summed over the 12x12 square round each bullet's centre.
    auto redness = [&](int cx, int cy) {
        int sum = 0;
        for (int y = cy - 6; y < cy + 6; ++y)
            for (int x = cx - 6; x < cx + 6; ++x) {
                const Rgba p = PixelAt(target, x, y);
                sum += p.r - p.b;
            }
        return sum;
    };
    EXPECT_GT(redness(220, 500), 40 * 100);  // coloured
    EXPECT_LT(std::abs(redness(220, 110)), 10 * 100);  // the white base only
    DeleteImage(target);
}

}  // namespace
