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

#include "player/ship_collision.h"

#include "headless_kit.h"
#include "ship_field.h"

namespace {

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
