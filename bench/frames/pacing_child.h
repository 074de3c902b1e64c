// The real frame loop in a real window (started by the frame report on a
// virtual X display): the kit on the real clock, a scene that draws a
// field of bullets each frame, and the time each picture was presented.
// Prints a line per frame: T <microseconds since the first frame>.
#pragma once

#include <chrono>
#include <cstdio>

#include "app/assets/assets.h"
#include "app/assets/picture_table.h"
#include "app/scene.h"
#include "kit/kit.h"

namespace pacing_child {

// A few hundred bullets of the bullet sheet over a cleared picture: some
// drawing every frame, far less than the period.
class Scene_Bullets : public Scene_Base {
public:
    explicit Scene_Bullets(int frames) : frames_(frames) {}
    int Update() override { return frameCount >= frames_ ? kSceneQuit : kSceneStay; }
    void Draw() override {
        const KitImage sheet = Picture("img\\particles.png");
        for (int i = 0; i < 600; ++i) {
            const KitImage cell = PictureCell("img\\particles.png", 40 * (i % 12), 40 * ((i / 12) % 4), 40, 40);
            SetBlendMode(i % 3 == 0 ? kBlendAdd : kBlendAlpha, 255);
            const float x = static_cast<float>((i * 37 + frameCount * 2) % 800);
            const float y = static_cast<float>((i * 53 + frameCount * 3) % 600);
            DrawImageRotated(x, y, 1.0, 0.01 * (i + frameCount), cell != -1 ? cell : sheet, true);
        }
        SetBlendMode(kBlendNone, 255);
    }

private:
    int frames_;
};

}  // namespace pacing_child

inline int RunPacingChild(int frames) {
    KitOptions kit;
    kit.messageBoxes = false;
    SetKitOptions(kit);
    if (KitStart() != 0 || !LoadImages()) return 1;
    GameScreen = MakeScreenImage(kGameScreenWidth, kGameScreenHeight, false);
    if (GameScreen == -1) return 1;
    using Clock = std::chrono::steady_clock;
    Clock::time_point first{};
    bool started = false;
    FrameHooks hooks;
    // Right after the picture is presented.
    hooks.afterFrame = [&] {
        const Clock::time_point now = Clock::now();
        if (!started) first = now, started = true;
        std::printf("T %.1f\n", std::chrono::duration<double, std::micro>(now - first).count());
    };
    SetFrameHooks(hooks);
    pacing_child::Scene_Bullets scene(frames);
    scene.Init(0);
    RunScene(scene);
    SetFrameHooks({});
    ReleaseImages();
    DeleteImage(GameScreen);
    GameScreen = -1;
    KitEnd();
    return 0;
}
