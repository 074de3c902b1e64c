#include "app/scene.h"

#include <utility>

#include "app/input.h"

KitImage GameScreen = -1;
Scene_Stage* CurrentStage = nullptr;

namespace {
FrameHooks frameHooks;
}

void SetFrameHooks(FrameHooks hooks) { frameHooks = std::move(hooks); }

void Scene_Base::ResetLoopFields(uint8_t skipFrame) {
    subCounting = 0;
    subFrames = 0;
    framePeriodMs = 17;
    lastFrameMs = 0;
    frameStartMs = 0;
    lagMs = 0;
    lateFrames = 0;
    skipEnabled = skipFrame;
    drawThisFrame = 1;
}

namespace {

// The plain state the copy to the window needs. Every frame's draw starts
// from it too, as it does when the frame before was drawn and copied: a frame
// then looks the same whether or not the frames before it were drawn.
void PlainDrawState() {
    SetBlendMode(kBlendNone, 255);
    SetDrawTint(255, 255, 255);
    SetDrawMode(kDrawBilinear);
}

void PresentGameScreen(Scene_Base& scene) {
    SetDrawTarget(GameScreen);
    PlainDrawState();
    DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, MakeColor(0, 0, 0), true);
    ClearDrawTarget();
    scene.Draw();

    SetDrawTarget(kBackBuffer);
    // A scene may leave a blend or tint set; the copy to the window is always plain.
    PlainDrawState();
    int w = 0, h = 0;
    GetScreenSize(&w, &h);
    SetClipRect(0, 0, w, h);
    if (w == kGameScreenWidth)
        DrawImage(0, 0, GameScreen, false);
    else
        DrawImageStretched(0, 0, static_cast<float>(w), static_cast<float>(h), GameScreen, false);
    FlipScreen();
}

}  // namespace

int RunScene(Scene_Base& s) {
    for (;;) {
        if (PumpMessages() != 0) return kSceneQuit;
        ++s.frameCount;
        if (s.subCounting != 0) ++s.subFrames;
        s.frameStartMs = GetTimeMs();

        if (s.skipEnabled) {
            if (s.lagMs > 0) {
                // Added, not subtracted: the frame after an overrun is measured
                // from later, so it waits rather than hurries.
                s.frameStartMs += s.lagMs;
                if (s.lagMs > s.framePeriodMs) {
                    ++s.lateFrames;
                    s.drawThisFrame = 0;
                } else {
                    s.drawThisFrame = 1;
                    s.lateFrames = 0;
                }
            } else {
                s.drawThisFrame = 1;
            }
            // A machine that stays behind gets every frame drawn, slowly, rather
            // than a frozen picture.
            if (s.lateFrames > 5) {
                s.skipEnabled = 0;
                s.drawThisFrame = 1;
            }
        }
        if (!s.skipEnabled) s.lagMs = 0;

        if (frameHooks.beforeInput) frameHooks.beforeInput();
        ReadInput();
        int result = s.Update();

        if (s.drawThisFrame && (!frameHooks.drawWanted || frameHooks.drawWanted())) PresentGameScreen(s);
        if (frameHooks.afterFrame) frameHooks.afterFrame();

        s.lastFrameMs = GetTimeMs() - s.frameStartMs;
        if (s.lastFrameMs > s.framePeriodMs) {
            s.lagMs += s.lastFrameMs - s.framePeriodMs;
        } else {
            if (s.framePeriodMs - s.lastFrameMs > 0) WaitMs(s.framePeriodMs - s.lastFrameMs);
            s.lagMs = 0;
        }
        if (result != 0) return result;
    }
}
