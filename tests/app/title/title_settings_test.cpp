// The title's slider repeat and key swapping.
#include <vector>

#include <gtest/gtest.h>

#include "app/title/key_config.h"
#include "app/title/slider.h"
#include "kit/kit.h"

// The two repeat rates overlap from frame 121. Steps of ten from 61 give 121 and 131, steps of
// four from 121 give 125, 129, 133 and 137, so 131 falls between two of the faster steps.
TEST(TitleSlider, FiresOnFirstFrameThenEveryTenThenEveryFour) {
    std::vector<int> fired;
    for (int h = 1; h <= 140; ++h)
        if (SliderFires(h)) fired.push_back(h);
    EXPECT_EQ(fired, (std::vector<int>{1, 61, 71, 81, 91, 101, 111, 121, 125, 129, 131, 133, 137}));
}

// The first held call takes the counter from 0 to 1, which fires; changing sides makes it 2, which
// does not. Letting go of both directions resets it, so the next press fires at once.
TEST(TitleSlider, CounterRunsWhileEitherSideIsHeldAndRightWins) {
    int32_t counter = 0;
    SliderStep s = StepSlider(&counter, kPadRight | kPadLeft);
    EXPECT_TRUE(s.increase);
    EXPECT_FALSE(s.decrease);
    s = StepSlider(&counter, kPadLeft);  // switching sides keeps counting
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(s.decrease);
    StepSlider(&counter, kPadA);
    EXPECT_EQ(counter, 0);
    s = StepSlider(&counter, kPadLeft | kPadA);
    EXPECT_TRUE(s.decrease);
    EXPECT_FALSE(s.increase);
}

// The calls share one array, so the final comparison shows the swap and the replacement together.
TEST(TitleKeyConfig, PressingAnotherButtonsKeySwapsTheTwo) {
    uint32_t pending[5] = {0x10, 0x20, 0x40, 0x80, 0x1000};
    ASSERT_TRUE(AssignKey(pending, 0, 0x40));
    EXPECT_EQ(pending[0], 0x40u);
    EXPECT_EQ(pending[2], 0x10u);
    // A free key simply replaces the old one.
    ASSERT_TRUE(AssignKey(pending, 4, 0x2000));
    EXPECT_EQ(pending[4], 0x2000u);
    // Its own key changes nothing.
    ASSERT_TRUE(AssignKey(pending, 1, 0x20));
    EXPECT_EQ((std::vector<uint32_t>(pending, pending + 5)),
              (std::vector<uint32_t>{0x40, 0x20, 0x10, 0x80, 0x2000}));
}

TEST(TitleKeyConfig, OnlyExactlyOneAssignableKeyIsTaken) {
    for (uint32_t pressed : {0u, 0x10u | 0x20u, uint32_t(kPadDown), uint32_t(kPadLeft), 0x4000u, 0x8u | 0x10u}) {
        uint32_t pending[5] = {0x10, 0x20, 0x40, 0x80, 0x1000};
        EXPECT_FALSE(AssignKey(pending, 1, pressed)) << std::hex << pressed;
        EXPECT_EQ(pending[1], 0x20u);
    }
    // These results fit an index counted from bit 4: 0x2000 is bit 13, giving 9, and 0x4000 lies
    // just past the end.
    EXPECT_EQ(AssignableKeyIndex(0x10), 0);
    EXPECT_EQ(AssignableKeyIndex(0x2000), 9);
    EXPECT_EQ(AssignableKeyIndex(0x4000), -1);
}
