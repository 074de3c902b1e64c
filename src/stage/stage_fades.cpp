/*
 * Computes the two black covers from the frame counters alone, so the fades keep no state of their
 * own.
 */
#include "stage/stage_fades.h"

#include <algorithm>

#include "kit/kit.h"

int FadeInAlpha(int32_t frameCount) {
    if (frameCount > kStageFadeInFrames) return 0;
    // Falls by 2 a frame: 255 at frame 0, 15 at frame 120, then the test above gives 0.
    return std::clamp(255 - 2 * frameCount, 0, 255);
}

int FadeOutAlpha(int32_t frameCount, int32_t endFrame) {
    if (endFrame == 0) return 0;
    // Rises by 8 a frame up to endFrame: 15 at 30 frames before it, 255 on it and after.
    return std::clamp((frameCount - endFrame) * 8 + 255, 0, 255);
}

void DrawStageFades(int32_t frameCount, int32_t endFrame) {
    for (int alpha : {FadeInAlpha(frameCount), FadeOutAlpha(frameCount, endFrame)}) {
        if (alpha <= 0) continue;
        SetBlendMode(kBlendAlpha, alpha);
        DrawRectangle(0, 0, 440, 560, MakeColor(0, 0, 0), true);
    }
    SetBlendMode(kBlendNone, 255);
}
