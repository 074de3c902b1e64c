// A stage with its lists made (no kit needed) for bullet tests: bullets go
// into the stage's bullet list and aim at a ship standing in the ship list.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/play_state.h"
#include "app/scene.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

class EShotTest : public ::testing::Test {
public:
    static EShotDesc Desc(float x, float y, float vx, float vy, int32_t moveKind, uint16_t graphic = 201) {
        EShotDesc d;
        d.x = x;
        d.y = y;
        d.vx = vx;
        d.vy = vy;
        d.moveKind = moveKind;
        d.graphic = graphic;
        return d;
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(stage_.lists.Create());
        CurrentStage = &stage_;
        ship_ = Spawn<Character>(stage_.lists[kListShip], 210.0f, 490.0f);
        PlayState.difficulty = 2;
        PlayState.character = 0;
        SeedRandom(1);
    }
    void TearDown() override {
        CurrentStage = nullptr;
        stage_.lists.Destroy();
    }

    TaskList& Bullets() { return stage_.lists[kListBullet]; }

    EShot* Make(const EShotDesc& d) { return InitEShot(TakeEShot(), d, true, nullptr); }
    // Runs the bullet list's per-frame pass n times.
    void Step(int n) {
        for (int i = 0; i < n; ++i) UpdateAll(Bullets());
    }
    // The bullets alive, oldest first.
    std::vector<EShot*> Alive() {
        std::vector<EShot*> out;
        Bullets().ForEach([&](Task& t) { out.push_back(static_cast<EShot*>(&t)); });
        return out;
    }

    Scene_Stage stage_;
    Character* ship_ = nullptr;
};
