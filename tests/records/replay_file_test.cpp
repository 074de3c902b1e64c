// Saved replays: the slot file's layout and what it joins, the save log, and
// refusing damaged headers and replays that are cut short or overlong.
#include "records/replay_file.h"

#include <cstring>
#include <filesystem>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "kit/system/paths.h"
#include "kit/text/text_encoding.h"
#include "records/replay_check.h"
#include "records/replay_stage_files.h"
#include "stage/play_state_reset.h"
#include "replay_test_support.h"

namespace {

using replaytest::At;
using replaytest::Frame;
using replaytest::ReadFile;

class ReplayFileTest : public replaytest::ReplayTest {
protected:
    // A full game of the given stages (frames per stage), ended in stage `endStage`.
    ReplaySaveInfo FullGame(const std::vector<int>& framesPerStage, int endStage) {
        // Play mode, difficulty and character are set before the stages are played, so that they
        // hold for the whole run.
        PlayState.playMode = 0;
        PlayState.difficulty = 4;
        PlayState.character = 2;
        for (size_t i = 0; i < framesPerStage.size(); ++i)
            PlayStage(static_cast<int>(i + 1), replaytest::VariedFrames(framesPerStage[i]),
                      static_cast<int32_t>(1000 * (i + 1)));
        // The stage is set after the last one is played. A value one above the number of stages
        // played, such as 3 after two, stands for a run that cleared them.
        PlayState.stage = static_cast<uint16_t>(endStage);
        PlayState.scoreLow = 55555;
        PlayState.scoreHigh = 1;
        ReplaySaveInfo info;
        EXPECT_TRUE(GatherReplaySaveInfo(info));
        // The name gets codes 70 to 77, eight different values, so a glyph written to the wrong
        // place would show.
        for (int i = 0; i < 8; ++i) info.name[i] = static_cast<uint16_t>(i + 70);
        return info;
    }
    // The log is written in Shift-JIS, so it is converted before it is compared with the UTF-8
    // text in the tests.
    std::string SaveLog() { return SjisToUtf8(ReadFile("dat/saveReplayLog.txt")); }
};

TEST_F(ReplayFileTest, FullGameSaveJoinsEachReachedStageBehindHeaderAndTable) {
    struct Case {
        std::vector<int> frames;
        int endStage;
    };
    // The first run ends in its only stage and the second clears both, which covers a table with
    // an unused stage and a full one.
    for (const Case& c : {Case{{400}, 1}, Case{{400, 90}, 3}}) {
        SCOPED_TRACE(c.endStage);
        ReplaySaveInfo info = FullGame(c.frames, c.endStage);
        ReplaySlotEntry slot;
        ASSERT_TRUE(SaveReplay(0, info, slot));
        const std::string f = ReadFile("rpy/tamvel_replay01.rpy");
        // The temporary name beside the slot file must be gone once the save has succeeded.
        EXPECT_FALSE(std::filesystem::exists("rpy/tamvel_replay01.rpy.tmp"));

        std::string joined;
        const int stages = static_cast<int>(c.frames.size());
        for (int s = 1; s <= stages; ++s)
            joined += ReadFile("dat/stage" + std::to_string(s) + "_ini") +
                      ReadFile("dat/stage" + std::to_string(s) + "_pry");
        // The 152 bytes are a header of 120 and a table of eight 4-byte words. The stage files
        // follow unchanged, each stage's start before its input.
        ASSERT_EQ(f.size(), 152 + joined.size());
        EXPECT_EQ(f.substr(152), joined);

        EXPECT_EQ(f.substr(0, 64), std::string(64, '\0'));
        EXPECT_EQ(At<int32_t>(f, 64), 1305111);
        EXPECT_EQ(At<int32_t>(f, 68), info.date);
        const uint32_t masks[5] = {16, 32, 64, 128, 4096};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(At<uint32_t>(f, 72 + 4 * i), masks[i]);
        // The shot type takes the single byte at 92, and the three bytes after it must be zero up
        // to the play mode at 96.
        EXPECT_EQ(f.substr(93, 3), std::string(3, '\0'));
        EXPECT_EQ(At<uint16_t>(f, 96), 0);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(At<uint16_t>(f, 98 + 2 * i), 70 + i);
        EXPECT_EQ(At<uint16_t>(f, 114), 4);
        EXPECT_EQ(At<uint16_t>(f, 116), 2);
        EXPECT_EQ(At<uint16_t>(f, 118), c.endStage);

        const int32_t runs1 = StageInputCount(1), runs2 = StageInputCount(2);
        // The scores' low and high words come first, and the run counts close the table at 144 and
        // 148. A stage that was not played has 0 for both its score and its run count.
        const std::vector<int32_t> table = {1000, stages > 1 ? 2000 : 0, 55555, 0, 0, 1, runs1, runs2};
        for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(At<int32_t>(f, 120 + 4 * i), table[i]) << "word " << i;
        EXPECT_GT(runs1, 0);
        EXPECT_EQ(runs2 > 0, stages > 1);

        EXPECT_EQ(slot.state, ReplaySlotEntry::kValid);
        EXPECT_EQ(slot.stage, c.endStage);
        EXPECT_EQ(slot.finalScoreLow, 55555);
        // The stage files are removed so that the next case cannot join any left over from this
        // one.
        DeleteStageTempFiles();
    }
}

TEST_F(ReplayFileTest, PracticeSaveHasTheBlockAndOneInputFile) {
    PlayState.playMode = 1;
    PlayStage(2, replaytest::VariedFrames(600), 4242);
    const int32_t start = PlayState.stageStartTime;
    PlayState.scoreLow = 4242;
    ReplaySaveInfo info;
    ASSERT_TRUE(GatherReplaySaveInfo(info));
    ReplaySlotEntry slot;
    ASSERT_TRUE(SaveReplay(14, info, slot));

    const std::string f = ReadFile("rpy/tamvel_replay15.rpy");
    const std::string input = ReadFile("dat/stage2_pry");
    const int32_t runs = StageInputCount(2);
    ASSERT_EQ(f.size(), 136 + 28 + 4 * static_cast<size_t>(runs));
    EXPECT_EQ(At<uint16_t>(f, 96), 1);
    EXPECT_EQ(At<uint16_t>(f, 118), 2);
    const std::vector<int32_t> block = {4242, 0, runs, start};
    for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(At<int32_t>(f, 120 + 4 * i), block[i]) << "word " << i;
    EXPECT_EQ(f.substr(136), input);

    EXPECT_EQ(SaveLog(),
              "ファイルrpy\\tamvel_replay15.rpyを作成しました。\n基本設定を書き出しました。\n"
              "初期設定を書き出しました。\nステージ2のデータを書き出しました。\n書き込みフレーム数:" +
                  std::to_string(runs) +
                  "\nファイルの書き込みを正常に終了しました。\nリプレイを正しく保存しました。\n");

    // Played back, the practice takes its stage, start time and six lives.
    PlayState = PlayStateRecord{};
    PlayState.playMode = 2;
    PlayState.replaySlot = 15;
    ReplayStageSettings settings;
    ASSERT_TRUE(LoadReplayStage(*record, settings));
    EXPECT_EQ(settings.playMode, 1);
    EXPECT_EQ(PlayState.stage, 2);
    EXPECT_EQ(PlayState.stageStartTime, start);
    EXPECT_EQ(PlayState.lives, 6);

    // A practice of a stage there is none of is damaged, in the list and at playback.
    for (uint16_t stage : {0, 3}) {
        SCOPED_TRACE(stage);
        std::string bytes = f;
        std::memcpy(bytes.data() + 118, &stage, sizeof stage);
        replaytest::WriteFile("rpy/tamvel_replay15.rpy", bytes);
        apptest::LogTail log;
        ReplaySlotEntry entry;
        EXPECT_FALSE(ReadReplayHeader(bytes, entry));
        EXPECT_EQ(entry.state, ReplaySlotEntry::kFaulty);
        EXPECT_TRUE(log.Has("リプレイデータの破損が確認されました。")) << log.Text();
        EXPECT_FALSE(LoadReplayStage(*record, settings));
    }
}

// A missing stage file stops the save with its log line, and the slot keeps
// the replay that was there before.
// A stage file that is missing, or whose start the game could not hold (as
// playback and the slot list refuse it), fails the save: the old replay stays.
TEST_F(ReplayFileTest, AMissingOrDamagedStageFileFailsTheSaveAndKeepsTheOldReplay) {
    struct Case {
        const char* name;
        const char* file;
        // The offset is counted from the start of the stage's snapshot file, in bytes.
        size_t livesOffset;  // patched to an impossible count; npos removes the file
    };
    const std::vector<Case> cases = {
        {"stage 2's input missing", "dat\\stage2_pry", std::string::npos},
        {"stage 2's start with 117440515 lives", "dat\\stage2_ini", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaytest::WriteFile("rpy/tamvel_replay03.rpy", "old replay");
        // The old log is removed, so the lines looked for below can come from this save alone.
        std::filesystem::remove("dat/saveReplayLog.txt");
        ReplaySaveInfo info = FullGame({300, 200}, 2);
        // The log names the file with a backslash as the case does, but the file system needs the
        // path in its own form.
        const std::string native = NativePath(c.file);
        if (c.livesOffset == std::string::npos) {
            std::filesystem::remove(native);
        } else {
            std::string bytes = ReadFile(native);
            // The low 16 bits of this number are 3, an ordinary count of lives. A check made after
            // cutting the value down to 16 bits would let it through, so the full number has to be
            // tested.
            const int32_t lives = 0x07000003;
            std::memcpy(bytes.data() + c.livesOffset, &lives, sizeof lives);
            replaytest::WriteFile(native, bytes);
        }
        ReplaySlotEntry slot;
        // The slot is given a known state first, so that a failed save which touched it would be
        // noticed.
        slot.state = ReplaySlotEntry::kEmpty;
        EXPECT_FALSE(SaveReplay(2, info, slot));
        EXPECT_EQ(slot.state, ReplaySlotEntry::kEmpty);
        EXPECT_EQ(ReadFile("rpy/tamvel_replay03.rpy"), "old replay");
        // A failed save must also clear away its half-written temporary file.
        EXPECT_FALSE(std::filesystem::exists("rpy/tamvel_replay03.rpy.tmp"));
        const std::string log = SaveLog();
        // Stage 1 is joined before stage 2 fails, so the log shows how far the save got, then the
        // failure, and no line of success.
        EXPECT_NE(log.find("ステージ1のデータを書き出しました。\n"), std::string::npos);
        EXPECT_NE(log.find(std::string(c.file) + "の結合に失敗しました。\n"), std::string::npos);
        EXPECT_EQ(log.find("リプレイを正しく保存しました。"), std::string::npos);
    }
    // Gathering for the menu already fails without the file.
    FullGame({300, 200}, 2);
    // The file is taken away again after a complete run, so the missing input is the one thing
    // that can make the gathering fail.
    std::filesystem::remove("dat/stage2_pry");
    ReplaySaveInfo info;
    EXPECT_FALSE(GatherReplaySaveInfo(info));
}

// A file the replay list marks faulty, playback refuses and the headless
// runner's replay check calls unplayable (its exit code 2); a sound one all
// three take.
TEST_F(ReplayFileTest, DamagedReplaysAreRefusedByTheListPlaybackAndTheCheckAlike) {
    ReplaySaveInfo info = FullGame({300, 100}, 2);
    ReplaySlotEntry saved;
    ASSERT_TRUE(SaveReplay(0, info, saved));
    const std::string good = ReadFile("rpy/tamvel_replay01.rpy");
    auto patched = [&](size_t offset, auto value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const char* kDamaged = "リプレイデータの破損が確認されました。";
    // Header, table, then stage 1: snapshot, input header, runs.
    const size_t stage1Input = 120 + 32 + 52;
    const size_t stage2Snapshot = stage1Input + 28 + 4 * static_cast<size_t>(At<int32_t>(good, 144));
    const size_t stage2Input = stage2Snapshot + 52;
    const std::vector<Case> cases = {
        {"version", patched(64, int32_t{1305112}), "バージョン違いのリプレイが確認されました。"},
        {"shorter than a header", good.substr(0, 100), "バージョン違いのリプレイが確認されました。"},
        {"play mode", patched(96, uint16_t{2}), "プレイモードの異常が確認されました。"},
        {"name glyph", patched(98 + 14, uint16_t{82}), "レコードネームの異常が確認されました。"},
        {"difficulty", patched(114, uint16_t{6}), "難易度の異常が確認されました。"},
        {"character", patched(116, uint16_t{3}), "キャラ選択の異常が確認されました。"},
        {"stage", patched(118, uint16_t{4}), "ステージ数の異常が確認されました。"},
        {"table cut short", good.substr(0, 140), kDamaged},
        {"run count above the room", patched(148, int32_t{kInputRecordRuns + 1}), kDamaged},
        {"run count past the end", patched(144, At<int32_t>(good, 144) + 1), kDamaged},
        {"file cut short", good.substr(0, good.size() - 1), kDamaged},
        // Values the game cannot hold, which playback refuses, so the list does too.
        {"shot type 3", patched(92, uint8_t{3}), kDamaged},
        {"shot type 255", patched(92, uint8_t{255}), kDamaged},
        {"stage 2's bombs", patched(stage2Snapshot + 16, int32_t{-150994944}), kDamaged},
        {"stage 2's gauge", patched(stage2Snapshot + 32, int32_t{50001}), kDamaged},
        // Counters play only adds to.
        {"stage 1's graze", patched(152 + 20, int32_t{-1}), kDamaged},
        {"stage 2's gauge items", patched(stage2Snapshot + 24, int32_t{INT32_MIN}), kDamaged},
        {"stage 2's enemies destroyed", patched(stage2Snapshot + 40, int32_t{-7}), kDamaged},
        {"stage 1's releases", patched(152 + 8, int32_t{-2}), kDamaged},
        // A full game that ended in no stage holds nothing to play.
        {"full game of stage 0", patched(118, uint16_t{0}), kDamaged},
        // Each stage's own input header counts what the table says.
        {"stage 1's input count", patched(stage1Input + 16, At<int32_t>(good, 144) - 1), kDamaged},
        {"stage 2's input count", patched(stage2Input + 16, At<int32_t>(good, 148) + 1), kDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::LogTail log;
        ReplaySlotEntry entry;
        EXPECT_FALSE(ReadReplayHeader(c.bytes, entry));
        EXPECT_EQ(entry.state, ReplaySlotEntry::kFaulty);
        EXPECT_TRUE(log.Has(c.message)) << log.Text();

        // Playback refuses every stage of it too and leaves nothing to play.
        replaytest::WriteFile("rpy/tamvel_replay02.rpy", c.bytes);
        PlayState.replaySlot = 2;
        for (uint16_t stage : {1, 2}) {
            PlayState.stage = stage;
            ReplayStageSettings settings;
            EXPECT_FALSE(LoadReplayStage(*record, settings)) << "stage " << stage;
            EXPECT_EQ(record->runs[0].count, 0);
        }

        ReplayCheckPlan plan;
        std::string problem;
        EXPECT_FALSE(ReadReplayCheckPlan(c.bytes, plan, &problem));
    }

    // The sound file, by all three.
    ReplayCheckPlan plan;
    std::string problem;
    EXPECT_TRUE(ReadReplayCheckPlan(good, plan, &problem)) << problem;
    replaytest::WriteFile("rpy/tamvel_replay02.rpy", good);
    for (uint16_t stage : {1, 2}) {
        PlayState.stage = stage;
        ReplayStageSettings settings;
        EXPECT_TRUE(LoadReplayStage(*record, settings)) << "stage " << stage;
    }
    ReplaySlotEntry entry;
    ASSERT_TRUE(ReadReplayHeader(good, entry));
    EXPECT_EQ(entry.state, ReplaySlotEntry::kValid);
    EXPECT_EQ(entry.version, 1305111);
    EXPECT_EQ(entry.stage, 2);
    EXPECT_EQ(entry.name[7], 77);
    EXPECT_EQ(entry.stageScoreLow[0], 1000);
    EXPECT_EQ(entry.stageScoreLow[1], 2000);
    EXPECT_EQ(entry.finalScoreLow, 55555);
    EXPECT_EQ(entry.finalScoreHigh, 1);
}

TEST_F(ReplayFileTest, PlaybackRefusesMissingSlotsAndStagesTheRunDidNotReach) {
    ReplaySaveInfo info = FullGame({100}, 1);
    ReplaySlotEntry slot;
    ASSERT_TRUE(SaveReplay(0, info, slot));
    // Slots 0, 16 and 2 have no saved file, and stages 2 and 0 are not in the one-stage run in
    // slot 1.
    const std::vector<std::pair<int, int>> refused = {{0, 1}, {16, 1}, {2, 1}, {1, 2}, {1, 0}};  // slot, stage
    for (auto [slotNumber, stage] : refused) {
        PlayState.replaySlot = static_cast<uint16_t>(slotNumber);
        PlayState.stage = static_cast<uint16_t>(stage);
        ReplayStageSettings settings;
        EXPECT_FALSE(LoadReplayStage(*record, settings)) << "slot " << slotNumber << " stage " << stage;
    }
    // The same saved replay loads once the slot and stage are right, so the refusals were due to
    // the numbers asked for.
    PlayState.replaySlot = 1;
    PlayState.stage = 1;
    ReplayStageSettings settings;
    EXPECT_TRUE(LoadReplayStage(*record, settings));
    // Loading starts the stage from a reset play state, which drops the temporary files.
    EXPECT_FALSE(std::filesystem::exists("dat/stage1_pry"));
}

}  // namespace
