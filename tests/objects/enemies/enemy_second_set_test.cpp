// The second enemy set, frame by frame on a sample of difficulties: when
// each class fires, how many bullets of which graphic and movement, its
// states, its spawns and how it leaves. Worked out by hand from each script;
// the ship stands still at (210, 480) and the bullets are not moved.
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "app/play_state.h"
#include "effects/barrier.h"
#include "objects/collision/collision_passes.h"
#include "objects/enemies/crow2.h"
#include "objects/enemies/dragonfly2.h"
#include "objects/enemies/elf2.h"
#include "objects/enemies/enemy_script.h"
#include "objects/enemies/enemy_generators.h"
#include "objects/enemies/ghost2.h"
#include "objects/enemies/kasya1.h"
#include "objects/enemies/kedama2.h"
#include "objects/enemies/kedama3.h"
#include "objects/enemies/spirit2.h"
#include "objects/enemies/tengu2.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

using SecondSetTest = CatalogueTest;

// The enemies of a type in the enemy list, oldest first.
template <class T>
std::vector<T*> Each(TaskList& list) {
    std::vector<T*> out;
    list.ForEach([&](Task& t) {
        if (auto* e = dynamic_cast<T*>(&t)) out.push_back(e);
    });
    return out;
}

TEST_F(SecondSetTest, ScriptIdsBuildTheirClasses) {
    const std::pair<uint16_t, const std::type_info*> ids[] = {
        {2001, &typeid(DragonFly2)},    {2002, &typeid(Kedama2)}, {2003, &typeid(Crow2)},
        {2004, &typeid(Kedama3)},       {2005, &typeid(Ghost2)},  {2006, &typeid(Spirit2)},
        {2007, &typeid(Elf2)},          {2008, &typeid(Elf2Generator)},
        {2009, &typeid(Kedama2Generator)}, {2010, &typeid(Tengu2)}, {2011, &typeid(Kasya1)},
    };
    for (const auto& [id, type] : ids) {
        Enemy* e = Make(id, 100, 200, 1, 1);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(typeid(*e), *type) << id;
        // The dragonfly and the fire cart take no variant flag, the elf
        // spawner passes it on to its elves instead of keeping it.
        EXPECT_EQ(e->Variant(), id != 2001 && id != 2011 && id != 2008) << id;
    }
    for (uint16_t id : {2000, 2013, 2014, 2016, 9000, 9006}) EXPECT_EQ(Make(id, 100, 200), nullptr) << id;
}

TEST_F(SecondSetTest, RecordsOfAbsurdSizeMakeEnemiesThatLeaveStayOrEnd) {
    const int32_t values[] = {INT32_MIN, -100000, 100000, INT32_MAX};
    for (uint16_t id = 2001; id <= 2011; ++id)
        for (int32_t v : values) {
            SCOPED_TRACE(testing::Message() << id << " at " << v);
            Reset();
            ASSERT_NE(Make(id, v, v, v, 1, 5), nullptr);
            Updates(400);
            // Spawners may have sent a few before they ended.
            for (Enemy* e : Each<Enemy>(List(kListEnemy)))
                EXPECT_FALSE(e->x > 0.0f && e->x < 420.0f && e->y > 0.0f && e->y < 540.0f && e->count > 350)
                    << typeid(*e).name() << " stuck at " << e->x << ", " << e->y;
        }
}

TEST_F(SecondSetTest, DragonFly2DartsToItsLineFiresOneChevronAndLeaves) {
    struct Case {
        int difficulty;
        bool mirror;
        int arms;
    };
    // From y -60 at 6 a frame it passes its line 100 in update 27 (y 102);
    // its attack counts 0 in update 28, so the chevron starts in update 43.
    for (const Case& c : {Case{0, false, 3}, Case{2, true, 8}, Case{3, false, 11}, Case{5, true, 10}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        int draws = DrawsMadeBy([&] { Make(2001, 210, 100, c.mirror ? 1 : 0, 0, c.difficulty); });
        EXPECT_EQ(draws, 0);
        auto* f = static_cast<DragonFly2*>(List(kListEnemy).Sentinel()->prev);
        EXPECT_EQ(f->hp, 300 + 30 * c.difficulty);
        EXPECT_EQ(f->y, -60.0f);
        EXPECT_EQ(FirstUpdateAbove(0, 100), 43);
        EXPECT_EQ(f->state, 1);
        EXPECT_EQ(f->y, 102.0f);
        EXPECT_EQ(Graphics()[254], 1);
        // One more pair a frame, each one step further out.
        for (int a = 1; a <= c.arms; ++a) {
            Updates(1);
            EXPECT_EQ(Bullets(), 1 + 2 * a);
        }
        Updates(100);
        EXPECT_EQ(Bullets(), 1 + 2 * c.arms) << "one chevron only";
        // The outer pair of the chevron; the ship is straight below.
        std::vector<EShot*> b = AllBullets();
        const EShot& left = *b[b.size() - 2];
        const EShot& right = *b.back();
        EXPECT_LT(left.vx, 0.0f);
        EXPECT_EQ(left.vx, -right.vx);
        // Without the mirror the left arm is colour B (202); with it colour A.
        EXPECT_EQ(left.graphic, c.mirror ? 201 : 202);
        EXPECT_EQ(right.graphic, c.mirror ? 202 : 201);
        EXPECT_EQ(left.absorbKind, 2);
        EXPECT_EQ(left.x, c.mirror ? 209.0f : 211.0f);
        Updates(209 - 43 - c.arms - 101);  // through update 208: still attacking
        EXPECT_EQ(f->state, 1);
        Updates(1);
        EXPECT_EQ(f->state, 2);
        EXPECT_EQ(f->vx, c.mirror ? -3.5f : 3.5f);
        EXPECT_EQ(f->vy, 3.0f);
    }
}

struct FireCase {
    int difficulty;
    int32_t x, y;
    int bullets;  // within one firing interval
};

TEST_F(SecondSetTest, Kedama2FiresSettlingFansFromTheDepthItsDifficultyAllows) {
    const int interval[6] = {300, 300, 200, 120, 90, 90};
    // The depth limit is 40 × difficulty + 300; the sides 20..400.
    const FireCase cases[] = {
        {2, 20, 200, 5},  {2, 19, 200, 0},  {2, 400, 200, 5}, {2, 401, 200, 0}, {2, 100, 380, 5},
        {2, 100, 381, 0}, {2, 100, 19, 0},  {0, 100, 300, 3}, {0, 100, 301, 0}, {5, 100, 500, 7},
        {5, 100, 501, 0}, {2, 210, 440, 0},  // 40 from the ship
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " at " << c.x << ", " << c.y);
        Reset();
        Kedama2* k = static_cast<Kedama2*>(Make(2002, c.x, c.y, 2, 0, c.difficulty));
        ASSERT_NE(k, nullptr);
        Updates(interval[c.difficulty]);
        EXPECT_EQ(Bullets(), c.bullets);
        EXPECT_EQ(k->y, static_cast<float>(c.y)) << "path 2 stays put";
    }
    // Normal: leaves at 6 and settles to 2 over 8 frames.
    Reset();
    Make(2002, 100, 200, 2, 1, 2);
    Updates(200);
    ASSERT_EQ(Bullets(), 5);
    const EShot& b = *AllBullets()[0];
    EXPECT_EQ(b.graphic, 108);
    EXPECT_EQ(b.moveKind, 13);
    EXPECT_EQ(b.absorbKind, 2);
    EXPECT_FLOAT_EQ(b.p2, 6.0f);
    EXPECT_FLOAT_EQ(b.p3, 0.5f);
    EXPECT_EQ(b.k1, 8);
}

TEST_F(SecondSetTest, Kedama2BrakesBelow200AndTurnsOffSidewaysOnce) {
    for (uint8_t path : {0, 1}) {
        SCOPED_TRACE(int(path));
        Reset();
        Kedama2* k = static_cast<Kedama2*>(Make(2002, 100, 100, path, 0, 0));
        EXPECT_EQ(k->vy, 2.8f);
        // y passes 200 in update 36; it loses 0.05 a frame from then.
        Updates(36);
        EXPECT_EQ(k->vy, 2.8f);
        Updates(1);
        EXPECT_FLOAT_EQ(k->vy, 2.75f);
        int turnedAt = -1;
        for (int u = 37; u < 120; ++u) {
            Updates(1);
            if (turnedAt < 0 && k->vx != 0.0f) turnedAt = u;
        }
        // Below 1.5 after 26 more brakings.
        EXPECT_EQ(turnedAt, 62);
        EXPECT_EQ(k->vx, path == 0 ? 1.5f : -1.5f) << "it turns once and keeps its sideways speed";
        EXPECT_LT(k->vy, 0.0f) << "and keeps braking until it climbs away";
    }
}

TEST_F(SecondSetTest, Kedama3FliesTheFirstPathButFiresFromTheSecondReach) {
    // Kedama1 would fire at x 15 and y 381 on Normal; Kedama3 keeps to 20..400
    // and the depth 380, with Kedama1's single aimed bullet.
    const int interval[6] = {1000, 1000, 200, 120, 90, 90};
    const FireCase cases[] = {{2, 15, 200, 0}, {2, 20, 200, 1}, {2, 100, 381, 0}, {2, 100, 380, 1},
                              {0, 100, 200, 0}, {5, 100, 500, 3}, {4, 100, 461, 0}};
    for (const FireCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " at " << c.x << ", " << c.y);
        Reset();
        ASSERT_NE(Make(2004, c.x, c.y, 2, 0, c.difficulty), nullptr);
        Updates(interval[c.difficulty]);
        EXPECT_EQ(Bullets(), c.bullets);
        if (c.bullets > 0) {
            EXPECT_EQ(AllBullets()[0]->moveKind, 0);
            EXPECT_EQ(Graphics()[107], c.bullets);
        }
    }
    // Path 1 falls at 2 and curves right below y 180, as Kedama1 does.
    Reset();
    Kedama3* k = static_cast<Kedama3*>(Make(2004, 100, 100, 1, 1, 3));
    Updates(42);
    EXPECT_FLOAT_EQ(k->vx, 0.1f);
    EXPECT_FLOAT_EQ(k->vy, 2.0f * 0.97f);
}

TEST_F(SecondSetTest, Crow2GlidesInInsideItsRingFiresFansDownwardAndRises) {
    struct Case {
        int difficulty;
        uint8_t flag;
        int volleys, width;
        int straightDownGraphic;
    };
    // Volleys in attack frames t with t mod 120 below the burst length and
    // (t mod 120) mod the gap = 1, through t = 241 (the frame it turns to go).
    const Case cases[] = {{0, 0, 4 * 2 + 1, 3, 201}, {2, 1, 8 * 2 + 1, 3, 202}, {5, 0, 15 * 2 + 1, 7, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Crow2* crow = static_cast<Crow2*>(Make(2003, 150, 150, 0, c.flag, c.difficulty));
        ASSERT_NE(crow, nullptr);
        EXPECT_EQ(crow->hp, (c.difficulty + 10) * 32);
        int n = 0;
        while (crow->state == 0 && n < 200) {
            const float before = crow->y;
            Updates(1);
            ++n;
            if (crow->state == 0) {
                EXPECT_EQ(crow->damageRate, 0.5f);
                // Its ring from the moment it brakes, 48 above its line.
                EXPECT_EQ(List(kListBarrier).LiveCount(), before > 102.0f ? 1 : 0) << "y " << before;
            }
        }
        ASSERT_EQ(crow->state, 1);
        EXPECT_NEAR(crow->y, 150.0f, 2.0f);
        EXPECT_EQ(crow->vy, 0.0f);
        Updates(241);
        EXPECT_EQ(crow->timer, 241);
        EXPECT_EQ(crow->state, 2);
        EXPECT_EQ(crow->damageRate, 1.0f);
        EXPECT_EQ(Bullets(), c.volleys * c.width);
        // The middle bullet of each fan falls straight down.
        const EShot& mid = *AllBullets()[c.width / 2];
        EXPECT_EQ(mid.vx, 0.0f);
        EXPECT_GT(mid.vy, 3.0f);
        EXPECT_EQ(mid.graphic, c.straightDownGraphic);
        EXPECT_EQ(mid.absorbKind, 3);
        // The ring: radius 48, colour 0 for the variant (spared by support A).
        Barrier* ring = crow->ring.ring;
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->radius, 48.0f);
        EXPECT_EQ(ring->colour, c.flag ? 0 : 1);
        EXPECT_EQ(ring->x, crow->x - crow->vx) << "placed before it moved on";
        EXPECT_EQ(crow->vx, 1.5f);
        Updates(1);
        EXPECT_FLOAT_EQ(crow->vy, -0.1f);
    }
}

TEST_F(SecondSetTest, Ghost2SweepsInLeavesALineOfSpiritsAndSendsRings) {
    struct Case {
        int difficulty;
        int spirits, gap;
        float leftX, rightX;  // where the first and the last spirit appear
        int ring;
        uint16_t ringGraphic;
    };
    const Case cases[] = {
        {0, 3, 20, 90.0f, 330.0f, 12, 204}, {2, 6, 13, 35.0f, 385.0f, 18, 210}, {5, 16, 4, 30.0f, 390.0f, 28, 210}};
    const int ringEvery[6] = {180, 150, 135, 115, 100, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        // Past its mark (x 140) from the start: the first spirit comes at once.
        EXPECT_EQ(DrawsMadeBy([&] { Make(2005, 150, 100, 0, 1, c.difficulty); }), 2);
        Ghost2* g = Each<Ghost2>(List(kListEnemy)).back();
        EXPECT_EQ(g->hp, 850 + 70 * c.difficulty);
        EXPECT_GE(g->turnRate, 8.3f);
        EXPECT_LE(g->turnRate, 9.7f);
        EXPECT_NEAR(std::atan2(g->vx, g->vy), 1.256636, 1e-6);
        Updates(1);
        EXPECT_EQ(g->spawnTimer, 1);
        std::vector<Spirit2*> spirits = Each<Spirit2>(List(kListEnemy));
        ASSERT_EQ(spirits.size(), 1u);
        EXPECT_EQ(spirits[0]->x, c.leftX);
        EXPECT_EQ(spirits[0]->flags, kUnitVariant | kUnitNoHit | kUnitScripted);
        EXPECT_NEAR(spirits[0]->y, 100.0f, 30.0f + 5.0f * c.difficulty);
        Updates((c.spirits - 1) * c.gap);
        spirits = Each<Spirit2>(List(kListEnemy));
        ASSERT_EQ(static_cast<int>(spirits.size()), c.spirits);
        EXPECT_EQ(spirits.back()->x, c.rightX);
        Updates(20);
        EXPECT_EQ(static_cast<int>(Each<Spirit2>(List(kListEnemy)).size()), c.spirits) << "one line only";

        // One ring a cycle while it is on the field: n bursting bullets and n
        // slow ones between them.
        Reset();
        Make(2005, 60, 100, 0, 0, c.difficulty);
        g = Each<Ghost2>(List(kListEnemy)).back();
        g->spawnTimer = 1000;  // no spirits this time
        int first = -1;
        for (int n = 0; n < ringEvery[c.difficulty] && first < 0; ++n)
            if ((g->phase + n) % ringEvery[c.difficulty] == 1) first = n;
        EXPECT_EQ(FirstUpdateAbove(0, ringEvery[c.difficulty]), first) << "phase " << g->phase;
        EXPECT_EQ(Graphics()[c.ringGraphic], c.ring);
        EXPECT_EQ(Graphics()[202], c.ring);
        const std::vector<EShot*> b = AllBullets();
        EXPECT_EQ(b[0]->moveKind, 31);
        EXPECT_FLOAT_EQ(b[0]->p2, 10.0f);
        EXPECT_EQ(b[0]->k1, 10);
        EXPECT_EQ(b[0]->k2, 100);
        // The ring points nearly straight down or up: at most 5 degrees off.
        const float off = std::remainder(b[0]->p1, 3.14159265f);
        EXPECT_LT(std::fabs(off), 0.09f);
        EXPECT_FLOAT_EQ(std::hypot(b[1]->vx, b[1]->vy), 1.2f);
        EXPECT_EQ(b[1]->absorbKind, 0);
    }
    // The mirrored ghost comes from the right and lines its spirits up from
    // the right; none start until it is left of x 280.
    Reset();
    Ghost2* m = static_cast<Ghost2*>(Make(2005, 300, 100, 1, 0, 2));
    EXPECT_LT(m->vx, 0.0f);
    Updates(1);
    EXPECT_EQ(m->spawnTimer, 0);
    while (m->spawnTimer == 0 && m->count < 100) Updates(1);
    EXPECT_LT(m->x, 280.0f);
    EXPECT_EQ(Each<Spirit2>(List(kListEnemy)).at(0)->x, 385.0f);
}

TEST_F(SecondSetTest, Ghost2LeavesNoSpiritAndDrawsNothingForItWhenTheListIsFull) {
    Make(2005, 150, 100, 0, 0, 2);
    Ghost2* g = Each<Ghost2>(List(kListEnemy)).back();
    g->phase = 0;  // no ring in the first frames
    FillUntil(kListEnemy, 1);
    EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), 0);
    EXPECT_EQ(Each<Spirit2>(List(kListEnemy)).size(), 0u);
    EXPECT_EQ(g->spawnTimer, 1);
}

TEST_F(SecondSetTest, Spirit2WakesFiresOnceAndBurstsWithItsRewards) {
    struct Case {
        int difficulty;
        int fireAt;  // its count when it fires
        int bullets;
    };
    const Case cases[] = {{0, 140, 4}, {2, 115, 6}, {3, 110, 18}, {5, 102, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        PlayState.scoreLow = 0;
        PlayState.enemiesDestroyed = 0;
        Spirit2* s = static_cast<Spirit2*>(Make(2006, 150, 150, 0, 0, c.difficulty));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->flags, kUnitNoHit | kUnitScripted);
        MyShot& shot = Shot(150.0f, 150.0f);
        EXPECT_FALSE(ShotHits(shot, *s));
        Updates(60);
        EXPECT_TRUE(s->Untouchable());
        Updates(1);  // count 60: awake
        EXPECT_EQ(s->flags, 0);
        EXPECT_TRUE(ShotHits(shot, *s));
        List(kListShot).DestroyAll();
        Updates(c.fireAt - 61);
        EXPECT_EQ(Bullets(), 0);
        EXPECT_EQ(s->killRequest, 0);
        Updates(1);
        EXPECT_EQ(Bullets(), c.bullets);
        EXPECT_EQ(Graphics()[201], c.bullets);
        EXPECT_EQ(s->killRequest, 1);
        KillRequestPass(List(kListEnemy));
        EXPECT_EQ(List(kListEnemy).LiveCount(), 0);
        EXPECT_EQ(PlayState.scoreLow, 3000);
        EXPECT_EQ(PlayState.enemiesDestroyed, 1);
        EXPECT_EQ(Items().size(), 1u);
    }
    // Overdrive: five rows 1.0 apart, the middle one aimed, speeds 1.2 + 0.7 j.
    const std::vector<EShot*> b = AllBullets();
    ASSERT_EQ(b.size(), 40u);
    const float aim = std::atan2(210.0f - 150.0f, 480.0f - 150.0f);
    EXPECT_NEAR(std::atan2(b[0]->vx, b[0]->vy), aim - 2.0f, 1e-5);
    EXPECT_NEAR(std::atan2(b[16]->vx, b[16]->vy), aim, 1e-5);
    EXPECT_NEAR(std::hypot(b[7]->vx, b[7]->vy), 0.7 * 7 + 1.2, 1e-5);
}

TEST_F(SecondSetTest, Elf2NeverFiresOnEasyAndFiresSpeedingBulletsOtherwise) {
    const int interval[6] = {1, 70, 45, 30, 22, 14};
    // Standing still (mode 0); the depth limit is 40d + 300.
    const FireCase cases[] = {{0, 100, 200, 0}, {1, 100, 200, 1}, {2, 100, 380, 1}, {2, 100, 381, 0},
                              {5, 100, 500, 1}, {2, 19, 200, 0}, {2, 400, 20, 1}, {2, 401, 20, 0}};
    for (const FireCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " at " << c.x << ", " << c.y);
        Reset();
        ASSERT_NE(Make(2007, c.x, c.y, 0, 1, c.difficulty), nullptr);
        Updates(c.difficulty == 0 ? 300 : interval[c.difficulty]);
        EXPECT_EQ(Bullets(), c.bullets);
    }
    // 30 from the ship: too near while 48 - 5d is above 30, up to Hard.
    for (int d : {3, 4, 5}) {
        SCOPED_TRACE(d);
        Reset();
        stage.ship->x = 130.0f;
        stage.ship->y = 200.0f;
        ASSERT_NE(Make(2007, 100, 200, 0, 1, d), nullptr);
        Updates(interval[d]);
        EXPECT_EQ(Bullets(), d == 3 ? 0 : 1);
    }
    // Overdrive: from 0.2 up to 4.0 over 15 frames, at the ship, colour B with the variant.
    const EShot& b = *AllBullets()[0];
    EXPECT_EQ(b.moveKind, 13);
    EXPECT_EQ(b.absorbKind, 1);
    EXPECT_EQ(b.graphic, 108);
    EXPECT_FLOAT_EQ(b.p2, 0.2f);
    EXPECT_FLOAT_EQ(b.p3, (0.2f - 4.0f) / 15.0f);
    EXPECT_EQ(b.k1, 15);
    EXPECT_FLOAT_EQ(b.p1, std::atan2(30.0f, 0.0f));
}

TEST_F(SecondSetTest, Elf2ModesMirrorEachOtherSwoopingOrDoublingBack) {
    Elf2* e[5] = {};
    for (uint8_t mode = 1; mode <= 4; ++mode) e[mode] = static_cast<Elf2*>(Make(2007, 210, 0, mode, 0, 0));
    EXPECT_FLOAT_EQ(e[1]->vx, 6.0f * std::sin(0.7853975f));
    EXPECT_FLOAT_EQ(e[3]->vx, 12.0f * std::sin(0.942477f));
    for (int u : {10, 100, 300}) {
        Updates(u - e[1]->count);
        SCOPED_TRACE(u);
        EXPECT_EQ(e[1]->vx, -e[2]->vx);
        EXPECT_EQ(e[1]->vy, e[2]->vy);
        EXPECT_EQ(e[3]->vx, -e[4]->vx);
    }
    // The swoop has straightened out; the dash turned back.
    const float heading = std::atan2(e[1]->vx, e[1]->vy);
    Updates(10);
    EXPECT_EQ(std::atan2(e[1]->vx, e[1]->vy), heading);
    EXPECT_LT(e[3]->vx, 0.0f);
    EXPECT_GT(e[4]->vx, 0.0f);
}

TEST_F(SecondSetTest, Elf2GeneratorSendsTwelveAlternatingElvesUnseen) {
    struct Case {
        uint8_t pattern;
        int interval;
    };
    for (const Case& c : {Case{1, 20}, Case{3, 25}}) {
        SCOPED_TRACE(int(c.pattern));
        Reset();
        Enemy* g = Make(2008, 100, 50, c.pattern, 1);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->flags, kUnitNoHit | kUnitScripted | kUnitNoDamage);
        EXPECT_TRUE(g->Untouchable());
        EXPECT_TRUE(g->Untargetable());
        // Elves at its counts 1, 1 + interval, ...: the fourth in update 1 + 3 intervals.
        Updates(2 + 3 * c.interval);
        const std::vector<Elf2*> elves = Each<Elf2>(List(kListEnemy));
        ASSERT_EQ(elves.size(), 4u);
        for (size_t i = 0; i < elves.size(); ++i) {
            EXPECT_EQ(elves[i]->Variant(), i % 2 == 0) << i;
            EXPECT_EQ(elves[i]->mode, c.pattern);
            EXPECT_EQ(elves[i]->count, static_cast<int>(3 - i) * c.interval + 1) << i;
        }
        // The twelfth comes in update 1 + 11 intervals, and the spawner goes with it.
        Updates(8 * c.interval - 1);
        EXPECT_EQ(Each<Elf2Generator>(List(kListEnemy)).size(), 1u);
        Updates(1);
        EXPECT_TRUE(Each<Elf2Generator>(List(kListEnemy)).empty()) << "gone once its file is complete";
        EXPECT_EQ(Each<Elf2>(List(kListEnemy)).back()->count, 1);
    }
    // Any other pattern sends nothing and goes at once.
    for (uint8_t pattern : {0, 5, 255}) {
        Reset();
        Make(2008, 100, 50, pattern, 0);
        Updates(1);
        EXPECT_EQ(List(kListEnemy).LiveCount(), 0) << int(pattern);
    }
    // A full list: the elf is lost but counted and the colours still alternate.
    Reset();
    Elf2Generator* g = static_cast<Elf2Generator*>(Make(2008, 100, 50, 1, 0));
    Updates(1);
    FillUntil(kListEnemy, 1);  // (the fillers leave the field in the same pass)
    Updates(1);
    EXPECT_EQ(g->spawned, 1);
    EXPECT_EQ(g->alternate, 1);
    EXPECT_TRUE(Each<Elf2>(List(kListEnemy)).empty());
}

TEST_F(SecondSetTest, Kedama2GeneratorSendsPairsAroundItsColumnAndEndsWithItsTotal) {
    struct Case {
        uint8_t lane;
        int32_t x;
        int interval;
        float firstX;
        uint8_t firstPath;  // 0 turns off right, 1 left
    };
    const Case cases[] = {{0, 100, 20, 120.0f, 1}, {1, 100, 20, 80.0f, 0}, {2, 300, 30, 280.0f, 0},
                          {3, 300, 30, 320.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.lane));
        Reset();
        Enemy* g = Make(2009, c.x, c.lane, 5, 1);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->flags, kUnitVariant | kUnitNoHit | kUnitScripted | kUnitNoDamage);
        EXPECT_EQ(g->y, -40.0f);
        // At its counts 1, 1 + interval, ...; each seen after its first frame.
        std::vector<Kedama2> k;  // copies, as each was when it was new
        for (int u = 0; u < 2 + 4 * c.interval; ++u) {
            if (u == 1 + 4 * c.interval) {
                EXPECT_EQ(Each<Kedama2Generator>(List(kListEnemy)).size(), 1u);
            }
            Updates(1);
            for (Kedama2* e : Each<Kedama2>(List(kListEnemy)))
                if (e->count == 1) k.push_back(*e);
        }
        ASSERT_EQ(k.size(), 5u);
        EXPECT_EQ(k[0].x, c.firstX);
        EXPECT_EQ(k[1].x, static_cast<float>(2 * c.x) - c.firstX);
        EXPECT_EQ(k[2].x, c.firstX);
        EXPECT_EQ(k[0].direction, c.firstPath);
        EXPECT_EQ(k[1].direction, c.firstPath);
        EXPECT_TRUE(k[4].Variant());
        EXPECT_FLOAT_EQ(k[4].y, -40.0f + 2.8f);
        EXPECT_TRUE(Each<Kedama2Generator>(List(kListEnemy)).empty());
    }
    // A total of 0: gone in its first frame without a kedama.
    Reset();
    Make(2009, 100, 0, 0);
    Updates(1);
    EXPECT_EQ(List(kListEnemy).LiveCount(), 0);
}

TEST_F(SecondSetTest, Tengu2FliesToItsColumnThrowsFlowersAndSprays) {
    struct Case {
        int difficulty;
        bool fromRight;
        int bullets;  // flowers m x k per volley and sprays
        int sprayBullets;
    };
    // Normal: 7 flower volleys of 9 rings of 9 and 25 sprays of 12;
    // Easy: 4 of 5 x 9 and 19 of 5; Overdrive: 9 of 15 x 12 and 38 of 23.
    const Case cases[] = {{2, true, 7 * 81 + 25 * 12, 25 * 12},
                          {0, false, 4 * 45 + 19 * 5, 19 * 5},
                          {5, true, 9 * 180 + 38 * 23, 38 * 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Tengu2* t = static_cast<Tengu2*>(Make(2010, c.fromRight ? 300 : 120, 100, c.fromRight, 0, c.difficulty));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->hp, 1100 + 80 * c.difficulty);
        EXPECT_EQ(t->x, c.fromRight ? 480.0f : -60.0f);
        EXPECT_EQ(t->damageRate, 0.6f);
        Updates(91);  // at 298 (or 122) in update 91
        EXPECT_EQ(t->state, 0);
        EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), 0);
        EXPECT_EQ(t->state, 1);
        EXPECT_EQ(t->x, c.fromRight ? 298.0f : 122.0f);
        // Only the one from the right lowers its guard; only the one from the left aims.
        EXPECT_EQ(t->damageRate, c.fromRight ? 1.0f : 0.6f);
        EXPECT_EQ(t->aimStored, c.fromRight ? 0.0f : AimFrom(122.0f, 100.0f));
        Updates(300);
        EXPECT_EQ(t->timer, 300);
        EXPECT_EQ(Bullets(), c.bullets);
        EXPECT_EQ(Graphics()[214], c.sprayBullets);
        EXPECT_EQ(Graphics()[201], c.bullets - c.sprayBullets);
        Updates(1);
        EXPECT_EQ(t->state, 2);
        EXPECT_EQ(t->vx, c.fromRight ? -1.5f : 1.5f);
        EXPECT_EQ(t->damageRate, c.fromRight ? 1.0f : 0.6f);
    }
    // The right-entering one's first flower: the middle ring centred straight
    // down, its petals half a step turned, leaving at 10 and settling at 2.6.
    Reset();
    Tengu2* t = static_cast<Tengu2*>(Make(2010, 300, 100, 1, 0, 2));
    Updates(93);
    const std::vector<EShot*> b = AllBullets();
    ASSERT_EQ(b.size(), 81u + 12u);
    const EShot& middle = *b[4 * 9];
    EXPECT_FLOAT_EQ(middle.p1, -0.5f * 6.28318f / 9.0f);
    EXPECT_FLOAT_EQ(middle.p3, (10.0f - 0.112f * 4 - 2.6f) / 10.0f);
    EXPECT_EQ(middle.moveKind, 13);
    EXPECT_EQ(middle.absorbKind, 2);
    const EShot& spray = *b[81];
    EXPECT_LE(std::fabs(spray.x - t->x), 20.0f);
    EXPECT_LE(std::fabs(spray.y - t->y), 20.0f);
    EXPECT_FLOAT_EQ(spray.p2, 12.0f);
    EXPECT_EQ(spray.absorbKind, 1);
    // Each spray bullet draws four numbers.
    Updates(10);
    EXPECT_EQ(DrawsMadeBy([&] { Updates(1); }), 4 * 12);  // timer 12
    // It flies off the field and is gone.
    Updates(600);
    EXPECT_TRUE(Each<Tengu2>(List(kListEnemy)).empty());
}

TEST_F(SecondSetTest, Kasya1TurnsTwoSpiralsOfRingBurstsHalfAPeriodApart) {
    struct Case {
        int difficulty;
        int period, ring, rows;
    };
    const Case cases[] = {{0, 120, 5, 5}, {2, 90, 6, 6}, {3, 80, 7, 7}, {5, 60, 8, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        Kasya1* k = static_cast<Kasya1*>(Make(2011, 210, 150, 0, 1, c.difficulty));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->hp, 500);
        EXPECT_EQ(DrawsMadeBy([&] { Updates(121); }), 0);
        EXPECT_EQ(Bullets(), 0);
        Updates(1);  // count 121
        EXPECT_EQ(Graphics()[251], c.ring);
        EXPECT_EQ(Graphics()[252], 0);
        Updates(c.period - 1);
        EXPECT_EQ(Graphics()[251], c.ring * c.rows);
        EXPECT_EQ(Graphics()[252], c.ring * c.rows);
        EXPECT_EQ(k->x, 210.0f);
        EXPECT_EQ(k->y, 150.0f);
    }
    // Overdrive's rows: each a little slower and turned a little further
    // along its side's spin, the second side the other way.
    const std::vector<EShot*> b = AllBullets();
    EXPECT_FLOAT_EQ(std::hypot(b[0]->vx, b[0]->vy), 3.5f);
    EXPECT_FLOAT_EQ(std::hypot(b[8]->vx, b[8]->vy), 3.5f - 0.24f);
    EXPECT_NEAR(std::atan2(b[0]->vx, b[0]->vy), 0.1f, 1e-6);
    EXPECT_NEAR(std::atan2(b[8]->vx, b[8]->vy), 0.1f + 0.062f, 1e-6);
}

}  // namespace
}  // namespace enemytest
