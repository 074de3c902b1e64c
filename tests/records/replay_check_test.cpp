// Reading what a saved replay says its stages ended with, and comparing a
// played-back stage's play state with it.
#include <cstring>

#include "records/replay_check.h"
#include "records/replay_file.h"
#include "replay_test_support.h"

namespace {

using replaytest::ReadFile;

class ReplayCheckTest : public replaytest::ReplayTest {
protected:
    // A full game of two stages (300 and 500 frames) that cleared both, saved in slot 1.
    std::string SavedGame() {
        PlayState.playMode = 0;
        PlayStage(1, replaytest::VariedFrames(300), 1000);
        // These values are set between the two stages, so stage 2's snapshot starts with them.
        // That is where the first stage's expected ending score and lives come from.
        PlayState.scoreLow = 2222;
        PlayState.lives = 5;
        PlayStage(2, replaytest::VariedFrames(500), 3000);
        // Stage 3 after two played stages means both were cleared, and the score set next becomes
        // the final score.
        PlayState.stage = 3;
        PlayState.scoreLow = 5555;
        ReplaySaveInfo info;
        EXPECT_TRUE(GatherReplaySaveInfo(info));
        ReplaySlotEntry slot;
        // Slots are counted from 0 here and from 1 in the file name, so slot 0 becomes replay01.
        EXPECT_TRUE(SaveReplay(0, info, slot));
        return ReadFile("rpy/tamvel_replay01.rpy");
    }
};

TEST_F(ReplayCheckTest, EachStageEndsWhereTheNextStartsAndTheLastAtTheFinalScore) {
    const std::string file = SavedGame();
    ReplayCheckPlan plan;
    std::string problem;
    ASSERT_TRUE(ReadReplayCheckPlan(file, plan, &problem)) << problem;
    ASSERT_EQ(plan.stages.size(), 2u);
    const ReplayStageCheck& first = plan.stages[0];
    const ReplayStageCheck& second = plan.stages[1];
    EXPECT_EQ(first.recordedFrames, 300);
    EXPECT_EQ(second.recordedFrames, 500);
    EXPECT_TRUE(first.hasNext);
    EXPECT_EQ(first.next.scoreLow, 2222);
    EXPECT_EQ(first.next.lives, 5);
    EXPECT_FALSE(first.last);
    EXPECT_EQ(first.stageScoreLow, 1000);
    EXPECT_TRUE(second.last);
    EXPECT_EQ(second.finalScoreLow, 5555);
    EXPECT_EQ(second.stageScoreLow, 3000);

    PlayStateRecord state;
    state.scoreLow = 2222;
    state.lives = 5;
    // SavedGame sets no bombs, so the number is taken from the plan to make the state match in
    // full.
    state.bombs = static_cast<uint16_t>(first.next.bombs);
    state.stageScoreLow = 1000;
    // An empty string means no difference. After this one value is changed at a time and put back,
    // so that the message can be tied to it.
    EXPECT_EQ(ReplayStageDifference(first, state), "");
    state.lives = 4;
    EXPECT_EQ(ReplayStageDifference(first, state), "lives 4, the replay has 5");
    state.lives = 5;
    state.stageScoreLow = 999;
    EXPECT_EQ(ReplayStageDifference(first, state), "stage score 999, the replay has 1000");
    state.scoreLow = 5555;
    state.scoreHigh = 1;
    state.stageScoreLow = 3000;
    // The high part counts hundreds of millions, so 1 and 5555 read as 100005555.
    EXPECT_EQ(ReplayStageDifference(second, state), "final score 100005555, the replay has 5555");
}

TEST_F(ReplayCheckTest, FilesThatCannotBePlayedWholeAreRefusedWithAReason) {
    const std::string good = SavedGame();
    // Four bytes are overwritten in a copy, so the good file stays whole and each case starts from
    // it.
    auto withInt = [&](size_t offset, int32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    // Stage 1 begins at 152, after the header and the table, and takes 80 bytes plus 4 for each
    // run. With 10 runs, stage 2 would begin at 152 + 80 + 40 = 272.
    const size_t stage2 = 152 + 80 + 4 * size_t(replaytest::At<int32_t>(good, 120 + 24));  // past stage 1
    // This is the table's run count for stage 2. The last case writes one less into the stage's
    // own input header, so the two disagree.
    const int32_t runs2 = replaytest::At<int32_t>(good, 120 + 28);
    struct Case {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {good.substr(0, 60), "too short for a replay header"},
        {withInt(64, 7), "バージョン違い"},
        {good.substr(0, 130), "cut short in its stage table"},
        {withInt(120 + 24, -1), "stage 1: a run count of -1"},
        {withInt(120 + 28, 200000), "stage 2: a run count of 200000"},
        {good.substr(0, good.size() - 4), "stage 2: its input is cut short"},
        {withInt(152 + 12, 12), "stage 1: its snapshot holds values the game cannot"},  // twelve lives
        {withInt(stage2 + 52 + 16, runs2 - 1), "stage 2: its input holds"},
    };
    for (const Case& c : cases) {
        ReplayCheckPlan plan;
        std::string problem;
        // Each case has to fail and also give its own reason, since a refusal for some other cause
        // would hide a check that no longer works.
        EXPECT_FALSE(ReadReplayCheckPlan(c.bytes, plan, &problem)) << c.reason;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

}  // namespace
