// What the enemies, their beams and rings, and the items look like on a running stage: each
// class alive and firing, then exploding, and a ring of items scattering and
// flying to the ship. Each picture must show something where the enemy is.
// With ORRANDEL_STAGE_SHOTS set to a folder the pictures are written there
// to be looked at.
#include <cstdlib>
#include <fstream>
#include <string>

#include "objects/enemies/enemy_base.h"
#include "objects/enemies/enemy_drops.h"
#include "objects/spawner/spawner_classes.h"
#include "player/my_ship.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

constexpr int kFieldX = 340, kFieldY = 20;  // where the field picture lands, its margin included

class EnemyPictures : public StageTest {
protected:
    // A stage past its fade-in and title, its script emptied.
    void Ready(int difficulty = 3) {
        Start(0, 1, difficulty);
        stage->spawner = SpawnTable{};
        for (int i = 0; i < 130; ++i) Frame();
        for (StageListId id : {kListNotice, kListParticle, kListEnemy, kListBullet, kListItem})
            stage->lists[id].DestroyAll();
    }
    Enemy* Make(uint16_t id, int32_t x, int32_t y, int32_t param = 0, uint8_t flag = 0) {
        SpawnRecord r;
        r.kind = kSpawnEnemy;
        r.id = id;
        r.x = x;
        r.y = y;
        r.param = param;
        r.flag = flag;
        EXPECT_TRUE(CreateEnemy(&stage->lists[kListEnemy], r));
        return static_cast<Enemy*>(stage->lists[kListEnemy].Sentinel()->prev);
    }
    // Draws the screen, saves it, and counts the pixels of the square of
    // 2 half around the field point (x, y) that differ from black.
    int Shoot(const std::string& name, float x, float y, int half = 30) {
        stage->Draw();
        int w = 0, h = 0;
        std::string pixels;
        EXPECT_EQ(ReadImagePixels(GameScreen, &pixels, &w, &h), 0);
        if (const char* dir = std::getenv("ORRANDEL_STAGE_SHOTS")) {
            SaveImagePng(GameScreen, std::string(dir) + "/" + name + ".png");
            // Where to look in each picture, for cutting out close-ups.
            std::ofstream(std::string(dir) + "/places.txt", std::ios::app)
                << name << " " << kFieldX + 10 + static_cast<int>(x) << " " << kFieldY + 10 + static_cast<int>(y) << "\n";
        }
        int lit = 0;
        const int cx = kFieldX + 10 + static_cast<int>(x), cy = kFieldY + 10 + static_cast<int>(y);
        for (int py = cy - half; py < cy + half; ++py)
            for (int px = cx - half; px < cx + half; ++px) {
                if (px < 350 || px >= 770 || py < 30 || py >= 570) continue;
                const size_t i = (size_t(py) * kGameScreenWidth + size_t(px)) * 4;
                lit += uint8_t(pixels[i]) + uint8_t(pixels[i + 1]) + uint8_t(pixels[i + 2]) > 60 ? 1 : 0;
            }
        return lit;
    }
};

struct ClassCase {
    const char* name;
    uint16_t id;
    int32_t x, y, param;
    uint8_t flag;
    int frames;  // to a moment where it is on the field and firing
};

TEST_F(EnemyPictures, EveryClassAliveFiringAndExploding) {
    const ClassCase cases[] = {
        {"elf1", 1001, 100, 12, 0, 0, 40},       {"elf1_variant", 1001, 320, 5, 0, 1, 40},
        {"crow1", 1002, -20, 120, 0, 0, 70},   {"kedama1", 1003, 150, -20, 1, 0, 110},
        {"kedama1_still", 1003, 210, 150, 2, 1, 60},
        {"ookedama1", 1004, 210, 170, 0, 0, 200}, {"ghost1", 1005, -10, 150, 0, 0, 90},
        {"ghost1_variant", 1005, 430, 150, 1, 1, 90}, {"spirit1_waking", 1006, 210, 150, 0, 0, 40},
        {"spirit1", 1006, 210, 150, 0, 1, 90}, {"dragonfly1", 1007, 150, 130, 0, 0, 140},
        {"tengu1", 1008, 210, 120, 0, 0, 110}, {"tengu1_variant", 1008, 210, 120, 0, 1, 110},
        // The second set.
        {"dragonfly2", 2001, 150, 120, 0, 0, 50}, {"dragonfly2_mirror", 2001, 270, 120, 1, 0, 50},
        {"kedama2", 2002, 150, -20, 0, 0, 70},    {"kedama2_variant", 2002, 270, -20, 1, 1, 70},
        {"crow2", 2003, 150, 150, 0, 0, 110},     {"crow2_variant", 2003, 270, 150, 0, 1, 110},
        {"kedama3", 2004, 150, -20, 1, 1, 100},  {"ghost2", 2005, -10, 150, 0, 0, 120},
        {"ghost2_variant", 2005, 430, 150, 1, 1, 120}, {"spirit2_waking", 2006, 210, 150, 0, 0, 40},
        {"spirit2", 2006, 210, 150, 0, 0, 90},   {"spirit2_variant", 2006, 210, 150, 0, 1, 90},
        {"elf2", 2007, 60, 40, 1, 0, 30},        {"elf2_variant", 2007, 360, 40, 2, 1, 30},
        {"tengu2", 2010, 300, 120, 1, 0, 130},   {"tengu2_variant", 2010, 120, 120, 0, 1, 130},
        {"kasya1", 2011, 210, 150, 0, 0, 150},
        // The laser carriers and turrets.
        {"dummy2_2", 2012, 210, 180, 0, 0, 110}, {"dummy2_2_variant", 2012, 210, 180, 0, 1, 110},
        {"dummy2_2_arriving", 2012, 210, 180, 0, 0, 30}, {"dummy2_5", 2015, 210, 180, 0, 0, 140},
        {"dummy2_5_variant", 2015, 210, 180, 0, 1, 140}, {"dummy1", 9001, 210, 150, 0, 0, 145},
        {"dummy2", 9002, 150, 0, 0, 0, 120},     {"dummy3", 9003, 210, 200, 0, 0, 140},
        {"dummy4", 9004, 210, 150, 0, 0, 170},   {"dummy5", 9005, 210, 150, 0, 0, 160},
        {"dummy5_variant", 9005, 210, 150, 0, 1, 160},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ready();
        stage->ship->x = 250.0f;  // aside, so the enemy stands clear of it
        Enemy* e = Make(c.id, c.x, c.y, c.param, c.flag);
        ASSERT_NE(e, nullptr);
        for (int i = 0; i < c.frames; ++i) Frame();
        ASSERT_TRUE(e->alive);
        const float x = e->x, y = e->y;
        EXPECT_GT(Shoot(std::string("enemy_") + c.name, x, y), 150) << "at " << x << ", " << y;
        // The fire cart fills its 75-pixel reach.
        if (c.id == 2011) {
            EXPECT_GT(Shoot("enemy_kasya1_wide", x, y, 60), 60 * 60);
        }
        e->Kill(false);
        e->Destroy(1);
        for (int i = 0; i < 8; ++i) Frame();
        EXPECT_GT(Shoot(std::string("enemy_") + c.name + "_explodes", x, y), 150);
    }
}

TEST_F(EnemyPictures, ItemsScatterFallAndFlyToTheShip) {
    Ready();
    stage->ship->x = 350.0f;
    Enemy* e = Make(1003, 150, 200, 2);
    DropItems(*e, 4);
    e->Destroy(1);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(stage->lists[kListItem].LiveCount(), 16);
    EXPECT_GT(Shoot("items_scatter", 150.0f, 200.0f, 100), 16 * 40);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_GT(Shoot("items_fall", 150.0f, 230.0f, 130), 16 * 40);
    stage->ship->y = 100.0f;  // in the top of the field: every item flies to it
    for (int i = 0; i < 14; ++i) Frame(kSlow | kPadUp);
    Shoot("items_homing", stage->ship->x, stage->ship->y, 130);
    for (int i = 0; i < 40; ++i) Frame(kSlow);
    EXPECT_EQ(PlayState.itemsCollected, 16);
}

}  // namespace
}  // namespace stagetest
