// The stage's fade-in from black and its fade-out to black at the end.
#pragma once

#include <cstdint>

constexpr int32_t kStageFadeInFrames = 120;
constexpr int32_t kStageFadeOutFrames = 30;  // endFrame is this far after the end event

// Alpha of the black cover over the field; 0 when none is drawn.
int FadeInAlpha(int32_t frameCount);
int FadeOutAlpha(int32_t frameCount, int32_t endFrame);

// Both covers over the whole field picture (the current draw target).
void DrawStageFades(int32_t frameCount, int32_t endFrame);
