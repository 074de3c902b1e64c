// The result scene: who ranks, the name entry, the wait before the player can
// confirm, where a run goes next, and the record stored when it ends.
#include <filesystem>
#include <memory>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "records/result/scene_result.h"
#include "records/score_file.h"
#include "replay_test_support.h"
#include "scene_driver.h"

namespace {

// Each test puts a finished run into PlayState, starts the scene and feeds it pad input frame by
// frame. Init decides the rank and with it the first mode; a confirmation puts the next scene's
// code into subCounting, and Update returns that code once the fade-out has run. A ranked score
// reaches the table and the disk in Finalize, so tests of the stored record must call it.
constexpr uint32_t kDecide = kPadA, kSlow = kPadB;
// 1000000 - 450000 = 550000, the lowest score in a default table.
constexpr int32_t kTenthDefault = 1000000 - 50000 * 9;

class ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        PlayState = PlayStateRecord{};
        GameConfig = GameConfigRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
    }
    void TearDown() override {
        PlayState = PlayStateRecord{};
        ScoreData = DefaultScoreData();
        ResetInput();
    }
    // Fills in the run and replaces any earlier scene, so a test can call it repeatedly. Character
    // 1 and difficulty 3 select the table that the tests read back with RunRecord(1, 3, rank).
    void Start(int32_t scoreLow, int playMode = 0, int32_t scoreHigh = 0) {
        PlayState.playMode = static_cast<uint16_t>(playMode);
        PlayState.character = 1;
        PlayState.difficulty = 3;
        PlayState.stage = 2;
        PlayState.scoreLow = scoreLow;
        PlayState.scoreHigh = scoreHigh;
        result = std::make_unique<Scene_Result>();
        ASSERT_TRUE(result->Init(0));
    }
    int Frame(uint32_t pad = 0) { return driver.Frame(pad); }
    int Press(uint32_t pad) { return driver.Press(pad); }
    int Leave() { return driver.Leave(); }
    // Frame raises frameCount before Update, so the loop ends with the fade-in complete. Presses
    // made earlier are ignored by the scene.
    void SkipFadeIn() {
        while (result->frameCount < kResultFadeFrames) Frame();
    }

    apptest::ScratchDir dir_;
    recordstest::SceneDriver<Scene_Result> driver;
    // Bound to the driver's member, so it has to be declared after driver.
    std::unique_ptr<Scene_Result>& result = driver.scene;
};

// 550000 ties with the tenth and gets no rank, while 550001 takes rank 10. The starting mode
// follows: name entry with a rank, plain display without one.
TEST_F(ResultTest, AScoreEqualToTheTenthDoesNotRankOneAboveTakesTenth) {
    Start(kTenthDefault);
    EXPECT_EQ(result->rank, -1);
    EXPECT_EQ(result->mode, kResultShowing);

    Start(kTenthDefault + 1);
    EXPECT_EQ(result->rank, 10);
    EXPECT_EQ(result->mode, kResultEntering);
    // A score's high part outweighs any low part.
    Start(0, 0, 1);
    EXPECT_EQ(result->rank, 1);
}

TEST_F(ResultTest, TheNameIsStoredAtItsRankWhenTheSceneEnds) {
    Start(kTenthDefault + 1);
    SkipFadeIn();
    Press(kPadRight);  // B
    Press(kDecide);    // types it after the initial A
    Press(kSlow);      // to the end cell
    Press(kDecide);
    EXPECT_EQ(result->mode, kResultShowing);
    // The confirmation just starts the fade-out, so no scene code comes back yet; Leave runs the
    // remaining frames.
    EXPECT_EQ(Press(kDecide), 0);
    EXPECT_EQ(Leave(), kSceneReplay);
    EXPECT_FALSE(std::filesystem::exists("dat/score.dat")) << "written only when the scene ends";
    ASSERT_TRUE(result->Finalize());

    const ScoreRecord* tenth = RunRecord(1, 3, 10);
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->scoreLow, kTenthDefault + 1);
    EXPECT_EQ(tenth->stage, 2);
    // Letter codes start at 1 for A, so 2 is B; the 0 after it is a blank.
    EXPECT_EQ(tenth->name[0], 2);
    EXPECT_EQ(tenth->name[1], 0);
    EXPECT_EQ(RunRecord(1, 3, 9)->scoreLow, 1000000 - 50000 * 8) << "the ninth stays";
    EXPECT_EQ(std::filesystem::file_size("dat/score.dat"), 10400u);
}

TEST_F(ResultTest, DecidingDuringTheFadeInDoesNothing) {
    Start(100);
    // Pressing on odd frames and releasing on even ones makes each press a new one, so it is the
    // fade-in that blocks them and not a held button.
    for (int f = 1; f < kResultFadeFrames; ++f) Frame(f % 2 ? kDecide : 0);
    EXPECT_EQ(result->subCounting, 0);
    // Completes the fade-in and releases the button, so the next frame counts as a fresh press.
    Frame();
    Frame(kDecide);
    EXPECT_EQ(result->subCounting, kSceneReplay);
    // The fade-out runs 120 frames before the next scene.
    int frames = 1;
    while (Frame() == 0) ++frames;
    // The count starts at 1 to include the frame that returned the code: 119 frames giving 0 and
    // that one make 120.
    EXPECT_EQ(frames, kResultFadeFrames);
}

TEST_F(ResultTest, AContinuedRunGoesToTheTitle) {
    Start(100);
    // Cleared after Init, which works because the scene looks at it later, when it picks the scene
    // to go to.
    PlayState.replaySavable = 0;
    SkipFadeIn();
    Press(kDecide);
    EXPECT_EQ(Leave(), kSceneTitle);
}

TEST_F(ResultTest, OnlyANormalGameRanksOrReactsToTheConfirmation) {
    // 99999999 would take first place in a normal game, so the missing rank is due to the mode
    // alone. Finalize succeeds here too but must leave the table as it was.
    for (int mode : {1, 2, 5}) {
        Start(99999999, mode);
        EXPECT_EQ(result->rank, -1) << mode;
        SkipFadeIn();
        Press(kDecide);
        EXPECT_EQ(result->subCounting, 0) << mode;
        EXPECT_TRUE(result->Finalize());
    }
    EXPECT_EQ(RunRecord(1, 3, 1)->scoreLow, 1000000);
}

TEST_F(ResultTest, AnUnknownModeIsAnError) {
    Start(100);
    SkipFadeIn();
    // Set directly on the scene after the fade-in, because SkipFadeIn discards what Update
    // returns.
    result->mode = 7;
    EXPECT_EQ(Frame(), kSceneError);
}

}  // namespace
