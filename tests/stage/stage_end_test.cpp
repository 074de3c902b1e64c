// The stage clock, the end of a stage and the scene that follows it.
#include "stage/stage_fades.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

using StageEnd = StageTest;

TEST_F(StageEnd, ClockStandsForBossTallyAndDialogue) {
    Start();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(stage->stageFrame, 10);
    stage->bossPresent = 1;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(stage->stageFrame, 10);
    stage->bossPresent = 0;
    stage->StageClearEvent();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(stage->stageFrame, 10);
    EXPECT_EQ(stage->frameCount, 30) << "the scene's own count never stands";

    stage->tally = nullptr;
    EXPECT_TRUE(stage->ClockRuns());
    stage->dialogue.active = 1;
    EXPECT_FALSE(stage->ClockRuns());
}

TEST_F(StageEnd, InitSeedsTheGeneratorWithTheStartTime) {
    WaitMs(1234);  // the virtual clock: a start time that is not 0
    SeedRandom(99);
    Start();
    EXPECT_NE(PlayState.stageStartTime, 0);
    const int first = Random(1000000), second = Random(1000000);
    SeedRandom(PlayState.stageStartTime);
    EXPECT_EQ(Random(1000000), first);
    EXPECT_EQ(Random(1000000), second);
}

struct EndCase {
    int playMode, stageNumber;
    int expectCode;  // after the end frame
};

class StageEndCodes : public StageTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StageEndCodes, EndEventLeadsToTheNextScene) {
    const EndCase c = GetParam();
    Start(c.playMode, c.stageNumber);
    if (c.playMode == 2) {
        // As if the slot had loaded: this run has no saved replay to play.
        stage->state = kStagePlaying;
        stage->endFrame = 0;
    }
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Frame(), kSceneStay);
    stage->StageEndEvent();
    const int endFrame = stage->endFrame;
    EXPECT_EQ(endFrame, 5 + 30);
    int code = 0;
    while (code == 0 && stage->frameCount < endFrame + 5) code = Frame();
    EXPECT_EQ(code, c.expectCode);
    if (c.playMode == 0) {
        EXPECT_EQ(stage->frameCount, endFrame) << "the fade-out runs to its end";
        EXPECT_EQ(stage->stageCleared, 1);
        EXPECT_EQ(PlayState.stage, c.stageNumber + 1);
    } else {
        EXPECT_EQ(PlayState.playMode, 5) << "the replay has been watched";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StageEndCodes,
                         // Clearing the last stage of a normal game shows the ending,
                         // which leads on to the result scene itself.
                         ::testing::Values(EndCase{0, 1, kSceneStage}, EndCase{0, 2, kSceneEnding},
                                           EndCase{2, 1, kSceneReplay}, EndCase{2, 2, kSceneReplay}));

TEST_F(StageEnd, NoEndEventNoEndButPauseStillLeaves) {
    Start();
    EXPECT_EQ(RunUntilCode(600), kSceneStay);
    Press(kPause);
    Press(kPadDown);
    Press(kPadDown);
    Press(kShot);
    Press(kPadDown);
    EXPECT_EQ(Press(kShot), kSceneTitle);
}

TEST_F(StageEnd, MissingReplayGoesBackToTheReplayMenuAtOnce) {
    PlayState.replaySlot = 7;  // no such file
    Start(2, 1);
    EXPECT_EQ(Frame(), kSceneReplay);
    EXPECT_EQ(PlayState.playMode, 5);
}

TEST_F(StageEnd, ReplayLostReturnsToTheReplayMenu) {
    Start(2, 1);
    stage->state = kStagePlaying;  // as if the slot had loaded
    stage->endFrame = 0;
    stage->OnLastLifeLost();
    EXPECT_EQ(stage->state, kStageReplayLost);
    EXPECT_EQ(PlayState.playMode, 5);
    EXPECT_EQ(Frame(), kSceneReplay);
}

TEST_F(StageEnd, FadesInOverTwoSecondsAndOutOverHalfASecond) {
    EXPECT_EQ(FadeInAlpha(0), 255);
    EXPECT_EQ(FadeInAlpha(120), 15);
    EXPECT_EQ(FadeInAlpha(121), 0);
    EXPECT_EQ(FadeOutAlpha(500, 0), 0) << "no end event";
    EXPECT_EQ(FadeOutAlpha(470, 500), 15) << "the end event's frame";
    EXPECT_EQ(FadeOutAlpha(485, 500), 135);
    EXPECT_EQ(FadeOutAlpha(500, 500), 255);
}

}  // namespace
}  // namespace stagetest
