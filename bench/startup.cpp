// Start-up to the first scene frame: every data file and asset the game loads
// before its first scene, on a headless kit. Run from the run directory (or
// with ORRANDEL_RUN_DIR set). The caution fade is left out: it runs at the
// presentation rate whatever the loading costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdlib>

#include "app/assets/assets.h"
#include "app/data/data_pack.h"
#include "app/data/text_table.h"
#include "kit/kit.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the whole process (the kit may work on other threads too); on a
// busy machine it shows the cost better than the wall clock.
double CpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void ReleaseEverything(KitImage screen) {
    DeleteFonts();
    ReleaseModels();
    ReleaseSounds();
    ReleaseSpecialPictures();
    ReleaseImages();
    ReleasePictures();
    FreeAllPacks();
    if (screen != -1) DeleteImage(screen);
    KitEnd();
}

void UseHeadlessKit() {
    KitOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.messageBoxes = false;
    SetKitOptions(options);
    SetDefaultFontFace("IPAGothic");
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    UseHeadlessKit();

    struct Step {
        const char* name;
        bool (*run)();
        double totalMs = 0, cpuMs = 0;
    } steps[] = {
        {"kit", [] { return KitStart() == 0; }},
        {"text", LoadTextTable},
        {"packs", LoadAllPacks},
        {"images", LoadImages},
        {"special", [] { return MakeSpecialImages(); }},
        {"sounds", LoadSounds},
        {"models", [] { return LoadBaseModels() && LoadObjectModels(); }},
        {"fonts", CreateFonts},
    };
    for (auto _ : state) {
        for (Step& step : steps) {
            Clock::time_point start = Clock::now();
            double cpuStart = CpuMs();
            if (!step.run()) {
                state.SkipWithError(step.name);
                ReleaseEverything(-1);
                return;
            }
            step.totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            step.cpuMs += CpuMs() - cpuStart;
        }
        // The first frame: the game screen made, cleared and presented.
        KitImage screen = MakeScreenImage(800, 600, false);
        SetDrawTarget(screen);
        ClearDrawTarget();
        SetDrawTarget(kBackBuffer);
        DrawImage(0, 0, screen, false);
        FlipScreen();

        state.PauseTiming();
        ReleaseEverything(screen);
        state.ResumeTiming();
    }
    for (const Step& step : steps)
    {
        state.counters[std::string(step.name) + "_ms"] = benchmark::Counter(step.totalMs / double(state.iterations()));
        state.counters[std::string(step.name) + "_cpu_ms"] = benchmark::Counter(step.cpuMs / double(state.iterations()));
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A cached cell costs a hash of the file name and of the rectangle.
void BM_PictureCellLookup(benchmark::State& state) {
    UseHeadlessKit();
    if (KitStart() != 0 || !LoadImages()) {
        state.SkipWithError("the pictures cannot be loaded");
        ReleaseEverything(-1);
        return;
    }
    for (int i = 0; i < 10; ++i) PictureCell("img\\particles.png", 40 * i, 0, 40, 40);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PictureCell("img\\particles.png", 40 * i, 0, 40, 40));
        i = (i + 1) % 10;
    }
    ReleaseEverything(-1);
}
BENCHMARK(BM_PictureCellLookup);

}  // namespace

int main(int argc, char** argv) {
    if (const char* runDir = std::getenv("ORRANDEL_RUN_DIR"))
        if (chdir(runDir) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
