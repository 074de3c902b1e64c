// Lavirre's last spell card at Overdrive with the gauge filled once (level
// 6), the sight closed to its narrowest and the darkness drawn: the blind
// eyes' flowers of 200 bullets and the birds' seeds fill the field. The card
// runs 1200 frames untimed first; then every timed frame is one whole stage
// update (input, play update with every collision pass, end checks) of the
// card in that steady state. Reports the mean time, the slowest frame and
// the 99th percentile (processor time of this thread), the bullets and
// familiars on the field, the heap allocations per frame and the draw calls
// of one whole stage picture of that frame.
//
// Run: ./bench_lavirre_last_card (from the build directory, or with
// ORRANDEL_RUN_DIR set to the generated run folder for the pictures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/config.h"
#include "player/ship_invulnerable.h"
#include "app/input.h"
#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/draw/sprite_batch.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

#include "allocation_count.h"
#include "headless_kit.h"

namespace {

constexpr int kWarmUpFrames = 1200;

// This thread's processor time: the slowest frame is not blurred by other
// programs sharing the machine.
double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct LastCard {
    std::unique_ptr<Scene_Stage> stage = std::make_unique<Scene_Stage>();
    Boss_Lavirre1* boss = nullptr;

    bool Start() {
        if (!stage->lists.Create()) return false;
        CurrentStage = stage.get();
        PlayState = PlayStateRecord{};
        PlayState.difficulty = 5;
        PlayState.playMode = 1;
        GameConfig = GameConfigRecord{};
        SeedRandom(1);
        stage->frameCount = 10;  // past the music start
        stage->fieldImage = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
        stage->workImageA = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
        stage->workImageB = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
        if (GameScreen == -1) GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
        stage->ship = Spawn<MyShip>(stage->lists[kListShip], *stage, 210.0f, 450.0f);
        SetShipInvulnerable(true);  // the bullets pass through; the card goes on
        boss = Spawn<Boss_Lavirre1>(stage->lists[kListBoss]);
        if (stage->ship == nullptr || boss == nullptr) return false;
        boss->x = 211.0f;
        boss->y = 120.0f;
        boss->moving = 0;
        boss->attackNumber = 5;
        boss->phaseIndex = 14;
        boss->SetupAttack();
        boss->BeginAttack();
        boss->powered = 1;
        for (int i = 0; i < kWarmUpFrames; ++i) Frame(i);
        return true;
    }
    // One frame with the ship weaving; the card is held at level 6 and never
    // ends: what the ship absorbs is forgotten, the clock stays in the card.
    void Frame(int64_t i) {
        ++stage->frameCount;
        UpdateInput((i / 40) % 2 ? kPadLeft : kPadRight, 0, 0);
        stage->Update();
        boss->absorbed = 0;
        if (boss->phaseFrames > 3000) boss->phaseFrames = 1200;
    }
    ~LastCard() {
        SetShipInvulnerable(false);
        stage->lists.Destroy();
        CurrentStage = nullptr;
    }
};

void BM_LavirreLastCard(benchmark::State& state) {
    if (!StartHeadlessKitWithPictures()) {
        state.SkipWithError("no pictures: run from the build directory or set ORRANDEL_RUN_DIR");
        return;
    }
    LastCard card;
    if (!card.Start()) {
        state.SkipWithError("the card could not be set up");
        return;
    }
    int64_t frames = 0;
    long counted = 0;
    double slowest = 0.0;
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    int bullets = 0, enemies = 0;
    for (auto _ : state) {
        allocations = 0;
        countAllocations = true;
        const double t0 = ThreadMicroseconds();
        card.Frame(kWarmUpFrames + frames);
        const double us = ThreadMicroseconds() - t0;
        countAllocations = false;
        counted += allocations.load();
        if (us > slowest) slowest = us;
        if (times.size() < times.capacity()) times.push_back(us);
        bullets = std::max(bullets, card.stage->lists[kListBullet].LiveCount());
        enemies = std::max(enemies, card.stage->lists[kListEnemy].LiveCount());
        ++frames;
    }
    // One whole picture of the stage as it stands now, darkness included.
    const int64_t before = KitDrawCallCount();
    card.stage->Draw();
    FlushSprites();
    const int64_t calls = KitDrawCallCount() - before;
    state.counters["max_bullets"] = bullets;
    state.counters["max_familiars"] = enemies;
    state.counters["sight"] = card.boss->visibilityRadius;
    state.counters["slowest_us"] = slowest;
    // A busy machine preempts the odd frame and leaves its caches cold; the
    // 99th percentile shows what the frames cost apart from that.
    std::sort(times.begin(), times.end());
    if (!times.empty()) state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(frames);
    state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_LavirreLastCard)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
