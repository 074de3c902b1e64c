// A stage scene driven frame by frame: a started headless kit working in a
// copy of the generated run directory (pictures, models, fonts, text table, packs),
// started for each test suite.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/data/data_pack.h"
#include "app/assets/fonts.h"
#include "app/input.h"
#include "app/assets/model_table.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "app/data/text_table.h"
#include "kit/kit.h"
#include "records/score_file.h"
#include "stage/scene_stage.h"

namespace stagetest {

// Pad bits of the default logical buttons.
constexpr uint32_t kShot = kPadA, kSlow = kPadB, kBomb = kPadC, kSwitch = kPadX, kPause = kPadE;

// The kit and the program-wide tables a stage needs, started for each test
// suite of the stage scene and ended after it, in a scratch copy of the run
// directory (the stage writes its files there).
class StageSession {
public:
    static void Start() {
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        ASSERT_NE(run, nullptr) << "ORRANDEL_RUN_DIR names the generated run directory";
        char pattern[] = "/tmp/orrandel_stage_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Dir() = pattern;
        namespace fs = std::filesystem;
        OldDir() = fs::current_path();
        for (const char* sub : {"dat", "img", "model", "model_base", "model_object", "en"})
            fs::copy(fs::path(run) / sub, fs::path(Dir()) / sub, fs::copy_options::recursive);
        fs::current_path(Dir());

        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        KitOptions options;
        options.headless = true;
        options.virtualClock = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        ASSERT_EQ(SetScreenMode(800, 600, 32, 60), 0);
        ASSERT_EQ(KitStart(), 0);
        SetDefaultFontFace("IPAGothic");
        GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
        ASSERT_TRUE(LoadTextTable());
        ASSERT_TRUE(LoadAllPacks());
        ASSERT_TRUE(LoadImages());
        ASSERT_TRUE(LoadBaseModels());
        ASSERT_TRUE(LoadObjectModels());
        ASSERT_TRUE(CreateFonts());
    }
    static void End() {
        DeleteFonts();
        ReleaseModels();
        ReleasePictures();
        FreeAllPacks();
        if (GameScreen != -1) DeleteImage(GameScreen);
        GameScreen = -1;
        KitEnd();
        std::error_code ec;
        std::filesystem::current_path(OldDir(), ec);
        std::filesystem::remove_all(Dir(), ec);
    }

private:
    static std::string& Dir() {
        static std::string dir;
        return dir;
    }
    static std::filesystem::path& OldDir() {
        static std::filesystem::path dir;
        return dir;
    }
};

// One stage scene, fresh program-wide records for every test.
class StageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StageSession::Start(); }
    static void TearDownTestSuite() { StageSession::End(); }
    void SetUp() override {
        GameConfig = GameConfigRecord{};
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
    }
    void TearDown() override {
        if (stage) stage->Finalize();
        stage.reset();
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
    }

    // A stage of this play mode, stage number and difficulty, initialised.
    void Start(int playMode = 0, int stageNumber = 1, int difficulty = 2) {
        if (stage) stage->Finalize();
        PlayState.playMode = static_cast<uint16_t>(playMode);
        PlayState.stage = static_cast<uint16_t>(stageNumber);
        PlayState.difficulty = static_cast<uint16_t>(difficulty);
        stage = std::make_unique<Scene_Stage>();
        ASSERT_TRUE(stage->Init(0));
    }
    // One pass of the scene loop with this pad held; the scene code.
    int Frame(uint32_t pad = 0) {
        ++stage->frameCount;
        UpdateInput(pad, 0, 0);
        return stage->Update();
    }
    // Held for one frame, then released; the first non-zero code.
    int Press(uint32_t pad) {
        int result = Frame(pad);
        int after = Frame(0);
        return result != 0 ? result : after;
    }
    // Frames with nothing held until a scene code, at most `limit`.
    int RunUntilCode(int limit) {
        for (int i = 0; i < limit; ++i)
            if (int code = Frame(0)) return code;
        return 0;
    }

    std::unique_ptr<Scene_Stage> stage;
};

}  // namespace stagetest
