// Spell practice's list of cards: the cards the player has met for the
// chosen character and difficulty, the one chosen starting its stage in
// spell practice, and back to the title.
#include <memory>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "records/spell_practice/scene_spell_practice.h"
#include "replay_test_support.h"
#include "scene_driver.h"

namespace {

constexpr uint32_t kDecide = kPadA, kCancel = kPadC;

class SpellPracticeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseHeadlessKit();
        GameConfig = GameConfigRecord{};
        PlayState = PlayStateRecord{};
        PlayState.character = 1;
        PlayState.difficulty = 3;
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
        ResetInput();
    }
    void TearDown() override {
        PlayState = PlayStateRecord{};
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
        ResetInput();
    }
    void Open() {
        driver.scene = std::make_unique<Scene_SpellPractice>();
        ASSERT_TRUE(driver.scene->Init(0));
    }
    Scene_SpellPractice& List() { return *driver.scene; }
    // Through the fade-in, which takes no input.
    void FadeIn() {
        for (int i = 0; i < kSpellPracticeFadeFrames; ++i) ASSERT_EQ(driver.Frame(kDecide), kSceneStay);
        driver.Frame();
    }
    recordstest::SceneDriver<Scene_SpellPractice> driver;
};

TEST_F(SpellPracticeSceneTest, TheCardChosenStartsItsStageAlone) {
    AddAttempt(SpellRecords, 1, 1, 3);         // met in a game
    AddAttempt(SpellPracticeRecords, 1, 6, 3);  // or in practice
    AddAttempt(SpellRecords, 0, 3, 3);          // another character's
    AddAttempt(SpellRecords, 1, 3, 2);          // another difficulty's
    Open();
    const uint8_t offered[kPracticeCardCount] = {0, 1, 0, 0, 1};
    for (int i = 0; i < kPracticeCardCount; ++i) EXPECT_EQ(List().list.enabled[i], offered[i]) << i;
    EXPECT_EQ(List().known, 2);
    EXPECT_EQ(List().list.selected, 1) << "on the first card offered";
    EXPECT_EQ(PlayState.playMode, kPlaySpellPractice);
    FadeIn();

    driver.Press(kPadDown);
    EXPECT_EQ(List().list.selected, 4) << "past the unknown cards";
    PlayState.scoreLow = 12345;
    PlayState.lives = 1;
    ASSERT_EQ(driver.Press(kDecide), kSceneStay);
    EXPECT_EQ(driver.Leave(), kSceneStage);
    EXPECT_EQ(PlayState.stage, 2);
    EXPECT_EQ(PlayState.practiceSpell, 6);
    EXPECT_EQ(PlayState.playMode, kPlaySpellPractice);
    EXPECT_EQ(PlayState.scoreLow, 0) << "a fresh run";
    EXPECT_EQ(PlayState.bombs, 3);

    // Back from it the list stands on that card, for a retry at once.
    Open();
    EXPECT_EQ(List().list.selected, 4);
    FadeIn();
    ASSERT_EQ(driver.Press(kCancel), kSceneStay);
    EXPECT_EQ(driver.Leave(), kSceneTitle);
}

TEST_F(SpellPracticeSceneTest, NothingStartsBeforeACardIsMet) {
    AddCapture(SpellRecords, 1, 0, 3);  // a capture alone is not a start
    Open();
    EXPECT_EQ(List().known, 0);
    FadeIn();
    driver.Press(kPadDown);
    ASSERT_EQ(driver.Press(kDecide), kSceneStay);
    EXPECT_EQ(driver.Leave(60), 0) << "no card to start";
    ASSERT_EQ(driver.Press(kCancel), kSceneStay);
    EXPECT_EQ(driver.Leave(), kSceneTitle);
}

}  // namespace
