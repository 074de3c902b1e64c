// Shots against enemies and bosses: one shot an enemy a frame against every
// shot on a boss, damage scaled and turned into points, shot-proof and
// damage-proof flags, deaths by shot, by request and by bomb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/play_state.h"
#include "objects/collision/collision_passes.h"
#include "player/my_bomb.h"
#include "objects/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

using PassTest = EnemyTest<5>;

int Live(TaskList& list) { return list.LiveCount(); }

TEST_F(PassTest, AnEnemyTakesOneShotAFrameAndTheNextFliesOnToTheNextEnemy) {
    StandIn& first = Foe(EnemyKind::kKedama1, 100.0f, 100.0f);
    StandIn& second = Foe(EnemyKind::kKedama1, 100.0f, 120.0f);
    MyShot& a = Shot(100.0f, 110.0f);
    MyShot& b = Shot(100.0f, 110.0f);
    ShotsVersusEnemies(List(kListShot), List(kListEnemy));
    EXPECT_EQ(first.hp, 1000 - 24);
    EXPECT_EQ(second.hp, 1000 - 24);
    EXPECT_FALSE(a.alive);
    EXPECT_FALSE(b.alive);
    EXPECT_EQ(PlayState.scoreLow, 400);  // 200 for each 24

    // A lone enemy under two shots: the second waits for the next frame.
    second.Destroy(1);
    MyShot& c = Shot(100.0f, 110.0f);
    MyShot& d = Shot(100.0f, 110.0f);
    ShotsVersusEnemies(List(kListShot), List(kListEnemy));
    EXPECT_EQ(first.hp, 1000 - 48);
    EXPECT_FALSE(c.alive);
    EXPECT_TRUE(d.alive);
}

TEST_F(PassTest, ABossTakesEveryShotThatStrikesItAndIsNeverKilledByThem) {
    Unit& boss = Boss(200.0f, 100.0f, 40);
    for (int i = 0; i < 3; ++i) Shot(200.0f, 110.0f);
    MyShot& far = Shot(200.0f, 400.0f);
    ShotsVersusBosses(List(kListShot), List(kListBoss));
    EXPECT_EQ(boss.hp, 40 - 72);
    EXPECT_TRUE(boss.alive);
    EXPECT_EQ(Live(List(kListShot)), 1);
    EXPECT_TRUE(far.alive);
    EXPECT_EQ(PlayState.scoreLow, 600);
    EXPECT_EQ(PlayState.stageScoreLow, 600);
}

struct FlagCase {
    const char* name;
    uint8_t flags;
    float rate;
    int32_t age;  // old shots do less, and at last negative damage
    bool spent;
    int32_t hpLost, points;
};

TEST_F(PassTest, FlagsRateAndAgeDecideWhatAShotDoes) {
    const FlagCase cases[] = {
        {"plain", 0, 1.0f, 0, true, 24, 200},
        {"half rate", 0, 0.5f, 0, true, 12, 100},
        {"aged 30: 18", 0, 1.0f, 30, true, 18, 100},
        {"aged 200: -16", 0, 1.0f, 200, true, 0, 0},
        {"0x08 absorbs", kUnitNoDamage, 1.0f, 0, true, 0, 0},
        {"0x40 absorbs", kUnitFlashing, 1.0f, 0, true, 0, 0},
        {"0x02 lets it pass", kUnitNoHit, 1.0f, 0, false, 0, 0},
        {"0x20 lets it pass", kUnitIdle, 1.0f, 0, false, 0, 0},
        {"0x04 alone changes nothing", kUnitScripted, 1.0f, 0, true, 24, 200},
    };
    for (bool boss : {false, true}) {
        for (const FlagCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (boss ? " (boss)" : " (enemy)"));
            PlayState.scoreLow = 0;
            List(kListShot).DestroyAll();
            List(kListEnemy).DestroyAll();
            List(kListBoss).DestroyAll();
            Unit& u = boss ? Boss(200.0f, 100.0f) : Foe(EnemyKind::kKedama1, 200.0f, 100.0f);
            u.flags = c.flags;
            u.damageRate = c.rate;
            MyShot& s = Shot(200.0f, 100.0f, c.age);
            if (boss)
                ShotsVersusBosses(List(kListShot), List(kListBoss));
            else
                ShotsVersusEnemies(List(kListShot), List(kListEnemy));
            EXPECT_EQ(!s.alive, c.spent);
            EXPECT_EQ(1000 - u.hp, c.hpLost);
            EXPECT_EQ(PlayState.scoreLow, c.points);
        }
    }
}

TEST_F(PassTest, AShotThatFinishesAnEnemyKillsItWithItsRewardsAndPartingAction) {
    StandIn& e = Foe(EnemyKind::kCrow1, 100.0f, 100.0f, 20);
    StandIn& next = Foe(EnemyKind::kKedama1, 100.0f, 100.0f, 1000);
    MyShot& s = Shot(100.0f, 100.0f);
    ShotsVersusEnemies(List(kListShot), List(kListEnemy));
    EXPECT_FALSE(e.alive);
    EXPECT_FALSE(s.alive);
    EXPECT_EQ(next.hp, 1000);  // the spent shot does not pass on
    EXPECT_EQ(StandIn::partings, 1);
    EXPECT_EQ(PlayState.enemiesDestroyed, 1);
    EXPECT_EQ(PlayState.scoreLow, 200 + 3000);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(PassTest, RequestedKillsPayInFullInListOrder) {
    StandIn& a = Foe(EnemyKind::kGhost1, 100.0f, 100.0f);
    StandIn& b = Foe(EnemyKind::kElf1, 200.0f, 100.0f);
    StandIn& c = Foe(EnemyKind::kElf1, 300.0f, 100.0f);
    a.killRequest = 1;
    c.killRequest = 7;
    KillRequestPass(List(kListEnemy));
    EXPECT_FALSE(a.alive);
    EXPECT_TRUE(b.alive);
    EXPECT_FALSE(c.alive);
    EXPECT_EQ(StandIn::partings, 2);
    EXPECT_EQ(PlayState.scoreLow, 6000 + 2000);
    EXPECT_EQ(PlayState.enemiesDestroyedAll, 2);
    EXPECT_EQ(Items().size(), 2u + 1u);
}

TEST_F(PassTest, BombKillsAfterASweepGiveNoRewardsButStillExplode) {
    CreateBomb(kBombHaskett, 100.0f, 100.0f, 0)->elapsed = 10;
    CreateBomb(kBombSweep, 400.0f, 500.0f, 20)->elapsed = 1;  // reaches nobody
    // The first dies at the player's bomb before meeting the sweep: paid.
    // The second survives both, so it meets the sweep: every later kill of
    // the pass is silent.
    StandIn& first = Foe(EnemyKind::kElf1, 100.0f, 100.0f, 1);
    StandIn& strong = Foe(EnemyKind::kElf1, 110.0f, 100.0f, 1000);
    StandIn& last = Foe(EnemyKind::kElf1, 120.0f, 100.0f, 1);
    BombsVersusEnemies(List(kListBomb), List(kListEnemy), KillEnemy);
    EXPECT_FALSE(first.alive);
    EXPECT_TRUE(strong.alive);
    EXPECT_FALSE(last.alive);
    EXPECT_EQ(PlayState.enemiesDestroyed, 1);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(StandIn::partings, 2);
    const std::vector<int32_t> types = ParticleTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), 21), 2);  // both explode
}

}  // namespace
}  // namespace enemytest
