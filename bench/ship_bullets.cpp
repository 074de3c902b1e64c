// The ship against a full bullet list: one frame of play (Scene_Stage::Update)
// with 4095 enemy bullets in flight, every one of them tested against the ship
// every frame, and the ship-versus-bullet pass on its own. The bullets circle
// in place on the upper field, well away from the ship, so none is absorbed,
// grazed or hits and the list stays full; a third are of colour A (the
// selected support's: the circle test), a third colour B and a third plain
// (the hit and graze tests). Bullets that reach their age limit are replaced
// outside the timed part.
//
// Run: ./bench_ship_bullets (the stage only needs the kit, not the generated files).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "kit/kit.h"
#include "objects/eshot.h"
#include "objects/game_math.h"
#include "player/my_ship.h"
#include "player/ship_collision.h"
#include "stage/scene_stage.h"

#include "headless_kit.h"

namespace {

// Turning bullets (moveKind 5) on circles of radius 20 whose centres fill
// x 30..390, y 30..380: more than 80 units from the ship at (210, 490).
EShotDesc Circling(int i) {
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

// A stage with its lists, past its first play frame (the ship is taken
// then), and a full bullet list.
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

private:
    std::unique_ptr<Scene_Stage> stage_;
    int next_ = 0;
};

void Report(benchmark::State& state, ShipField& field, int64_t frames, int64_t bulletsSeen, int64_t refilled) {
    state.counters["bullets"] = static_cast<double>(bulletsSeen) / static_cast<double>(frames);
    state.counters["refilled_per_frame"] = static_cast<double>(refilled) / static_cast<double>(frames);
    if (!field.Untouched()) state.SkipWithError("a bullet reached the ship: the list did not stay full");
}

void BM_PlayFrameWithFullBulletList(benchmark::State& state) {
    ShipField field;
    if (!StartHeadlessKit() || !field.Start()) {
        state.SkipWithError("the kit or the stage did not start");
        return;
    }
    int64_t frames = 0, bulletsSeen = 0, refilled = 0;
    for (auto _ : state) {
        field.Frame();
        state.PauseTiming();
        bulletsSeen += field.Bullets();
        refilled += field.Fill();
        ++frames;
        state.ResumeTiming();
    }
    Report(state, field, frames, bulletsSeen, refilled);
}
BENCHMARK(BM_PlayFrameWithFullBulletList)->Unit(benchmark::kMicrosecond);

void BM_ShipVersusFullBulletList(benchmark::State& state) {
    ShipField field;
    if (!StartHeadlessKit() || !field.Start()) {
        state.SkipWithError("the kit or the stage did not start");
        return;
    }
    Scene_Stage& stage = field.Stage();
    int64_t frames = 0, bulletsSeen = 0;
    for (auto _ : state) {
        ShipVersusBullets(*stage.ship, stage.lists[kListBullet], stage.lists[kListBeam]);
        bulletsSeen += field.Bullets();
        ++frames;
    }
    Report(state, field, frames, bulletsSeen, 0);
}
BENCHMARK(BM_ShipVersusFullBulletList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
