// The result, replay, records and ending scenes drawn with the generated
// pictures and fonts: a few pixel checks of where things land, and the
// screens written as PNG files to look at (ORRANDEL_BUILD_DIR, else /tmp, as
// records_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/input.h"
#include "app/language.h"
#include "app/language_resources.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/spell_cards/spell_records.h"
#include "kit/kit.h"
#include "records/ending/scene_ending.h"
#include "records/record_scene/scene_record.h"
#include "records/replay_scene/scene_replay.h"
#include "records/result/scene_result.h"
#include "records/score_file.h"
#include "stage/picture_session.h"

namespace {

// Each screen in both languages (the English ones as records_*_en.png).
class RecordsPictures : public ::testing::TestWithParam<uint8_t> {
protected:
    static void SetUpTestSuite() { stagetest::PictureSession::Start(false); }
    static void TearDownTestSuite() { stagetest::PictureSession::End(); }
    void SetUp() override {
        ASSERT_EQ(SwitchLanguage(GetParam()), LanguageSwitch::kSwitched);
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
        GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
        ASSERT_NE(GameScreen, -1);
    }
    void TearDown() override {
        SetDrawTarget(kBackBuffer);
        DeleteImage(GameScreen);
        GameScreen = -1;
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetSpellRecords();
        SwitchLanguage(kLanguageJapanese);
    }

    // The scene's Draw on a black GameScreen, as the frame loop does it.
    void Draw(Scene_Base& scene, const std::string& name) {
        SetDrawTarget(GameScreen);
        ResetClipRect();
        SetBlendMode(kBlendNone, 255);
        DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, MakeColor(0, 0, 0), true);
        scene.Draw();
        SetBlendMode(kBlendNone, 255);
        SetDrawTint(255, 255, 255);
        int w = 0, h = 0;
        pixels_.clear();
        ASSERT_EQ(ReadImagePixels(GameScreen, &pixels_, &w, &h), 0);
        const char* dir = std::getenv("ORRANDEL_BUILD_DIR");
        const std::string suffix = GetParam() == kLanguageEnglish ? "_en" : "";
        SaveImagePng(GameScreen, std::string(dir ? dir : "/tmp") + "/records_" + name + suffix + ".png");
    }
    // Pixels brighter than `level` (the mean of red, green and blue) in (x1, y1)-(x2, y2).
    int Bright(int x1, int y1, int x2, int y2, int level = 160) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const size_t at = (size_t(y) * kGameScreenWidth + size_t(x)) * 4;
                const int v = (uint8_t(pixels_[at]) + uint8_t(pixels_[at + 1]) + uint8_t(pixels_[at + 2])) / 3;
                n += v > level;
            }
        return n;
    }
    int NotBlack(int x1, int y1, int x2, int y2) const { return Bright(x1, y1, x2, y2, 8); }

    std::string pixels_;
};

TEST_P(RecordsPictures, ResultOfEachCharacterWithNameEntryAndNotice) {
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        PlayState.playMode = 0;
        PlayState.character = static_cast<uint16_t>(c);
        PlayState.difficulty = static_cast<uint16_t>(2 + c);
        PlayState.stage = static_cast<uint16_t>(c + 1);
        PlayState.scoreLow = 12345678;
        Scene_Result result;
        ASSERT_TRUE(result.Init(0));
        ASSERT_EQ(result.rank, 1);
        result.frameCount = 200;
        result.entry.codes[0] = 16;  // P
        result.entry.length = 1;
        Draw(result, "result_entry_" + std::to_string(c));
        // The picture starts 100 pixels in; the strip beside it stays black.
        EXPECT_EQ(NotBlack(0, 0, 100, 600), 0);
        EXPECT_GT(NotBlack(120, 10, 790, 90), 5000);
        EXPECT_GT(Bright(100, 100, 220, 268), 300) << "the four labels";
        EXPECT_GT(Bright(250, 226, 450, 256), 300) << "the score";
        EXPECT_GT(Bright(100, 360, 550, 570), 1000) << "the glyph grid";

        result.mode = kResultShowing;
        PlayState.replaySavable = 0;
        result.frameCount = 225;  // the notice blinks on
        Draw(result, "result_showing_" + std::to_string(c));
        EXPECT_GT(Bright(125, 570, 500, 586), 100) << "the continued-run notice";
        EXPECT_EQ(Bright(100, 362, 550, 560, 200), 0) << "no grid once the name is in";
    }
}

TEST_P(RecordsPictures, EndingStepsOfEachCharacter) {
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        PlayState.character = static_cast<uint16_t>(c);
        Scene_Ending ending;
        ASSERT_TRUE(ending.Init(0));
        ending.scenery = false;  // the text alone: where it lies, on black
        // Into step 5, until its third credit line is shown.
        while (!(ending.step == 5 && ending.creditLine >= 2)) {
            ++ending.frameCount;
            ASSERT_EQ(ending.Update(), 0);
        }
        Draw(ending, "ending_" + std::to_string(c));
        EXPECT_GT(Bright(60, 360, 500, 440), 200) << "the story";
        EXPECT_GT(Bright(300, 100, 600, 180), 200) << "the credits";
        EXPECT_EQ(NotBlack(610, 0, 800, 340), 0) << "credits end at x 600";
    }
}

// Every step of every character's ending, as it stands once its story and
// credits are all shown: the longest story lines stay on the screen.
TEST_P(RecordsPictures, EveryEndingStepFitsTheScreen) {
    for (int c = 0; c < 3; ++c) {
        PlayState.character = static_cast<uint16_t>(c);
        Scene_Ending ending;
        ASSERT_TRUE(ending.Init(0));
        ending.scenery = false;
        for (int step = 1; step < kEndingLastStep; ++step) {
            SCOPED_TRACE(testing::Message() << "character " << c << " step " << step);
            while (ending.step < step || ending.endCountdown != 60) {
                ++ending.frameCount;
                ASSERT_EQ(ending.Update(), 0);
                if (ending.step > step) break;  // an empty step ends without a countdown
            }
            if (ending.step > step) continue;
            Draw(ending, "ending_" + std::to_string(c) + "_step" + std::to_string(step));
            EXPECT_EQ(NotBlack(780, 340, 800, 600), 0) << "a story line runs off the screen";
            EXPECT_EQ(NotBlack(0, 0, 50, 600), 0);
        }
    }
}

// The ending over its illustrations: each step kind of each character as
// the player sees it (pictures to look at), the scene showing, the typed
// story and the credits still clear above it.
TEST_P(RecordsPictures, EndingOverItsScenes) {
    for (int c = 0; c < 3; ++c) {
        PlayState.character = static_cast<uint16_t>(c);
        Scene_Ending ending;
        ASSERT_TRUE(ending.Init(0));
        for (int step : {0, 3, 6, 10, 16, 17, 18}) {
            SCOPED_TRACE(testing::Message() << "character " << c << " step " << step);
            while (ending.step < step) {
                ++ending.frameCount;
                ASSERT_EQ(ending.Update(), 0);
            }
            // A step with a story: until all of it is typed.
            for (int guard = 0; ending.step == step && ending.storyCount > 0 && !ending.storyDone && guard < 5000; ++guard) {
                ++ending.frameCount;
                ASSERT_EQ(ending.Update(), 0);
            }
            if (ending.step != step) continue;
            if (step == kEndingLastStep) ending.stepFrames = 120;
            if (step == 0) ending.stepFrames = 300;
            ending.frameCount = std::max(ending.frameCount, kEndingFadeInFrames);
            Draw(ending, "ending_scene_" + std::to_string(c) + "_step" + std::to_string(step));
            EXPECT_GT(NotBlack(100, 100, 700, 300), 20000) << "the scene";
            if (ending.stepKind != kEndingBlank && ending.storyCount > 0)
                EXPECT_GT(Bright(60, 360, 700, 380, 230), 100) << "the story over it";
        }
    }
}

TEST_P(RecordsPictures, ReplayMenuModes) {
    Scene_Replay menu;
    menu.viewing = 1;
    ReplaySlotEntry full;
    full.state = ReplaySlotEntry::kValid;
    full.date = 20241107;
    full.playMode = 0;
    full.stage = 3;
    full.finalScoreLow = 3456789;
    full.stageScoreLow[0] = 1234567;
    full.stageScoreLow[1] = 2222222;
    for (int k = 0; k < 8; ++k) full.name[k] = static_cast<uint16_t>(k < 5 ? 15 + k : 0);
    ReplaySlotEntry practice = full;
    practice.playMode = 1;
    practice.stage = 2;
    practice.finalScoreLow = 777;
    menu.slots[0] = full;
    menu.slots[2] = practice;
    menu.slots[4].state = ReplaySlotEntry::kFaulty;
    menu.mode = kReplaySlotList;
    menu.frameCount = 100;
    menu.modeFrames = 40;
    Draw(menu, "replay_list");
    EXPECT_GT(Bright(100, 80, 640, 110), 200) << "the selected slot's line";
    EXPECT_GT(NotBlack(180, 210, 500, 226), 100) << "the faulty slot's message";

    // The stage choice opens below the chosen line, or above it at the
    // bottom of the list; the chosen line stays in view either way.
    menu.mode = kReplayStageChoice;
    menu.stageCursor.selected = 1;
    menu.stageCursor.enabled[1] = 1;
    Draw(menu, "replay_stages");
    EXPECT_GT(Bright(100, 80, 640, 110), 200) << "the chosen replay's line";
    EXPECT_GT(Bright(480, 170, 680, 200), 200) << "stage 2's score";
    menu.slots[14] = full;
    menu.slotCursor.selected = 14;
    Draw(menu, "replay_stages_last");
    EXPECT_GT(Bright(100, 528, 640, 558), 200) << "the chosen replay's line";
    EXPECT_GT(Bright(480, 470, 680, 500), 200) << "stage 2's score";
    menu.slotCursor.selected = 0;

    menu.viewing = 0;
    PlayState.character = 1;
    menu.pending = full;
    menu.mode = kReplayNameEntry;
    Draw(menu, "replay_name");
    EXPECT_GT(Bright(140, 300, 590, 510), 1000) << "the glyph grid";

    menu.mode = kReplaySaveQuestion;
    Draw(menu, "replay_question");
    EXPECT_GT(Bright(200, 200, 500, 224), 200);

    menu.mode = kReplayOverwriteQuestion;
    menu.yesNo.selected = kReplayNo;
    Draw(menu, "replay_overwrite");
    EXPECT_GT(Bright(300, 300, 380, 324), 100) << "いいえ, selected";

    menu.mode = kReplayCannotSave;
    Draw(menu, "replay_cannot_save");
    EXPECT_GT(Bright(160, 200, 600, 224), 200);

    menu.viewing = 1;
    menu.mode = kReplayNoData;
    Draw(menu, "replay_none");
    EXPECT_GT(Bright(200, 200, 500, 224), 200);
}

TEST_P(RecordsPictures, RecordViewsAndATransition) {
    LoadSpellNames();
    for (int d = 0; d < 6; ++d) {
        AddAttempt(0, 3, d);
        if (d % 2) AddCapture(1, 3, d);
    }
    Scene_Record records;
    ASSERT_TRUE(records.Init(0));
    records.frameCount = 100;
    Draw(records, "record_menu");
    EXPECT_GT(Bright(100, 100, 500, 134), 200);

    const char* names[] = {"", "record_runs", "record_practice", "record_spells"};
    for (int view = kRecordRuns; view <= kRecordSpells; ++view) {
        records.view = view;
        records.spell = 3;
        Draw(records, names[view]);
        EXPECT_GT(Bright(100, 525, 700, 580), 200) << "the help lines of view " << view;
        EXPECT_GT(Bright(90, 100, 700, 480), 1000) << "view " << view;
    }
    records.view = kRecordRuns;
    records.previousView = kRecordMenu;
    records.lock = 10;
    Draw(records, "record_transition");
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordsPictures, ::testing::Values(kLanguageJapanese, kLanguageEnglish),
                         [](const auto& info) { return std::string(info.param == kLanguageEnglish ? "English" : "Japanese"); });

}  // namespace
