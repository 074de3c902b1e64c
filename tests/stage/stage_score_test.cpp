// Extends, the stage-clear tally's bonus, and the score pair arithmetic.
#include "app/play_state.h"
#include "stage/stage_extends.h"
#include "stage/stage_score.h"
#include "stage/stage_tally.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

using StageScore = StageTest;

struct ExtendCase {
    int32_t high, low, index;
    uint16_t lives, bombs;
    int32_t expectIndex;
    uint16_t expectLives, expectBombs;
};

class Extends : public StageTest, public ::testing::WithParamInterface<ExtendCase> {};

TEST_P(Extends, AtTheirThresholds) {
    const ExtendCase c = GetParam();
    PlayState.scoreHigh = c.high;
    PlayState.scoreLow = c.low;
    PlayState.extendIndex = c.index;
    PlayState.lives = c.lives;
    PlayState.bombs = c.bombs;
    CheckExtend();
    EXPECT_EQ(PlayState.extendIndex, c.expectIndex);
    EXPECT_EQ(PlayState.lives, c.expectLives);
    EXPECT_EQ(PlayState.bombs, c.expectBombs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Extends,
    ::testing::Values(ExtendCase{0, 4999999, 0, 3, 3, 0, 3, 3},    // just short
                      ExtendCase{0, 5000000, 0, 3, 3, 1, 4, 3},    // exactly there
                      ExtendCase{0, 90000000, 0, 3, 3, 1, 4, 3},   // one per frame
                      ExtendCase{0, 99999999, 5, 3, 3, 5, 3, 3},   // 100000000 needs the high part
                      ExtendCase{1, 0, 5, 3, 3, 6, 4, 3},
                      ExtendCase{2, 0, 6, 3, 3, 7, 4, 3},          // the last threshold
                      ExtendCase{9, 0, 7, 3, 3, 7, 3, 3},          // none left
                      ExtendCase{0, 5000000, 0, 9, 6, 1, 9, 8}));  // at 9 lives: bombs, then points

TEST_F(StageScore, ExtendAtFullLivesAndBombsGivesPoints) {
    PlayState.scoreLow = 5000000;
    PlayState.lives = 9;
    PlayState.bombs = 8;
    CheckExtend();
    EXPECT_EQ(PlayState.scoreLow, 8000000);
    EXPECT_EQ(PlayState.stageScoreLow, 3000000);
}

TEST_F(StageScore, AddScoreCarriesIntoTheHighPart) {
    PlayState.scoreHigh = 2;
    PlayState.scoreLow = 99990000;
    AddScore(30000);
    EXPECT_EQ(PlayState.scoreHigh, 3);
    EXPECT_EQ(PlayState.scoreLow, 20000);
    EXPECT_EQ(PlayState.stageScoreLow, 30000);
}

// Frames until the tally reports counted (or 0), and the bonus added.
struct TallyRun {
    int countedAt = 0;
    int64_t bonus = 0;
};

TallyRun RunTally(int stageNumber, uint8_t held) {
    PlayState = PlayStateRecord{};
    StageClearTally t = MakeStageClearTally(nullptr, stageNumber);
    FrameInput in;
    in.buttons = held;
    TallyRun run;
    for (int frame = 1; frame <= 500 && run.countedAt == 0; ++frame)
        if (StepTally(t, in) == kTallyCounted) run.countedAt = frame;
    run.bonus = int64_t(PlayState.scoreHigh) * 100000000 + PlayState.scoreLow;
    return run;
}

TEST_F(StageScore, TallyCountsTheWholeBonusOrSkipsAheadWithSwitch) {
    for (int s : {1, 2}) {
        TallyRun run = RunTally(s, 0);
        EXPECT_EQ(run.countedAt, kTallyDuration + 1);
        EXPECT_EQ(run.bonus, s * 1000000) << "stage " << s;
        EXPECT_EQ(PlayState.stageScoreLow, s * 1000000);
    }
    // Six frames at a time: over in a sixth of the time, with a sixth of the
    // bonus; counted is stepped over.
    StageClearTally t = MakeStageClearTally(nullptr, 1);
    PlayState = PlayStateRecord{};
    FrameInput in;
    in.buttons = 0x80;
    int frames = 0;
    while (t.timer <= t.duration) {
        EXPECT_NE(StepTally(t, in), kTallyCounted);
        ++frames;
    }
    EXPECT_EQ(frames, 66);
    EXPECT_EQ(PlayState.scoreLow, 65 * 2564 + 6);  // timers 6..36 fall inside the 40-point remainder
}

TEST_F(StageScore, TallyClosesFortyFramesAfterShot) {
    StageClearTally t = MakeStageClearTally(nullptr, 1);
    FrameInput none, shot;
    shot.buttons = shot.pressed = 0x10;
    for (int i = 0; i < kTallyDuration + 1; ++i) StepTally(t, none);
    EXPECT_EQ(StepTally(t, none), kTallyRunning);
    StepTally(t, shot);
    int frames = 0;
    while (StepTally(t, none) != kTallyClosed) ASSERT_LT(++frames, 100);
    EXPECT_EQ(frames + 1, kTallyCloseFrames);
}

}  // namespace
}  // namespace stagetest
