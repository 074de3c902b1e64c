// The first enemy set, frame by frame on a sample of difficulties: when each
// class fires, how many bullets of which graphic, its flags and states, and
// how it leaves. Worked out by hand from each script; the ship stands still
// and the bullets are not moved, so every bullet fired stays counted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <typeinfo>

#include "app/play_state.h"
#include "objects/enemies/crow1.h"
#include "objects/enemies/dragonfly1.h"
#include "objects/enemies/elf1.h"
#include "objects/enemies/ghost1.h"
#include "objects/enemies/kedama1.h"
#include "objects/enemies/oo_kedama1.h"
#include "objects/enemies/spirit1.h"
#include "objects/enemies/tengu1.h"
#include "objects/bullets/eshot.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

using FirstSetTest = CatalogueTest;

TEST_F(FirstSetTest, ScriptIdsBuildTheirClassesAndUnknownIdsNothing) {
    const std::pair<uint16_t, const std::type_info*> ids[] = {
        {1001, &typeid(Elf1)},   {1002, &typeid(Crow1)},   {1003, &typeid(Kedama1)},
        {1004, &typeid(OoKedama1)}, {1005, &typeid(Ghost1)}, {1006, &typeid(Spirit1)},
        {1007, &typeid(DragonFly1)}, {1008, &typeid(Tengu1)},
    };
    for (const auto& [id, type] : ids) {
        Enemy* e = Make(id, 100, 200, 1, 1);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(typeid(*e), *type) << id;
        // Crow1 takes no variant flag.
        EXPECT_EQ(e->Variant(), id != 1002) << id;
    }
    const int live = List(kListEnemy).LiveCount();
    for (uint16_t id : {0, 1000, 1009, 1099, 3000, 9006, 65535}) EXPECT_EQ(Make(id, 100, 200), nullptr) << id;
    EXPECT_EQ(List(kListEnemy).LiveCount(), live);

    // A full list drops the spawn before the class draws its numbers.
    Reset();
    FillUntil(kListEnemy, 1);
    EXPECT_EQ(DrawsMadeBy([&] { EXPECT_EQ(Make(1001, 100, 0), nullptr); }), 0);
}

TEST_F(FirstSetTest, RecordsOfAbsurdSizeMakeEnemiesThatLeaveOrStay) {
    // Far outside, at huge values: every class is built and then either stays
    // harmlessly or leaves; nothing hangs or divides by zero.
    const int32_t values[] = {INT32_MIN, -100000, 100000, INT32_MAX};
    for (uint16_t id = 1001; id <= 1008; ++id)
        for (int32_t v : values) {
            SCOPED_TRACE(testing::Message() << id << " at " << v);
            Reset();
            ASSERT_NE(Make(id, v, v, v, 1, 5), nullptr);
            Updates(400);
            EXPECT_LE(List(kListEnemy).LiveCount(), 1);
        }
}

struct ElfCase {
    int difficulty;
    uint8_t flag;
    int firstVolley, secondVolley;  // bullets of each
    int firstGraphic;
};

TEST_F(FirstSetTest, Elf1DivesAlongItsLaneAndFiresOnArrivalAndNearTheEdge) {
    // Lane 16 from x 300: the steepest dive to the right, 8 at 59.9 degrees.
    // It is on the field (y 1.49) at its update 8 and reaches x 381.2 at 13.
    const ElfCase cases[] = {
        {0, 0, 3, 0, 201}, {1, 1, 5, 0, 202}, {2, 0, 8, 1, 201}, {3, 0, 16, 3, 201},
        {4, 1, 20, 5, 202}, {5, 0, 24, 10, 201},
    };
    for (const ElfCase& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Elf1* e = static_cast<Elf1*>(Make(1001, 300, 16, 0, c.flag, c.difficulty));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->y, -30.0f);
        EXPECT_NEAR(std::atan2(e->vx, e->vy), 1.0457007, 1e-6);
        EXPECT_EQ(FirstUpdateAbove(0, 40), 8);
        EXPECT_EQ(Bullets(), c.firstVolley);
        EXPECT_EQ(Graphics()[c.firstGraphic], c.firstVolley);
        Updates(4);  // through update 12: still short of 380
        EXPECT_EQ(Bullets(), c.firstVolley);
        Updates(1);
        EXPECT_EQ(Bullets(), c.firstVolley + c.secondVolley);
        EXPECT_EQ(Graphics()[203], c.secondVolley);
        EXPECT_EQ(e->shotDone[0] + e->shotDone[1], 2);
    }
}

TEST_F(FirstSetTest, Elf1DrawsForALaneOnlyWhenItHasNoneAndForEveryVolley) {
    EXPECT_EQ(DrawsMadeBy([&] { Make(1001, 100, 0); }), 1);
    EXPECT_EQ(DrawsMadeBy([&] { Make(1001, 100, 1); }), 0);
    EXPECT_EQ(DrawsMadeBy([&] { Make(1001, 100, 16 + 256); }), 0);  // the low byte is the lane
    // Lane 1 and lane 16 mirror each other.
    Reset();
    Enemy* left = Make(1001, 100, 1);
    Enemy* right = Make(1001, 100, 16);
    EXPECT_EQ(left->vx, -right->vx);
    EXPECT_EQ(left->vy, right->vy);
    // Easy's second volley is empty but still draws its jitter.
    Reset();
    Elf1* e = static_cast<Elf1*>(Make(1001, 300, 16, 0, 0, 0));
    Updates(13);
    EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), 1);
    EXPECT_EQ(e->shotDone[1], 1);
    EXPECT_EQ(Bullets(), 3);
}

TEST_F(FirstSetTest, Crow1FiresTheColourTheSupportCannotTakeAndPartsWithOneItCan) {
    const int parting[6] = {0, 1, 3, 6, 10, 14};
    const int interval[6] = {9999, 9999, 180, 90, 30, 18};
    for (int d = 0; d < 6; ++d) {
        for (uint16_t supportB : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << d << ", support B " << supportB);
            Reset();
            stage.ship->supportB = supportB;
            Crow1* c = static_cast<Crow1*>(Make(1002, 30, 100, 0, 0, d));
            ASSERT_NE(c, nullptr);
            EXPECT_GE(c->phase, 5);
            EXPECT_LE(c->phase, 205);
            // The first aimed bullet: the first count with (phase + count) mod I = 1.
            int expected = -1;
            for (int n = 0; n < 150 && expected < 0; ++n)
                if ((c->phase + n) % interval[d] == 1) expected = n;
            EXPECT_EQ(FirstUpdateAbove(0, 150), expected);
            if (expected >= 0) {
                EXPECT_EQ(Graphics()[supportB ? 201 : 202], 1);
            }
            EXPECT_EQ(c->vx, 2.0f);
            List(kListBullet).DestroyAll();
            c->Kill(false);
            c->OnKilled();
            EXPECT_EQ(Bullets(), parting[d]);
            EXPECT_EQ(Graphics()[supportB ? 114 : 113], parting[d]);
            if (parting[d] > 0) {
                const EShot& b = *static_cast<EShot*>(List(kListBullet).Sentinel()->next);
                EXPECT_EQ(b.moveKind, 12);
                EXPECT_EQ(b.absorbKind, 0);
                EXPECT_FLOAT_EQ(b.p1, 0.15f);
                EXPECT_FLOAT_EQ(b.p3, 1.35f / 30.0f);
                EXPECT_EQ(b.k1, 75);
                EXPECT_EQ(b.k2, 30);
            }
            c->Destroy(1);
        }
    }
}

TEST_F(FirstSetTest, Kedama1FiresOnlyWellInsideTheFieldAndAwayFromTheShip) {
    struct Case {
        int difficulty;
        int32_t x, y;
        int bullets;  // within one firing interval
    };
    const int interval[6] = {1000, 1000, 200, 120, 90, 90};
    const Case cases[] = {
        {2, 15, 200, 1},   {2, 10, 200, 0},  {2, 300, 515, 1},  {2, 300, 516, 0},
        {4, 3, 200, 2},    {4, 0, 200, 0},   {5, -3, 200, 3},   {5, -5, 200, 0},
        {1, 100, 200, 0},  {2, 210, 440, 0},  // 40 from the ship
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " at " << c.x << ", " << c.y);
        Reset();
        Kedama1* k = static_cast<Kedama1*>(Make(1003, c.x, c.y, 2, 0, c.difficulty));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->vy, 0.0f);  // path 2 stays put
        Updates(interval[c.difficulty]);
        EXPECT_EQ(Bullets(), c.bullets);
    }
    // Path 1 falls at 2 and curves right below y 180; the variant fires 108.
    Reset();
    Kedama1* k = static_cast<Kedama1*>(Make(1003, 100, 100, 1, 1, 3));
    Updates(42);  // y 182 after 41 moves: the curve begins in update 41
    EXPECT_FLOAT_EQ(k->vx, 0.1f);
    EXPECT_FLOAT_EQ(k->vy, 2.0f * 0.97f);
    Updates(200);
    EXPECT_GT(Graphics()[108], 0);
    EXPECT_EQ(Graphics()[107], 0);
    EXPECT_LT(std::fabs(k->vx), 4.1f);
}

struct ArrivalCase {
    int difficulty;
    std::vector<int> ringTimers;  // timer of each ring
    int perRing;
};

TEST_F(FirstSetTest, OoKedama1ArrivesHalfProtectedThenSpinsItsRingsAndLeaves) {
    const ArrivalCase cases[] = {
        {0, {60}, 24}, {1, {60, 140}, 16}, {2, {60, 130}, 28}, {3, {60, 110, 160}, 32},
        {5, {60, 85, 110, 135, 160}, 30},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        OoKedama1* o = static_cast<OoKedama1*>(Make(1004, 210, 200, 0, 0, c.difficulty));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->hp, 800 + 80 * c.difficulty);
        EXPECT_EQ(o->y, -60.0f);
        int updates = 0;
        while (o->state == 0 && updates < 300) {
            Updates(1);
            ++updates;
            if (o->state == 0) {
                EXPECT_EQ(o->damageRate, 0.5f);
            }
        }
        ASSERT_EQ(o->state, 1);
        // It brakes over its last 60 pixels: 3 to 0 at 0.075 a frame.
        EXPECT_NEAR(o->y, 200.0f, 2.0f);
        int fired = 0;
        for (int timer = 1; timer <= 211; ++timer) {
            Updates(1);
            EXPECT_EQ(o->timer, timer);
            const bool ring = std::count(c.ringTimers.begin(), c.ringTimers.end(), timer) > 0;
            if (ring) ++fired;
            ASSERT_EQ(Bullets(), fired * c.perRing) << "timer " << timer;
        }
        EXPECT_EQ(o->state, 2);
        EXPECT_EQ(o->damageRate, 1.0f);
        EXPECT_EQ(o->vx, 1.5f);
        Updates(1);
        EXPECT_FLOAT_EQ(o->vy, -0.1f);
    }
    // The ring's bullets: the first starts at the stored aim, the second ring
    // turns the other way and leaves 0.2 slower (Normal).
    const std::vector<EShot*> b = AllBullets();
    ASSERT_EQ(b.size(), 150u);
    EXPECT_EQ(b[0]->moveKind, 26);
    EXPECT_EQ(b[0]->k1, 80);
    EXPECT_EQ(b[0]->k2, 60);
    EXPECT_FLOAT_EQ(b[0]->p2, -0.65f);
    EXPECT_FLOAT_EQ(b[30]->p2, 0.65f);
    EXPECT_FLOAT_EQ(b[0]->p3, 2.8f);
    EXPECT_FLOAT_EQ(b[30]->p3, 2.8f - 0.16f);
}

TEST_F(FirstSetTest, Ghost1SweepsAndLeavesHangingBulletsEveryFewFrames) {
    struct Case {
        int difficulty;
        int bullets30;  // after 30 updates on the field
    };
    // Volleys alternate between the even and the odd rows: Easy and Simple
    // have no odd row, so every other volley is empty. Normal: every 3rd
    // frame one row of 2; Overdrive: every 2nd, two rows of 3.
    const Case cases[] = {{0, 5}, {1, 8}, {2, 20}, {3, 30}, {5, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        EXPECT_EQ(DrawsMadeBy([&] { Make(1005, 100, 50, 0, 0, c.difficulty); }), 1);
        Ghost1* g = static_cast<Ghost1*>(List(kListEnemy).Sentinel()->prev);
        EXPECT_GE(g->turnRate, 27.0f);
        EXPECT_LE(g->turnRate, 33.0f);
        Updates(30);
        EXPECT_EQ(Bullets(), c.bullets30);
    }
    // Hard: every tenth volley from the second on has the other colour.
    Reset();
    Make(1005, 100, 50, 0, 0, 3);
    Updates(2 * 21);  // volleys at counts 1, 3, ..., 41: 21 volleys of 2
    EXPECT_EQ(Graphics()[202], 2 * 2);  // the 2nd and the 12th
    EXPECT_EQ(Graphics()[201], 2 * 19);
    // The mirrored ghost starts down-left and bends the other way.
    Reset();
    Ghost1* m = static_cast<Ghost1*>(Make(1005, 300, 50, 1, 0, 2));
    EXPECT_LT(m->vx, 0.0f);
    Updates(60);
    EXPECT_LT(m->vy, 2.2f * std::cos(0.7853975f));
    EXPECT_LT(m->vx, 0.0f);
}

TEST_F(FirstSetTest, Spirit1CannotBeShotUntilItWakesWithItsBurst) {
    const int burst[6] = {6, 8, 12, 16, 24, 32};
    for (int d : {0, 2, 3, 5}) {
        SCOPED_TRACE(d);
        Reset();
        Spirit1* s = static_cast<Spirit1*>(Make(1006, 300, 150, 0, 1, d));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->flags, kUnitVariant | kUnitNoHit | kUnitScripted);
        EXPECT_EQ(s->side, 1);
        MyShot& shot = Shot(300.0f, 150.0f);
        EXPECT_FALSE(ShotHits(shot, *s));
        Updates(60);
        EXPECT_EQ(Bullets(), 0);
        EXPECT_TRUE(s->Untouchable());
        Updates(1);  // count 60: awake
        EXPECT_EQ(s->flags, kUnitVariant);
        EXPECT_TRUE(ShotHits(shot, *s));
        EXPECT_EQ(Bullets(), burst[d]);
        EXPECT_EQ(Graphics()[232], burst[d]);
        Updates(180);  // through count 240: still where it woke
        EXPECT_EQ(s->x, 300.0f);
        Updates(1);
        EXPECT_FLOAT_EQ(s->vx, -0.03f);
        EXPECT_FLOAT_EQ(s->vy, 0.01f);
    }
    // param 0: the first spoke points straight down; otherwise half a spoke aside.
    Reset();
    Make(1006, 100, 150, 0, 0, 0);
    Make(1006, 100, 150, 1, 0, 0);
    Updates(61);
    const EShot& straight = *static_cast<EShot*>(List(kListBullet).Sentinel()->next);
    EXPECT_FLOAT_EQ(straight.p1, 0.0f);
    EXPECT_FLOAT_EQ(straight.p3, 0.9f);
    int n = 0;
    List(kListBullet).ForEach([&](Task& t) {
        if (n++ == 6) {
            EXPECT_FLOAT_EQ(static_cast<EShot&>(t).p1, 0.5f * 6.28318f / 6.0f);
        }
    });
}

TEST_F(FirstSetTest, DragonFly1StreamsBurstsAndVanishesAt360WithoutReward) {
    // Stream every k-th frame of 240 with 1..3 bullets; bursts near the end.
    const int total[6] = {20, 24, 30 + 2, 80 + 4, 60 + 12, 120 + 18};
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(d);
        Reset();
        PlayState.enemiesDestroyed = 0;
        DragonFly1* f = static_cast<DragonFly1*>(Make(1007, 100, 200, 0, 0, d));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->side, 0);  // the ship is to its right
        EXPECT_EQ(f->flags & kUnitNoHit, kUnitNoHit);
        Updates(1);
        EXPECT_EQ(f->flags, 0);
        EXPECT_EQ(f->damageRate, 0.3f);
        Updates(89);  // to count 90: hovering still
        EXPECT_EQ(f->vx, 0.0f);
        EXPECT_EQ(f->vy, 0.0f);
        EXPECT_EQ(f->damageRate, 1.0f);
        EXPECT_EQ(Bullets(), 0);
        Updates(269);  // through count 358
        EXPECT_TRUE(f->alive);
        EXPECT_EQ(Bullets(), total[d]);
        Updates(1);
        EXPECT_EQ(List(kListEnemy).LiveCount(), 0);
        EXPECT_EQ(PlayState.enemiesDestroyed, 0);
        EXPECT_EQ(Items().size(), 0u);
    }
    // Its coming and going shimmer.
    EXPECT_EQ(ParticleTypes(), (std::vector<int32_t>{30, 30}));
}

TEST_F(FirstSetTest, Tengu1StopsInItsRingAttacksFor300FramesAndClimbsAway) {
    struct Case {
        int difficulty;
        int bullets;      // over the whole attack
        int drawsAtFirst;  // in the attack's first update
    };
    // Normal: 68 scatters of 5 and 9 bursts of 3. Lunatic: 12 flowers of 20
    // petals (each drawing its curl) and 24 bursts of 5.
    const Case cases[] = {{2, 68 * 5 + 9 * 3, 1}, {4, 12 * 20 + 24 * 5, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Tengu1* t = static_cast<Tengu1*>(Make(1008, 210, 120, 0, 0, c.difficulty));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->hp, 750 + 50 * c.difficulty);
        EXPECT_EQ(t->y, -40.0f);
        int n = 0;
        while (t->state == 0 && n < 100) {
            Updates(1);
            ++n;
        }
        EXPECT_EQ(n, 47);  // -40 + 46 * 3.5 = 121 > 120, seen in update 47
        EXPECT_EQ(t->y, 121.0f);
        EXPECT_EQ(Bullets(), 0);
        EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), c.drawsAtFirst);
        Updates(300);
        EXPECT_EQ(t->timer, 301);
        EXPECT_EQ(t->state, 2);
        EXPECT_EQ(Bullets(), c.bullets);
        EXPECT_EQ(t->vy, -1.5f);
        Updates(114);  // climbs from 121 to below -50
        EXPECT_EQ(List(kListEnemy).LiveCount(), 0);
    }
}

}  // namespace
}  // namespace enemytest
