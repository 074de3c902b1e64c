/*
 * Returns at alpha 0 before touching the blend mode, so the caller's blend then stays.
 */
#include "records/screen_cover.h"

#include <algorithm>

#include "app/scene.h"

void CoverScreen(int alpha, KitColor color) {
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == 0) return;
    SetBlendMode(kBlendAlpha, alpha);
    DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, color, true);
}
