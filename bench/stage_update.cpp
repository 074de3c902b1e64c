// One frame of play with every stage list full: 4095 bullets, 2999 beam
// segments, 2999 particles, 1023 items flying to the ship, 99 enemies of the
// first set firing on Overdrive and a full list of 299 shots. Reports the
// time of the stage's own update (Scene_Stage::Update: input, the play update
// in the stage's list order with every collision pass, the end-of-frame
// checks) and the heap allocations made during the frames, counted by the
// global operator new below.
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
#include "objects/tasks/attack.h"
#include "objects/tasks/character.h"
#include "objects/enemies/crow1.h"
#include "objects/enemies/kedama1.h"
#include "objects/enemies/tengu1.h"
#include "objects/enemies/enemy_base.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"
#include "objects/items/item.h"
#include "player/my_shot.h"
#include "stage/scene_stage.h"

#include "allocation_count.h"
#include "headless_kit.h"

namespace {

// Stand-ins for the particles and beam segments: each does a little of its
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

class BeamSegment : public Attack {  // a beam piece: follows its angle, harmless
public:
    BeamSegment(TaskList& list, float x, float y, float angle) : Attack(list, x, y, 0.0f, 0.0f), angle(angle) {
        noHit = kAttackNoHit;
    }
    void Update() override {
        angle = WrapAngle(angle + 0.01f);
        vx = 0.5f * SinF(angle);
        vy = 0.5f * CosF(angle);
    }
    bool CheckAlive() override { return true; }
    float angle;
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

// Enemies that stay on the field and keep firing: hovering crows, still
// fuzzballs and tengus held in their attack, none of which a shot can finish.
Enemy* SpawnFiringEnemy(TaskList& enemies, int i, float x, float y) {
    Enemy* e = nullptr;
    switch (i % 3) {
        case 0: e = Spawn<Crow1>(enemies, x, y, uint8_t{2}); break;
        case 1: e = Spawn<Kedama1>(enemies, x, y, uint8_t{2}, i % 2 == 0); break;
        default: e = Spawn<Tengu1>(enemies, x, y - 1.0f, i % 2 == 0); break;
    }
    if (e != nullptr) e->hp = 1 << 30;
    return e;
}

// Keeps the tengus attacking rather than climbing away.
void HoldTengus(TaskList& enemies) {
    enemies.ForEach([](Task& t) {
        if (auto* tengu = dynamic_cast<Tengu1*>(&t); tengu != nullptr && tengu->timer > 280) tengu->timer = 1;
    });
}

// Refills every list to its capacity; how many objects it added.
int Fill(Scene_Stage& stage, int& next) {
    int added = 0;
    while (InitEShot(TakeEShot(), Bullet(next), true, nullptr) != nullptr) ++next, ++added;
    auto spot = [&next](int m) { return static_cast<float>(10 + (next++ * m) % 400); };
    while (Spawn<Drifter>(stage.lists[kListParticle], spot(37), spot(53), 0.7f, -0.4f)) ++added;
    while (Spawn<BeamSegment>(stage.lists[kListBeam], spot(41), spot(29), spot(7) * 0.01f)) ++added;
    TaskList& items = stage.lists[kListItem];
    while (void* node = items.TakeNode()) {
        Item* item = InitItem(node, spot(31), spot(43), false, 0.0f, static_cast<uint8_t>(next % 8));
        item->attracted = 1;
        ++added;
    }
    while (SpawnFiringEnemy(stage.lists[kListEnemy], next, spot(19), 60.0f + spot(11) * 0.5f)) ++next, ++added;
    TaskList& shots = stage.lists[kListShot];
    while (void* node = TakeShotNode(shots)) {
        InitShot(shots, node, kShotTessaly, spot(23), 300.0f + spot(17) * 0.5f, 0.0f, -10.0f, 0);
        ++added;
    }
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
    PlayState.difficulty = 5;  // Overdrive: the busiest scripts
    GameConfig = GameConfigRecord{};
    SeedRandom(1);
    stage->frameCount = 10;  // past the music start
    int next = 0;
    Fill(*stage, next);
    const int objects = stage->lists[kListBullet].LiveCount() + stage->lists[kListParticle].LiveCount() +
                        stage->lists[kListBeam].LiveCount() + stage->lists[kListItem].LiveCount() +
                        stage->lists[kListEnemy].LiveCount() + stage->lists[kListShot].LiveCount();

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
        refilled += Fill(*stage, next);  // what left the field or was picked up comes back
        HoldTengus(stage->lists[kListEnemy]);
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
