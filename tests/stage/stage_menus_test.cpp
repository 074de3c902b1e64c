// Pausing, the pause menu's retry and title, the continue offer and the
// practice menus, driven with the pad as a player would.
#include "stage/play_state_reset.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

using StageMenus = StageTest;

TEST_F(StageMenus, PauseTogglesOnlyFromPlayAndStopsTheClock) {
    Start();
    for (int i = 0; i < 5; ++i) Frame();
    // Read before Press, which runs a held frame and a released one; the frame that pauses must
    // therefore not advance the clock either.
    const int clock = stage->stageFrame;
    Press(kPause);
    EXPECT_EQ(stage->state, kStagePaused);
    EXPECT_EQ(stage->menuLevel, kMenuPause);
    EXPECT_EQ(stage->mainCursor.selected, 0);
    // The confirm cursor rests on 1 while the pause menu is open; opening the retry confirmation
    // moves it to 0, as the retry test checks.
    EXPECT_EQ(stage->confirmCursor.selected, 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(stage->stageFrame, clock) << "no play while paused";
    Press(kPause);
    EXPECT_EQ(stage->state, kStagePlaying);

    // In the continue offer the pause key does nothing.
    stage->OnLastLifeLost();
    ASSERT_EQ(stage->state, kStageMenu);
    Press(kPause);
    EXPECT_EQ(stage->state, kStageMenu);
    EXPECT_EQ(stage->menuLevel, kMenuContinue);
}

// Covers both ways back to play: the bomb button as cancel, and shot on item 0, where the cursor
// stands after each pause.
TEST_F(StageMenus, ResumeByCancelOrFirstItem) {
    Start();
    Press(kPause);
    Press(kBomb);
    EXPECT_EQ(stage->state, kStagePlaying);
    Press(kPause);
    Press(kShot);
    EXPECT_EQ(stage->state, kStagePlaying);
}

// The first four fields set up the run and the confirming press; the last two are what PlayState
// must hold when the scene code comes back.
struct RetryCase {
    int playMode, stageNumber, difficulty;
    bool slowHeld;
    int expectStage, expectDifficulty;
};

class StageRetry : public StageTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(StageRetry, RetryStartsAgainAndSlowStepsDifficultyDown) {
    const RetryCase c = GetParam();
    Start(c.playMode, c.stageNumber, c.difficulty);
    // Any score but 0 will do: it shows that the retry clears the score.
    PlayState.scoreLow = 4321;
    Press(kPause);
    Press(kPadDown);
    Press(kShot);
    ASSERT_EQ(stage->menuLevel, kMenuRetryConfirm);
    EXPECT_EQ(stage->confirmCursor.selected, 0);
    Press(kPadDown);
    // Slow counts when held in the same frame as the confirming shot, so no earlier press holds
    // it. Difficulty 3 becomes 2, and 0 wraps round to 5.
    EXPECT_EQ(Press(kShot | (c.slowHeld ? kSlow : 0)), kSceneStage);
    EXPECT_EQ(PlayState.stage, c.expectStage);
    EXPECT_EQ(PlayState.difficulty, c.expectDifficulty);
    EXPECT_EQ(PlayState.scoreLow, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StageRetry,
                         ::testing::Values(RetryCase{0, 2, 2, false, 1, 2},  // a new run from stage 1
                                           RetryCase{0, 1, 3, true, 1, 2},   // one step lower
                                           RetryCase{0, 1, 0, true, 1, 5},   // Easy wraps to Overdrive
                                           RetryCase{1, 2, 4, false, 2, 4},  // practice keeps its stage
                                           RetryCase{1, 2, 1, true, 2, 0}));

TEST_F(StageMenus, ConfirmationsBackOutAndTitleLeaves) {
    Start();
    Press(kPause);
    Press(kPadDown);
    Press(kShot);
    Press(kShot);  // "no" is item 0
    EXPECT_EQ(stage->menuLevel, kMenuPause);
    // One step down is enough to reach item 2, because backing out of the retry confirmation left
    // the pause cursor on item 1.
    Press(kPadDown);
    Press(kShot);
    ASSERT_EQ(stage->menuLevel, kMenuTitleConfirm);
    Press(kBomb);
    EXPECT_EQ(stage->menuLevel, kMenuPause);
    Press(kShot);  // selection still on item 2
    Press(kPadDown);
    EXPECT_EQ(Press(kShot), kSceneTitle);
}

TEST_F(StageMenus, ContinueKeepsHighPartAndCountsInLastDigits) {
    Start();
    PlayState.scoreHigh = 3;
    // The last two digits, 78, are the continues used so far. Continuing drops the rest of the low
    // part and adds one, which gives 79, while the high part stays 3.
    PlayState.scoreLow = 12345678;
    PlayState.lives = 0;
    PlayState.extendIndex = 7;  // no extends in between
    stage->OnLastLifeLost();
    ASSERT_EQ(stage->state, kStageMenu);
    ASSERT_EQ(stage->menuLevel, kMenuContinue);
    Press(kBomb);  // cancel does nothing here
    EXPECT_EQ(stage->state, kStageMenu);
    EXPECT_EQ(Press(kShot), kSceneStay);
    EXPECT_EQ(stage->state, kStagePlaying);
    EXPECT_EQ(PlayState.scoreHigh, 3);
    EXPECT_EQ(PlayState.scoreLow, 79);
    EXPECT_EQ(PlayState.lives, 3);
    // A run that was continued can no longer be saved as a replay.
    EXPECT_EQ(PlayState.replaySavable, 0);
}

TEST_F(StageMenus, GivingUpOrNinetyNineContinuesEndTheRun) {
    Start();
    stage->OnLastLifeLost();
    Press(kPadDown);
    // Frame rather than Press: the result code has to come in the very frame the shot goes down.
    EXPECT_EQ(Frame(kShot), kSceneResult);

    // Only a cleared game shows the ending: a game over in the last stage does not.
    Start(0, 2);
    stage->OnLastLifeLost();
    Press(kPadDown);
    EXPECT_EQ(Frame(kShot), kSceneResult);

    Start();
    // 5099 ends in 99, so no continue is offered: losing the last life goes straight to the
    // run-over state, and the next frame returns the result scene. A score ending in 78, as in the
    // test above, still gets the offer.
    PlayState.scoreLow = 5099;  // 99 continues used
    stage->OnLastLifeLost();
    EXPECT_EQ(stage->state, kStageRunOver);
    EXPECT_EQ(Frame(), kSceneResult);
}

// The score is set against the record's, both as low parts; the last two fields are the state and
// menu level that must follow.
struct PracticeCase {
    bool cleared;
    int32_t recordLow, scoreLow;
    int expectState, expectLevel;
};

class PracticeRecords : public StageTest, public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(PracticeRecords, RecordBeatingRules) {
    const PracticeCase c = GetParam();
    Start(1, 2, 3);
    EXPECT_EQ(PlayState.lives, 6);
    // The arguments are character, difficulty, stage, while Start takes mode, stage, difficulty:
    // the 3 and 2 name the same run in the opposite order.
    PracticeRecord(PlayState.character, 3, 2)->scoreLow = c.recordLow;
    PlayState.scoreLow = c.scoreLow;
    if (c.cleared) {
        stage->StageClearEvent();
        stage->tally = nullptr;  // closed: its bonus would change the score
        stage->StageEndEvent();
        // A cleared practice stage needs one frame after the end event to reach its menu; a lost
        // life sets the state within OnLastLifeLost, so the other branch runs none.
        Frame();
    } else {
        stage->OnLastLifeLost();
    }
    EXPECT_EQ(stage->state, c.expectState);
    EXPECT_EQ(stage->menuLevel, c.expectLevel);
    const bool nameEntry = c.expectState == kStageNameEntryOver || c.expectState == kStageNameEntryClear;
    // The new-record flag must agree with the state: 1 in the two name entries, 0 in the plain
    // menus.
    EXPECT_EQ(stage->newRecord, nameEntry ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeRecords,
    ::testing::Values(PracticeCase{false, 500000, 500000, kStageMenu, kMenuPracticeOver},  // a tie is no record
                      PracticeCase{false, 500000, 500001, kStageNameEntryOver, kMenuNameOver},
                      PracticeCase{true, 500000, 500000, kStageNameEntryClear, kMenuNameClear},  // a tie is
                      PracticeCase{true, 500000, 499999, kStagePracticeMenu, kMenuPracticeClear}));

TEST_F(StageMenus, FinishedNameStoresThePracticeRecordAndSavesAtTheEnd) {
    Start(1, 1, 0);
    // A record of 500 lets 777 win, so that losing opens the name entry instead of the practice
    // menu.
    PracticeRecord(PlayState.character, 0, 1)->scoreLow = 500;
    PlayState.scoreLow = 777;
    stage->OnLastLifeLost();
    ASSERT_EQ(stage->state, kStageNameEntryOver);
    Press(kShot);  // types the first glyph
    Press(kSlow);  // to the end cell
    Press(kShot);
    EXPECT_EQ(stage->state, kStageMenu);
    EXPECT_EQ(stage->menuLevel, kMenuPracticeOver);
    const ScoreRecord* record = PracticeRecord(PlayState.character, 0, 1);
    EXPECT_EQ(record->scoreLow, 777);
    EXPECT_EQ(record->stage, 1);
    EXPECT_EQ(record->name[0], 1);

    // With the old file gone and the records in memory set back to their defaults, the 777 read at
    // the end can only come from a file that Finalize wrote.
    std::filesystem::remove("dat/score.dat");
    stage->Finalize();
    // Dropping the scene also keeps TearDown from finalizing it a second time.
    stage.reset();
    ScoreData = DefaultScoreData();
    ASSERT_TRUE(LoadScore());
    EXPECT_EQ(PracticeRecord(PlayState.character, 0, 1)->scoreLow, 777);
}

TEST_F(StageMenus, PracticeMenuRetriesSavesOrLeaves) {
    const int expected[3] = {kSceneStage, kSceneReplay, kSceneTitle};
    // The item number is also the count of down presses, since the menu opens with its cursor on
    // item 0.
    for (int item = 0; item < 3; ++item) {
        Start(1, 2, 2);
        // No score was made, so no record is beaten and the practice menu opens without a name
        // entry.
        stage->OnLastLifeLost();
        ASSERT_EQ(stage->state, kStageMenu);
        for (int i = 0; i < item; ++i) Press(kPadDown);
        EXPECT_EQ(Press(kShot), expected[item]) << "item " << item;
        // Whichever item is taken, the practice mode and its stage stay in PlayState for the scene
        // that follows.
        EXPECT_EQ(PlayState.stage, 2);
        EXPECT_EQ(PlayState.playMode, 1);
        stage->Finalize();
        stage.reset();
    }
}

}  // namespace
}  // namespace stagetest
