// The speed of a watched replay from the live keys, through the key
// configuration, and the pace each speed asks of the frame loop.
#include <gtest/gtest.h>

#include "app/config.h"
#include "stage/replay_speed.h"

namespace {

TEST(ReplaySpeed, HeldLogicalButtonsChooseTheSpeed) {
    GameConfig = GameConfigRecord{};
    const uint32_t shot = GameConfig.buttons[0], slow = GameConfig.buttons[1], change = GameConfig.buttons[3],
                   bomb = GameConfig.buttons[2];
    struct Case {
        uint32_t held;
        ReplaySpeed speed;
    } cases[] = {
        {0, ReplaySpeed::kNormal},           {bomb, ReplaySpeed::kNormal},
        {shot, ReplaySpeed::kFast},          {shot | change, ReplaySpeed::kFastest},
        {slow, ReplaySpeed::kHalf},          {shot | slow, ReplaySpeed::kFast},  // faster wins
        {change, ReplaySpeed::kNormal},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaybackSpeed(c.held), c.speed) << c.held;

    // The keys follow the configuration: shot moved to another key.
    GameConfig.buttons[0] = kPadM;
    EXPECT_EQ(PlaybackSpeed(kPadM), ReplaySpeed::kFast);
    EXPECT_EQ(PlaybackSpeed(shot), ReplaySpeed::kNormal);
    GameConfig = GameConfigRecord{};
}

TEST(ReplaySpeed, EachSpeedHasItsPace) {
    struct Case {
        ReplaySpeed speed;
        int framesPerPicture;
        bool fill;
        int periodScale;
    } cases[] = {
        {ReplaySpeed::kNormal, 1, false, 1}, {ReplaySpeed::kFast, 4, false, 1}, {ReplaySpeed::kFastest, 4, true, 1},
        {ReplaySpeed::kHalf, 1, false, 2},   {ReplaySpeed::kPaused, 1, false, 1},
    };
    for (const Case& c : cases) {
        const FramePace pace = PaceFor(c.speed);
        EXPECT_EQ(pace.framesPerPicture, c.framesPerPicture);
        EXPECT_EQ(pace.fillPeriod, c.fill);
        EXPECT_EQ(pace.periodScale, c.periodScale);
    }
}

}  // namespace
