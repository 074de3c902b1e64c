// Pure play updates: stage 1 played through the game's own scene loop from
// the title, with a scripted pad and the headless runner's "rain" fixture
// (bullets at and around the ship), and nothing drawn at all. Reports the
// play frames per second of CPU time of the game thread, counting only the
// frames in which the stage is in play (input, Update, the fixture's
// bullets); start-up, the title and any menu are left out.
//
// Run: ./bench_play_updates from the run directory (or with ORRANDEL_RUN_DIR
// set): the stage needs the generated data. The game plays in a scratch copy
// of it, so the settings, score and log it writes stay out of the run
// directory the tests copy.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "headless/fixtures.h"
#include "headless/input_script.h"
#include "app/scene.h"
#include "app/startup.h"
#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"
#include "stage/stage_state.h"

namespace {

// Ends the intro, Game Start, Normal, Tessaly (play starts about frame 108),
// then shoots throughout, sweeps across the field, switches and bombs.
constexpr const char* kScript =
    "5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\n"
    "120 A -1000 0\n300 A+B 1000 0\n500 A+C\n501 A 0 -600\n600 A+X\n601 A -700 300\n"
    "900 A 700 0\n1200 A+B -1000 0\n1500 A+C\n1501 A 1000 0\n1800 A+X\n1801 A 0 0\n"
    "2100 A -500 -500\n2400 A 500 500\n2700 A+C\n2701 A -1000 0\n3000 A 1000 0\n";
constexpr int kPlayFrames = 3000;
constexpr int kMaxPasses = 6000;  // a lost game ends in a menu: stop there

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_PlayUpdates(benchmark::State& state) {
    InputScript script;
    std::string error;
    if (!script.Parse(kScript, "play", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    KitOptions kit;
    kit.headless = true;
    kit.virtualClock = true;
    kit.messageBoxes = false;
    kit.deferPictureUploads = true;
    SetKitOptions(kit);

    int playFrames = 0, maxBullets = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        FixtureDriver fixture(BulletFixture::kRain);
        int pass = 0;
        double frameStart = 0.0;
        playFrames = 0;
        cpu = 0.0;
        FrameHooks hooks;
        hooks.beforeInput = [&] {
            ++pass;
            const ScriptedPad pad = script.At(pass);
            SetPadOverride(true, pad.bits, pad.stickX, pad.stickY);
            frameStart = ThreadCpuSeconds();
        };
        hooks.drawWanted = [] { return false; };
        hooks.afterFrame = [&] {
            fixture.AfterFrame();
            const Scene_Stage* stage = CurrentStage;
            if (stage != nullptr && stage->ship != nullptr && IsPlayState(stage->state)) {
                cpu += ThreadCpuSeconds() - frameStart;
                ++playFrames;
                maxBullets = std::max(maxBullets, CurrentStage->lists[kListBullet].LiveCount());
            }
            if (playFrames >= kPlayFrames || pass >= kMaxPasses) RequestClose();
        };
        SetFrameHooks(hooks);
        StartupDrawHooks caution;
        caution.drawWanted = [](int) { return false; };
        SetStartupDrawHooks(caution);
        const int exitCode = RunGame();
        SetFrameHooks({});
        SetStartupDrawHooks({});
        SetPadOverride(false);
        if (exitCode != 0 || playFrames == 0) {
            state.SkipWithError("the stage did not play");
            return;
        }
        state.SetIterationTime(cpu);
    }
    state.counters["play_frames"] = playFrames;
    state.counters["play_frames_per_cpu_second"] = double(playFrames) / cpu;
    state.counters["max_bullets"] = maxBullets;
}
BENCHMARK(BM_PlayUpdates)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const char* runDir = std::getenv("ORRANDEL_RUN_DIR");
    const fs::path source = runDir ? fs::path(runDir) : fs::current_path();
    char pattern[] = "/tmp/orrandel_bench_XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path scratch = pattern;
    std::error_code ec;
    fs::copy(source, scratch, fs::copy_options::recursive, ec);
    if (ec || chdir(scratch.c_str()) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (chdir(source.c_str()) == 0) fs::remove_all(scratch, ec);
    return 0;
}
