// The stage's busiest task lists filled to capacity with trivial objects:
// time of one UpdateAll pass over all of them per frame, and heap
// allocations made during the frame (counted by replacing operator new;
// the game's promise is none).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "objects/tasks/character.h"
#include "objects/tasks/list_capacities.h"
#include "objects/tasks/task_list.h"

namespace {

long long gAllocations = 0;

}  // namespace

// The replacements below pair malloc with free themselves; g++ cannot tell
// and flags the sized delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// A bullet-sized object that drifts and turns back at the field's sides, so
// it stays in play and runs the default bounds check every frame.
struct Drifter : Character {
    Drifter(TaskList& owner, float x, float y, float vx, float vy) : Character(owner, x, y, vx, vy) {}
    void Update() override {
        if (x < 0.0f || x > 420.0f) vx = -vx;
        if (y < 0.0f || y > 540.0f) vy = -vy;
    }
};

// A short-lived object: leaves the field after `life` frames.
struct Spark : Character {
    int32_t life;
    Spark(TaskList& owner, float x, float y, int32_t life_) : Character(owner, x, y), life(life_) {}
    bool CheckAlive() override { return count < life; }
};

// Capacities of the stage's lists: shots, enemies, bullets, beam segments,
// particles, items.
constexpr int kCapacities[] = {kMyShotListSize,   kEnemyListSize,    kEShotListSize,
                               kPLaserListSize,   kParticleListSize, kItemListSize};

struct Stage {
    std::vector<std::unique_ptr<TaskList>> lists;
    int live = 0;
};

Stage MakeFullStage() {
    Stage stage;
    int seed = 0;
    for (int capacity : kCapacities) {
        auto list = std::make_unique<TaskList>(capacity, NodeSizeFor<Drifter, Spark>());
        for (;;) {
            ++seed;
            const float x = static_cast<float>(seed * 37 % 420);
            const float y = static_cast<float>(seed * 53 % 540);
            const float vx = static_cast<float>(seed % 7 - 3) * 0.5f;
            const float vy = static_cast<float>(seed % 5 - 2) * 0.5f;
            if (Spawn<Drifter>(*list, x, y, vx, vy) == nullptr) break;
            ++stage.live;
        }
        stage.lists.push_back(std::move(list));
    }
    return stage;
}

void BM_FullListsUpdatePass(benchmark::State& state) {
    // The lists do allocate, once, when the stage starts; counting them shows
    // the counter works.
    const long long beforeSetup = gAllocations;
    Stage stage = MakeFullStage();
    state.counters["allocs_at_setup"] = static_cast<double>(gAllocations - beforeSetup);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = gAllocations;
        for (auto& list : stage.lists) UpdateAll(*list);
        allocations += gAllocations - before;
    }
    state.counters["objects"] = stage.live;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullListsUpdatePass)->Unit(benchmark::kMicrosecond);

// The bullet list kept full while 1 in 8 bullets expire and are replaced
// every frame: taking and releasing nodes with the pass running.
void BM_BulletChurn(benchmark::State& state) {
    TaskList bullets(kEShotListSize, NodeSizeFor<Spark>());
    int frame = 0;
    while (Spawn<Spark>(bullets, 210.0f, 270.0f, 8 + frame++ % 8) != nullptr) {
    }
    long long allocations = 0, spawned = 0;
    for (auto _ : state) {
        const long long before = gAllocations;
        UpdateAll(bullets);
        while (Spawn<Spark>(bullets, 210.0f, 270.0f, 8) != nullptr) ++spawned;
        allocations += gAllocations - before;
    }
    state.counters["spawned_per_frame"] =
        benchmark::Counter(static_cast<double>(spawned), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BulletChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
