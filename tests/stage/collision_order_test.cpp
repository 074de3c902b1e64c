// The collision passes in a real play frame, in their fixed order: items are
// picked up before anything dies, the ship meets bullets before the shots
// meet enemies, shots before requested kills, and bombs clear bullets last.
#include "app/play_state.h"
#include "objects/enemies/enemy_base.h"
#include "objects/bullets/eshot.h"
#include "objects/items/item.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

// Stays put; on death leaves one plain bullet where it stood.
class Marker : public Enemy {
public:
    Marker(TaskList& list, float x, float y, int32_t hp) : Enemy(list, EnemyKind::kKedama1, x, y, hp, 5, false) {}
    void OnKilled() override { FireBullet(*this, 0.0f, 0.0f, 103, 1); }
    bool CheckAlive() override { return true; }
};

class CollisionOrder : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Start();
        Frame();  // the ship is taken on the first play frame
        ASSERT_NE(stage->ship, nullptr);
    }
    Marker& OnShip(int32_t hp) {
        Marker* m = Spawn<Marker>(stage->lists[kListEnemy], stage->ship->x, stage->ship->y, hp);
        EXPECT_NE(m, nullptr);
        return *m;
    }
    MyShot& ShotOnShip() {
        TaskList& shots = stage->lists[kListShot];
        MyShot* s = InitShot(shots, TakeShotNode(shots), kShotTessaly, stage->ship->x, stage->ship->y, 0.0f, 0.0f, 0);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    int Count(StageListId id) { return stage->lists[id].LiveCount(); }
};

TEST_F(CollisionOrder, WhatDiesThisFrameIsPickedUpAndHitsTheShipOnlyNextFrame) {
    OnShip(1);
    ShotOnShip();
    Frame();
    EXPECT_EQ(PlayState.enemiesDestroyed, 1);
    EXPECT_EQ(Count(kListItem), 1);  // dropped on the ship, not yet picked up
    EXPECT_EQ(PlayState.itemsCollected, 0);
    EXPECT_EQ(Count(kListBullet), 1);  // the parting bullet, not yet tested
    EXPECT_EQ(stage->ship->state, kShipNormal);
    Frame();
    EXPECT_EQ(PlayState.itemsCollected, 1);
    EXPECT_EQ(stage->ship->state, kShipHit);
}

TEST_F(CollisionOrder, ShotsStrikeBeforeRequestedKillsAndBombsClearTheirBulletsLast) {
    Marker& m = OnShip(1000);
    m.killRequest = 1;
    MyShot& s = ShotOnShip();
    // A clearance already grown over the whole field.
    MyBomb* clear = CreateBomb(kBombClear, 210.0f, 270.0f, 600);
    ASSERT_NE(clear, nullptr);
    clear->elapsed = 300;
    Frame();
    EXPECT_FALSE(s.alive);  // spent on the enemy before the kill pass took it
    EXPECT_EQ(PlayState.stageScoreLow, 200 + 1000);
    EXPECT_EQ(PlayState.enemiesDestroyed, 1);
    EXPECT_EQ(Count(kListBullet), 0);  // the parting bullet went with the bomb
}

}  // namespace
}  // namespace stagetest
