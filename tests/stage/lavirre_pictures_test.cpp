// Lavirre's fight on a running stage 2: her cards darken the field outside a
// window round the ship (only once the gauge has filled in her first card,
// over the whole of her last), and her fading bullets show their colour only
// within sight. ORRANDEL_STAGE_SHOTS=dir keeps the pictures: her first card
// before and after the gauge fills, with its cages or staring eyes, and her
// last card with its blind eyes and birds.
#include <cstdlib>
#include <string>

#include "player/ship_invulnerable.h"
#include "app/assets/playfield_mesh.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "bosses/spell_cards/spell_records.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

class LavirrePictures : public StageTest {
protected:
    void TearDown() override {
        SetShipInvulnerable(false);
        StageTest::TearDown();
    }
    // Stage 2 with Lavirre in the card of this phase (5 or 15), its set-up done.
    Boss_Lavirre1* InCard(int difficulty, int phase, int attackNumber) {
        Start(1, 2, difficulty);
        if (HasFatalFailure()) return nullptr;
        Frame();  // the ship is taken
        SetShipInvulnerable(true);
        auto* boss = Spawn<Boss_Lavirre1>(stage->lists[kListBoss]);
        if (boss == nullptr) return nullptr;
        boss->x = phase == 15 ? 211.0f : 210.0f;
        boss->y = 120.0f;
        boss->moving = 0;
        boss->attackNumber = attackNumber;
        boss->phaseIndex = phase - 1;
        boss->SetupAttack();
        boss->BeginAttack();
        return boss;
    }
    // Frames with the ship weaving under the boss; nothing it absorbs counts.
    void Play(Boss_Lavirre1& boss, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame((i / 50) % 2 ? kPadLeft : kPadRight);
            boss.absorbed = 0;
        }
    }
    long Brightness(int x0, int y0, int w, int h) {
        std::string rgba;
        int width = 0, height = 0;
        if (ReadImagePixels(GameScreen, &rgba, &width, &height) != 0) return -1;
        long sum = 0;
        for (int y = y0; y < y0 + h; y += 2)
            for (int x = x0; x < x0 + w; x += 2) {
                const size_t i = (static_cast<size_t>(y) * width + x) * 4;
                sum += static_cast<unsigned char>(rgba[i]) + static_cast<unsigned char>(rgba[i + 1]) +
                       static_cast<unsigned char>(rgba[i + 2]);
            }
        return sum;
    }
    // The backdrop's brightness near the ship against a block far from it
    // and from the boss, drawn again without the objects over it.
    void NearAndFar(long* nearShip, long* farAway) {
        for (StageListId id : {kListBullet, kListEnemy, kListBarrier, kListParticle})
            stage->lists[id].DestroyAll();
        stage->Draw();
        const MyShip& ship = *stage->ship;
        const int sx = static_cast<int>(ship.x) + 350, sy = static_cast<int>(ship.y) + 30;
        *nearShip = Brightness(sx - 60, sy - 80, 120, 60);
        *farAway = Brightness(sx < 560 ? 640 : 360, 300, 120, 60);
    }
    void Keep(const char* name) {
        if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS"))
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(LavirrePictures, TheFirstCardDarkensOnlyOnceTheGaugeHasFilled) {
    ASSERT_TRUE(BuildPlayfieldMesh());
    LoadSpellNames();
    for (int difficulty : {2, 4}) {
        SCOPED_TRACE(difficulty);
        Boss_Lavirre1* boss = InCard(difficulty, 5, 1);
        ASSERT_NE(boss, nullptr);
        Play(*boss, 300);
        stage->Draw();
        Keep(difficulty == 2 ? "lavirre_cages" : "lavirre_eyes");
        long clearNear, clearFar;
        NearAndFar(&clearNear, &clearFar);
        EXPECT_EQ(boss->visibilityRadius, 750.0f);

        boss->absorbed = boss->attack.absorbThreshold + 1;
        Frame();
        ASSERT_TRUE(boss->powered);
        for (int i = 0; i < 400; ++i) Frame((i / 50) % 2 ? kPadLeft : kPadRight);
        stage->Draw();
        Keep(difficulty == 2 ? "lavirre_cages_dark" : "lavirre_eyes_dark");
        long darkNear, darkFar;
        NearAndFar(&darkNear, &darkFar);
        EXPECT_LT(boss->visibilityRadius, 740.0f);
        EXPECT_LT(darkFar * 4, clearFar) << "far from the ship the field has gone dark";
        EXPECT_GT(darkNear, darkFar) << "the window round the ship stays lit";
    }
    ReleasePlayfieldMesh();
}

TEST_F(LavirrePictures, TheLastCardClosesItsWindowAtOverdrive) {
    ASSERT_TRUE(BuildPlayfieldMesh());
    LoadSpellNames();
    Boss_Lavirre1* boss = InCard(5, 15, 5);
    ASSERT_NE(boss, nullptr);
    boss->powered = 1;
    Play(*boss, 700);
    EXPECT_EQ(boss->visibilityRadius, 110.0f);
    stage->Draw();
    Keep("lavirre_last_card");
    long nearShip, farAway;
    NearAndFar(&nearShip, &farAway);
    EXPECT_GT(nearShip, 4 * farAway) << "only the window round the ship is lit";
    ReleasePlayfieldMesh();
}

}  // namespace
}  // namespace stagetest
