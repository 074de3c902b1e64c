// Bombs: lifetimes, the shapes that clear bullets, the damage to enemies,
// the bomb passes and which bomb a press starts. Run on a stage whose lists
// exist but which was never started (no kit needed).
#include <gtest/gtest.h>

#include <vector>

#include "app/play_state.h"
#include "app/scene.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/tasks/attack.h"
#include "objects/enemies/enemy_base.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/my_shot.h"
#include "stage/information.h"
#include "stage/scene_stage.h"
#include "player/ship_fixture.h"

namespace {

class BombTest : public shiptest::StageListsTest<7> {
protected:
    MyBomb& Bomb(int32_t kind, float x, float y, int32_t param = 0, int32_t elapsed = 0) {
        MyBomb* b = CreateBomb(kind, x, y, param);
        EXPECT_NE(b, nullptr);
        b->elapsed = elapsed;
        return *b;
    }
    Attack& Bullet(float x, float y, uint8_t noHit = 0, uint8_t colourA = 0, uint8_t colourB = 0,
                   StageListId list = kListBullet) {
        Attack* a = Spawn<Attack>(List(list), x, y, 0.0f, 0.0f);
        EXPECT_NE(a, nullptr);
        a->noHit = noHit;
        a->colourA = colourA;
        a->colourB = colourB;
        return *a;
    }
    Enemy& Foe(float x, float y, int32_t hp = 1000, int32_t count = 100) {
        Enemy* e = Spawn<Enemy>(List(kListEnemy), x, y, hp, uint8_t{0});
        EXPECT_NE(e, nullptr);
        e->count = count;
        return *e;
    }
    std::vector<int32_t> Kinds(StageListId id) {
        std::vector<int32_t> kinds;
        List(id).ForEach([&](Task& t) {
            kinds.push_back(id == kListBomb ? static_cast<MyBomb&>(t).kind : static_cast<Information&>(t).kind);
        });
        return kinds;
    }
    void ClearBombs() {
        BombsVersusBullets(List(kListBomb), List(kListBullet), List(kListBeam), List(kListBeamGenerator));
    }
    // The bomb's frames: updates until it reports its end.
    static int Lifetime(MyBomb& b) {
        int frames = 1;
        while (UpdateBomb(b)) ++frames;
        return frames;
    }
};

struct DurationCase {
    int32_t kind, param, duration, frames;
};

TEST_F(BombTest, EachKindLivesItsDurationAndAtLeastOneUpdate) {
    const DurationCase cases[] = {
        {kBombClear, 120, 120, 120}, {kBombClear, 1, 1, 1},         {kBombClearHard, 20, 20, 20},
        {kBombSweep, 20, 20, 20},    {kBombReleaseBurst, 1, 30, 30}, {kBombTessaly, 0, 360, 360},
        {kBombPelliwen, 0, 300, 300}, {kBombMorrit, 2, 240, 240},   {kBombOrlenne, 0, 180, 180},
        {kBombHaskett, 0, 150, 150}, {7, 0, 0, 1},                  {kBombClear, 0, 0, 1},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " param " << c.param);
        MyBomb& b = Bomb(c.kind, 210.0f, 270.0f, c.param);
        EXPECT_EQ(BombRemaining(b), c.duration);
        EXPECT_EQ(Lifetime(b), c.frames);
        b.Destroy(1);
    }
}

TEST_F(BombTest, ClearanceGrowsLinearlyTo750OverItsDuration) {
    MyBomb& b = Bomb(kBombClear, 100.0f, 100.0f, 120);
    ASSERT_TRUE(UpdateBomb(b));  // e = 1: trunc(750 / 120) = 6
    EXPECT_TRUE(BombCoversBullet(b, Bullet(105.9f, 100.0f)));
    EXPECT_FALSE(BombCoversBullet(b, Bullet(106.0f, 100.0f)));
    b.elapsed = 119;  // the last frame the stage's pass sees it
    EXPECT_TRUE(BombCoversBullet(b, Bullet(100.0f, 842.9f)));
    EXPECT_FALSE(BombCoversBullet(b, Bullet(100.0f, 843.0f)));
    b.elapsed = 120;
    EXPECT_TRUE(BombCoversBullet(b, Bullet(100.0f, 849.9f)));
    EXPECT_FALSE(BombCoversBullet(b, Bullet(100.0f, 850.0f)));
    // Laser generators stop where the circle has reached, for clearances only.
    EXPECT_TRUE(BombReachesPoint(b, 100.0f, 849.0f));
    EXPECT_FALSE(BombReachesPoint(Bomb(kBombPelliwen, 100.0f, 100.0f, 0, 200), 100.0f, 101.0f));
    // A clearance made without a duration clears nothing instead of dividing by zero.
    MyBomb& empty = Bomb(kBombClearHard, 100.0f, 100.0f, 0, 5);
    EXPECT_FALSE(BombCoversBullet(empty, Bullet(100.0f, 100.0f)));
    EXPECT_FALSE(BombHitsEnemy(Bomb(kBombSweep, 100.0f, 100.0f, 0, 5), Foe(100.0f, 100.0f)));
}

struct CoverCase {
    int32_t kind, param, elapsed;
    float dx, dy;  // bullet relative to the bomb
    bool covered;
};

TEST_F(BombTest, EachKindCoversItsOwnShape) {
    const CoverCase cases[] = {
        // Tessaly: nothing during the dash, then above the parabola y < -0.0135 dx^2.
        {kBombTessaly, 0, 30, 0.0f, -200.0f, false},
        {kBombTessaly, 0, 31, 0.0f, -200.0f, true},
        {kBombTessaly, 0, 31, 100.0f, -136.0f, true},
        {kBombTessaly, 0, 31, 100.0f, -134.0f, false},
        {kBombTessaly, 0, 200, 0.0f, 1.0f, false},
        // Pelliwen: 145 * min(e / 60, 1).
        {kBombPelliwen, 0, 30, 72.0f, 0.0f, true},
        {kBombPelliwen, 0, 30, 73.0f, 0.0f, false},
        {kBombPelliwen, 0, 200, 0.0f, 144.0f, true},
        {kBombPelliwen, 0, 200, 0.0f, 146.0f, false},
        // Morrit: 50 * min(0.0012 e^2, 3): 24 at e = 20, 150 from e = 50.
        {kBombMorrit, 1, 20, 23.0f, 0.0f, true},
        {kBombMorrit, 1, 20, 25.0f, 0.0f, false},
        {kBombMorrit, 2, 100, 149.0f, 0.0f, true},
        // Orlenne: a column 50 either side, widening by 2 a frame in the last 30.
        {kBombOrlenne, 0, 100, 49.0f, -500.0f, true},
        {kBombOrlenne, 0, 100, 51.0f, 0.0f, false},
        {kBombOrlenne, 0, 170, 89.0f, 0.0f, true},  // 10 left: 50 + 40
        {kBombOrlenne, 0, 170, 91.0f, 0.0f, false},
        // Haskett: everything while more than 30 frames remain.
        {kBombHaskett, 0, 119, 400.0f, 400.0f, true},
        {kBombHaskett, 0, 120, 0.0f, 0.0f, false},
        // The sweep and unknown kinds clear nothing.
        {kBombSweep, 20, 20, 0.0f, 0.0f, false},
        {9, 0, 1, 0.0f, 0.0f, false},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " e " << c.elapsed << " at " << c.dx << ","
                                          << c.dy);
        MyBomb& b = Bomb(c.kind, 200.0f, 300.0f, c.param, c.elapsed);
        Attack& a = Bullet(200.0f + c.dx, 300.0f + c.dy);
        EXPECT_EQ(BombCoversBullet(b, a), c.covered);
        b.Destroy(1);
        a.Destroy(1);
    }
}

TEST_F(BombTest, ReleaseBurstLeavesItsOwnColourAlone) {
    struct Case {
        int32_t side;
        uint8_t colourA, colourB;
        float dx;
        bool covered;
    } const cases[] = {
        {0, 1, 0, 10.0f, false}, {0, 0, 1, 10.0f, true}, {0, 0, 0, 119.0f, true}, {0, 0, 0, 120.0f, false},
        {0, 1, 1, 10.0f, false}, {1, 0, 1, 10.0f, false}, {1, 1, 0, 10.0f, true}, {1, 1, 1, 10.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " colours " << int(c.colourA) << int(c.colourB));
        MyBomb& b = Bomb(kBombReleaseBurst, 200.0f, 300.0f, c.side, 1);
        Attack& a = Bullet(200.0f + c.dx, 300.0f, 0, c.colourA, c.colourB);
        EXPECT_EQ(BombCoversBullet(b, a), c.covered);
        b.Destroy(1);
        a.Destroy(1);
    }
}

TEST_F(BombTest, HardenedBulletsFallOnlyToKinds1And3AndPersistentOnesToNone) {
    // Each bomb placed so that it covers a plain bullet at its centre.
    const CoverCase bombs[] = {
        {kBombClear, 20, 10, 0, 0, false},    {kBombClearHard, 20, 10, 0, 0, true},
        {kBombReleaseBurst, 0, 1, 0, 0, true}, {kBombTessaly, 0, 100, 0, -100, false},
        {kBombPelliwen, 0, 100, 0, 0, false},  {kBombMorrit, 0, 100, 0, 0, false},
        {kBombOrlenne, 0, 100, 0, 0, false},   {kBombHaskett, 0, 10, 0, 0, false},
    };
    for (const CoverCase& c : bombs) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
        MyBomb& b = Bomb(c.kind, 200.0f, 300.0f, c.param, c.elapsed);
        const float x = 200.0f + c.dx, y = 300.0f + c.dy;
        EXPECT_TRUE(BombCoversBullet(b, Bullet(x, y)));
        EXPECT_EQ(BombCoversBullet(b, Bullet(x, y, kAttackHardened)), c.covered);
        EXPECT_FALSE(BombCoversBullet(b, Bullet(x, y, kAttackPersists)));
        EXPECT_FALSE(BombCoversBullet(b, Bullet(x, y, kAttackPersists | kAttackHardened)));
        b.Destroy(1);
        List(kListBullet).DestroyAll();
    }
}

TEST_F(BombTest, BulletPassClearsBothListsAtTheFirstCoveringBomb) {
    Bomb(kBombPelliwen, 100.0f, 100.0f, 0, 200);
    Bomb(kBombOrlenne, 300.0f, 100.0f, 0, 100);
    Attack& near = Bullet(110.0f, 100.0f);
    Attack& far = Bullet(200.0f, 400.0f);
    Attack& column = Bullet(300.0f, 500.0f);
    Attack& persists = Bullet(100.0f, 100.0f, kAttackPersists);
    Attack& beam = Bullet(300.0f, 20.0f, 0, 0, 0, kListBeam);
    Attack& beamFar = Bullet(10.0f, 500.0f, 0, 0, 0, kListBeam);
    ClearBombs();
    EXPECT_FALSE(near.alive);
    EXPECT_TRUE(far.alive);
    EXPECT_FALSE(column.alive);
    EXPECT_TRUE(persists.alive);
    EXPECT_FALSE(beam.alive);
    EXPECT_TRUE(beamFar.alive);
    // The nodes went back to the pools.
    EXPECT_EQ(List(kListBullet).LiveCount(), 2);
    EXPECT_EQ(List(kListBeam).LiveCount(), 1);
}

TEST_F(BombTest, TessalysDashClearsNothingAndDrawsNoRandomNumbers) {
    MyShip& ship = Ship(0, 210.0f, 400.0f);
    PlayState.bombs = 2;
    StartBomb(ship, false);
    ASSERT_EQ(Kinds(kListBomb), std::vector<int32_t>{kBombTessaly});
    MyBomb& b = static_cast<MyBomb&>(*List(kListBomb).Sentinel()->next);
    Attack& above = Bullet(210.0f, 100.0f);
    SeedRandom(11);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(UpdateBomb(b));
        ClearBombs();
    }
    EXPECT_TRUE(above.alive);
    EXPECT_EQ(List(kListShot).LiveCount(), 0);
    EXPECT_TRUE(Kinds(kListNotice) == std::vector<int32_t>{0});  // the name shows when the dash ends
    const int next = Random(1000000);
    SeedRandom(11);
    EXPECT_EQ(next, Random(1000000));

    // Frame 31: the beam stands above the ship and draws its sprays.
    ship.x = 150.0f;
    SeedRandom(11);
    ASSERT_TRUE(UpdateBomb(b));
    EXPECT_EQ(b.x, 150.0f);  // follows the ship
    ClearBombs();
    EXPECT_FALSE(above.alive);
    EXPECT_NE(next, Random(1000000));
    // Its shots go up from above the ship every third frame from frame 33.
    ASSERT_TRUE(UpdateBomb(b));
    EXPECT_EQ(List(kListShot).LiveCount(), 0);
    ASSERT_TRUE(UpdateBomb(b));
    EXPECT_EQ(List(kListShot).LiveCount(), 1);
}

TEST_F(BombTest, TessalysBeamDrawsNoDriftForAShotThatFindsNoNode) {
    // Frame 33 sprays a particle and fires a shot, each with a drawn drift;
    // a full shot list skips the shot and its draw.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "shot list full" : "shot list free");
        List(kListShot).DestroyAll();
        if (full) {
            while (List(kListShot).FreeCount() >= 2)
                InitShot(List(kListShot), TakeShotNode(List(kListShot)), kShotTessaly, 0, 0, 0, 0, 0);
        }
        const int before = List(kListShot).LiveCount();
        MyBomb& b = Bomb(kBombTessaly, 200.0f, 300.0f, 0, 32);
        SeedRandom(21);
        Random(100);  // the particle's drift
        const float shotDrift = 3.0f * (static_cast<float>(Random(100) - 50) / 50.0f);
        SeedRandom(21);
        Random(100);
        const int afterParticle = Random(1000000);
        SeedRandom(21);
        ASSERT_TRUE(UpdateBomb(b));
        ASSERT_EQ(List(kListShot).LiveCount(), before + (full ? 0 : 1));
        if (full) {
            EXPECT_EQ(Random(1000000), afterParticle);
        } else {
            const MyShot& shot = static_cast<MyShot&>(*List(kListShot).Sentinel()->prev);
            EXPECT_EQ(shot.vx, shotDrift);
            EXPECT_EQ(shot.vy, -8.0f);
            EXPECT_EQ(shot.y, 240.0f);
        }
        b.Destroy(1);
    }
}

struct DamageCase {
    int32_t kind, param, elapsed;
    float d;          // enemy to the right of the bomb
    int32_t count;    // the enemy's age
    float rate;       // damageRate
    int32_t damage;
};

TEST_F(BombTest, EachKindHurtsByItsRuleAndScores100APoint) {
    const DamageCase cases[] = {
        // Pelliwen: nothing up to frame 60, then 18 (180 - d) / 180.
        {kBombPelliwen, 0, 60, 0.0f, 100, 1.0f, 0},
        {kBombPelliwen, 0, 61, 0.0f, 100, 1.0f, 17},
        {kBombPelliwen, 0, 61, 90.0f, 100, 1.0f, 9},
        {kBombPelliwen, 0, 61, 180.0f, 100, 1.0f, 0},
        // Morrit: R = 150 from e = 50; 12 (R - d) / R.
        {kBombMorrit, 1, 100, 75.0f, 100, 1.0f, 6},
        {kBombMorrit, 1, 100, 150.0f, 100, 1.0f, 0},
        // Orlenne: 8 within min(2n, 80) of the centre line.
        {kBombOrlenne, 0, 10, 5.9f, 3, 1.0f, 8},
        {kBombOrlenne, 0, 10, 6.0f, 3, 1.0f, 0},
        {kBombOrlenne, 0, 10, 79.0f, 60, 1.0f, 8},
        {kBombOrlenne, 0, 10, 81.0f, 60, 1.0f, 0},
        // Haskett: 4 (600 - d) / 500, at most 4.
        {kBombHaskett, 0, 10, 50.0f, 100, 1.0f, 4},
        {kBombHaskett, 0, 10, 350.0f, 100, 1.0f, 2},
        {kBombHaskett, 0, 10, 600.0f, 100, 1.0f, 0},
        {kBombHaskett, 0, 10, 50.0f, 100, 0.5f, 2},
        {kBombHaskett, 0, 10, 50.0f, 100, -1.0f, 0},
        // Clearances, the burst and Tessaly's beam do not hurt.
        {kBombClear, 20, 10, 0.0f, 100, 1.0f, 0},
        {kBombReleaseBurst, 0, 10, 0.0f, 100, 1.0f, 0},
        {kBombTessaly, 0, 100, 0.0f, 100, 1.0f, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " e " << c.elapsed << " d " << c.d << " count "
                                          << c.count << " rate " << c.rate);
        PlayState.scoreLow = 0;
        MyBomb& b = Bomb(c.kind, 100.0f, 200.0f, c.param, c.elapsed);
        Enemy& foe = Foe(100.0f + c.d, 200.0f, 1000, c.count);
        foe.damageRate = c.rate;
        EXPECT_FALSE(BombHitsEnemy(b, foe));
        EXPECT_EQ(foe.hp, 1000 - c.damage);
        EXPECT_EQ(PlayState.scoreLow, 100 * c.damage);
        b.Destroy(1);
        foe.Destroy(1);
    }
}

// An enemy with a hit radius of its own.
class RoundFoe : public Enemy {
public:
    RoundFoe(TaskList& list, float x, float y, double radius) : Enemy(list, x, y, 1000, 0), radius_(radius) {}
    double HitRadius() override { return radius_; }

private:
    double radius_;
};

TEST_F(BombTest, OrlennesSparkSitsOnTheEnemysRadiusRoundedOnce) {
    // The radius is a double, so the spark's x is rounded to a float once,
    // not after the product and again after the sum. Find a place where the
    // two differ.
    constexpr double kRadius = 37.0;
    SeedRandom(3);
    const int pick = Random(4);
    const float s = SinF(static_cast<float>(Random(100) - 50) / 50.0f * kPi);
    float x = 100.0f, once = 0.0f;
    const auto twice = [&] { return x + s * static_cast<float>(kRadius); };
    for (int k = 0; k < 1000; ++k, x += 0.173f) {
        once = static_cast<float>(static_cast<double>(x) + static_cast<double>(s) * kRadius);
        if (once != twice()) break;
    }
    ASSERT_NE(once, twice());
    MyBomb& b = Bomb(kBombOrlenne, x, 300.0f, 0, 10);
    Enemy& foe = *Spawn<RoundFoe>(List(kListEnemy), x, 200.0f, kRadius);
    const int32_t ages[5] = {15, 21, 27, 18, 24};  // multiples of 3 with n mod 5 = 0..4
    foe.count = ages[pick];
    SeedRandom(3);
    BombHitsEnemy(b, foe);
    std::vector<const Particle*> sparks;
    List(kListParticle).ForEach([&](Task& t) {
        const Particle& p = static_cast<Particle&>(t);
        if (p.type == 17) sparks.push_back(&p);
    });
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->x, once);
    EXPECT_EQ(sparks[0]->y, 280.0f);
}

TEST_F(BombTest, ShotProofUnitsAreOnlySweptAndTheLastPointKills) {
    MyBomb& haskett = Bomb(kBombHaskett, 100.0f, 100.0f);
    Enemy& proof = Foe(100.0f, 100.0f, 1);
    for (uint8_t flags : {kUnitNoHit, kUnitIdle}) {
        proof.flags = flags;
        EXPECT_FALSE(BombHitsEnemy(haskett, proof));
        EXPECT_EQ(proof.hp, 1);
    }
    // The sweep takes what its circle covers, flags or not: trunc(5 * 750 / 20) + 1 = 188.
    MyBomb& sweep = Bomb(kBombSweep, 100.0f, 100.0f, 20, 5);
    EXPECT_TRUE(BombHitsEnemy(sweep, Foe(100.0f, 287.9f)));
    EXPECT_FALSE(BombHitsEnemy(sweep, Foe(100.0f, 288.0f)));
    EXPECT_TRUE(BombHitsEnemy(sweep, proof));
    // Damage that takes the hit points to 0 finishes the enemy.
    EXPECT_TRUE(BombHitsEnemy(haskett, Foe(100.0f, 100.0f, 4)));
}

std::vector<std::pair<Enemy*, bool>> g_kills;
void RecordKill(Enemy& e, bool silent) {
    g_kills.emplace_back(&e, silent);
    e.Destroy(1);
}

TEST_F(BombTest, MorritsThreeBombsAddUpAndKillsAfterASweepAreSilent) {
    for (int32_t p = 0; p < 3; ++p) Bomb(kBombMorrit, 100.0f, 100.0f, p, 100);
    Enemy& foe = Foe(100.0f, 100.0f, 1000, 100);
    g_kills.clear();
    BombsVersusEnemies(List(kListBomb), List(kListEnemy), RecordKill);
    EXPECT_EQ(foe.hp, 1000 - 3 * 11);  // 12 (R - 0.01) / R = 11 each
    EXPECT_TRUE(g_kills.empty());
    List(kListBomb).DestroyAll();

    // The first enemy meets the sweep (too small to reach it) after the
    // strike: every later kill of the pass is silent.
    Bomb(kBombHaskett, 100.0f, 100.0f, 0, 10);
    Bomb(kBombSweep, 400.0f, 500.0f, 20, 1);
    Enemy& strong = Foe(110.0f, 100.0f, 1000);
    Enemy& weak = Foe(120.0f, 100.0f, 3);
    BombsVersusEnemies(List(kListBomb), List(kListEnemy), RecordKill);
    EXPECT_EQ(strong.hp, 996);
    ASSERT_EQ(g_kills.size(), 1u);
    EXPECT_EQ(g_kills[0].first, &weak);
    EXPECT_TRUE(g_kills[0].second);

    // Without a sweep in the list the same kill keeps its rewards.
    g_kills.clear();
    List(kListBomb).DestroyAll();
    Bomb(kBombHaskett, 100.0f, 100.0f, 0, 10);
    Foe(120.0f, 100.0f, 3);
    BombsVersusEnemies(List(kListBomb), List(kListEnemy), RecordKill);
    ASSERT_EQ(g_kills.size(), 1u);
    EXPECT_FALSE(g_kills[0].second);
}

TEST_F(BombTest, BossesTakeEveryBombUntilOneWouldFinishThem) {
    for (int i = 0; i < 3; ++i) Bomb(kBombHaskett, 100.0f, 100.0f, 0, 10);
    Unit* boss = Spawn<Unit>(List(kListBoss), 100.0f, 100.0f, 1000);
    ASSERT_NE(boss, nullptr);
    BombsVersusBosses(List(kListBomb), List(kListBoss));
    EXPECT_EQ(boss->hp, 988);
    boss->hp = 6;
    BombsVersusBosses(List(kListBomb), List(kListBoss));
    EXPECT_EQ(boss->hp, -2);  // stopped after the second bomb
    EXPECT_TRUE(boss->alive);  // the boss notices its hit points itself
}

// A boss's own clearing waves carry the boss as owner: they stay where they
// were made and are never taken for the ship (the sanitizer build checks
// the cast).
TEST_F(BombTest, AWaveOwnedByABossStaysWhereItWasMade) {
    Unit* boss = Spawn<Unit>(List(kListBoss), 300.0f, 120.0f, 1000);
    ASSERT_NE(boss, nullptr);
    for (int32_t kind : {kBombClearHard, kBombSweep}) {
        MyBomb& wave = Bomb(kind, 200.0f, 150.0f, 30);
        wave.owner = boss;
        EXPECT_TRUE(UpdateBomb(wave));
        EXPECT_EQ(wave.x, 200.0f);
        EXPECT_EQ(wave.y, 150.0f);
    }
}

struct StartCase {
    int character;
    bool counter;
    uint16_t supportB;
    int32_t state;
    std::vector<int32_t> bombs, notices;
    bool owned;
};

TEST_F(BombTest, StartBombPicksTheCharactersBombOrTheSupportsCounterBomb) {
    const StartCase cases[] = {
        {0, false, 0, kShipBombing, {kBombTessaly}, {}, true},
        {1, false, 1, kShipBombing, {kBombPelliwen}, {1}, true},
        {2, false, 0, kShipBombing, {kBombMorrit, kBombMorrit, kBombMorrit}, {2}, true},
        {2, true, 1, kShipBombing, {kBombMorrit, kBombMorrit, kBombMorrit}, {2}, true},
        {0, true, 0, kShipSupportBombing, {kBombOrlenne}, {3}, false},
        {1, true, 1, kShipSupportBombing, {kBombHaskett}, {4}, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "character " << c.character << (c.counter ? " counter" : "")
                                          << " support " << c.supportB);
        List(kListShip).DestroyAll();
        List(kListBomb).DestroyAll();
        List(kListNotice).DestroyAll();
        PlayState.bombsUsed = 4;
        MyShip& ship = Ship(c.character, 200.0f, 400.0f);
        ship.supportB = c.supportB;
        ship.supportX = 30.0f;
        ship.supportY = -12.0f;
        ship.stateTimer = 7;
        ship.captureEligible = 1;
        ship.trailX[5] = 1.0f;
        StartBomb(ship, c.counter);
        EXPECT_EQ(ship.state, c.state);
        EXPECT_EQ(ship.stateTimer, 0);
        EXPECT_EQ(ship.captureEligible, 0);
        EXPECT_EQ(PlayState.bombsUsed, 5);
        EXPECT_EQ(Kinds(kListBomb), c.bombs);
        EXPECT_EQ(Kinds(kListNotice), c.notices);
        EXPECT_EQ(ship.trailX[5], c.character == 0 && !c.counter ? 200.0f : 1.0f);  // the dash starts clean
        int i = 0;
        List(kListBomb).ForEach([&](Task& t) {
            const MyBomb& b = static_cast<MyBomb&>(t);
            EXPECT_EQ(b.owner, c.owned ? &ship : nullptr);
            EXPECT_EQ(b.elapsed, 0);
            // Morrit's on the ship and on the right and left companions; the
            // counter-bombs where the support stands.
            const float x[3] = {200.0f, 230.0f, 170.0f}, y[3] = {400.0f, 388.0f, 388.0f};
            if (!c.owned) {
                EXPECT_EQ(b.x, 30.0f);
                EXPECT_EQ(b.y, -12.0f);
            } else {
                EXPECT_EQ(b.param, i);
                EXPECT_EQ(b.x, x[i]);
                EXPECT_EQ(b.y, y[i]);
            }
            ++i;
        });
    }
}

TEST_F(BombTest, MorritsCirclesRideWithTheShipAndACompanion) {
    MyShip& ship = Ship(2, 200.0f, 400.0f);
    ship.supportX = 45.0f;
    ship.supportY = -12.0f;
    StartBomb(ship, false);
    ship.x = 100.0f;
    ship.y = 300.0f;
    std::vector<std::pair<float, float>> at;
    List(kListBomb).ForEach([&](Task& t) {
        MyBomb& b = static_cast<MyBomb&>(t);
        UpdateBomb(b);
        at.emplace_back(b.x, b.y);
    });
    const std::vector<std::pair<float, float>> expected = {{100.0f, 300.0f}, {145.0f, 288.0f}, {55.0f, 288.0f}};
    EXPECT_EQ(at, expected);
}

TEST_F(BombTest, AFullPoolSkipsOnlyTheBombsThatFindNoNode) {
    // The pool of 10 holds 9 bombs: with 7 taken, Morrit's third is dropped.
    for (int i = 0; i < 7; ++i) Bomb(kBombClear, 0.0f, 0.0f, 100);
    MyShip& ship = Ship(2);
    StartBomb(ship, false);
    EXPECT_EQ(ship.state, kShipBombing);
    EXPECT_EQ(PlayState.bombsUsed, 1);
    EXPECT_EQ(List(kListBomb).LiveCount(), 9);
    EXPECT_EQ(Kinds(kListNotice), std::vector<int32_t>{2});
    // And with none free, the counter-bomb still changes the state and shows its name.
    List(kListShip).DestroyAll();
    MyShip& tessaly = Ship(0);
    StartBomb(tessaly, true);
    EXPECT_EQ(tessaly.state, kShipSupportBombing);
    EXPECT_EQ(Kinds(kListNotice), (std::vector<int32_t>{2, 3}));
}

}  // namespace
