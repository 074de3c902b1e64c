// The falling leaves' counters: the stage's leaf step, fading in and out.
#include <gtest/gtest.h>

#include "effects/autumn_particle.h"
#include "objects/tasks/list_capacities.h"
#include "objects/tasks/task_list.h"

namespace {

// Steps leaves in a list of their own and checks the two counters behind their brightness: fadeIn
// runs from 20 down to 0, and fadeOut from 0, at rest, up to 20, where the leaf is removed. The
// tests read alive through raw pointers even after a removal, so no leaf may be created in between
// that could take the slot.
class LeafTest : public ::testing::Test {
protected:
    AutumnParticle* Make(uint16_t season, uint16_t seed, int32_t time) {
        EXPECT_TRUE(CreateLeaf(leaves, season, seed, time));
        // A new leaf joins at the end of the list, just before the sentinel.
        return static_cast<AutumnParticle*>(leaves.Sentinel()->prev);
    }
    TaskList leaves{kAutumnParticleListSize, sizeof(AutumnParticle)};
};

TEST_F(LeafTest, NewLeafFadesInOverTwentyFramesWhileItsCounterRunsAndWraps) {
    AutumnParticle* leaf = Make(1, 4321, 9990);
    EXPECT_EQ(leaf->season, 1);
    EXPECT_EQ(leaf->seed, 4321);
    EXPECT_EQ(leaf->fadeIn, 20);
    EXPECT_EQ(leaf->fadeOut, 0);
    EXPECT_EQ(LeafFade(*leaf), 0);
    StepLeaves(leaves);
    EXPECT_EQ(leaf->time, 9991);
    EXPECT_EQ(leaf->fadeIn, 19);
    EXPECT_EQ(LeafFade(*leaf), 255 - 255 * 19 / 20);
    // Nineteen steps finish the fade-in and six more show that it stays at 0; time wraps after
    // 9999 and ends at 16.
    for (int i = 0; i < 25; ++i) StepLeaves(leaves);
    EXPECT_EQ(leaf->time, (9991 + 25) % 10000);
    EXPECT_EQ(leaf->fadeIn, 0);
    EXPECT_EQ(leaf->fadeOut, 0);
    EXPECT_EQ(LeafFade(*leaf), 255);
    EXPECT_TRUE(leaf->alive);
}

TEST_F(LeafTest, FadingLeafGoesWhenItsFadeReachesTwenty) {
    AutumnParticle* leaf = Make(0, 100, 0);
    for (int i = 0; i < 5; ++i) StepLeaves(leaves);
    FadeOutLeaves(leaves);
    EXPECT_EQ(leaf->fadeOut, 1);
    for (int i = 0; i < 18; ++i) StepLeaves(leaves);
    EXPECT_EQ(leaf->fadeOut, 19);
    EXPECT_EQ(LeafFade(*leaf), 255 - 255 * 19 / 20);
    EXPECT_TRUE(leaf->alive);
    StepLeaves(leaves);
    EXPECT_FALSE(leaf->alive);
    EXPECT_EQ(leaves.LiveCount(), 0);
}

TEST_F(LeafTest, FadingAgainLetsFadingLeavesGoOnAndStartsTheSteadyOnes) {
    AutumnParticle* old = Make(0, 1, 0);
    FadeOutLeaves(leaves);
    for (int i = 0; i < 10; ++i) StepLeaves(leaves);
    AutumnParticle* young = Make(0, 2, 0);
    FadeOutLeaves(leaves);  // a second field release or end while the first leaves fade
    EXPECT_EQ(old->fadeOut, 11);
    EXPECT_EQ(young->fadeOut, 1);
    // old goes from 11 to 20 and is removed, young only from 1 to 10.
    for (int i = 0; i < 9; ++i) StepLeaves(leaves);
    EXPECT_FALSE(old->alive);
    EXPECT_TRUE(young->alive);
}

TEST_F(LeafTest, BrightnessIsTheDimmerOfFadeInAndFadeOut) {
    // The larger counter decides, not the sum: 15 and 5 give 255 - 191 = 64, where a sum of 20
    // would give 0.
    const struct {
        uint16_t in, out;
        int fade;
    } cases[] = {{0, 0, 255}, {10, 0, 128}, {0, 10, 128}, {15, 5, 64}, {5, 15, 64}, {20, 0, 0}, {0, 19, 13}};
    for (const auto& c : cases) {
        AutumnParticle* leaf = Make(0, 1, 0);
        leaf->fadeIn = c.in;
        leaf->fadeOut = c.out;
        EXPECT_EQ(LeafFade(*leaf), c.fade) << c.in << " " << c.out;
    }
}

TEST_F(LeafTest, FullListRefusesTheLeaf) {
    while (leaves.FreeCount() >= 2) CreateLeaf(leaves, 0, 1, 0);
    // The loop ends with fewer than two slots free, and the list already refuses a leaf then.
    EXPECT_EQ(leaves.LiveCount(), 499);
    EXPECT_FALSE(CreateLeaf(leaves, 0, 1, 0));
}

}  // namespace
