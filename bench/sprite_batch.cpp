// 5000 rotated, tinted 16x16 sprites from one texture, half alpha-blended and half
// additive, into an 800x600 target: draw calls per frame, CPU time to build the
// batch, and the whole frame including the GPU (glFinish).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/draw/sprite_batch.h"

namespace {

constexpr int kSprites = 5000;

struct Scene {
    KitImage sprite = -1;
    KitImage target = -1;
    bool ready = false;
};

Scene& TheScene() {
    static Scene scene = [] {
        Scene s;
        KitOptions options;
        options.headless = true;
        SetKitOptions(options);
        if (KitStart() != 0) return s;
        s.sprite = MakeScreenImage(16, 16, true);
        SetDrawTarget(s.sprite);
        SetBlendMode(kBlendAlpha, 255);
        DrawRectangle(2, 2, 14, 14, 0xFFFFFF, true);
        s.target = MakeScreenImage(800, 600, false);
        s.ready = s.sprite > 0 && s.target > 0;
        return s;
    }();
    return scene;
}

// Queues sprites [first, last) of a frame; the first half alpha-blended, the rest additive.
void QueueSprites(const Scene& s, int frame, int first, int last) {
    SetDrawTarget(s.target);
    for (int i = first; i < last; ++i) {
        if (i == first) SetBlendMode(i < kSprites / 2 ? kBlendAlpha : kBlendAdd, i < kSprites / 2 ? 192 : 160);
        if (i == kSprites / 2) SetBlendMode(kBlendAdd, 160);
        SetDrawTint(128 + (i * 7) % 128, 128 + (i * 13) % 128, 255);
        const float x = static_cast<float>((i * 37 + frame) % 800);
        const float y = static_cast<float>((i * 53 + frame * 3) % 600);
        DrawImageRotated(x, y, 1.0 + (i % 4) * 0.25, (i + frame) * 0.01, s.sprite, true);
    }
}

// This thread's CPU time: the machine may be busy with other work.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_BuildBatch(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ready) {
        state.SkipWithError("the kit did not start");
        return;
    }
    int frame = 0;
    int64_t calls = 0;
    for (auto _ : state) {
        const int64_t before = KitDrawCallCount();
        // Only the building is timed: sending a run to the GPU (on llvmpipe that
        // includes vertex work) happens between the halves and after them.
        double start = ThreadSeconds();
        QueueSprites(s, frame, 0, kSprites / 2);
        double built = ThreadSeconds() - start;
        FlushSprites();
        start = ThreadSeconds();
        QueueSprites(s, frame++, kSprites / 2, kSprites);
        built += ThreadSeconds() - start;
        state.SetIterationTime(built);
        FlushSprites();
        calls += KitDrawCallCount() - before;
        glFinish();
    }
    state.counters["draw_calls_per_frame"] = benchmark::Counter(static_cast<double>(calls) / frame);
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_BuildBatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameWithGpu(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ready) {
        state.SkipWithError("the kit did not start");
        return;
    }
    int frame = 0;
    const int64_t before = KitDrawCallCount();
    for (auto _ : state) {
        SetDrawTarget(s.target);
        ClearDrawTarget();
        QueueSprites(s, frame++, 0, kSprites);
        FlushSprites();
        glFinish();
    }
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(static_cast<double>(KitDrawCallCount() - before) / frame);
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_FrameWithGpu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
