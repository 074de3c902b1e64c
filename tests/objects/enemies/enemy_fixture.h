// Enemies, items and shots on a stage whose lists exist but which was never
// started (no kit needed): a stand-in enemy of any kind, shots, a boss
// stand-in and counts of what the lists hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_base.h"
#include "objects/items/item.h"
#include "objects/bullets/eshot.h"
#include "objects/spawner/spawner_classes.h"
#include "objects/tasks/task_list.h"
#include "player/my_shot.h"
#include "player/ship_fixture.h"
#include "support/random_draws.h"

namespace enemytest {

// An enemy of any kind that stays where it is put and counts its parting actions.
class StandIn : public Enemy {
public:
    StandIn(TaskList& list, EnemyKind k, float x, float y, int32_t hp) : Enemy(list, k, x, y, hp, 5, false) {}
    void OnKilled() override { ++partings; }
    bool CheckAlive() override { return true; }
    static inline int partings = 0;
};

template <uint32_t seed>
class EnemyTest : public shiptest::StageListsTest<seed> {
protected:
    using Base = shiptest::StageListsTest<seed>;
    using Base::List;

    void SetUp() override {
        Base::SetUp();
        StandIn::partings = 0;
    }

    StandIn& Foe(EnemyKind kind, float x, float y, int32_t hp = 1000) {
        StandIn* e = Spawn<StandIn>(List(kListEnemy), kind, x, y, hp);
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // A boss as the passes see one: a unit in the boss list.
    Unit& Boss(float x, float y, int32_t hp = 1000) {
        Unit* b = Spawn<Unit>(List(kListBoss), x, y, hp);
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // A shot of Tessaly's (reach 24, damage 24 - 0.2 per frame of age).
    MyShot& Shot(float x, float y, int32_t age = 0) {
        TaskList& shots = List(kListShot);
        MyShot* s = InitShot(shots, TakeShotNode(shots), kShotTessaly, x, y, 0.0f, -10.0f, 0);
        EXPECT_NE(s, nullptr);
        s->count = age;
        return *s;
    }
    std::vector<Item*> Items() {
        std::vector<Item*> items;
        List(kListItem).ForEach([&](Task& t) {
            if (auto* item = dynamic_cast<Item*>(&t)) items.push_back(item);
        });
        return items;
    }
    std::vector<int32_t> ParticleTypes() {
        std::vector<int32_t> types;
        List(kListParticle).ForEach([&](Task& t) {
            if (auto* p = dynamic_cast<Particle*>(&t)) types.push_back(p->type);
        });
        return types;
    }
    // Fills a list with plain characters until only `free` nodes stay
    // counted free (at most 1 leaves no room at all).
    void FillUntil(StageListId id, int free) {
        while (List(id).FreeCount() > std::max(free, 1)) ASSERT_NE(Spawn<Character>(List(id), -999.0f, -999.0f), nullptr);
    }
};

// Enemies made by their script ids, as the stage makes them, with the ship
// standing still at (210, 480). Only the enemy list is run, so every bullet
// fired stays where it was fired and stays counted.
class CatalogueTest : public EnemyTest<21> {
protected:
    void SetUp() override {
        EnemyTest<21>::SetUp();
        Ship(0, 210.0f, 480.0f);
    }
    // Spawns by the script's id, as the stage does.
    Enemy* Make(uint16_t id, int32_t x, int32_t y, int32_t param = 0, uint8_t flag = 0, int difficulty = 2) {
        PlayState.difficulty = static_cast<uint16_t>(difficulty);
        SpawnRecord r;
        r.kind = kSpawnEnemy;
        r.id = id;
        r.x = x;
        r.y = y;
        r.param = param;
        r.flag = flag;
        if (!CreateEnemy(&List(kListEnemy), r)) return nullptr;
        return static_cast<Enemy*>(List(kListEnemy).Sentinel()->prev);
    }
    // Runs the enemy list's pass n times (bullets stay where they were fired).
    void Updates(int n) {
        for (int i = 0; i < n; ++i) UpdateAll(List(kListEnemy));
    }
    int Bullets() { return List(kListBullet).LiveCount(); }
    // Bullets of each graphic.
    std::map<int, int> Graphics() {
        std::map<int, int> out;
        List(kListBullet).ForEach([&](Task& t) { ++out[static_cast<EShot&>(t).graphic]; });
        return out;
    }
    std::vector<EShot*> AllBullets() {
        std::vector<EShot*> v;
        List(kListBullet).ForEach([&](Task& t) { v.push_back(static_cast<EShot*>(&t)); });
        return v;
    }
    // The number of the update (0 = the first) in which the bullet count
    // first rises above `above`, within `limit` updates; -1 if never.
    int FirstUpdateAbove(int above, int limit) {
        for (int u = 0; u < limit; ++u) {
            Updates(1);
            if (Bullets() > above) return u;
        }
        return -1;
    }
    void Reset() {
        for (StageListId id : {kListEnemy, kListBullet, kListItem, kListParticle, kListBeam, kListBeamGenerator,
                               kListBarrier})
            List(id).DestroyAll();
    }
};

}  // namespace enemytest
