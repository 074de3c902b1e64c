// 4095 enemy bullets in flight (a full bullet list): the time of one frame's
// update pass, and one frame's draw pass (layers 0..10) into the field
// picture with its number of GPU draw calls. The update pass keeps the list
// full by replacing the bullets that leave.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "app/assets/picture_table.h"
#include "app/play_state.h"
#include "app/scene.h"
#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/draw/sprite_batch.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_layers.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/list_capacities.h"
#include "stage/scene_stage.h"
#include "headless_kit.h"

namespace {

// A mix of common scripts and graphics that stay in play: straight and
// bouncing, turning, decelerating, orbiting and accelerating bullets. The
// graphic changes every `volley` bullets: patterns fire volleys of one
// graphic, and a change of blend mode between neighbours costs a draw call.
EShotDesc Mixed(int i, int volley, Character* centre) {
    EShotDesc d;
    d.x = static_cast<float>(20 + i * 37 % 380);
    d.y = static_cast<float>(20 + i * 53 % 500);
    const float a = static_cast<float>(i) * 0.37f;
    static const uint16_t kGraphics[] = {101, 107, 113, 119, 201, 207, 213, 221, 231, 235, 241, 251, 301, 306};
    const int v = i / volley;
    d.graphic = static_cast<uint16_t>(kGraphics[v % 14] + (v / 14) % 2);
    switch (i % 6) {
        case 0:
            d.moveKind = 25;
            d.vx = 1.5f * SinF(a);
            d.vy = -1.0f;
            break;
        case 1:
            d.moveKind = 5;
            d.vx = 1.0f;
            d.p1 = 0.02f;
            break;
        case 2:
            d.moveKind = 13;
            d.p1 = a;
            d.p2 = 3.0f;
            d.p3 = 0.05f;
            d.k1 = 59;
            break;
        case 3:
            d.moveKind = 43;
            d.owner = centre;
            d.p1 = a;
            d.p2 = static_cast<float>(30 + i % 150);
            d.p3 = 0.01f;
            break;
        case 4:
            d.moveKind = 12;
            d.p1 = 0.5f;
            d.p2 = a;
            d.p3 = 0.01f;
            d.k1 = 30;
            d.k2 = 60;
            break;
        default:
            d.moveKind = 0;
            d.vx = 0.5f * SinF(a);
            d.vy = 0.5f * CosF(a);
            break;
    }
    return d;
}

struct Field {
    Scene_Stage stage;
    Character* centre = nullptr;
    int next = 0;
    int volley = 1;

    explicit Field(int volley_) : volley(volley_) {
        stage.lists.Create();
        CurrentStage = &stage;
        Spawn<Character>(stage.lists[kListShip], 210.0f, 490.0f);
        centre = Spawn<Character>(stage.lists[kListEnemy], 210.0f, 200.0f);
        stage.colourAActive = 1;  // support A: colour-A bullets are marked
        SeedRandom(1);
    }
    ~Field() { CurrentStage = nullptr; }
    // Fills the bullet list; returns how many were added.
    int Fill() {
        int added = 0;
        while (InitEShot(TakeEShot(), Mixed(next, volley, centre), true, nullptr) != nullptr) {
            ++next;
            ++added;
        }
        return added;
    }
};

void BM_BulletUpdate(benchmark::State& state) {
    Field field(1);
    field.Fill();
    int64_t refilled = 0, frames = 0;
    for (auto _ : state) {
        UpdateAll(field.stage.lists[kListBullet]);
        state.PauseTiming();
        refilled += field.Fill();
        ++frames;
        state.ResumeTiming();
    }
    state.counters["bullets"] = field.stage.lists[kListBullet].LiveCount();
    state.counters["replaced_per_frame"] = static_cast<double>(refilled) / static_cast<double>(frames);
}
BENCHMARK(BM_BulletUpdate)->Unit(benchmark::kMicrosecond);

void BM_BulletDraw(benchmark::State& state) {
    if (!StartHeadlessKitWithPictures()) {
        state.SkipWithError("no pictures: run from the build directory or set ORRANDEL_RUN_DIR");
        return;
    }
    Field field(static_cast<int>(state.range(0)));
    field.Fill();
    const KitImage target = MakeScreenImage(440, 560, false);
    int64_t calls = 0, frames = 0;
    for (auto _ : state) {
        SetDrawTarget(target);
        const int64_t before = KitDrawCallCount();
        DrawAttackLayers(0, 10);
        FlushSprites();
        calls += KitDrawCallCount() - before;
        glFinish();
        ++frames;
        state.PauseTiming();
        UpdateAll(field.stage.lists[kListBullet]);  // the pictures move and animate
        field.Fill();
        state.ResumeTiming();
    }
    state.counters["bullets"] = field.stage.lists[kListBullet].LiveCount();
    state.counters["draw_calls_per_frame"] = static_cast<double>(calls) / static_cast<double>(frames);
    DeleteImage(target);
}
// Argument: bullets per volley of one graphic (1: every neighbour differs).
BENCHMARK(BM_BulletDraw)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
