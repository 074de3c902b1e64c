// Enemies, items and shots on a stage whose lists exist but which was never
// started (no kit needed): a stand-in enemy of any kind, shots, a boss
// stand-in and counts of what the lists hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/enemy_base.h"
#include "objects/item.h"
#include "objects/task_list.h"
#include "player/my_shot.h"
#include "player/ship_fixture.h"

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
    // How many numbers `work` drew from the seeded generator.
    static int DrawsMadeBy(const std::function<void()>& work) {
        SeedRandom(12345);
        work();
        int after[8];
        for (int& v : after) v = Random(1000000);
        SeedRandom(12345);
        std::vector<int> reference;
        for (int i = 0; i < 400; ++i) reference.push_back(Random(1000000));
        for (size_t k = 0; k + 8 <= reference.size(); ++k) {
            bool same = true;
            for (size_t i = 0; i < 8 && same; ++i) same = reference[k + i] == after[i];
            if (same) return static_cast<int>(k);
        }
        return -1;
    }
};

}  // namespace enemytest
