// A stage with its lists made (no kit needed): particles go into the stage's
// particle list, and the ship stands in the ship list for the types that
// follow it or fly away from it.
#pragma once

#include <gtest/gtest.h>

#include "app/play_state.h"
#include "app/scene.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayState = PlayStateRecord{};
        ASSERT_TRUE(stage_.lists.Create());
        CurrentStage = &stage_;
        ship_ = Spawn<MyShip>(stage_.lists[kListShip], stage_, 210.0f, 300.0f);
        ASSERT_NE(ship_, nullptr);
        SeedRandom(1);
    }
    void TearDown() override {
        CurrentStage = nullptr;
        stage_.lists.Destroy();
    }

    TaskList& Particles() { return stage_.lists[kListParticle]; }

    // The particle created last, or null when the list is empty.
    Particle* Newest() {
        Task* last = Particles().Sentinel()->prev;
        return last == Particles().Sentinel() ? nullptr : static_cast<Particle*>(last);
    }
    Particle* Make(int32_t type, float x, float y, float vx = 0.0f, float vy = 0.0f, int32_t start = 0,
                   int32_t param = 0, Character* owner = nullptr) {
        CreateParticle(type, x, y, vx, vy, start, param, owner);
        return Newest();
    }
    // The stage's per-frame pass of the particle list, n times.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) UpdateAll(Particles());
    }
    bool Alive(const Particle* p) { return p != nullptr && p->alive; }

    Scene_Stage stage_;
    MyShip* ship_ = nullptr;
};
