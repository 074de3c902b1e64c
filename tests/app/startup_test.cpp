// Start-up's failure paths and the run record's reset.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/config.h"
#include "app/play_state.h"
#include "app/startup.h"
#include "stage/play_state_reset.h"
#include "startup_test_support.h"
#include "support/run_texts.h"

namespace {

using apptest::LogTail;
using apptest::ScratchDir;

TEST(StartUp, EarlyFailuresEndWithTheirMessage) {
    // ORRANDEL_RUN_DIR must be set, since a path cannot be built from a null pointer. It must also
    // be absolute, because the copies below run after ScratchDir has changed the working
    // directory.
    const std::filesystem::path run = std::getenv("ORRANDEL_RUN_DIR");
    struct Case {
        const char* language;  // config.ini's language
        bool texts;            // the texts are there, but dat\score.dat cannot be made
        const char* message;
    };
    // Without its texts the game still says why, in the player's language.
    for (const Case& c : {Case{"ja", false, "エラー: 文字列データの読み込みに失敗しました。"},
                          Case{"en", false, "Error: The game's texts could not be read."},
                          Case{"ja", true, "エラー: スコアデータの読み込みに失敗しました。"},
                          Case{"en", true, "Error: The score data could not be read."}}) {
        SCOPED_TRACE(c.message);
        // A fresh directory per case keeps one case's config.ini, copied texts and blocked score
        // path out of the next.
        ScratchDir dir;
        std::ofstream("config.ini") << "[config]\nlanguage=" << c.language << "\n";
        if (c.texts) {
            // Both languages' tables are copied whichever is asked for, so the ja and en cases
            // differ only in config.ini.
            for (const char* file : {"dat/string.dat", "dat/texts.dat", "en/dat/string.dat", "en/dat/texts.dat"}) {
                std::filesystem::create_directories(std::filesystem::path(file).parent_path());
                std::filesystem::copy_file(run / file, file);
            }
            // A directory standing where the score file belongs cannot be opened for writing, and
            // its child keeps a plain remove from clearing it away.
            std::filesystem::create_directories("dat/score.dat/inside");
        }
        apptest::UseHeadlessKit();
        // Built just before the run, so that Text() holds this case's lines and not those of the
        // case before.
        LogTail log;
        EXPECT_EQ(RunGame(), -1);
        EXPECT_TRUE(log.Has(c.message)) << log.Text();
        // The line announcing scene initialisation must be absent: start-up has to end before that
        // step, not merely return -1 after it.
        EXPECT_FALSE(log.Has("シーンの初期化を実行します。"));
    }
    // The last case asked for English, so the global config goes back to its defaults and the
    // texts are reloaded for tests that follow in the same process.
    GameConfig = GameConfigRecord{};
    testsupport::LoadRunDirTexts();
}

// What a write stopped part-way leaves beside a stored file is gone after the
// next start (here one that stops at the missing text table); other files,
// the stored files themselves among them, stay.
TEST(StartUp, RemovesTheTemporaryFilesOfStoppedWrites) {
    ScratchDir dir;
    std::filesystem::create_directories("dat");
    std::filesystem::create_directories("rpy");
    const char* stale[] = {"config.ini.tmp",          "dat/score.dat.tmp",     "dat/spellresult.dat.tmp",
                           "dat/saveReplayLog.txt.tmp", "dat/stage1_ini.tmp",    "dat/stage2_pry.tmp",
                           "rpy/tamvel_replay01.rpy.tmp", "rpy/tamvel_replay15.rpy.tmp", "dat/spellpractice.dat.tmp"};
    // These names sit close to the stale ones: replay 16 is one past the last number removed, and
    // dat/notes.tmp shares a folder and ending with them. Cleaning up by the .tmp ending alone
    // would fail here.
    const char* kept[] = {"config.ini", "rpy/tamvel_replay01.rpy", "dat/notes.tmp", "rpy/tamvel_replay16.rpy.tmp",
                          "other.tmp"};
    for (const char* name : stale) std::ofstream(name) << "half";
    for (const char* name : kept) std::ofstream(name) << "whole";
    // With its texts the start-up gets as far as the score file, which it
    // cannot make here, and stops before anything else is written.
    const std::filesystem::path run = std::getenv("ORRANDEL_RUN_DIR");
    for (const char* file : {"dat/string.dat", "dat/texts.dat"}) std::filesystem::copy_file(run / file, file);
    std::filesystem::create_directories("dat/score.dat/inside");
    apptest::UseHeadlessKit();
    EXPECT_EQ(RunGame(), -1);
    for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    // The contents are compared, not just existence, so a start-up that rewrote config.ini before
    // failing would be caught too.
    for (const char* name : kept) EXPECT_EQ(apptest::ReadFile(name), "whole") << name;
}

TEST(PlayStateReset, NewRunAndRetryClearTheRunAndItsFiles) {
    ScratchDir dir;
    std::filesystem::create_directory("dat");
    // The stage files cover both endings and the digits 0, 1 and 9; score.dat is the control that
    // has to survive.
    for (const char* name : {"dat/stage0_ini", "dat/stage1_pry", "dat/stage9_ini", "dat/score.dat"})
        std::ofstream(name) << "x";

    // Each field gets a value unlike the one a reset gives it, so kept and cleared fields can be
    // told apart. replaySavable starts at 0 because the reset turns it on.
    PlayState.difficulty = 4;
    PlayState.character = 2;
    PlayState.playMode = 1;
    PlayState.stage = 2;
    PlayState.scoreLow = 5;
    PlayState.lives = 0;
    PlayState.misses = 3;
    PlayState.enemiesDestroyedAll = 7;
    PlayState.replaySavable = 0;
    PlayState.replayWriteFailed = 1;
    ResetPlayState(false);
    EXPECT_EQ(PlayState.stage, 2) << "a retry keeps the stage";
    EXPECT_EQ(PlayState.difficulty, 4);
    EXPECT_EQ(PlayState.character, 2);
    EXPECT_EQ(PlayState.playMode, 1);
    EXPECT_EQ(PlayState.scoreLow, 0);
    EXPECT_EQ(PlayState.lives, 3);
    EXPECT_EQ(PlayState.misses, 0);
    EXPECT_EQ(PlayState.enemiesDestroyedAll, 0);
    EXPECT_EQ(PlayState.replaySavable, 1);
    EXPECT_EQ(PlayState.replayWriteFailed, 0);
    EXPECT_FALSE(std::filesystem::exists("dat/stage0_ini"));
    EXPECT_FALSE(std::filesystem::exists("dat/stage1_pry"));
    EXPECT_FALSE(std::filesystem::exists("dat/stage9_ini"));
    EXPECT_TRUE(std::filesystem::exists("dat/score.dat"));

    // This runs on what the retry left, where stage is still 2, so the 1 below comes from the
    // argument.
    ResetPlayState(true);
    EXPECT_EQ(PlayState.stage, 1);
    PlayState = PlayStateRecord{};
}

// The names mislead here: graze and enemiesDestroyed carry over, while grazeAll and
// enemiesDestroyedAll go to zero. Nothing is added across either: graze stays 50 and does not
// become 70.
TEST(PlayStateReset, NextStageKeepsRunTotalsAndScore) {
    PlayState = PlayStateRecord{};
    PlayState.scoreHigh = 1;
    PlayState.graze = 50;
    PlayState.grazeAll = 20;
    PlayState.enemiesDestroyed = 30;
    PlayState.enemiesDestroyedAll = 10;
    PlayState.releaseCount = 2;
    PlayState.bombsUsed = 4;
    PlayState.stageStartTime = 1234;
    NextStage();
    EXPECT_EQ(PlayState.stage, 2);
    EXPECT_EQ(PlayState.scoreHigh, 1);
    EXPECT_EQ(PlayState.graze, 50);
    EXPECT_EQ(PlayState.enemiesDestroyed, 30);
    EXPECT_EQ(PlayState.releaseCount, 2);
    EXPECT_EQ(PlayState.grazeAll, 0);
    EXPECT_EQ(PlayState.enemiesDestroyedAll, 0);
    EXPECT_EQ(PlayState.bombsUsed, 0);
    EXPECT_EQ(PlayState.stageStartTime, 0);
    PlayState = PlayStateRecord{};
}

}  // namespace
