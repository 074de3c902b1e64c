#include "app/scene.h"

#include <string>
#include <utility>

#include "app/frame_pacer.h"
#include "app/input.h"
#include "kit/text/text_encoding.h"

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
    framesThisPicture = 0;
    framesLastPicture = 1;
}

namespace {

// The player's F12: the game's own 800x600 screen, whatever the window's size.
void SaveScreenshotOfGameScreen() {
    std::string name;
    if (SaveScreenshot(GameScreen, &name) == 0)
        LogLine(Utf8ToSjis("スクリーンショットを保存しました: ") + name + "\n");
    else
        LogLine(Utf8ToSjis("スクリーンショットを保存できませんでした。\n"));
}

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
    if (ScreenshotRequested()) SaveScreenshotOfGameScreen();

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

// Frame skipping: a picture that starts more than a period behind is left
// out, unless that keeps happening.
void StartPicture(Scene_Base& s) {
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
}

// Whether the frame just updated is followed by another before the picture:
// a fast-forward groups frames, and a group filling its period goes on while
// less than three quarters of the period have gone.
bool MoreFramesBeforePicture(const Scene_Base& s, const FramePace& pace, int groupStartMs) {
    if (s.framesThisPicture < pace.framesPerPicture) return true;
    if (!pace.fillPeriod || s.framesThisPicture >= kMaxFramesPerPicture) return false;
    return (GetTimeMs() - groupStartMs) * 4 < s.framePeriodMs * pace.periodScale * 3;
}

}  // namespace

int RunScene(Scene_Base& s) {
    int groupStartMs = 0;  // when the first frame of this picture began
    // Pictures are spaced on the microsecond clock; the counting and the lag
    // stay in milliseconds, as the frame-skip rule has them.
    FramePacer pacer;
    for (;;) {
        if (PumpMessages() != 0) return kSceneQuit;
        ++s.frameCount;
        if (s.subCounting != 0) ++s.subFrames;
        s.frameStartMs = GetTimeMs();
        // The lag rules look at pictures: a group of fast-forwarded frames
        // counts as one frame, judged when it begins.
        if (s.framesThisPicture == 0) {
            StartPicture(s);
            groupStartMs = s.frameStartMs;
            pacer.FrameStarts();
        }

        if (frameHooks.beforeInput) frameHooks.beforeInput();
        ReadInput();
        int result = s.Update();

        // A grouped frame is drawn only when it ends the group (the headless
        // runner's hook decides on its own which frames it shows). A frame
        // with a screenshot to take is drawn whatever leaves it out: play
        // never depends on drawing.
        ++s.framesThisPicture;
        const FramePace pace = s.Pace();
        const bool more = result == 0 && MoreFramesBeforePicture(s, pace, groupStartMs);
        const bool wanted = frameHooks.drawWanted ? frameHooks.drawWanted() : !more;
        if ((s.drawThisFrame && wanted) || ScreenshotRequested()) PresentGameScreen(s);
        if (frameHooks.afterFrame) frameHooks.afterFrame();
        if (more) continue;

        // The group is timed as one frame of the scaled period.
        const int period = s.framePeriodMs * pace.periodScale;
        s.framesLastPicture = s.framesThisPicture;
        s.framesThisPicture = 0;
        s.lastFrameMs = GetTimeMs() - groupStartMs;
        if (s.lastFrameMs > period) {
            s.lagMs += s.lastFrameMs - period;
            pacer.FrameRanLate();
        } else {
            // The rest of the period, to the microsecond.
            if (period - s.lastFrameMs > 0) pacer.WaitForPeriodEnd(period);
            else pacer.FrameRanLate();
            s.lagMs = 0;
        }
        if (result != 0) return result;
    }
}
