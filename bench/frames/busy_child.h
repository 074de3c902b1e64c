// One busy scene played in this process (started by the frame report with
// the GL driver's thread count set): the real start-up, then the practice
// stage through the real scene loop, every measured frame drawn and
// presented. Prints a line per measured frame:
//   F <update us> <draw us> <draw cpu us> <draw calls> <draw all cpu us>
// where draw is everything from the end of the update to the presented
// picture being complete (glFinish), draw cpu this thread's part of it and
// draw all cpu the processor time of every thread (the driver's too): on a
// busy machine the steadier measure of the work.
#pragma once

#include <epoxy/gl.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <new>
#include <string>

#include "app/scene.h"
#include "app/startup.h"
#include "headless/fixtures.h"
#include "kit/kit.h"
#include "kit/kit_stats.h"

#include "busy_scenes.h"

namespace busy_child {

inline double WallMicros() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

inline double CpuMicros(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
inline double ThreadMicros() { return CpuMicros(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessMicros() { return CpuMicros(CLOCK_PROCESS_CPUTIME_ID); }

// Sets the practice up, then hands over to the stage scene.
class Scene_Practice : public Scene_Base {
public:
    explicit Scene_Practice(int stage) : stage_(stage) {}
    bool Init(uint8_t skipFrame) override {
        ResetLoopFields(skipFrame);
        PlayState.playMode = 1;
        PlayState.difficulty = 5;
        PlayState.character = 0;
        PlayState.stage = static_cast<uint16_t>(stage_);
        PlayState.lives = 9;
        PlayState.bombs = 3;
        return true;
    }
    int Update() override { return done_ ? kSceneQuit : (done_ = true, kSceneStage); }
    void Draw() override {}

private:
    int stage_;
    bool done_ = false;
};

}  // namespace busy_child

// Shots of the measured frames first, middle and last go to shotFolder
// (when not empty) as NAME_fFRAME.png. Returns the process's exit code.
inline int RunBusyChild(const std::string& name, const std::string& shotFolder) {
    using namespace busy_child;
    const BusyScene* scene = FindBusyScene(name);
    if (scene == nullptr) {
        std::fprintf(stderr, "no busy scene '%s'\n", name.c_str());
        return 2;
    }
    KitOptions kit;
    kit.headless = true;
    kit.virtualClock = true;
    kit.messageBoxes = false;
    SetKitOptions(kit);
    SetShipInvulnerable(true);

    int frame = 0;  // the stage's frames
    double t0 = 0, t1 = 0, c1 = 0, p1 = 0;
    int64_t calls0 = 0;
    bool measuring = false;
    FrameHooks hooks;
    hooks.beforeInput = [&] {
        if (CurrentStage == nullptr) return;
        ++frame;
        if (frame == 1) scene->begin(*CurrentStage);
        else if (scene->each) scene->each(*CurrentStage);
        const uint32_t pad = (frame / 40) % 2 ? kPadLeft : kPadRight;
        SetPadOverride(true, scene->weave ? pad : 0u, 0, 0);
        measuring = frame > scene->warmUpFrames;
        t0 = WallMicros();
    };
    hooks.drawWanted = [&] {
        if (!measuring) return false;
        t1 = WallMicros();
        c1 = ThreadMicros();
        p1 = ProcessMicros();
        calls0 = KitDrawCallCount();
        return true;
    };
    hooks.afterFrame = [&] {
        if (!measuring) return;
        glFinish();
        const double t2 = WallMicros(), c2 = ThreadMicros(), p2 = ProcessMicros();
        std::printf("F %.1f %.1f %.1f %lld %.1f\n", t1 - t0, t2 - t1, c2 - c1,
                    static_cast<long long>(KitDrawCallCount() - calls0), p2 - p1);
        const int m = frame - scene->warmUpFrames;
        if (!shotFolder.empty() && (m == 1 || m == scene->measuredFrames / 2 || m == scene->measuredFrames)) {
            const std::string file = shotFolder + "/" + name + "_f" + std::to_string(frame) + ".png";
            if (SaveImagePng(GameScreen, file) != 0) std::fprintf(stderr, "cannot write %s\n", file.c_str());
        }
        if (m >= scene->measuredFrames) RequestClose();
    };
    SetFrameHooks(hooks);
    auto makeScene = [&](int sceneId) -> std::unique_ptr<Scene_Base> {
        switch (sceneId) {
            case kSceneTitle: return std::unique_ptr<Scene_Base>(new (std::nothrow) Scene_Practice(scene->stage));
            case kSceneStage: return MakeGameScene(sceneId);
            default: return nullptr;
        }
    };
    const int code = RunGame(makeScene);
    SetFrameHooks({});
    SetShipInvulnerable(false);
    return code == 0 ? 0 : 1;
}
