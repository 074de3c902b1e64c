// Where each draw operation puts the picture: rotation direction, pivots, flips, quads, sub-rectangles.
#include <cmath>

#include "kit/gfx_fixture.h"

namespace {

// An 8x4 picture: left half red, right half blue.
class DrawGeometryTest : public PictureOnTargetTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        Make(8, 4, 4, 4, 32);
    }
};

TEST_F(DrawGeometryTest, PlainAndFlippedDrawsKeepTheirPlace) {
    DrawImage(2, 2, picture_, true);
    DrawImageFlipped(2, 10, picture_, true);
    EXPECT_TRUE(Near(At(2, 2), kRedPx));
    EXPECT_TRUE(Near(At(9, 5), kBluePx));
    EXPECT_TRUE(Near(At(10, 2), kBlackPx));
    EXPECT_TRUE(Near(At(2, 10), kBluePx));  // mirrored
    EXPECT_TRUE(Near(At(9, 13), kRedPx));
}

TEST_F(DrawGeometryTest, RotationTurnsClockwiseOnScreen) {
    // A quarter turn clockwise brings the left (red) half to the top.
    DrawImageRotated(16, 16, 1.0, M_PI / 2, picture_, true);
    EXPECT_TRUE(Near(At(15, 13), kRedPx));
    EXPECT_TRUE(Near(At(15, 18), kBluePx));
    EXPECT_TRUE(Near(At(12, 16), kBlackPx));  // only 4 wide after the turn
    // Flipped, the blue half comes to the top instead.
    SetDrawTarget(target_);
    ClearDrawTarget();
    DrawImageRotated(16, 16, 2.0, M_PI / 2, picture_, true, true);
    EXPECT_TRUE(Near(At(15, 9), kBluePx));
    EXPECT_TRUE(Near(At(15, 22), kRedPx));
}

TEST_F(DrawGeometryTest, PivotPixelLandsOnTheGivenPoint) {
    // Pivot at the picture's top-left corner, doubled: it spans 10..26 x 10..18.
    DrawImageRotatedAbout(10, 10, 0, 0, 2.0, 0.0, picture_, true);
    EXPECT_TRUE(Near(At(10, 10), kRedPx));
    EXPECT_TRUE(Near(At(25, 17), kBluePx));
    EXPECT_TRUE(Near(At(26, 10), kBlackPx));
    EXPECT_TRUE(Near(At(9, 9), kBlackPx));
    // Pivot at the right edge, turned half round: the picture hangs to the right of x = 4.
    SetDrawTarget(target_);
    ClearDrawTarget();
    DrawImageRotatedAbout(4, 24, 8, 2, 1.0, M_PI, picture_, true);
    EXPECT_TRUE(Near(At(5, 24), kBluePx));
    EXPECT_TRUE(Near(At(10, 24), kRedPx));
    EXPECT_TRUE(Near(At(3, 24), kBlackPx));
}

TEST_F(DrawGeometryTest, QuadRectAndStretchFillWhereAsked) {
    DrawImageQuad(0, 0, 16, 0, 16, 8, 0, 8, picture_, true);  // stretched twice
    EXPECT_TRUE(Near(At(7, 7), kRedPx));
    EXPECT_TRUE(Near(At(8, 0), kBluePx));
    DrawImageStretched(0, 20, 4, 22, picture_, true);
    EXPECT_TRUE(Near(At(1, 21), kRedPx));
    EXPECT_TRUE(Near(At(3, 21), kBluePx));
    EXPECT_TRUE(Near(At(4, 21), kBlackPx));
    // A 4x4 sub-rectangle straddling both halves, and one reaching outside the picture.
    DrawImageRect(20, 0, 2, 0, 4, 4, picture_, true);
    EXPECT_TRUE(Near(At(21, 1), kRedPx));
    EXPECT_TRUE(Near(At(22, 1), kBluePx));
    EXPECT_TRUE(Near(At(24, 1), kBlackPx));
    DrawImageRect(20, 10, 6, 0, 4, 4, picture_, true, true);  // only 2 columns exist, mirrored
    EXPECT_TRUE(Near(At(20, 11), kBlackPx));
    EXPECT_TRUE(Near(At(22, 11), kBluePx));
    EXPECT_TRUE(Near(At(23, 11), kBluePx));
}

TEST_F(DrawGeometryTest, RectangleOutlineIsOnePixelWide) {
    DrawRectangle(4, 4, 12, 10, 0xFFFFFF, false);
    const Rgba white{255, 255, 255, 255};
    for (auto [x, y] : {std::pair{4, 4}, {11, 4}, {4, 9}, {11, 9}, {8, 4}, {4, 7}, {11, 7}, {8, 9}})
        EXPECT_TRUE(Near(At(x, y), white)) << x << "," << y;
    EXPECT_TRUE(Near(At(5, 5), kBlackPx));
    EXPECT_TRUE(Near(At(12, 4), kBlackPx));
    EXPECT_TRUE(Near(At(4, 10), kBlackPx));
    // Half-alpha outline: corners are not covered twice.
    SetBlendMode(kBlendAlpha, 128);
    DrawRectangle(20, 20, 24, 24, 0xFFFFFF, false);
    EXPECT_TRUE(Near(At(20, 20), At(22, 20)));
}

}  // namespace
