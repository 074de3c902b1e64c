// One whole frame of play (Scene_Stage::Update, every pass in the stage's
// order) with a full beam list, a full bullet list and 59 rings: 2999 beam
// segments laid by 48 generators of every segment mode (streaming, streaming
// free, whips; one of them turning), 59 rings kept by 59 enemies that place
// them every frame and 4095 circling bullets; then the same with a clearance
// bomb that is too young to reach anything, so that the bomb passes also
// visit every bullet, segment and generator. The beams point up, away from
// the ship, and everything stays on the upper field: nothing is absorbed,
// grazed or hits, and the lists stay full. Bullets that reach their age limit
// are replaced outside the timed part. Heap allocations during the timed
// frames are counted (allocation_count.h).
//
// Run: ./bench_beams (the stage only needs the kit, not the generated files).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "effects/barrier.h"
#include "objects/enemies/enemy_base.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"
#include "player/my_bomb.h"

#include "allocation_count.h"
#include "headless_kit.h"
#include "ship_field.h"

namespace {

constexpr int kRingCarriers = 59;
constexpr int kGenerators = 48;
constexpr float kUp = 3.14159f;
// The turning beam swings between these angles (a quarter turn either side of up).
constexpr float kSwingLow = kUp - 0.6f, kSwingHigh = kUp + 0.6f;

// An enemy that keeps a purple ring about itself, as the ring carriers do.
class RingCarrier : public Enemy {
public:
    RingCarrier(TaskList& list, float x, float y) : Enemy(list, x, y, 100, 6) {}
    void Update() override { ring = KeepBarrier(ring, *this, kRingPurple, 30.0f); }
    bool CheckAlive() override { return true; }
    Barrier* ring = nullptr;
};

// The ship's field with the beams, the ring carriers and, when asked, the clearance.
class BeamField : public ShipField {
public:
    bool Start(bool withClearance) {
        if (!ShipField::Start()) return false;
        // Sources along y 300, every segment mode and both families, all
        // pointing up (slightly fanned); the last one turns.
        static const int32_t kModes[] = {kBeamStream, kBeamStreamFree, kBeamWhip};
        static const int32_t kTypes[] = {0, 1, 4, 5, 7};
        for (int i = 0; i < kGenerators; ++i) {
            const float x = 15.0f + 8.5f * static_cast<float>(i);
            const float angle = kUp + 0.004f * static_cast<float>(i - kGenerators / 2);
            const bool turning = i == kGenerators - 1;
            PLaserGenerator* g = CreateBeamGenerator(x, 300.0f, angle, 1 << 30, 0, 3.0f, kModes[i % 3],
                                                     kTypes[i % 5], turning ? kBeamTurning : kBeamFixed,
                                                     turning ? 0.004f : 0.0f);
            if (g == nullptr) return false;
            if (turning) turning_ = g;
        }
        for (int i = 0; i < kRingCarriers; ++i)
            if (!Spawn<RingCarrier>(stage_->lists[kListEnemy], 20.0f + 7.0f * i, 60.0f + 3.0f * (i % 40)))
                return false;
        // A clearance that grows 750 units over a billion frames: it reaches nothing.
        if (withClearance && CreateBomb(kBombClear, 210.0f, 0.0f, 1000000000) == nullptr) return false;
        // Until the segments reach the top limit and the list stays full:
        // the generator pass then fills it to 2999 at the start of every
        // frame, and the segments that leave through the top go in the beam pass.
        for (int i = 0; i < 400; ++i) Frame(), Tend();
        StepGenerators(stage_->lists[kListBeamGenerator]);
        return Live(kListBeam) == 2999;
    }
    // Outside the timed part: the bullet list refilled, the turning beam
    // kept swinging over the upper field.
    int Tend() {
        if (turning_ != nullptr &&
            ((turning_->angle > kSwingHigh && turning_->turnRate > 0) ||
             (turning_->angle < kSwingLow && turning_->turnRate < 0)))
            turning_->turnRate = -turning_->turnRate;
        return Fill();
    }
    int Live(StageListId id) { return stage_->lists[id].LiveCount(); }

private:
    PLaserGenerator* turning_ = nullptr;
};

void BM_PlayFrameWithBeamsRingsAndBullets(benchmark::State& state) {
    BeamField field;
    if (!StartHeadlessKit() || !field.Start(state.range(0) != 0)) {
        state.SkipWithError("the kit or the stage did not start, or the beam list did not fill");
        return;
    }
    int64_t frames = 0, segments = 0, minSegments = 1 << 30, rings = 0, bullets = 0, refilled = 0;
    long counted = 0;
    for (auto _ : state) {
        allocations = 0;
        countAllocations = true;
        field.Frame();
        countAllocations = false;
        counted += allocations.load();
        state.PauseTiming();
        const int s = field.Live(kListBeam);
        segments += s;
        minSegments = std::min<int64_t>(minSegments, s);
        rings += field.Live(kListBarrier);
        bullets += field.Live(kListBullet);
        refilled += field.Tend();
        ++frames;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(frames);
    // After the frame: the generators filled the list to 2999 at its start.
    state.counters["segments_after"] = static_cast<double>(segments) / n;
    state.counters["min_segments_after"] = static_cast<double>(minSegments);
    state.counters["rings"] = static_cast<double>(rings) / n;
    state.counters["bullets"] = static_cast<double>(bullets) / n;
    state.counters["generators"] = field.Live(kListBeamGenerator);
    state.counters["refilled_per_frame"] = static_cast<double>(refilled) / n;
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / n;
    if (!field.Untouched()) state.SkipWithError("something reached the ship: the lists did not stay as set");
}
BENCHMARK(BM_PlayFrameWithBeamsRingsAndBullets)->ArgName("clearance")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
