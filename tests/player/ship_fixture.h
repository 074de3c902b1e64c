// A stage whose lists exist but which was never started (no kit needed), with
// the ship taken and a frame that runs the pieces the ship meets in the
// stage's order: beam generators, ship, bullets, beam segments, bombs, rings,
// field, the ship's bullet and ring passes, the bombs' bullet pass and the
// field's after-glow.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/config.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "effects/barrier.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/bullets/eshot.h"
#include "objects/beams/plaser_generator.h"
#include "objects/tasks/task_list.h"
#include "player/gauge_field.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/ship_collision.h"
#include "stage/scene_stage.h"

namespace shiptest {

constexpr uint8_t kCentre = 127;

// Bullet graphics: 101 colour A and 102 its colour-B twin (radius 1.6), 103
// neither colour (radius 1.6), 2 colour B that never hits.
constexpr uint16_t kColourA = 101, kColourB = 102, kPlain = 103, kHarmless = 2;

// The stage's lists with the stage as CurrentStage, and a ship on demand;
// the random generator seeded with seed.
template <uint32_t seed>
class StageListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig = GameConfigRecord{};
        PlayState = PlayStateRecord{};
        ASSERT_TRUE(stage.lists.Create());
        CurrentStage = &stage;
        SeedRandom(seed);
    }
    void TearDown() override {
        CurrentStage = nullptr;
        stage.lists.Destroy();
        PlayState = PlayStateRecord{};
    }

    TaskList& List(StageListId id) { return stage.lists[id]; }

    MyShip& Ship(int character, float x = 210.0f, float y = 400.0f) {
        PlayState.character = static_cast<uint16_t>(character);
        stage.ship = Spawn<MyShip>(List(kListShip), stage, x, y);
        EXPECT_NE(stage.ship, nullptr);
        return *stage.ship;
    }

    Scene_Stage stage;
};

class ShipStageTest : public StageListsTest<11> {
protected:
    // A straight bullet at (dx, dy) from the ship.
    EShot& Bullet(uint16_t graphic, float dx, float dy, float speed = 0.0f, float angle = 0.0f,
                  int32_t absorbKind = 1) {
        EShot* b = FireBullet(*stage.ship, speed, angle, graphic, absorbKind, dx, dy);
        EXPECT_NE(b, nullptr);
        return *b;
    }

    void Frame(uint8_t held = 0, uint8_t pressed = 0, uint8_t stickX = kCentre,
               uint8_t stickY = kCentre) {
        stage.input.stickX = stickX;
        stage.input.stickY = stickY;
        stage.input.buttons = held;
        stage.input.pressed = pressed;
        StepGenerators(List(kListBeamGenerator));
        UpdateAll(List(kListShip));
        UpdateAll(List(kListBullet));
        UpdateAll(List(kListBeam));
        List(kListBomb).ForEach([](Task& t) {
            if (!UpdateBomb(static_cast<MyBomb&>(t))) t.Destroy(1);
        });
        StepBarriers(List(kListBarrier));
        TickField(stage);
        ShipVersusBullets(*stage.ship, List(kListBullet), List(kListBeam));
        ShipVersusBarriers(*stage.ship, List(kListBarrier));
        BombsVersusBullets(List(kListBomb), List(kListBullet), List(kListBeam), List(kListBeamGenerator));
        if (stage.fieldAfter > 0) stage.fieldAfter -= 1;
    }

    std::vector<int32_t> ParticleTypes() {
        std::vector<int32_t> types;
        List(kListParticle).ForEach([&](Task& t) { types.push_back(static_cast<Particle&>(t).type); });
        return types;
    }
    // The newest particle of this type, or null.
    Particle* LastParticle(int32_t type) {
        Particle* found = nullptr;
        List(kListParticle).ForEach([&](Task& t) {
            auto& p = static_cast<Particle&>(t);
            if (p.type == type) found = &p;
        });
        return found;
    }
    std::vector<MyBomb*> Bombs() {
        std::vector<MyBomb*> bombs;
        List(kListBomb).ForEach([&](Task& t) { bombs.push_back(&static_cast<MyBomb&>(t)); });
        return bombs;
    }
};

}  // namespace shiptest
