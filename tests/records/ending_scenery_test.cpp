// Which illustration each step of the ending shows, and how the scenes come
// and go: the first rises out of the white, a new one cross-fades in, the
// last holds and then goes dark.
#include <gtest/gtest.h>

#include "records/ending/ending_scenery.h"
#include "records/ending/ending_steps.h"

namespace {

TEST(EndingScenery, EachStepHasItsSceneAndTheScenesFollowTheStory) {
    struct Case {
        int character, step, scene;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 4, 0}, {0, 5, 1}, {0, 8, 2}, {0, 12, 3}, {0, 18, 3},  // Tessaly: the fire from step 5, tea from 8
        {1, 5, 0}, {1, 6, 1}, {1, 10, 2}, {1, 14, 3},                         // Pelliwen
        {2, 6, 1}, {2, 16, 3},                                                // Morrit
        {7, 6, 1}, {-1, 0, 0}, {0, 99, 3},                                    // out of range: clamped
    };
    for (const Case& c : cases) EXPECT_EQ(EndingSceneOf(c.character, c.step), c.scene) << c.character << " " << c.step;
    // Every character shows each of her scenes, in order.
    for (int character = 0; character < kEndingCharacters; ++character) {
        int last = 0;
        for (int step = 0; step <= kEndingLastStep; ++step) {
            const int scene = EndingSceneOf(character, step);
            EXPECT_TRUE(scene == last || scene == last + 1) << character << " " << step;
            last = scene;
        }
        EXPECT_EQ(last, kEndingScenes - 1);
    }
}

TEST(EndingScenery, ScenesRiseCrossFadeAndGoDark) {
    EXPECT_EQ(EndingSceneAlpha(0, 0, 0), 0);
    EXPECT_EQ(EndingSceneAlpha(0, 0, kEndingSceneRise / 2), 127);
    EXPECT_EQ(EndingSceneAlpha(0, 0, kEndingSceneRise), 255);
    EXPECT_EQ(EndingSceneAlpha(0, 3, 0), 255) << "the same scene as the step before";
    EXPECT_EQ(EndingSceneAlpha(0, 5, 0), 0) << "a new scene starts clear";
    EXPECT_EQ(EndingSceneAlpha(0, 5, kEndingSceneFade / 3), 85);
    EXPECT_EQ(EndingSceneAlpha(0, 5, kEndingSceneFade), 255);
    EXPECT_EQ(EndingSceneAlpha(0, kEndingLastStep, 100), 255);
    EXPECT_EQ(EndingSceneAlpha(0, kEndingLastStep, 480), 0);
}

}  // namespace
