// The replay menu: saving a run through its questions and name entry,
// watching (the stage offers of a replay, the slot it reopens on), the empty
// and error cases, damaged files in the list, and the stage files it deletes.
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/config.h"
#include "app/input.h"
#include "records/replay_scene/scene_replay.h"
#include "replay_test_support.h"
#include "scene_driver.h"

namespace {

using replaytest::ReadFile;
using replaytest::WriteFile;
namespace fs = std::filesystem;

constexpr uint32_t kDecide = kPadA, kSlow = kPadB, kCancel = kPadC;

class ReplaySceneTest : public replaytest::ReplayTest {
protected:
    void SetUp() override {
        ReplayTest::SetUp();
        GameConfig = GameConfigRecord{};
        ResetInput();
    }
    void TearDown() override {
        ResetInput();
        ReplayTest::TearDown();
    }

    // A full game played through `stages` stages (1 or 2), ending in stage `endStage`.
    void PlayFullGame(int stages, int endStage) {
        PlayState.playMode = 0;
        for (int s = 1; s <= stages; ++s) PlayStage(s, replaytest::VariedFrames(300), 1000 * s);
        PlayState.stage = static_cast<uint16_t>(endStage);
        PlayState.scoreLow = 4321;
    }
    // A saved full game in the slot (1..15), through SaveReplay.
    void SaveFullGame(int slot, int stages, int endStage) {
        PlayFullGame(stages, endStage);
        ReplaySaveInfo info;
        ASSERT_TRUE(GatherReplaySaveInfo(info));
        ReplaySlotEntry entry;
        ASSERT_TRUE(SaveReplay(slot - 1, info, entry));
    }
    void Open(int playMode) {
        PlayState.playMode = static_cast<uint16_t>(playMode);
        scene = std::make_unique<Scene_Replay>();
        ASSERT_TRUE(scene->Init(0));
    }
    int Frame(uint32_t pad = 0) { return driver.Frame(pad); }
    int Press(uint32_t pad) { return driver.Press(pad); }
    int Leave() { return driver.Leave(); }
    bool StageFilesExist() {
        for (int s = 1; s <= 2; ++s)
            if (fs::exists("dat/stage" + std::to_string(s) + "_ini") || fs::exists("dat/stage" + std::to_string(s) + "_pry"))
                return true;
        return false;
    }

    recordstest::SceneDriver<Scene_Replay> driver;
    std::unique_ptr<Scene_Replay>& scene = driver.scene;
};

TEST_F(ReplaySceneTest, ANormalGameIsSavedThroughTheQuestionAndTheNameEntry) {
    PlayFullGame(2, 3);
    Open(0);
    EXPECT_EQ(scene->viewing, 0);
    EXPECT_EQ(scene->mode, kReplaySaveQuestion);
    EXPECT_EQ(scene->yesNo.selected, kReplayYes);
    Press(kDecide);
    EXPECT_EQ(scene->mode, kReplaySlotList);
    Press(kPadDown);
    Press(kDecide);  // slot 2, empty
    EXPECT_EQ(scene->mode, kReplayNameEntry);
    Press(kSlow);
    Press(kDecide);
    EXPECT_EQ(scene->mode, kReplaySlotList);
    EXPECT_EQ(scene->saved, 1);
    EXPECT_EQ(scene->slots[1].state, ReplaySlotEntry::kValid);
    EXPECT_EQ(scene->slots[1].stage, 3);
    EXPECT_EQ(scene->slots[1].finalScoreLow, 4321);
    EXPECT_EQ(scene->slots[1].name[0], 0) << "nothing was typed: the stored name is blank";
    EXPECT_TRUE(fs::exists("rpy/tamvel_replay02.rpy"));

    // Again into the same slot: asked before it is overwritten.
    Press(kDecide);
    EXPECT_EQ(scene->mode, kReplayOverwriteQuestion);
    EXPECT_EQ(scene->yesNo.selected, kReplayNo);
    Press(kDecide);
    EXPECT_EQ(scene->mode, kReplaySlotList);

    // Once something is saved, cancelling the list leaves; the stage files go with the menu.
    EXPECT_EQ(Press(kCancel), 0);
    EXPECT_EQ(Leave(), kSceneTitle);
    EXPECT_TRUE(StageFilesExist());
    ASSERT_TRUE(scene->Finalize());
    EXPECT_FALSE(StageFilesExist());

    // A second visit cannot save the same run again.
    Open(0);
    EXPECT_EQ(scene->mode, kReplayCannotSave);
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneTitle);
}

TEST_F(ReplaySceneTest, CancellingTheListBeforeSavingAsksAgain) {
    PlayFullGame(1, 1);
    Open(0);
    Press(kDecide);
    Press(kCancel);
    EXPECT_EQ(scene->mode, kReplaySaveQuestion);
    EXPECT_EQ(scene->yesNo.selected, kReplayNo);
    Press(kDecide);  // いいえ
    EXPECT_EQ(Leave(), kSceneTitle);
}

TEST_F(ReplaySceneTest, APracticeGoesStraightToTheSlots) {
    PlayState.playMode = 1;
    PlayStage(2, replaytest::VariedFrames(200));
    PlayState.scoreLow = 777;
    Open(1);
    EXPECT_EQ(scene->mode, kReplaySlotList);
    EXPECT_EQ(scene->pending.playMode, 1);
    EXPECT_EQ(scene->pending.stage, 2);
    EXPECT_EQ(scene->pending.finalScoreLow, 777);
    Press(kDecide);
    Press(kSlow);
    Press(kDecide);
    EXPECT_EQ(scene->slots[0].state, ReplaySlotEntry::kValid);
    EXPECT_EQ(scene->slots[0].playMode, 1);
}

TEST_F(ReplaySceneTest, AFailedStageWriteOffersNoSaving) {
    PlayFullGame(1, 1);
    PlayState.replayWriteFailed = 1;
    Open(0);
    EXPECT_EQ(scene->mode, kReplayCannotSave);
    Press(kCancel);
    EXPECT_EQ(Leave(), kSceneTitle);
}

TEST_F(ReplaySceneTest, WithoutReplaysWatchingSaysSoAndAnyButtonLeaves) {
    Open(5);
    EXPECT_EQ(scene->viewing, 1);
    EXPECT_EQ(scene->mode, kReplayNoData);
    EXPECT_TRUE(fs::is_directory("rpy")) << "the replay folder is made";
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneTitle);
}

// A run that ended in stage 1 offers only stage 1; one that reached stage 2
// or cleared the game offers both. A practice starts at once.
TEST_F(ReplaySceneTest, TheStagesOfferedFollowHowFarTheRunGot) {
    SaveFullGame(3, 1, 1);
    SaveFullGame(5, 2, 2);
    SaveFullGame(6, 2, 3);
    Open(5);
    ASSERT_EQ(scene->mode, kReplaySlotList);
    EXPECT_EQ(scene->slotCursor.selected, 2) << "the first valid slot";
    struct Case {
        int downs;
        uint8_t stage2;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}}) {
        for (int i = 0; i < c.downs; ++i) Press(kPadDown);
        Press(kDecide);
        ASSERT_EQ(scene->mode, kReplayStageChoice);
        EXPECT_EQ(scene->stageCursor.enabled[0], 1);
        EXPECT_EQ(scene->stageCursor.enabled[1], c.stage2) << "slot " << scene->slotCursor.selected + 1;
        Press(kCancel);
        ASSERT_EQ(scene->mode, kReplaySlotList);
        scene->slotCursor.selected = 2;
    }
    // Stage 2 of slot 6.
    Press(kPadDown);
    Press(kPadDown);
    Press(kDecide);
    Press(kPadDown);
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneStage);
    EXPECT_EQ(PlayState.playMode, 2);
    EXPECT_EQ(PlayState.stage, 2);
    EXPECT_EQ(PlayState.replaySlot, 6);
}

TEST_F(ReplaySceneTest, AfterWatchingTheListOpensOnTheWatchedSlot) {
    SaveFullGame(2, 1, 1);
    SaveFullGame(9, 1, 1);
    PlayState.replaySlot = 9;
    Open(5);
    EXPECT_EQ(scene->slotCursor.selected, 8);
    // A slot that no longer holds a replay falls back to the first one.
    PlayState.replaySlot = 4;
    Open(5);
    EXPECT_EQ(scene->slotCursor.selected, 1);
    // Only valid slots can be chosen: moving skips the empty ones.
    Press(kPadDown);
    EXPECT_EQ(scene->slotCursor.selected, 8);
}

// Files that are short, have a wrong size, count or stage, or point past
// their end are listed as faulty and cannot be chosen; the menu goes on.
TEST_F(ReplaySceneTest, DamagedFilesAreListedAsFaulty) {
    SaveFullGame(1, 2, 3);
    const std::string good = ReadFile("rpy/tamvel_replay01.rpy");
    auto withInt = [&](size_t offset, int32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    auto withU16 = [&](size_t offset, uint16_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    WriteFile("rpy/tamvel_replay02.rpy", good.substr(0, 10));              // shorter than a header
    WriteFile("rpy/tamvel_replay03.rpy", good.substr(0, good.size() - 7));  // cut short
    WriteFile("rpy/tamvel_replay04.rpy", withInt(120 + 24, 5000000));       // a run count past the end
    WriteFile("rpy/tamvel_replay05.rpy", withInt(120 + 28, -3));            // a negative run count
    WriteFile("rpy/tamvel_replay06.rpy", withU16(118, 7));                  // a stage the game has not
    WriteFile("rpy/tamvel_replay07.rpy", withInt(64, 1305110));             // another version
    WriteFile("rpy/tamvel_replay08.rpy", "");                               // empty
    fs::create_directory("rpy/tamvel_replay09.rpy");                        // not a file at all
    Open(5);
    EXPECT_EQ(scene->slots[0].state, ReplaySlotEntry::kValid);
    for (int slot = 2; slot <= 8; ++slot) {
        EXPECT_EQ(scene->slots[slot - 1].state, ReplaySlotEntry::kFaulty) << "slot " << slot;
        EXPECT_EQ(scene->slotCursor.enabled[slot - 1], 0) << "slot " << slot;
    }
    EXPECT_NE(scene->slots[8].state, ReplaySlotEntry::kValid);
    Press(kPadDown);
    EXPECT_EQ(scene->slotCursor.selected, 0) << "the only valid slot";
}

}  // namespace
