// Whole play frames (Scene_Stage::Update, every pass in the stage's order)
// of Sollvane's two densest spell cards at Overdrive with the gauge filled
// once (level 6): the second card's harder variant (curtains of beams,
// turning circles of 90 bullets, the aimed spray) and the third card (two
// great rings closing in, pre-filled, with the boss's turning volleys). One
// iteration plays the first 900 frames of the card; the counters give the
// slowest single frame (in this thread's processor time), the mean frame and the heap allocations of the timed
// frames (allocation_count.h). The ship stands still under her with the
// runner's invulnerable fixture, so the patterns run as in a fight that lasts.
//
// Run: ./bench_sollvane1_cards (the stage only needs the kit, not the generated files).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "player/ship_invulnerable.h"
#include "bosses/sollvane1/boss_sollvane1.h"

#include "allocation_count.h"
#include "headless_kit.h"
#include "ship_field.h"

namespace {

constexpr int kFramesPerRun = 900;

// This thread's processor time: other programs on a shared machine do not
// make a single frame look slow.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The stage with Sollvane in the card of this phase, powered, at Overdrive.
class CardField : public ShipField {
public:
    bool Start(int32_t phase, int32_t attackNumber) {
        if (!ShipField::Start()) return false;
        Stage().lists[kListBullet].DestroyAll();  // only her own bullets
        PlayState.difficulty = 5;
        SetShipInvulnerable(true);
        boss_ = Spawn<Boss_Sollvane1>(Stage().lists[kListBoss]);
        if (boss_ == nullptr) return false;
        boss_->x = 211.0f;
        boss_->y = phase == 14 ? 357.0f : 120.0f;
        boss_->attackNumber = attackNumber;
        boss_->phaseIndex = phase - 1;
        boss_->SetupAttack();
        boss_->BeginAttack();
        boss_->powered = 1;
        boss_->attack.maxHp = 1 << 30;  // the ship's shots never end it
        boss_->attack.timeLimit = 1 << 30;
        boss_->hp = boss_->attack.maxHp;
        return boss_->EffectiveLevel() == 6;
    }
    ~CardField() { SetShipInvulnerable(false); }
    Boss_Sollvane1* boss_ = nullptr;
};

void BM_SollvaneCardFrames(benchmark::State& state) {
    const int32_t phase = static_cast<int32_t>(state.range(0));
    const int32_t attackNumber = phase == 11 ? 3 : 4;
    double slowest = 0.0, total = 0.0;
    int slowestAt = -1;
    int64_t frames = 0, bullets = 0, mostBullets = 0;
    long counted = 0;
    for (auto _ : state) {
        CardField field;
        if (!StartHeadlessKit() || !field.Start(phase, attackNumber)) {
            state.SkipWithError("the kit or the stage did not start, or the boss is not at level 6");
            return;
        }
        for (int f = 0; f < kFramesPerRun; ++f) {
            allocations = 0;
            countAllocations = true;
            const double t0 = ThreadMicros();
            field.Frame();
            const double t1 = ThreadMicros();
            countAllocations = false;
            counted += allocations.load();
            const double us = t1 - t0;
            if (us > slowest) slowestAt = f;
            slowest = std::max(slowest, us);
            total += us;
            ++frames;
            const int64_t live = field.Bullets();
            bullets += live;
            mostBullets = std::max(mostBullets, live);
        }
    }
    const double n = static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["slowest_frame_us"] = slowest;
    state.counters["mean_frame_us"] = total / n;
    state.counters["slowest_at"] = slowestAt;
    state.counters["mean_bullets"] = static_cast<double>(bullets) / n;
    state.counters["most_bullets"] = static_cast<double>(mostBullets);
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / n;
}
BENCHMARK(BM_SollvaneCardFrames)->ArgName("phase")->Arg(11)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
