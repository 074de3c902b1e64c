// What the bombs look like on a running stage: each kind started among a
// grid of still bullets and drawn at a few ages. With ORRANDEL_STAGE_SHOTS
// set to a folder the pictures are also written there to be looked at.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "objects/bullets/eshot.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/stage_fixture.h"

namespace stagetest {
namespace {

struct Lit {
    int r = 0, g = 0, b = 0;
};

class BombPictures : public StageTest {
protected:
    // A stage of this character, past its fade-in, with the ship at (x, y)
    // among still bullets of colour A, colour B and neither.
    MyShip& Ready(int character, float x = 210.0f, float y = 470.0f) {
        PlayState.character = static_cast<uint16_t>(character);
        Start();
        stage->backgroundHidden = 1;  // the pictures are measured against a black field
        for (int i = 0; i < 130; ++i) Frame();
        // The stage title's notice and pieces would lie over the bombs.
        stage->lists[kListNotice].DestroyAll();
        stage->lists[kListParticle].DestroyAll();
        MyShip& ship = *stage->ship;
        ship.x = x;
        ship.y = y;
        constexpr uint16_t kGraphics[3] = {107, 108, 109};
        int n = 0;
        for (int row = 0; row < 13; ++row)
            for (int col = 0; col < 10; ++col)
                FireBullet(ship, 0.0f, 0.0f, kGraphics[n++ % 3], 1, 30.0f + 40.0f * col - x, 30.0f + 40.0f * row - y);
        return ship;
    }
    // Runs frames until the bomb's age, draws the screen (and saves it).
    void ShootAt(int age, int& elapsed, const std::string& name) {
        for (; elapsed < age; ++elapsed) Frame();
        stage->Draw();
        int w = 0, h = 0;
        ASSERT_EQ(ReadImagePixels(GameScreen, &pixels, &w, &h), 0);
        if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS"))
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + "_" + std::to_string(age) + ".png");
    }
    // The field starts at screen (kFieldX, kFieldY); field (x, y) is drawn
    // at (x + 10, y + 10) inside it.
    Lit At(float x, float y) const {
        const int sx = kFieldX + 10 + static_cast<int>(x), sy = kFieldY + 10 + static_cast<int>(y);
        const size_t i = (size_t(sy) * kGameScreenWidth + size_t(sx)) * 4;
        return {uint8_t(pixels[i]), uint8_t(pixels[i + 1]), uint8_t(pixels[i + 2])};
    }
    // The brightest pixel within 3 of (x, y).
    int Brightest(float x, float y) const {
        int best = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const Lit p = At(x + dx, y + dy);
                best = std::max(best, p.r + p.g + p.b);
            }
        return best;
    }
    int Bullets() { return stage->lists[kListBullet].LiveCount(); }

    static constexpr int kFieldX = 340, kFieldY = 20;  // where the field picture lands
    std::string pixels;
};

TEST_F(BombPictures, TessalysBeamStandsAboveTheShipAfterTheDash) {
    MyShip& ship = Ready(0);
    const int before = Bullets();
    StartBomb(ship, false);
    int e = 0;
    ShootAt(20, e, "bomb_tessaly");
    EXPECT_EQ(Bullets(), before) << "nothing cleared during the dash";
    ShootAt(60, e, "bomb_tessaly");
    const Lit beam = At(210.0f, 200.0f), beside = At(20.0f, 470.0f);
    EXPECT_GT(beam.r + beam.g + beam.b, 150);
    EXPECT_LT(beside.r + beside.g + beside.b, 60);
    EXPECT_LT(Bullets(), before);
    ShootAt(200, e, "bomb_tessaly");
    ShootAt(350, e, "bomb_tessaly");
}

TEST_F(BombPictures, PelliwensMoonClearsAWideCircle) {
    MyShip& ship = Ready(1, 210.0f, 300.0f);
    StartBomb(ship, false);
    int e = 0;
    ShootAt(30, e, "bomb_pelliwen");
    ShootAt(120, e, "bomb_pelliwen");
}

TEST_F(BombPictures, MorritsThreeColouredRings) {
    MyShip& ship = Ready(2, 210.0f, 300.0f);
    Frame();  // the companions take their places
    StartBomb(ship, false);
    int e = 0;
    ShootAt(20, e, "bomb_morrit");
    ShootAt(60, e, "bomb_morrit");
    // The ship's ring has reached its full radius of 150, and the bullets inside are gone.
    EXPECT_GT(Brightest(210.0f, 450.0f), 200);
    stage->lists[kListBullet].ForEach([&](Task& t) {
        const EShot& b = static_cast<EShot&>(t);
        const float dx = b.x - ship.x, dy = b.y - ship.y;
        EXPECT_GT(dx * dx + dy * dy, 140.0f * 140.0f);
    });
    ShootAt(120, e, "bomb_morrit");
    ShootAt(230, e, "bomb_morrit");
}

TEST_F(BombPictures, OrlennesColumnScrollsDownAndOpens) {
    MyShip& ship = Ready(0);
    ship.supportX = 150.0f;
    ship.supportY = 350.0f;
    StartBomb(ship, true);
    int e = 0;
    ShootAt(20, e, "bomb_orlenne");
    ShootAt(120, e, "bomb_orlenne");
    const Lit column = At(150.0f, 100.0f), outside = At(350.0f, 100.0f);
    EXPECT_GT(column.r + column.g + column.b, 60);
    EXPECT_LT(outside.r + outside.g + outside.b, 60);
    ShootAt(165, e, "bomb_orlenne");
    ShootAt(178, e, "bomb_orlenne");
}

TEST_F(BombPictures, HaskettsStrikeClearsTheField) {
    MyShip& ship = Ready(1);
    ship.supportB = 1;
    StartBomb(ship, true);
    int e = 0;
    ShootAt(20, e, "bomb_haskett");
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(BombPictures, ReleaseBurstKeepsTheReleasedColour) {
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        MyShip& ship = Ready(0, 210.0f, 300.0f);
        CreateBomb(kBombReleaseBurst, ship.x, ship.y, side);
        int e = 0;
        const std::string name = side == 0 ? "bomb_release_a" : "bomb_release_b";
        ShootAt(1, e, name);
        const Lit ring = At(210.0f + 45.0f, 300.0f);
        if (side == 0) {
            EXPECT_GT(ring.r, ring.b) << "orange for support A";
        } else {
            EXPECT_GT(ring.b, ring.r) << "blue for support B";
        }
        ShootAt(10, e, name);
        ShootAt(25, e, name);
        // Only bullets of the released colour are left inside the burst.
        stage->lists[kListBullet].ForEach([&](Task& t) {
            const EShot& b = static_cast<EShot&>(t);
            const float dx = b.x - ship.x, dy = b.y - ship.y;
            if (dx * dx + dy * dy < 110.0f * 110.0f) {
                EXPECT_EQ(side == 0 ? b.colourA : b.colourB, 1);
            }
        });
    }
}

}  // namespace
}  // namespace stagetest
