// The records viewer: its menu and views, the third character and the spell
// view's columns behind the extra flag, the spell view's ends, and the
// frames in which a transition or a re-fade ignores the input.
#include <memory>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "records/record_scene/scene_record.h"
#include "records/score_file.h"
#include "replay_test_support.h"
#include "scene_driver.h"

namespace {

constexpr uint32_t kDecide = kPadA, kCancel = kPadC;

class RecordSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        GameConfig = GameConfigRecord{};
        // The extra flag lives in the score data, so it goes back to its default before a test and
        // again after it, and one test's flag cannot open the third character in the next.
        ScoreData = DefaultScoreData();
        ResetInput();
    }
    void TearDown() override {
        ScoreData = DefaultScoreData();
        ResetInput();
    }
    void Open() {
        scene = std::make_unique<Scene_Record>();
        ASSERT_TRUE(scene->Init(0));
    }
    int Frame(uint32_t pad = 0) { return driver.Frame(pad); }
    int Press(uint32_t pad) { return driver.Press(pad); }
    // Until the transition and any re-fade are over.
    void Settle() {
        while (scene->lock > 0 || scene->changeFade > 0) Frame();
    }
    // Opens view 1, 2 or 3 from the menu.
    void OpenView(int view) {
        while (scene->menu.selected != view - 1) Press(kPadDown);
        Press(kDecide);
        ASSERT_EQ(scene->view, view);
        Settle();
    }

    apptest::ScratchDir dir_;
    recordstest::SceneDriver<Scene_Record> driver;
    // This refers to the driver's own pointer, so the scene that Open puts here is the one Frame
    // and Press run. It must stay declared after the driver, since members are built in order.
    std::unique_ptr<Scene_Record>& scene = driver.scene;
};

TEST_F(RecordSceneTest, ViewsOpenOnNormalAndTheFirstCharacterAndCancelGoesBack) {
    Open();
    OpenView(kRecordRuns);
    EXPECT_EQ(scene->difficultyCursor.selected, 2);
    EXPECT_EQ(scene->characterCursor.selected, 0);
    EXPECT_EQ(scene->previousView, kRecordMenu);
    // A single Frame leaves the lock at its full count. Press runs one frame more, which is why a
    // later test finds the lock one lower after it.
    Frame(kCancel);
    EXPECT_EQ(scene->view, kRecordMenu);
    EXPECT_EQ(scene->previousView, kRecordRuns);
    EXPECT_EQ(scene->lock, kRecordLockFrames);
    Settle();
    // Cancel on the menu leaves for the title 31 frames later.
    Frame(kCancel);
    EXPECT_EQ(scene->view, kRecordLeaving);
    // Counting starts on the frame after the cancel, and the limit of 100 ends the loop if the
    // scene never returns a code.
    int frames = 0;
    int code = 0;
    while (code == 0 && frames < 100) code = Frame(), ++frames;
    EXPECT_EQ(code, kSceneTitle);
    EXPECT_EQ(frames, 31);
}

TEST_F(RecordSceneTest, TheThirdCharacterNeedsTheExtraFlag) {
    for (uint8_t flag : {0, 1}) {
        ScoreData.extraFlag = flag;
        Open();
        OpenView(kRecordPractice);
        // One bit is set for each character the cursor lands on. From character 0, three steps
        // right land on 1, 0, 1 with two characters (bits 1 and 2, so 3) and on 1, 2, 0 with three
        // (so 7). The cursor has to wrap for either sum to come out.
        int seen = 0;
        for (int i = 0; i < 3; ++i) {
            Press(kPadRight);
            Settle();
            seen |= 1 << scene->characterCursor.selected;
        }
        EXPECT_EQ(seen, flag ? 7 : 3) << "extra flag " << int(flag);
    }
}

TEST_F(RecordSceneTest, TheSpellViewStopsAtItsEndsWithoutRefading) {
    Open();
    OpenView(kRecordSpells);
    EXPECT_EQ(scene->spell, 0);
    Press(kPadUp);
    EXPECT_EQ(scene->spell, 0);
    EXPECT_EQ(scene->changeFade, 0) << "no re-fade at the end";
    // Settling before the next press matters, because a press made during the re-fade would be
    // dropped and the spell would lag behind i.
    for (int i = 1; i <= kRecordLastSpell; ++i) {
        Press(kPadDown);
        EXPECT_EQ(scene->spell, i);
        EXPECT_GT(scene->changeFade, 0);
        Settle();
        EXPECT_EQ(scene->difficultyCursor.selected, 2) << "the cursor goes back on Normal";
    }
    Press(kPadDown);
    EXPECT_EQ(scene->spell, kRecordLastSpell);
    EXPECT_EQ(scene->changeFade, 0);
}

TEST_F(RecordSceneTest, InputIsIgnoredDuringTransitionsAndRefades) {
    Open();
    Press(kDecide);  // the run records
    ASSERT_EQ(scene->lock, kRecordLockFrames - 1);
    // The lock stands one below its full count, so these frames bring it down to 1. Down is
    // pressed on odd frames and let go on even ones, which makes new presses rather than one long
    // hold.
    for (int i = 0; i < kRecordLockFrames - 2; ++i) Frame(i % 2 ? uint32_t(kPadDown) : 0u);
    EXPECT_EQ(scene->difficultyCursor.selected, 2);
    // The last count of the lock is spent with no button down, so the Press that follows is a new
    // one.
    Frame();
    EXPECT_EQ(scene->lock, 0);
    Press(kPadDown);
    EXPECT_EQ(scene->difficultyCursor.selected, 3);
    EXPECT_EQ(scene->changeFade, kRecordChangeFade - 1);
    for (int i = 0; i < kRecordChangeFade - 1; ++i) Frame(i % 2 ? uint32_t(kPadDown) : 0u);
    EXPECT_EQ(scene->difficultyCursor.selected, 3);
    EXPECT_EQ(scene->changeFade, 0);
}

}  // namespace
