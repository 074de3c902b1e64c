// The music around the end of a run: the title's theme under the ending; the
// quiet piece after the run, which the result starts, the replay menu carries
// on and the way back to the title fades and stops; the records scene plays
// that piece too. At music volume 0 nothing starts.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app/assets/sound_table.h"
#include "app/assets/sound_tone.h"
#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "kit/system/paths.h"
#include "records/ending/scene_ending.h"
#include "records/record_scene/scene_record.h"
#include "records/replay_scene/scene_replay.h"
#include "records/result/scene_result.h"
#include "records/score_file.h"
#include "replay_test_support.h"
#include "scene_driver.h"

namespace {

constexpr uint32_t kDecide = kPadA;

class AfterRunMusicTest : public replaytest::ReplayTest {
protected:
    void SetUp() override {
        ReplayTest::SetUp();
        GameConfig = GameConfigRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
        std::filesystem::create_directories("audio");
        std::ofstream(NativePath("audio\\result.ogg"), std::ios::binary) << OggTone(44100);
        music = LoadSoundFile("audio\\result.ogg");
        MusicSounds[kMusicResult] = music;
        title = LoadSoundFile("audio\\result.ogg");
        MusicSounds[kMusicTitle] = title;
    }
    void TearDown() override {
        if (music != -1) DeleteSound(music);
        if (title != -1) DeleteSound(title);
        MusicSounds[kMusicResult] = MusicSounds[kMusicTitle] = -1;
        ResetInput();
        ReplayTest::TearDown();
    }
    // A normal game's result that does not rank, up to its choice of next scene.
    int ResultChoosing(bool savable) {
        PlayState.playMode = 0;
        PlayState.replaySavable = savable ? 1 : 0;
        PlayState.scoreLow = 100;
        result.scene = std::make_unique<Scene_Result>();
        EXPECT_TRUE(result.scene->Init(0));
        EXPECT_TRUE(IsSoundPlaying(music));
        while (result.scene->frameCount < kResultFadeFrames) result.Frame();
        result.Press(kDecide);
        const int next = result.Leave();
        EXPECT_TRUE(result.scene->Finalize());
        return next;
    }

    KitSound music = -1, title = -1;
    recordstest::SceneDriver<Scene_Result> result;
};

TEST_F(AfterRunMusicTest, TheResultPieceGoesOnIntoTheReplayMenuAndStopsOnTheWayToTheTitle) {
    if (music == -1) GTEST_SKIP() << "the kit cannot load sounds";
    EXPECT_EQ(ResultChoosing(true), kSceneReplay);
    EXPECT_TRUE(IsSoundPlaying(music)) << "still playing into the replay menu";

    recordstest::SceneDriver<Scene_Replay> replay;
    replay.scene = std::make_unique<Scene_Replay>();
    ASSERT_TRUE(replay.scene->Init(0));
    EXPECT_TRUE(IsSoundPlaying(music));
    replay.Press(kDecide);  // no stage files here: nothing to save, back to the title
    EXPECT_EQ(replay.Leave(), kSceneTitle);
    ASSERT_TRUE(replay.scene->Finalize());
    EXPECT_FALSE(IsSoundPlaying(music));

    // A run that cannot be saved goes from the result to the title: stopped there.
    EXPECT_EQ(ResultChoosing(false), kSceneTitle);
    EXPECT_FALSE(IsSoundPlaying(music));
}

TEST_F(AfterRunMusicTest, TheTitleThemePlaysUnderTheEndingAndFadesWithIt) {
    if (title == -1) GTEST_SKIP() << "the kit cannot load sounds";
    replaytest::WriteFile("dat/ending_story1.dat", "a\r\n");
    replaytest::WriteFile("dat/ending_credit.dat", "b\r\n");
    recordstest::SceneDriver<Scene_Ending> ending;
    ending.scene = std::make_unique<Scene_Ending>();
    ASSERT_TRUE(ending.scene->Init(0));
    EXPECT_TRUE(IsSoundPlaying(title));
    EXPECT_EQ(ending.Leave(100000), kSceneResult);
    ASSERT_TRUE(ending.scene->Finalize());
    EXPECT_FALSE(IsSoundPlaying(title));
}

TEST_F(AfterRunMusicTest, TheRecordsPlayItAndNothingStartsAtVolumeZero) {
    if (music == -1) GTEST_SKIP() << "the kit cannot load sounds";
    recordstest::SceneDriver<Scene_Record> records;
    records.scene = std::make_unique<Scene_Record>();
    ASSERT_TRUE(records.scene->Init(0));
    EXPECT_TRUE(IsSoundPlaying(music));
    ASSERT_TRUE(records.scene->Finalize());
    EXPECT_FALSE(IsSoundPlaying(music));

    GameConfig.bgmVolume = 0;
    records.scene = std::make_unique<Scene_Record>();
    ASSERT_TRUE(records.scene->Init(0));
    EXPECT_FALSE(IsSoundPlaying(music));
    ASSERT_TRUE(records.scene->Finalize());
}

}  // namespace
