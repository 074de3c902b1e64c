// A stage with its lists, past its first play frame (the ship is taken
// then), and a full list of bullets circling in place well away from the
// still ship, for the benchmarks of whole play frames.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "kit/kit.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

// Turning bullets (moveKind 5) on circles of radius 20 whose centres fill
// x 30..390, y 30..380: more than 80 units from the ship at (210, 490).
inline EShotDesc Circling(int i) {
    static const uint16_t kGraphics[] = {101, 102, 103, 113, 114, 115};
    EShotDesc d;
    d.x = static_cast<float>(30 + i * 37 % 361);
    d.y = static_cast<float>(30 + i * 53 % 351);
    d.graphic = kGraphics[i % 6];
    d.moveKind = 5;
    d.p1 = i % 2 ? 0.03f : -0.03f;  // radius 0.6 / 0.03
    const float a = static_cast<float>(i) * 0.37f;
    d.vx = 0.6f * SinF(a);
    d.vy = 0.6f * CosF(a);
    return d;
}

// The stage, its ship and the full bullet list.
class ShipField {
public:
    bool Start() {
        stage_ = std::make_unique<Scene_Stage>();  // its input record is too big for the stack
        if (!stage_->lists.Create()) return false;
        CurrentStage = stage_.get();
        PlayState = PlayStateRecord{};
        GameConfig = GameConfigRecord{};
        SeedRandom(1);
        stage_->frameCount = 10;  // past the music start
        Frame();
        Fill();
        return stage_->ship != nullptr;
    }
    ~ShipField() {
        if (stage_ && stage_->lists.Created()) stage_->lists.Destroy();
        CurrentStage = nullptr;
    }

    // One loop pass with nothing held: the ship stands still.
    void Frame() {
        ++stage_->frameCount;
        UpdateInput(0, 0, 0);
        benchmark::DoNotOptimize(stage_->Update());
    }
    int Fill() {
        int added = 0;
        while (InitEShot(TakeEShot(), Circling(next_), true, nullptr) != nullptr) ++next_, ++added;
        return added;
    }
    int Bullets() { return stage_->lists[kListBullet].LiveCount(); }
    // Nothing may have touched the ship, or the frames measured something else.
    bool Untouched() const {
        return PlayState.graze == 0 && PlayState.itemValue == 0 && PlayState.misses == 0 &&
               stage_->ship->state == kShipNormal;
    }
    Scene_Stage& Stage() { return *stage_; }

protected:
    std::unique_ptr<Scene_Stage> stage_;

private:
    int next_ = 0;
};
