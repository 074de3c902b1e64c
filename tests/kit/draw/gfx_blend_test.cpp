// Blend modes, tint and clip, checked on pixels read back from render targets.
#include <cmath>

#include "kit/gfx_fixture.h"

namespace {

// Lays a fixed source colour over a fixed destination in a small render target, reads one pixel
// back and compares it with a table row. Each row runs twice, once as a rectangle and once as an
// image, so both paths must give the same result. The remaining tests check tint, clip and refused
// arguments. Blend, tint and clip are set by calls made before the draw they affect, so the order
// of calls matters.
struct BlendCase {
    const char* name;
    int mode;
    int param;
    Rgba want;  // destination (100, 150, 200), source (200, 100, 50)
};

void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }

// Rounds to the nearest level rather than truncating: Scaled(200, 128) is 100.39, so 100, and
// Scaled(100, 127) is 49.8, so 50. AlphaHalf therefore expects 150 in red.
int Scaled(int v, int param) { return static_cast<int>(std::lround(v * param / 255.0)); }

class BlendModeTest : public GfxTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModeTest, RectangleBlendsAsTheTableSays) {
    const BlendCase& c = GetParam();
    const KitImage target = FilledTarget(8, 8, MakeColor(100, 150, 200));
    SetBlendMode(c.mode, c.param);
    ASSERT_EQ(DrawRectangle(0, 0, 8, 8, MakeColor(200, 100, 50), true), 0);
    EXPECT_TRUE(Near(PixelAt(target, 4, 4), c.want));
    DeleteImage(target);
}

// The same through a texture, so the picture path blends like the rectangle path.
TEST_P(BlendModeTest, ImageBlendsAsTheTableSays) {
    const BlendCase& c = GetParam();
    const KitImage source = FilledTarget(8, 8, MakeColor(200, 100, 50));
    // Made after the source because a newly filled target becomes the current one; in the other
    // order the image would be drawn onto itself.
    const KitImage target = FilledTarget(8, 8, MakeColor(100, 150, 200));
    SetBlendMode(c.mode, c.param);
    ASSERT_EQ(DrawImage(0, 0, source, true), 0);
    EXPECT_TRUE(Near(PixelAt(target, 4, 4), c.want));
    DeleteImage(target);
    DeleteImage(source);
}

const int a = 128;
// Clamped channels are written as literals: AddClampsAt255 has 100 + 200 = 300 in red, held at
// 255, and SubtractHalf has 100 - 100 = 0. Names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendModeTest,
    ::testing::Values(
        BlendCase{"NoneIgnoresParam", kBlendNone, 60, {200, 100, 50, 255}},
        BlendCase{"AlphaHalf", kBlendAlpha, a,
                  {Scaled(200, a) + Scaled(100, 255 - a), Scaled(100, a) + Scaled(150, 255 - a),
                   Scaled(50, a) + Scaled(200, 255 - a), 255}},
        BlendCase{"AlphaFull", kBlendAlpha, 255, {200, 100, 50, 255}},
        BlendCase{"AddClampsAt255", kBlendAdd, 255, {255, 250, 250, 255}},
        BlendCase{"AddHalf", kBlendAdd, a, {100 + Scaled(200, a), 150 + Scaled(100, a), 200 + Scaled(50, a), 255}},
        BlendCase{"SubtractClampsAt0", kBlendSubtract, 255, {0, 50, 150, 255}},
        BlendCase{"SubtractHalf", kBlendSubtract, a, {0, 150 - Scaled(100, a), 200 - Scaled(50, a), 255}},
        BlendCase{"MultiplyFull", kBlendMultiply, 255, {Scaled(100, 200), Scaled(150, 100), Scaled(200, 50), 255}},
        BlendCase{"MultiplyZeroKeepsDestination", kBlendMultiply, 0, {100, 150, 200, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GfxTest, TintMultipliesRectanglesAndImages) {
    const KitImage white = FilledTarget(4, 4, MakeColor(255, 255, 255));
    const KitImage target = FilledTarget(8, 4, 0);
    SetDrawTint(255, 128, 0);
    DrawRectangle(0, 0, 4, 4, MakeColor(200, 200, 200), true);
    DrawImage(4, 0, white, false);
    // Tint stays in force until changed, so it is put back to white. Both earlier draws keep
    // theirs: 200 * 128 / 255 gives the green 100.
    SetDrawTint(255, 255, 255);
    EXPECT_TRUE(Near(PixelAt(target, 1, 1), {200, 100, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(target, 5, 1), {255, 128, 0, 255}));
    DeleteImage(target);
    DeleteImage(white);
}

TEST_F(GfxTest, ClipLimitsDrawingAndEndsWithTheTarget) {
    const KitImage target = FilledTarget(32, 32, 0);
    ASSERT_EQ(SetClipRect(10, 10, 20, 20), 0);
    DrawRectangle(0, 0, 32, 32, MakeColor(255, 0, 0), true);
    const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(Near(PixelAt(target, 10, 10), red));
    EXPECT_TRUE(Near(PixelAt(target, 19, 19), red));
    EXPECT_TRUE(Near(PixelAt(target, 20, 20), black));  // x2, y2 exclusive
    EXPECT_TRUE(Near(PixelAt(target, 9, 15), black));

    // A new target starts unclipped.
    const KitImage other = FilledTarget(32, 32, MakeColor(0, 0, 255));
    // This corner lies outside the first target's 10..20 clip, so blue here means that clip did
    // not carry over.
    EXPECT_TRUE(Near(PixelAt(other, 0, 0), {0, 0, 255, 255}));

    SetDrawTarget(target);
    SetClipRect(0, 0, 4, 4);
    ResetClipRect();
    DrawRectangle(0, 0, 32, 32, MakeColor(0, 255, 0), true);
    // The far corner lies well outside the 4 x 4 clip, so green here proves the reset took effect.
    EXPECT_TRUE(Near(PixelAt(target, 31, 31), {0, 255, 0, 255}));
    DeleteImage(other);
    DeleteImage(target);
}

TEST_F(GfxTest, BadStateValuesAreRefused) {
    EXPECT_EQ(SetBlendMode(7, 255), -1);
    EXPECT_EQ(SetDrawMode(5), -1);
    EXPECT_EQ(SetDrawTarget(12345), -1);
    EXPECT_EQ(SetClipRect(10, 10, 5, 5), -1);
}

}  // namespace
