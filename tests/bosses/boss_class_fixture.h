// Tests of one boss class on the stage lists with a ship: the boss made, and
// put into one of its attacks as its intro or declaration leaves it.
#pragma once

#include "app/play_state.h"
#include "bosses/framework/boss.h"
#include "objects/tasks/task_list.h"
#include "player/ship_fixture.h"

namespace bosstest {

template <class B, int Lists = 5>
class BossClassTest : public shiptest::StageListsTest<Lists> {
protected:
    void SetUp() override {
        shiptest::StageListsTest<Lists>::SetUp();
        PlayState.difficulty = 2;
    }

    B& Make() {
        auto* b = Spawn<B>(this->List(kListBoss));
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // At the top middle, in the attack of `phase`, its counters as the
    // phase before hands over.
    static void Begin(B& b, int phase, int attackNumber) {
        b.x = 210.0f;
        b.y = 120.0f;
        b.attackNumber = attackNumber;
        b.phaseIndex = phase - 1;
        b.SetupAttack();
        b.BeginAttack();
    }
};

}  // namespace bosstest
