// Losing the window's focus pauses play as the pause key would, at the next
// frame; it does nothing in menus, in the pause menu itself or in a replay;
// and a run paused by it records the same input as one never paused.
#include "app/input.h"
#include "kit/kit.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

class StageFocus : public StageTest {
protected:
    // One frame whose input read saw the window lose the focus.
    int FrameFocusLost(uint32_t pad = 0) {
        ++stage->frameCount;
        UpdateInput(pad, 0, 0, true);
        return stage->Update();
    }
    // A scripted player: moving and shooting, different from frame to frame.
    static uint32_t Pad(int playFrame) {
        static const uint32_t kPads[] = {kShot, kShot | kPadLeft, kPadUp, kShot | kPadRight, kSlow | kShot};
        return kPads[(playFrame / 7) % 5];
    }
};

TEST_F(StageFocus, PausesPlayAtTheNextFrameLikeThePauseKey) {
    Start();
    for (int i = 0; i < 5; ++i) Frame(kShot);
    const int clock = stage->stageFrame;
    FrameFocusLost(kShot);
    EXPECT_EQ(stage->state, kStagePaused);
    EXPECT_EQ(stage->menuLevel, kMenuPause);
    EXPECT_EQ(stage->mainCursor.selected, 0);
    EXPECT_EQ(stage->stageFrame, clock) << "the frame it arrives in is already paused";
    // Losing it again in the pause menu keeps the menu; the key resumes.
    FrameFocusLost();
    EXPECT_EQ(stage->state, kStagePaused);
    Press(kPause);
    EXPECT_EQ(stage->state, kStagePlaying);
    // With the pause key in the same frame, play ends up paused all the same.
    FrameFocusLost(kPause);
    EXPECT_EQ(stage->state, kStagePaused);
}

TEST_F(StageFocus, NothingHappensInMenusOrTheStageClear) {
    Start();
    stage->OnLastLifeLost();
    ASSERT_EQ(stage->state, kStageMenu);
    FrameFocusLost();
    EXPECT_EQ(stage->state, kStageMenu);
    EXPECT_EQ(stage->menuLevel, kMenuContinue);

    Start(1);  // practice
    stage->StageClearEvent();
    ASSERT_EQ(stage->state, kStageClear);
    FrameFocusLost();
    EXPECT_EQ(stage->state, kStageClear);
}

TEST_F(StageFocus, AReplayPlaysOnWithoutAPause) {
    Start();
    PlayState.playMode = 2;  // played back from here on (the record is neutral)
    for (int i = 0; i < 3; ++i) Frame();
    const int clock = stage->stageFrame;
    FrameFocusLost();
    EXPECT_EQ(stage->state, kStagePlaying);
    EXPECT_EQ(stage->stageFrame, clock + 1);
}

// Two runs of the same play, one paused by a lost focus for 40 frames and
// resumed from the menu: the same input record, the same stage.
TEST_F(StageFocus, ARunPausedByTheFocusRecordsTheSameAsOneNeverPaused) {
    struct Outcome {
        std::vector<InputRun> runs;
        InputRun held{};
        int32_t cursor = 0, stageFrame = 0, scoreLow = 0;
        uint32_t random = 0;
        float shipX = 0, shipY = 0;
    };
    auto play = [&](bool losesFocus) {
        PlayState = PlayStateRecord{};
        Start();
        SeedRandom(1234);
        for (int f = 0; f < 300; ++f) {
            if (losesFocus && f == 120) {
                FrameFocusLost(Pad(f));
                EXPECT_EQ(stage->state, kStagePaused);
                // The player moves about the menu, then cancels back to play.
                for (int i = 0; i < 40; ++i) Frame(i % 10 == 0 ? kPadDown : i % 10 == 5 ? kPadUp : 0);
                Frame(kBomb);
                EXPECT_EQ(stage->state, kStagePlaying);
            }
            Frame(Pad(f));
        }
        Outcome o;
        o.cursor = PlayState.inputCursor;
        o.runs.assign(stage->inputRecord.runs, stage->inputRecord.runs + o.cursor);
        o.held = stage->inputRecord.held;
        o.stageFrame = stage->stageFrame;
        o.scoreLow = PlayState.scoreLow;
        o.random = RandomStateDigest();
        o.shipX = stage->ship->x;
        o.shipY = stage->ship->y;
        return o;
    };
    const Outcome plain = play(false);
    const Outcome paused = play(true);
    EXPECT_EQ(paused.cursor, plain.cursor);
    ASSERT_EQ(paused.runs.size(), plain.runs.size());
    for (size_t i = 0; i < plain.runs.size(); ++i) {
        const InputRun &a = plain.runs[i], &b = paused.runs[i];
        EXPECT_TRUE(a.buttons == b.buttons && a.stickX == b.stickX && a.stickY == b.stickY && a.count == b.count)
            << "run " << i;
    }
    EXPECT_EQ(paused.held.count, plain.held.count);
    EXPECT_EQ(paused.stageFrame, plain.stageFrame);
    EXPECT_EQ(paused.scoreLow, plain.scoreLow);
    EXPECT_EQ(paused.random, plain.random);
    EXPECT_EQ(paused.shipX, plain.shipX);
    EXPECT_EQ(paused.shipY, plain.shipY);
}

}  // namespace
}  // namespace stagetest
