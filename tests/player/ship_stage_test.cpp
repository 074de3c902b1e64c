// The ship's life cycle and the field on the real stage: a full gauge saves
// the hit ship, a conversation cuts the field short, and the stage pictures of
// absorbing, grazing, a miss, the respawn and the field's amber cover.
// ORRANDEL_SHIP_SHOTS names a directory that keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "objects/bullets/eshot.h"
#include "player/gauge_field.h"
#include "player/my_ship.h"
#include "stage/stage_fixture.h"

namespace stagetest {
namespace {

constexpr uint16_t kColourA = 101, kPlain = 103;

class ShipOnStage : public StageTest {
protected:
    // A stage past its fade-in with the ship taken and nothing firing at it.
    MyShip& Begin(int character = 0) {
        PlayState.character = static_cast<uint16_t>(character);
        Start(0, 1, 2);
        stage->backgroundHidden = 1;  // the pictures are measured against a black field
        for (int f = 0; f < 40; ++f) Frame();
        EXPECT_NE(stage->ship, nullptr);
        return *stage->ship;
    }
    void Shoot(uint16_t graphic, float dx, float dy, float speed = 0.0f, float angle = 0.0f) {
        EXPECT_NE(FireBullet(*stage->ship, speed, angle, graphic, 1, dx, dy), nullptr);
    }
    // Draws the screen; kept as NAME.png when ORRANDEL_SHIP_SHOTS is set.
    std::string Picture(const char* name) {
        stage->Draw();
        if (const char* dir = std::getenv("ORRANDEL_SHIP_SHOTS"))
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + ".png");
        std::string pixels;
        int w = 0, h = 0;
        EXPECT_EQ(ReadImagePixels(GameScreen, &pixels, &w, &h), 0);
        EXPECT_EQ(w, 800);
        return pixels;
    }
    static const unsigned char* Pixel(const std::string& rgba, int x, int y) {
        return reinterpret_cast<const unsigned char*>(rgba.data()) + 4 * (y * 800 + x);
    }
};

TEST_F(ShipOnStage, AFullGaugeSavesTheHitShipInTheFourthFrame) {
    MyShip& ship = Begin();
    PlayState.gauge = 50000;
    PlayState.bombs = 0;
    Shoot(kPlain, 0.0f, 0.0f);
    Frame();
    ASSERT_EQ(ship.state, kShipHit);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_EQ(ship.state, kShipHit);
    Frame();
    EXPECT_EQ(ship.state, kShipProtected);
    EXPECT_EQ(PlayState.gauge, 0);
    EXPECT_EQ(stage->fieldGauge, 29900u);
    EXPECT_EQ(PlayState.lives, 3);
}

TEST_F(ShipOnStage, AConversationCutsTheFieldShortAndPaysForWhatWasLeft) {
    MyShip& ship = Begin();
    PlayState.gauge = 50000;
    Press(kBomb);
    EXPECT_EQ(ship.state, kShipProtected);
    ASSERT_EQ(stage->fieldGauge, 59800u);  // two frames drained
    const int32_t before = PlayState.scoreLow;
    stage->StartDialogue();
    EXPECT_EQ(stage->fieldGauge, 0u);
    EXPECT_EQ(PlayState.scoreLow - before, (59800 + 5000) * 100);
}

TEST_F(ShipOnStage, PicturesOfTheShipsLife) {
    MyShip& ship = Begin();
    PlayState.gauge = 30000;
    // Colour-A bullets stream into the circle from above and flash on it.
    for (int f = 0; f < 12; ++f) {
        Shoot(kColourA, -20.0f + 4.0f * f, -60.0f, 4.0f, 0.0f);
        Frame();
    }
    Picture("ship_absorbing");
    EXPECT_GT(PlayState.itemValue, 0);

    // Plain bullets pass close by on the right: graze sparks.
    for (int f = 0; f < 12 && PlayState.graze < 2; ++f) {
        Shoot(kPlain, 14.0f, -40.0f, 5.0f, 0.0f);
        Frame();
    }
    Picture("ship_grazing");
    EXPECT_EQ(PlayState.graze, 2);

    Shoot(kPlain, 0.0f, 0.0f);
    Frame();
    ASSERT_EQ(ship.state, kShipHit);
    Picture("ship_hit");
    for (int f = 0; f < 14; ++f) Frame();
    EXPECT_EQ(ship.state, kShipDying);
    Picture("ship_miss");
    for (int f = 0; f < 90 && ship.state != kShipRespawning; ++f) Frame();
    ASSERT_EQ(ship.state, kShipRespawning);
    Frame();
    Picture(ship.count / 2 % 2 ? "ship_respawn_shown" : "ship_respawn_hidden");
    Frame();
    Frame();
    Picture(ship.count / 2 % 2 ? "ship_respawn_shown" : "ship_respawn_hidden");

    // An empty corner of the field is black before the release and amber
    // once the field has grown.
    const std::string before = Picture("ship_before_release");
    EXPECT_EQ(Pixel(before, 360, 560)[0], 0);
    PlayState.gauge = 40000;
    Press(kBomb);
    ASSERT_GT(stage->fieldGauge, 0u);
    for (int f = 0; f < 80; ++f) Frame();
    const std::string field = Picture("ship_field");
    const unsigned char* p = Pixel(field, 360, 560);
    EXPECT_GT(p[0], p[1]);
    EXPECT_GT(p[1], p[2]);
    EXPECT_NEAR(p[0], 25, 2);  // (32, 16, 0) at 200 of 255 over black
}

}  // namespace
}  // namespace stagetest
