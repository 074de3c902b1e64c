// The stage in spell practice: the card's boss alone at its declaration, one
// life, and back to the list of cards once the card is captured, timed out
// or missed, or from the pause menu; the counts reach the practice's file
// and the game's records stay as they were.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

// Each case takes one card from declaration to attack, forces an ending by writing boss or ship
// state or by walking the pause menu, then runs frames until the stage returns a scene code. The
// fixture resets the spell records before and after, because they are globals that outlive the
// stage. Counts are checked in memory first and, once the stage is finalized and destroyed,
// against the files on disk.
enum class CardEnd { kCaptured, kTimedOut, kMissed, kLeftFromPause };

struct PracticeCase {
    int32_t spell, stage;
    CardEnd end;
    uint32_t captures;
    int32_t leastFrames, mostFrames;  // from the card's start to the list
};

// A file that cannot be opened reads as an empty string, so comparing before and after also works
// when the file never existed.
std::string FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SpellPracticeStage : public StageTest, public ::testing::WithParamInterface<PracticeCase> {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
        // A file left by an earlier case could otherwise pass for this one's output; removing a
        // missing file is no error.
        std::filesystem::remove("dat/spellpractice.dat");
    }
    void TearDown() override {
        StageTest::TearDown();
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
    }
};

TEST_P(SpellPracticeStage, TheCardAloneThenBackToTheList) {
    const PracticeCase c = GetParam();
    PlayState.character = 1;
    PlayState.practiceSpell = static_cast<uint16_t>(c.spell);
    Start(kPlaySpellPractice, c.stage, 3);
    // Read after Start, so the comparison at the end covers only what the play and Finalize write.
    const std::string gameResults = FileBytes("dat/spellresult.dat");
    EXPECT_EQ(PlayState.lives, 1);
    Boss* boss = stage->currentBoss;
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhaseKind(), kPhaseDeclaration);
    EXPECT_EQ(boss->bossNumber, c.stage == 1 ? kBossSollvane : kBossLavirre);

    int frames = 0;
    // The limit of 400 keeps a declaration that never ends from hanging the run; the assertion
    // after the loop reports it.
    while (!boss->phaseRunning && frames < 400) {
        ASSERT_EQ(Frame(), kSceneStay);
        ++frames;
    }
    ASSERT_TRUE(boss->phaseRunning);
    EXPECT_EQ(boss->attack.spellId, c.spell);
    EXPECT_EQ(boss->CurrentPhaseKind(), kPhaseSpell);
    EXPECT_EQ(Attempts(SpellPracticeRecords, 1, c.spell, 3), 1u);

    int code = 0;
    switch (c.end) {
        case CardEnd::kCaptured:
            boss->hp = -1;
            break;
        case CardEnd::kTimedOut:
            boss->phaseFrames = boss->attack.timeLimit;
            break;
        case CardEnd::kMissed:
            stage->ship->Miss();
            break;
        case CardEnd::kLeftFromPause:
            // Two steps down and shot open the confirmation; one more step and shot accept it, and
            // that last press already returns the scene code.
            Press(kPause);
            Press(kPadDown);
            Press(kPadDown);
            Press(kShot);
            ASSERT_EQ(stage->menuLevel, kMenuTitleConfirm);
            Press(kPadDown);
            code = Press(kShot);
            break;
    }
    // Counts frames from the forced ending on. Leaving from the pause menu has set code already,
    // so the loop is skipped and 0 fits that case's bounds of 0 and 0.
    int after = 0;
    while (code == 0 && after < 600) code = Frame(), ++after;
    EXPECT_EQ(code, kSceneSpellPractice);
    EXPECT_GE(after, c.leastFrames);
    EXPECT_LE(after, c.mostFrames);
    EXPECT_EQ(Captures(SpellPracticeRecords, 1, c.spell, 3), c.captures);
    // A timed out card counts as ended though not as captured; a miss or leaving from the menu
    // counts as neither.
    EXPECT_EQ(PlayState.spellsEnded, c.end == CardEnd::kCaptured || c.end == CardEnd::kTimedOut ? 1 : 0);
    if (PlayState.spellsEnded == 1) EXPECT_FALSE(boss->phaseRunning) << "no attack after the card";

    stage->Finalize();
    stage.reset();
    EXPECT_EQ(FileBytes("dat/spellpractice.dat"), EncodeSpellRecords(SpellPracticeRecords));
    EXPECT_EQ(FileBytes("dat/spellresult.dat"), gameResults) << "the game's results stay as they were";
    EXPECT_EQ(Attempts(SpellRecords, 1, c.spell, 3), 0u);
}

// For example, {1, 1, kTimedOut, 0, 140, 160} plays spell 1 on stage 1, lets its time run out, and
// expects no capture and the list after 140 to 160 frames.
INSTANTIATE_TEST_SUITE_P(Cards, SpellPracticeStage,
                         ::testing::Values(PracticeCase{0, 1, CardEnd::kCaptured, 1, 140, 160},
                                           PracticeCase{1, 1, CardEnd::kTimedOut, 0, 140, 160},
                                           PracticeCase{2, 1, CardEnd::kMissed, 0, 140, 160},
                                           PracticeCase{3, 2, CardEnd::kLeftFromPause, 0, 0, 0},
                                           PracticeCase{6, 2, CardEnd::kCaptured, 1, 140, 160}));

}  // namespace
}  // namespace stagetest
