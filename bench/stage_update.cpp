// One frame of play with every stage list full: 4095 bullets, 2999 beam
// segments, 2999 particles, 1023 items and 99 enemies. Reports the time of
// the stage's own update (Scene_Stage::Update: input, the play update in the
// stage's list order, the end-of-frame checks) and the heap allocations made
// during the frames, counted by the global operator new (allocation_count.h).
//
// Run: ./bench_stage_update (from the build directory, or with ORRANDEL_RUN_DIR
// set; the stage only needs the kit, not the generated files).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/config.h"
#include "app/input.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "kit/kit.h"
#include "objects/character.h"
#include "objects/enemy_base.h"
#include "objects/eshot.h"
#include "objects/game_math.h"
#include "stage/scene_stage.h"

#include "allocation_count.h"
#include "headless_kit.h"

namespace {

// Stand-ins for the kinds that have no class yet: each does a little of its
// kind's work per frame and stays on the field, so the lists stay full.
class Drifter : public Character {  // a particle: fades and drifts
public:
    Drifter(TaskList& list, float x, float y, float vx, float vy) : Character(list, x, y, vx, vy) {}
    void Update() override {
        alpha = alpha > 0.01f ? alpha * 0.99f : 1.0f;
        if (x < 5.0f || x > 415.0f) vx = -vx;
        if (y < 5.0f || y > 535.0f) vy = -vy;
    }
    bool CheckAlive() override { return true; }
    float alpha = 1.0f;
};

class BeamSegment : public Character {  // a beam piece: follows its angle
public:
    BeamSegment(TaskList& list, float x, float y, float angle) : Character(list, x, y), angle(angle) {}
    void Update() override {
        angle = WrapAngle(angle + 0.01f);
        vx = 0.5f * SinF(angle);
        vy = 0.5f * CosF(angle);
    }
    bool CheckAlive() override { return true; }
    float angle;
};

class Pickup : public Character {  // an item: falls, bounded at the bottom
public:
    Pickup(TaskList& list, float x, float y) : Character(list, x, y, 0.0f, -1.5f) {}
    void Update() override {
        vy = vy < 2.5f ? vy + 0.05f : 2.5f;
        if (y > 530.0f) y = 10.0f;
    }
    bool CheckAlive() override { return true; }
};

class Target : public Enemy {  // an enemy that sways and fires nothing
public:
    Target(TaskList& list, float x, float y) : Enemy(list, x, y, 100, 6) {}
    void Update() override { vx = 0.8f * SinF(static_cast<float>(count) * 0.05f); }
    bool CheckAlive() override { return true; }
};

// Bullets that stay: straight bullets bouncing off the walls and turning
// ones, so the list stays full without refilling inside the timed frame.
EShotDesc Bullet(int i) {
    EShotDesc d;
    d.x = static_cast<float>(20 + i * 37 % 380);
    d.y = static_cast<float>(20 + i * 53 % 500);
    d.graphic = static_cast<uint16_t>(101 + (i % 5) * 6);
    d.moveKind = i % 2 ? 25 : 0;
    const float a = static_cast<float>(i) * 0.37f;
    d.vx = 0.3f * SinF(a);
    d.vy = 0.3f * CosF(a);
    return d;
}

// Refills every list to its capacity; how many objects it added.
int Fill(Scene_Stage& stage, int& next) {
    int added = 0;
    while (InitEShot(TakeEShot(), Bullet(next), true, nullptr) != nullptr) ++next, ++added;
    auto spot = [&next](int m) { return static_cast<float>(10 + (next++ * m) % 400); };
    while (Spawn<Drifter>(stage.lists[kListParticle], spot(37), spot(53), 0.7f, -0.4f)) ++added;
    while (Spawn<BeamSegment>(stage.lists[kListBeam], spot(41), spot(29), spot(7) * 0.01f)) ++added;
    while (Spawn<Pickup>(stage.lists[kListItem], spot(31), spot(43))) ++added;
    while (Spawn<Target>(stage.lists[kListEnemy], spot(19), spot(11) * 0.5f)) ++added;
    return added;
}

void BM_StageUpdate(benchmark::State& state) {
    if (!StartHeadlessKit()) {
        state.SkipWithError("the kit did not start");
        return;
    }
    // The scene holds its whole input record: too big for the stack.
    auto stage = std::make_unique<Scene_Stage>();
    if (!stage->lists.Create()) {
        state.SkipWithError("no memory for the lists");
        return;
    }
    CurrentStage = stage.get();
    PlayState = PlayStateRecord{};
    GameConfig = GameConfigRecord{};
    SeedRandom(1);
    stage->frameCount = 10;  // past the music start
    int next = 0;
    Fill(*stage, next);
    const int objects = stage->lists[kListBullet].LiveCount() + stage->lists[kListParticle].LiveCount() +
                        stage->lists[kListBeam].LiveCount() + stage->lists[kListItem].LiveCount() +
                        stage->lists[kListEnemy].LiveCount();

    int64_t frames = 0, refilled = 0;
    long counted = 0;
    for (auto _ : state) {
        allocations = 0;
        countAllocations = true;
        ++stage->frameCount;
        UpdateInput(frames % 2 ? kPadA : kPadLeft, 0, 0);
        benchmark::DoNotOptimize(stage->Update());
        countAllocations = false;
        counted += allocations.load();
        ++frames;
        state.PauseTiming();
        refilled += Fill(*stage, next);  // bullets that left the field come back
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(frames);
    state.counters["refilled_per_frame"] = static_cast<double>(refilled) / static_cast<double>(frames);
    stage->lists.Destroy();
    CurrentStage = nullptr;
}
BENCHMARK(BM_StageUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
