// The title scene's menus driven frame by frame with scripted pad input
// (no window: sounds and music without loaded tracks do nothing).
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/data/text_table.h"
#include "app/language.h"
#include "app/input.h"
#include "app/play_state.h"
#include "app/title/scene_title.h"
#include "app/assets/sound_table.h"
#include "kit/system/paths.h"
#include "records/score_file.h"
#include "app/assets/sound_tone.h"
#include "app/startup_test_support.h"
#include "support/run_texts.h"

namespace {

constexpr uint32_t kDecide = kPadA, kCancel = kPadC;

class TitleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        GameConfig = GameConfigRecord{};
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
        ASSERT_TRUE(title.Init(0));
    }
    void TearDown() override {
        GameConfig = GameConfigRecord{};
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
    }

    // One pass of the scene loop with this pad held.
    int Frame(uint32_t pad) {
        ++title.frameCount;
        if (title.subCounting != 0) ++title.subFrames;
        UpdateInput(pad, 0, 0);
        return title.Update();
    }
    // Pressed for one frame, then released.
    int Press(uint32_t pad) {
        int result = Frame(pad);
        int after = Frame(0);
        return result != 0 ? result : after;
    }
    // The decide key ends the intro at once.
    void Activate() {
        Press(kDecide);
        ASSERT_EQ(title.active, 1);
    }
    void Down(int times) {
        for (int i = 0; i < times; ++i) Press(kPadDown);
    }
    // Frames until the leaving fade returns its scene code.
    int Leave() {
        for (int i = 0; i < 200; ++i)
            if (int code = Frame(0)) return code;
        return 0;
    }

    apptest::ScratchDir dir;
    Scene_Title title;
};

TEST_F(TitleSceneTest, IntroIgnoresTheMenuUntilFrame301OrTheDecideKey) {
    for (int f = 1; f <= 300; ++f) Frame(f % 2 ? uint32_t(kPadDown) : 0u);
    EXPECT_EQ(title.active, 0);
    EXPECT_EQ(title.mainMenu.selected, 0);
    Frame(0);
    EXPECT_EQ(title.active, 1);
}

TEST_F(TitleSceneTest, NewGameSetsTheRunAndLeavesForTheStageAfterTheFade) {
    Activate();
    Press(kDecide);  // Game Start
    EXPECT_EQ(title.panel, kPanelDifficultySelect);
    EXPECT_EQ(title.difficultyMenu.selected, 2);  // Normal
    Press(kPadDown);
    Press(kDecide);
    EXPECT_EQ(title.panel, kPanelCharacterSelect);
    for (int i = 0; i < 25; ++i) Frame(0);  // past the character cursor's delay
    Press(kPadDown);
    for (int i = 0; i < 25; ++i) Frame(0);
    Press(kDecide);
    EXPECT_EQ(title.subCounting, kSceneStage);
    int frames = 0;
    int code = 0;
    while (code == 0 && frames < 200) code = Frame(0), ++frames;
    EXPECT_EQ(code, kSceneStage);
    EXPECT_EQ(title.subFrames, kTitleLeaveFrames);
    EXPECT_EQ(PlayState.playMode, 0);
    EXPECT_EQ(PlayState.difficulty, 3);
    EXPECT_EQ(PlayState.character, 1);
    EXPECT_EQ(PlayState.stage, 1);
    EXPECT_EQ(PlayState.lives, 3);  // what a new run gets
}

TEST_F(TitleSceneTest, PracticeStartsTheChosenStageWithNineLivesAndThreeBombs) {
    Activate();
    Down(1);  // Practice Start (Extra Start is skipped)
    EXPECT_EQ(title.mainMenu.selected, 2);
    Press(kDecide);
    Press(kDecide);  // Normal
    Press(kDecide);  // Tessaly
    ASSERT_EQ(title.panel, kPanelStageSelect);
    Press(kPadDown);
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneStage);
    EXPECT_EQ(PlayState.playMode, 1);
    EXPECT_EQ(PlayState.stage, 2);
    EXPECT_EQ(PlayState.lives, 9);
    EXPECT_EQ(PlayState.bombs, 3);
}

TEST_F(TitleSceneTest, PracticeStageNotReachedCannotBeStarted) {
    ScoreData.stageReached[0] = 0;
    ScoreData.stageReached[1] = 1;
    Activate();
    Down(1);
    Press(kDecide);
    Press(kDecide);
    Press(kDecide);
    ASSERT_EQ(title.panel, kPanelStageSelect);
    EXPECT_EQ(title.stageMenu.selected, 1);  // moved onto the reached stage

    ScoreData.stageReached[1] = 0;
    title.stageMenu.enabled[1] = 0;
    Press(kDecide);
    EXPECT_EQ(title.subCounting, 0);
}

// Spell practice, the row under the stages, can always be chosen.
TEST_F(TitleSceneTest, SpellPracticeLeavesForItsListFromThePracticePanel) {
    for (uint8_t reached : {1, 0}) {
        SCOPED_TRACE(int(reached));
        ScoreData.stageReached[0] = ScoreData.stageReached[1] = reached;
        PlayState = PlayStateRecord{};
        title = Scene_Title();
        ASSERT_TRUE(title.Init(0));
        Activate();
        Down(1);
        Press(kDecide);
        Press(kDecide);  // Normal
        Press(kDecide);  // Tessaly
        ASSERT_EQ(title.panel, kPanelStageSelect);
        if (reached) Down(2);
        EXPECT_EQ(title.stageMenu.selected, kStageMenuSpellPractice);
        Press(kDecide);
        EXPECT_EQ(Leave(), kSceneSpellPractice);
        EXPECT_EQ(PlayState.playMode, kPlaySpellPractice);
        EXPECT_EQ(PlayState.difficulty, 2);
        EXPECT_EQ(PlayState.character, 0);
    }
}

// Morrit can be chosen once a cleared game has set the score file's flag.
TEST_F(TitleSceneTest, MorritJoinsTheCharacterPanelWithTheUnlockFlag) {
    for (uint8_t flag : {0, 1}) {
        SCOPED_TRACE(int(flag));
        ScoreData.extraFlag = flag;
        title = Scene_Title();
        ASSERT_TRUE(title.Init(0));
        Activate();
        Press(kDecide);  // Game Start
        Press(kDecide);  // Normal
        for (int move = 0; move < 2; ++move) {
            for (int i = 0; i < 25; ++i) Frame(0);  // past the character cursor's delay
            Press(kPadDown);
        }
        EXPECT_EQ(title.characterMenu.selected, flag ? 2 : 0);
    }
}

TEST_F(TitleSceneTest, MusicRoomLeavesForItsScene) {
    Activate();
    Press(kPadUp);
    Press(kPadUp);  // from Game Start past Quit to the music room
    EXPECT_EQ(title.mainMenu.selected, 6);
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneMusicRoom);
}

TEST_F(TitleSceneTest, CancelOnMainGoesToQuitThenQuits) {
    Activate();
    Press(kCancel);
    EXPECT_EQ(title.mainMenu.selected, 7);
    EXPECT_EQ(title.subCounting, 0);
    Press(kCancel);
    EXPECT_EQ(Leave(), kSceneQuit);
}

TEST_F(TitleSceneTest, ReplayAndRecordsLeaveToViewWithPlayMode5) {
    Activate();
    Down(2);
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneReplay);
    EXPECT_EQ(PlayState.playMode, 5);
}

class TitleKeyConfigTest : public TitleSceneTest {
protected:
    void SetUp() override {
        TitleSceneTest::SetUp();
        Activate();
        Down(4);
        Press(kDecide);  // Option
        Down(2);
        Press(kDecide);  // key configuration
        ASSERT_EQ(title.panel, kPanelKeyConfig);
    }
};

TEST_F(TitleKeyConfigTest, KeysSwapTwoAtOnceAssignNothingAndCancelOnApplyApplies) {
    Down(1);  // shot / decide
    Press(kPadX);
    EXPECT_EQ(title.pendingButtons[0], uint32_t(kPadX));
    EXPECT_EQ(title.pendingButtons[3], uint32_t(kPadA));
    Press(kPadY | kPadZ);
    EXPECT_EQ(title.pendingButtons[0], uint32_t(kPadX));
    EXPECT_EQ(GameConfig.buttons[0], uint32_t(kPadA));  // not applied yet

    Down(5);  // shot type
    Press(kPadRight);
    Press(kCancel);  // does nothing on items 1..6
    EXPECT_EQ(title.panel, kPanelKeyConfig);
    EXPECT_EQ(title.pendingShotType, 1);

    Press(kPadDown);
    Press(kCancel);  // apply
    EXPECT_EQ(title.panel, kPanelOptions);
    EXPECT_EQ(GameConfig.buttons[0], uint32_t(kPadX));
    EXPECT_EQ(GameConfig.buttons[3], uint32_t(kPadA));
    EXPECT_EQ(GameConfig.shotType, 1);
}

TEST_F(TitleKeyConfigTest, BackDropsThePendingKeys) {
    Down(1);
    Press(kPadB);
    Press(kPadUp);
    Press(kDecide);
    EXPECT_EQ(title.panel, kPanelOptions);
    EXPECT_EQ(GameConfig.buttons[0], uint32_t(kPadA));
    EXPECT_EQ(GameConfig.buttons[1], uint32_t(kPadB));
}

TEST_F(TitleSceneTest, VolumesChangeAtOnceAndReachTheFileOnlyThroughSave) {
    Activate();
    Down(4);
    Press(kDecide);  // Option
    ASSERT_EQ(title.panel, kPanelOptions);
    Press(kPadRight);
    EXPECT_EQ(GameConfig.bgmVolume, 81);
    Press(kDecide);
    EXPECT_EQ(GameConfig.bgmVolume, 82);
    // Held left: once, then from the 61st frame every 10 frames.
    for (int i = 0; i < 71; ++i) Frame(kPadLeft);
    Frame(0);
    EXPECT_EQ(GameConfig.bgmVolume, 79);
    Press(kPadDown);
    for (int i = 0; i < 100; ++i) Press(kPadLeft);
    EXPECT_EQ(GameConfig.seVolume, 0);
    Press(kPadLeft);
    EXPECT_EQ(GameConfig.seVolume, 100);  // wraps round
    EXPECT_FALSE(std::filesystem::exists("config.ini"));

    Down(4);
    Press(kDecide);  // save, below the language
    EXPECT_EQ(title.panel, kPanelMain);
    std::string ini = apptest::ReadFile("config.ini");
    EXPECT_NE(ini.find("BGM=79\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("SE=100\n"), std::string::npos) << ini;
}

TEST_F(TitleSceneTest, DisplayDefaultsAndApply) {
    GameConfig.shotTrans = 3;
    GameConfig.skipFrame = 1;
    GameConfig.scaling = 1;
    Activate();
    Down(4);
    Press(kDecide);
    Down(3);
    Press(kDecide);  // display
    ASSERT_EQ(title.panel, kPanelDisplay);
    EXPECT_EQ(title.pendingShotTrans, 3);
    Press(kPadDown);
    Press(kPadLeft);
    EXPECT_EQ(title.pendingShotTrans, 2);
    Press(kCancel);  // dropped
    EXPECT_EQ(GameConfig.shotTrans, 3);

    Press(kDecide);  // display again
    Down(4);         // scaling (item 4 is skipped)
    EXPECT_EQ(title.displayMenu.selected, kDisplayScaling);
    EXPECT_EQ(title.pendingScaling, 1);
    Press(kPadDown);
    Press(kDecide);  // vertical sync on
    EXPECT_EQ(title.pendingVsync, 1);
    Press(kPadDown);
    Press(kDecide);  // defaults: smooth, no vertical sync
    EXPECT_EQ(title.pendingScaling, 0);
    EXPECT_EQ(title.pendingVsync, 0);
    Press(kPadUp);
    Press(kDecide);  // vertical sync on again
    Press(kPadDown);
    Press(kPadDown);
    Press(kDecide);  // apply
    EXPECT_EQ(title.panel, kPanelOptions);
    EXPECT_EQ(GameConfig.shotTrans, 8);
    EXPECT_EQ(GameConfig.skipFrame, 0);
    EXPECT_EQ(GameConfig.scaling, 0);
    EXPECT_EQ(GameConfig.vsync, 1);
    EXPECT_TRUE(VsyncOn()) << "the window follows at once";
    SetVsync(false);
}

// The language row, between display and save: a press of left, right or
// decide switches the language at once (the text table is read again in
// it); holding the direction does not switch it again; save stores it.
class TitleLanguageTest : public TitleSceneTest {
protected:
    void SetUp() override {
        TitleSceneTest::SetUp();
        const std::filesystem::path run = std::getenv("ORRANDEL_RUN_DIR");
        for (const char* file : {"dat/string.dat", "en/dat/string.dat", "dat/texts.dat", "en/dat/texts.dat",
                                 "dat/spellname.txt", "en/dat/spellname.txt"}) {
            std::filesystem::create_directories(std::filesystem::path(file).parent_path());
            std::filesystem::copy_file(run / file, file);
        }
        ASSERT_TRUE(LoadTextTable());
        Activate();
        Down(4);
        Press(kDecide);  // Option
        Down(4);
        ASSERT_EQ(title.optionsMenu.selected, kOptionLanguage);
    }
    void TearDown() override {
        TitleSceneTest::TearDown();
        LoadTextTable();  // the Japanese table, or none, as before
        testsupport::LoadRunDirTexts();
    }
    static std::string Row(int row) { return SjisToUtf8(TextRow(row)); }
};

TEST_F(TitleLanguageTest, SwitchesAtOnceOnAPressAndSaveStoresIt) {
    ASSERT_EQ(GameConfig.language, kLanguageJapanese);
    EXPECT_EQ(Row(78), "言語");
    Press(kPadRight);
    EXPECT_EQ(GameConfig.language, kLanguageEnglish);
    EXPECT_EQ(Row(78), "Language");
    EXPECT_EQ(Row(12), "Save and return");
    Press(kDecide);
    EXPECT_EQ(GameConfig.language, kLanguageJapanese);
    EXPECT_EQ(Row(12), "保存して戻る");
    for (int i = 0; i < 90; ++i) Frame(kPadLeft);  // held: once
    Frame(0);
    EXPECT_EQ(GameConfig.language, kLanguageEnglish);
    EXPECT_EQ(title.panel, kPanelOptions);

    // The rows around it keep their places.
    Press(kPadUp);
    Press(kDecide);
    EXPECT_EQ(title.panel, kPanelDisplay);
    Press(kCancel);
    Press(kPadDown);
    Press(kPadDown);
    Press(kDecide);  // save
    EXPECT_EQ(title.panel, kPanelMain);
    EXPECT_NE(apptest::ReadFile("config.ini").find("language=en\n"), std::string::npos);
}

TEST_F(TitleLanguageTest, AMissingLanguageKeepsTheOldOneAndNoneAtAllEndsTheScene) {
    std::filesystem::remove("en/dat/string.dat");
    EXPECT_EQ(Frame(kPadRight), kSceneStay);
    EXPECT_EQ(GameConfig.language, kLanguageJapanese);
    EXPECT_EQ(Row(78), "言語");
    Frame(0);
    std::filesystem::remove("dat/string.dat");
    EXPECT_EQ(Frame(kPadRight), kSceneError);
}

TEST_F(TitleSceneTest, MusicAtVolumeZeroStopsAndRaisingItStartsItAgain) {
    std::filesystem::create_directories("audio");
    std::ofstream(NativePath("audio\\title.ogg"), std::ios::binary) << OggTone(44100);
    KitSound music = LoadSoundFile("audio\\title.ogg");
    if (music == -1) GTEST_SKIP() << "the kit cannot load sounds";
    MusicSounds[kMusicTitle] = music;
    GameConfig.bgmVolume = 1;

    Activate();
    Frame(0);  // the music starts on frame 3
    EXPECT_TRUE(IsSoundPlaying(music));
    Down(4);
    Press(kDecide);  // Option, on the music volume
    Press(kPadLeft);
    EXPECT_EQ(GameConfig.bgmVolume, 0);
    EXPECT_FALSE(IsSoundPlaying(music));
    for (int i = 0; i < 70; ++i) Frame(0);
    EXPECT_FALSE(IsSoundPlaying(music));
    Press(kPadRight);
    EXPECT_TRUE(IsSoundPlaying(music));

    ASSERT_TRUE(title.Finalize());
    EXPECT_FALSE(IsSoundPlaying(music));
    DeleteSound(music);
    MusicSounds[kMusicTitle] = -1;
}

}  // namespace
