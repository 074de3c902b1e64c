// The temporary stage files: their layouts, their counts, a failed write, and
// a stage recorded, written, loaded from a saved replay and played back.
#include "records/replay_stage_files.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "records/replay_file.h"
#include "replay_test_support.h"

namespace {

using replaytest::At;
using replaytest::Frame;
using replaytest::ReadFile;

// The tests write the dat/stageN_ini and dat/stageN_pry files and check their bytes at fixed
// offsets, so a layout change fails here even if writer and reader still agree with each other.
// They share the global PlayState and the fixture's record, which SetUp clears before each test.
// The last test follows the whole path: frames become runs in the record, runs and snapshot become
// stage files, those are saved into a slot, and LoadReplayStage and PlaybackInput turn the slot
// back into frames.
class StageFilesTest : public replaytest::ReplayTest {};

TEST_F(StageFilesTest, SnapshotHoldsThePlayStateAtItsOffsetsInAFullGameOnly) {
    PlayStateRecord& p = PlayState;
    p.playMode = 0;
    p.stage = 2;
    p.scoreLow = 1234567;
    p.scoreHigh = 3;
    p.releaseCount = 4;
    p.lives = 5;
    p.bombs = 6;
    p.graze = 77;
    p.gaugeItems = 88;
    p.gauge = 49999;
    p.extendIndex = 7;
    p.enemiesDestroyed = 111;
    // The exact comparisons of start times need a clock that moves with WaitMs and stands still
    // between the calls.
    WaitMs(4321);
    const int now = GetTimeMs();
    ASSERT_TRUE(WriteStageSnapshot());
    EXPECT_EQ(p.stageStartTime, now);

    const std::string f = ReadFile("dat/stage2_ini");
    ASSERT_EQ(f.size(), 52u);
    // Thirteen 4-byte fields at offsets 0 to 48 fill the 52 bytes. The fields set above have
    // distinct values, so two swapped fields show up; offsets 28 and 44 must hold zero.
    const std::vector<std::pair<size_t, int32_t>> fields = {
        {0, 1234567}, {4, 3}, {8, 4}, {12, 5}, {16, 6}, {20, 77}, {24, 88},
        {28, 0}, {32, 49999}, {36, 7}, {40, 111}, {44, 0}, {48, now}};
    for (auto [offset, value] : fields) EXPECT_EQ(At<int32_t>(f, offset), value) << "offset " << offset;

    // A practice only takes its start time: it is saved without a snapshot.
    p.playMode = 1;
    // Stage 1, because stage2_ini already exists from the first half and would spoil the check for
    // a missing file.
    p.stage = 1;
    WaitMs(10);
    ASSERT_TRUE(WriteStageSnapshot());
    EXPECT_EQ(p.stageStartTime, now + 10);
    EXPECT_FALSE(std::filesystem::exists("dat/stage1_ini"));
}

// The frames give the input in held stretches; the runs are the encoding expected for them. A
// run's count is stored in one byte, so it ends at 255 at the latest.
struct RunCase {
    const char* name;
    std::vector<std::pair<FrameInput, int>> frames;  // input, frames held
    std::vector<InputRun> runs;
};

// Equal neighbouring frames merge into one run, and the last run is still being held when the
// stage ends, so the writer has to include it. Ten frames of 0x01 and one of 0x02 give two runs
// and a file of 28 + 2 * 4 = 36 bytes.
TEST_F(StageFilesTest, InputFileHasItsHeaderAndTheRunsEndingWithTheHeldOne) {
    // The 300-frame hold splits into 255 + 45. The 0xFF case checks that a freshly cleared record
    // opens a proper first run even when every button bit is set.
    const std::vector<RunCase> cases = {
        {"one frame", {{Frame(0x10), 1}}, {{0x10, 127, 127, 1}}},
        {"ten frames then a change", {{Frame(0x01, 0, 254), 10}, {Frame(0x02), 1}},
         {{0x01, 0, 254, 10}, {0x02, 127, 127, 1}}},
        {"a hold longer than 255 frames", {{Frame(0x20), 300}}, {{0x20, 127, 127, 255}, {0x20, 127, 127, 45}}},
        {"every button held from the first frame", {{Frame(0xFF), 3}, {Frame(0), 2}},
         {{0xFF, 127, 127, 3}, {0, 127, 127, 2}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by the cases; without clearing it, runs of the previous case would
        // be written again.
        ClearInputRecord(*record);
        for (auto [input, count] : c.frames)
            for (int i = 0; i < count; ++i) RecordInput(*record, input);
        // The writer takes the stage score from PlayState, not from an argument, so it must be set
        // before the call.
        PlayState.stageScoreLow = 98765432;
        PlayState.stageScoreHigh = 2;
        ASSERT_TRUE(WriteStageInput(*record, 1));

        const std::string f = ReadFile("dat/stage1_pry");
        ASSERT_EQ(f.size(), 28 + 4 * c.runs.size());
        for (size_t offset : {0, 4, 8, 12}) EXPECT_EQ(At<int32_t>(f, offset), -1);
        EXPECT_EQ(At<int32_t>(f, 16), static_cast<int32_t>(c.runs.size()));
        EXPECT_EQ(At<int32_t>(f, 20), 98765432);
        EXPECT_EQ(At<int32_t>(f, 24), 2);
        for (size_t i = 0; i < c.runs.size(); ++i) {
            // Runs follow the 28-byte header without gaps: run 0 starts at byte 28, run 1 at byte
            // 32.
            const size_t o = 28 + 4 * i;
            EXPECT_EQ(At<uint8_t>(f, o), c.runs[i].buttons) << "run " << i;
            EXPECT_EQ(At<uint8_t>(f, o + 1), c.runs[i].stickX) << "run " << i;
            EXPECT_EQ(At<uint8_t>(f, o + 2), c.runs[i].stickY) << "run " << i;
            EXPECT_EQ(At<uint8_t>(f, o + 3), c.runs[i].count) << "run " << i;
        }
        EXPECT_EQ(StageInputCount(1), static_cast<int32_t>(c.runs.size()));
        EXPECT_FALSE(std::filesystem::exists("dat/stage1_pry.tmp"));
    }
}

// A stage that recorded no frame writes no run: playing back a count-0 run
// would hold every button for 256 frames.
TEST_F(StageFilesTest, AStageWithoutFramesWritesNoRuns) {
    // No frame has been recorded since SetUp cleared the record. The write still succeeds and
    // leaves a file that is just the header.
    ASSERT_TRUE(WriteStageInput(*record, 2));
    EXPECT_EQ(ReadFile("dat/stage2_pry").size(), 28u);
    EXPECT_EQ(StageInputCount(2), 0);
}

TEST_F(StageFilesTest, AFullRecordWritesItsRoomAndNoMore) {
    // The button flips on each frame, so no two frames merge and each one needs its own run. The
    // last five find no room and are dropped without making the write fail.
    for (int i = 0; i < kInputRecordRuns + 5; ++i) RecordInput(*record, Frame(static_cast<uint8_t>(i & 1)));
    ASSERT_TRUE(WriteStageInput(*record, 1));
    EXPECT_EQ(ReadFile("dat/stage1_pry").size(), 28u + 4u * kInputRecordRuns);
    EXPECT_EQ(StageInputCount(1), kInputRecordRuns);
}

TEST_F(StageFilesTest, CountsAreZeroForOtherStagesAndMissingOrDamagedFiles) {
    RecordInput(*record, Frame(1));
    RecordInput(*record, Frame(2));
    ASSERT_TRUE(WriteStageInput(*record, 1));
    // This write succeeds, so the zero expected for stage 3 below comes from the check of the
    // stage number and not from a missing file.
    ASSERT_TRUE(WriteStageInput(*record, 3));
    EXPECT_EQ(StageInputCount(1), 2);
    EXPECT_EQ(StageInputCount(2), 0) << "missing";
    EXPECT_EQ(StageInputCount(3), 0) << "not a stage of the game";
    EXPECT_EQ(StageInputCount(0), 0);

    const std::string good = ReadFile("dat/stage1_pry");
    // The run count sits at offset 16. The good file holds two runs in 36 bytes, so a count of 3
    // would need 40.
    auto withCount = [&](int32_t n) {
        std::string bytes = good;
        std::memcpy(bytes.data() + 16, &n, 4);
        return bytes;
    };
    // The first 20 bytes still contain the whole count field, yet the file must be refused because
    // the header is incomplete.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"cut inside the header", good.substr(0, 20)},
        {"count past the end", withCount(3)},
        {"count above the room", withCount(kInputRecordRuns + 1)},
        {"negative count", withCount(-1)},
    };
    for (const auto& [name, bytes] : damaged) {
        replaytest::WriteFile("dat/stage1_pry", bytes);
        EXPECT_EQ(StageInputCount(1), 0) << name;
        StageInputHeader header;
        EXPECT_FALSE(ReadStageInputHeader(1, header)) << name;
    }
}

TEST_F(StageFilesTest, AFailedWriteIsFlaggedForTheReplayMenu) {
    // A plain file named dat stands where the folder should be, so nothing can be created below
    // it.
    replaytest::WriteFile("dat", "not a folder");
    RecordInput(*record, Frame(1));
    EXPECT_FALSE(WriteStageInput(*record, 1));
    EXPECT_EQ(PlayState.replayWriteFailed, 1);

    // The flag is cleared so that the snapshot has to raise it by itself. Mode 0 is needed too, as
    // a practice writes no snapshot that could fail.
    PlayState.replayWriteFailed = 0;
    PlayState.playMode = 0;
    EXPECT_FALSE(WriteStageSnapshot());
    EXPECT_EQ(PlayState.replayWriteFailed, 1);
}

// Recorded frames, written, saved into a slot, loaded back for each stage and
// played back give the same frames; after them the input is neutral.
TEST_F(StageFilesTest, RecordedStagesPlayBackFrameForFrame) {
    // VariedFrames starts from a fixed state, so stage 2 has the same frames as the first 777 of
    // stage 1. The start time, lives and extendIndex are what tell a mixed-up stage apart.
    const std::vector<FrameInput> stage1 = replaytest::VariedFrames(5000);
    const std::vector<FrameInput> stage2 = replaytest::VariedFrames(777);
    PlayState.playMode = 0;
    PlayState.lives = 4;
    PlayStage(1, stage1, 1000);
    const int32_t seed1 = PlayState.stageStartTime;
    // These are set before PlayStage because it takes the snapshot before the first frame is
    // recorded.
    PlayState.lives = 2;
    PlayState.extendIndex = 3;
    PlayStage(2, stage2, 2000);
    const int32_t seed2 = PlayState.stageStartTime;
    ReplaySaveInfo info;
    ASSERT_TRUE(GatherReplaySaveInfo(info));
    ReplaySlotEntry slot;
    // SaveReplay counts slots from 0 while PlayState.replaySlot counts from 1: index 4 here is
    // slot 5 below.
    ASSERT_TRUE(SaveReplay(4, info, slot));

    // Stage 2 is loaded first, which shows that it does not depend on stage 1 having been loaded
    // before it.
    const std::vector<std::pair<int, const std::vector<FrameInput>*>> stages = {{2, &stage2}, {1, &stage1}};
    for (auto [stage, frames] : stages) {
        SCOPED_TRACE(stage);
        // The play state is wiped so that the values checked below can come from nowhere but the
        // replay. Mode, slot and stage then tell LoadReplayStage what to read.
        PlayState = PlayStateRecord{};
        PlayState.playMode = 2;
        PlayState.replaySlot = 5;
        PlayState.stage = static_cast<uint16_t>(stage);
        ReplayStageSettings settings;
        ASSERT_TRUE(LoadReplayStage(*record, settings));
        EXPECT_EQ(PlayState.stageStartTime, stage == 1 ? seed1 : seed2);
        EXPECT_EQ(PlayState.lives, stage == 1 ? 4 : 2);
        EXPECT_EQ(PlayState.extendIndex, stage == 1 ? 0 : 3);
        // The settings carry the mode of the recorded run, 0, although PlayState.playMode is 2
        // during playback.
        EXPECT_EQ(settings.playMode, 0);
        FrameInput played;
        for (size_t i = 0; i < frames->size(); ++i) {
            PlaybackInput(*record, played);
            const FrameInput& want = (*frames)[i];
            ASSERT_TRUE(played.buttons == want.buttons && played.stickX == want.stickX &&
                        played.stickY == want.stickY)
                << "frame " << i;
        }
        PlaybackInput(*record, played);
        EXPECT_TRUE(played.buttons == 0 && played.stickX == 127 && played.stickY == 127);
    }
}

}  // namespace
