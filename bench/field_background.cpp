// The 3D field background of each stage at its busiest: the frame of the
// camera script with the most scenery within the draw distance. Reports the
// CPU time to build the frame (StepField, DrawField and sending the queued
// draws to GL, this thread's time only: the machine may be busy), the GL
// draw calls per frame, and the whole frame including the GPU (glFinish).
//
// Run: ./bench_field_background (from the build directory, or with
// ORRANDEL_RUN_DIR set to the generated run directory).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/data/data_pack.h"
#include "app/assets/model_table.h"
#include "app/assets/picture_table.h"
#include "effects/field_background.h"
#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/draw/sprite_batch.h"

#include "headless_kit.h"

namespace {

constexpr int kSearchFrames = 11400;  // past each stage's last camera event
constexpr int kResetEvery = 30;  // iterations before going back to the busiest frame

// The play frames at which each stage's script sends its camera events
// (stage frames 4915 and 10800, and 1200 and 1700), with the clock never
// stopped.
const std::vector<int>& CameraEvents(int stage) {
    static const std::vector<int> one{4915, 10800}, two{1200, 1700};
    return stage == 1 ? one : two;
}

bool LoadContent() {
    static const bool loaded = [] {
        if (!StartHeadlessKit()) return false;
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        std::error_code error;
        std::filesystem::current_path(run != nullptr ? run : "run", error);
        return !error && LoadAllPacks() && LoadImages() && LoadBaseModels() && LoadObjectModels();
    }();
    return loaded;
}

// A stage's field stepped `frames` frames from its set-up, as the stage steps it.
struct SteppedField {
    std::unique_ptr<FieldBackground> field = std::make_unique<FieldBackground>();
    uint8_t hold = 0;
    int frame = 0;
    int stage = 1;

    bool Start(int stageNumber) {
        ReleaseField(*field);
        field = std::make_unique<FieldBackground>();
        stage = stageNumber;
        frame = 0;
        hold = 0;
        SeedRandom(1);
        return SetupField(*field, stage, true);
    }
    void Step() {
        StepField(*field, hold);
        ++frame;
        for (int e : CameraEvents(stage))
            if (frame == e) hold = 0;
    }
    int Drawn() const {
        int n = 0;
        for (const FieldObject& o : field->objects)
            n += o.active && o.model != -1 && ObjectDistance(*field, o) <= field->farZ;
        return n;
    }
};

// The frame with the most scenery drawn. Frame 0, the fill at set-up, is
// never drawn: the stage steps the field before its first picture.
int BusiestFrame(int stage, int* drawn) {
    SteppedField f;
    if (!f.Start(stage)) return -1;
    f.Step();
    int best = 1;
    *drawn = f.Drawn();
    while (f.frame < kSearchFrames) {
        f.Step();
        if (f.Drawn() > *drawn) *drawn = f.Drawn(), best = f.frame;
    }
    return best;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void DrawInto(KitImage target, const FieldBackground& field) {
    SetDrawTarget(target);
    SetClipRect(0, 0, 440, 560);
    SetBlendMode(kBlendNone, 255);
    DrawRectangle(0, 0, 440, 560, MakeColor(0, 0, 0), true);
    DrawField(field);
}

void BM_FieldFrame(benchmark::State& state, bool withGpu) {
    if (!LoadContent()) {
        state.SkipWithError("no content: run from the build directory or set ORRANDEL_RUN_DIR");
        return;
    }
    const int stage = static_cast<int>(state.range(0));
    int drawn = 0;
    const int busiest = BusiestFrame(stage, &drawn);
    if (busiest < 0) {
        state.SkipWithError("the stage's field did not set up");
        return;
    }
    const KitImage target = MakeScreenImage(440, 560, false);
    SteppedField f;
    auto rewind = [&] {
        f.Start(stage);
        while (f.frame < std::max(1, busiest - kResetEvery / 2)) f.Step();
    };
    rewind();
    int64_t calls = 0, frames = 0;
    double stepSeconds = 0, drawSeconds = 0;
    for (auto _ : state) {
        if (frames > 0 && frames % kResetEvery == 0) {
            state.PauseTiming();
            rewind();
            state.ResumeTiming();
        }
        const int64_t before = KitDrawCallCount();
        const double start = ThreadSeconds();
        f.Step();
        const double stepped = ThreadSeconds();
        DrawInto(target, *f.field);
        FlushSprites();
        const double drawn = ThreadSeconds();
        stepSeconds += stepped - start;
        drawSeconds += drawn - stepped;
        if (withGpu) glFinish();
        if (!withGpu) state.SetIterationTime(ThreadSeconds() - start);
        calls += KitDrawCallCount() - before;
        ++frames;
        if (!withGpu) glFinish();
    }
    DeleteImage(target);
    state.counters["draw_calls_per_frame"] = benchmark::Counter(static_cast<double>(calls) / frames);
    // The drawing's share includes sending the draws to GL; on the software
    // renderer (llvmpipe) that is where the vertex work happens.
    state.counters["step_us"] = benchmark::Counter(stepSeconds * 1e6 / frames);
    state.counters["draw_us"] = benchmark::Counter(drawSeconds * 1e6 / frames);
    state.counters["busiest_frame"] = busiest;
    state.counters["objects_drawn"] = drawn;
}

void BM_FieldBuildCpu(benchmark::State& state) { BM_FieldFrame(state, false); }
void BM_FieldFrameWithGpu(benchmark::State& state) { BM_FieldFrame(state, true); }

BENCHMARK(BM_FieldBuildCpu)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameWithGpu)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
