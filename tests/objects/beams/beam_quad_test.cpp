// DrawBeamQuad on a real render target: where the quad lands and which way
// the picture faces (its top edge across the front end).
#include <gtest/gtest.h>

#include "kit/gfx_fixture.h"
#include "objects/tasks/game_math.h"

namespace {

// 4 x 8: the top quarter red, the rest blue.
class BeamQuadTest : public PictureOnTargetTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        Make(4, 8, 4, 2, 64);
    }
};

TEST_F(BeamQuadTest, AnchoredBeamStartsAtThePointAndFacesForward) {
    // Straight down (angle 0 is nudged off the axis) from (20, 10), 40 long, 8 wide.
    DrawBeamQuad(picture_, 20, 10, 0.0f, 4, 4, 40, true);
    EXPECT_TRUE(Near(At(20, 47), kRedPx));   // the far (front) end shows the top edge
    EXPECT_TRUE(Near(At(20, 15), kBluePx));
    EXPECT_TRUE(Near(At(20, 30), kBluePx));
    EXPECT_TRUE(Near(At(20, 55), kBlackPx)); // nothing beyond the length
    EXPECT_TRUE(Near(At(20, 5), kBlackPx));  // nothing behind the start
    EXPECT_TRUE(Near(At(12, 30), kBlackPx)); // nothing beyond the half-width
    EXPECT_TRUE(Near(At(28, 30), kBlackPx));
}

TEST_F(BeamQuadTest, CentredBeamStretchesBothWaysFromThePoint) {
    // Pointing right (pi/2) through (40, 32), 20 long: x 30..50.
    DrawBeamQuad(picture_, 40, 32, 1.570795f, 3, 3, 20, false);
    EXPECT_TRUE(Near(At(48, 32), kRedPx));
    EXPECT_TRUE(Near(At(33, 32), kBluePx));
    EXPECT_TRUE(Near(At(27, 32), kBlackPx));
    EXPECT_TRUE(Near(At(53, 32), kBlackPx));
    EXPECT_TRUE(Near(At(40, 38), kBlackPx));
}

}  // namespace
