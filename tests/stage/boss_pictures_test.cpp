// The boss's pictures on a running stage: the HUD of a spell card (bars, name,
// record and seconds) over the spell-card backdrop, which fades in during the
// declaration and stands behind the card. ORRANDEL_STAGE_SHOTS=dir keeps them.
#include <cstdlib>
#include <string>

#include "app/assets/playfield_mesh.h"
#include "bosses/spell_cards/spell_records.h"
#include "bosses/test_boss.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

using bosstest::TestBoss;

class BossPictures : public StageTest {
protected:
    // The colour of a pixel of the game screen.
    void Pixel(int x, int y, int* r, int* g, int* b) {
        std::string rgba;
        int w = 0, h = 0;
        ASSERT_EQ(ReadImagePixels(GameScreen, &rgba, &w, &h), 0);
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        *r = static_cast<unsigned char>(rgba[i]);
        *g = static_cast<unsigned char>(rgba[i + 1]);
        *b = static_cast<unsigned char>(rgba[i + 2]);
    }
    // The summed brightness of a block of the screen.
    long Brightness(int x0, int y0, int w, int h) {
        long sum = 0;
        for (int y = y0; y < y0 + h; y += 4)
            for (int x = x0; x < x0 + w; x += 4) {
                int r, g, b;
                Pixel(x, y, &r, &g, &b);
                sum += r + g + b;
            }
        return sum;
    }
    void Keep(const char* name) {
        if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS"))
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(BossPictures, ASpellCardsHudAndBackdrop) {
    ASSERT_TRUE(BuildPlayfieldMesh());  // made at start-up with the special pictures
    LoadSpellNames();
    ResetSpellRecords();
    Start(0, 1, 2);
    ASSERT_FALSE(HasFatalFailure());
    Frame();  // the ship is taken
    // The landscape out of the way (the card hides it anyway), so the
    // brightness measured is the backdrop's own while it fades in.
    stage->backgroundHidden = 1;
    auto* boss = Spawn<TestBoss>(stage->lists[kListBoss],
                                 std::initializer_list<int32_t>{kPhaseDeclaration, kPhaseSpell, 0, 0, 0}, true);
    ASSERT_NE(boss, nullptr);
    AttackParams card;
    card.spellId = 0;
    card.timeLimit = 2400;
    card.maxHp = 6500;
    card.absorbThreshold = 20000;
    card.bonusBase = 300000;
    boss->SetAttack(0, card);
    AddAttempt(PlayState.character, 0, PlayState.difficulty);

    for (int i = 0; i < 130; ++i) Frame();
    stage->Draw();
    Keep("boss_declaration");
    const long fading = Brightness(420, 300, 200, 200);

    for (int i = 0; i < 200; ++i) Frame();
    ASSERT_TRUE(boss->phaseRunning) << "the card has started";
    boss->hp = boss->attack.maxHp * 2 / 3;
    boss->absorbed = boss->attack.absorbThreshold / 2;
    for (int i = 0; i < 100; ++i) Frame(kShot);
    stage->Draw();
    Keep("boss_spell_card");
    EXPECT_GT(Brightness(420, 300, 200, 200), fading) << "the backdrop is at full strength during the card";
    EXPECT_GT(fading, 0) << "the backdrop fades in during the declaration";
    // The life bar: picture in its filled part, the dark groove beyond.
    int r, g, b;
    Pixel(340 + 20 + 100, 20 + 24, &r, &g, &b);
    EXPECT_GT(r, 150) << "the life bar's warm picture";
    Pixel(340 + 20 + 340, 20 + 24, &r, &g, &b);
    EXPECT_LT(r + g + b, 3 * 60) << "the groove beyond the remaining life";
    ResetSpellRecords();
    ReleasePlayfieldMesh();
}

}  // namespace
}  // namespace stagetest
