// What the player's shots look like on a running stage: each character's
// stream with each support, with and without slow, and the sparks of shots
// striking a still target. With ORRANDEL_STAGE_SHOTS set to a folder the
// pictures are also written there to be looked at.
#include <cstdlib>
#include <string>

#include "objects/enemies/enemy_base.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "stage/stage_fixture.h"

namespace stagetest {
namespace {

// An invisible enemy that shots strike and that never dies.
class Dummy : public Enemy {
public:
    Dummy(TaskList& list, float x, float y) : Enemy(list, x, y, 1000000, 5) {}
    double HitRadius() override { return 16.0; }
    bool CheckAlive() override { return true; }
};

class ShotPictures : public StageTest {
protected:
    // A stage of this character past its fade-in, the title notice gone.
    MyShip& Ready(int character, bool supportB) {
        PlayState.character = static_cast<uint16_t>(character);
        Start();
        stage->backgroundHidden = 1;  // the pictures are measured against a black field
        for (int i = 0; i < 130; ++i) Frame();
        stage->lists[kListNotice].DestroyAll();
        stage->lists[kListParticle].DestroyAll();
        stage->lists[kListEnemy].DestroyAll();
        stage->lists[kListBullet].DestroyAll();
        if (supportB) Press(kSwitch);
        return *stage->ship;
    }
    // Draws the screen, saves it and counts the lit pixels of the field
    // column above the ship.
    int Shoot(const std::string& name) {
        stage->Draw();
        int w = 0, h = 0;
        std::string pixels;
        EXPECT_EQ(ReadImagePixels(GameScreen, &pixels, &w, &h), 0);
        if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS"))
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + ".png");
        int lit = 0;
        for (int y = kFieldY + 10 + 60; y < kFieldY + 10 + 440; ++y)
            for (int x = kFieldX + 10 + 130; x < kFieldX + 10 + 290; ++x) {
                const size_t i = (size_t(y) * kGameScreenWidth + size_t(x)) * 4;
                const int r = uint8_t(pixels[i]), g = uint8_t(pixels[i + 1]);
                lit += r + g + uint8_t(pixels[i + 2]) > 240 ? 1 : 0;
            }
        return lit;
    }

    static constexpr int kFieldX = 340, kFieldY = 20;  // where the field picture lands
};

const char* const kNames[3] = {"tessaly", "pelliwen", "morrit"};

TEST_F(ShotPictures, EachCharactersStreamWithEachSupport) {
    for (int character = 0; character < 3; ++character) {
        for (int support = 0; support < 2; ++support) {
            for (bool slow : {false, true}) {
                const std::string name = std::string("shots_") + kNames[character] +
                                         (support ? "_b" : "_a") + (slow ? "_slow" : "");
                SCOPED_TRACE(name);
                Ready(character, support == 1);
                const int quiet = Shoot(name + "_none");
                for (int i = 0; i < 45; ++i) Frame(kShot | (slow ? kSlow : 0));
                EXPECT_GT(stage->lists[kListShot].LiveCount(), 5);
                const int lit = Shoot(name);
                EXPECT_GT(lit, quiet + 300) << "the stream lights the field above the ship";
            }
        }
    }
}

TEST_F(ShotPictures, SparksWhereShotsStrikeATarget) {
    for (int character = 0; character < 3; ++character) {
        for (int support = 0; support < 2; ++support) {
            const std::string name =
                std::string("shots_hit_") + kNames[character] + (support ? "_b" : "_a");
            SCOPED_TRACE(name);
            MyShip& ship = Ready(character, support == 1);
            Dummy& target = *Spawn<Dummy>(stage->lists[kListEnemy], ship.x, ship.y - 200.0f);
            for (int i = 0; i < 40; ++i) Frame(kShot);
            EXPECT_LT(target.hp, 1000000) << "the stage's shot pass struck the target";
            Shoot(name);
        }
    }
}

}  // namespace
}  // namespace stagetest
