// Spell practice in the framework: each stage boss enters at the declaration
// of any of its cards (the attack number the fight would have there, flying
// in), the card's start and capture count into the practice's own records,
// and after it the boss starts no further attack.
#include <gtest/gtest.h>

#include <cstring>

#include "app/play_state.h"
#include "bosses/boss_class_fixture.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "bosses/spell_cards/spell_records.h"
#include "effects/barrier.h"

namespace bosstest {
namespace {

template <class B>
class PracticeEntryTest : public BossClassTest<B, 21> {
protected:
    void SetUp() override {
        BossClassTest<B, 21>::SetUp();
        this->Ship(0, 210.0f, 450.0f);
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
        PlayState.playMode = kPlaySpellPractice;
        PlayState.character = 1;
    }
    void TearDown() override {
        PlayState.playMode = kPlayNormal;
        ResetSpellRecords();
        SpellPracticeRecords = SpellRecordTable{};
        BossClassTest<B, 21>::TearDown();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            UpdateAll(this->List(kListBoss));
            StepBarriers(this->List(kListBarrier));
        }
    }

    // The card from its declaration to its capture, and on past it.
    void PractiseCard(int32_t spell, int32_t attackNumber) {
        SCOPED_TRACE(spell);
        B& b = this->Make();
        ASSERT_TRUE(b.EnterAtSpellCard(spell));
        EXPECT_EQ(b.CurrentPhaseKind(), kPhaseDeclaration);
        EXPECT_EQ(b.attackNumber, attackNumber);
        EXPECT_TRUE(b.practising);
        const float startY = b.y;
        Frame(kDeclarationFrames + 2);
        ASSERT_EQ(b.CurrentPhaseKind(), kPhaseSpell);
        ASSERT_TRUE(b.phaseRunning);
        EXPECT_EQ(b.attack.spellId, spell);
        EXPECT_GT(b.y, startY + 100.0f) << "she flew in from above the field";
        EXPECT_GT(b.y, 0.0f);
        EXPECT_EQ(Attempts(SpellPracticeRecords, 1, spell, 2), 1u);
        EXPECT_EQ(b.BannerAttempts(), 1) << "the banner shows the practice's count";

        b.hp = -1;
        Frame();
        EXPECT_FALSE(b.phaseRunning);
        EXPECT_TRUE(b.practiceOver);
        EXPECT_EQ(Captures(SpellPracticeRecords, 1, spell, 2), 1u);
        EXPECT_EQ(PlayState.spellsEnded, 1);
        // No attack after the card, however long the boss waits.
        const int32_t phase = b.phaseIndex;
        for (int i = 0; i < 600 && b.alive; ++i) {
            Frame();
            EXPECT_FALSE(b.phaseRunning);
        }
        EXPECT_EQ(b.attackNumber, attackNumber + 1);
        EXPECT_GE(b.phaseIndex, phase);
        EXPECT_EQ(std::memcmp(&SpellRecords, &kNoCounts, sizeof SpellRecords), 0) << "the game's records stay";
        b.Destroy(1);
        PlayState.spellsEnded = 0;
    }

    static const SpellRecordTable kNoCounts;
};
template <class B>
const SpellRecordTable PracticeEntryTest<B>::kNoCounts{};

using SollvanePractice = PracticeEntryTest<Boss_Sollvane1>;
using LavirrePractice = PracticeEntryTest<Boss_Lavirre1>;

TEST_F(SollvanePractice, EveryCardFromItsDeclarationToItsEnd) {
    PractiseCard(0, 1);
    PractiseCard(1, 3);
    PractiseCard(2, 4);
}

TEST_F(LavirrePractice, EveryCardFromItsDeclarationToItsEnd) {
    PractiseCard(3, 1);
    PractiseCard(6, 5);  // past the entries of cards 4 and 5, which she skips
}

// A card the boss never fights leaves her as she was.
TEST_F(LavirrePractice, CardsSheNeverFightsCannotBeEntered) {
    for (int32_t spell : {-1, 0, 2, 4, 5, 7}) {
        Boss_Lavirre1& b = Make();
        EXPECT_FALSE(b.EnterAtSpellCard(spell)) << spell;
        EXPECT_EQ(b.phaseIndex, 0);
        EXPECT_EQ(b.attackNumber, 0);
        EXPECT_FALSE(b.practising);
        b.Destroy(1);
    }
}

}  // namespace
}  // namespace bosstest
