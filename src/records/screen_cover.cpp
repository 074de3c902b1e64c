/*
 * Paints over the whole screen, for fades and as a menu background.
 */
#include "records/screen_cover.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "app/scene.h"

void CoverScreen(int alpha, KitColor color) {
    // Fade formulas may overshoot: 255 * 31 / 30 is 263.
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == 0) return;
    SetBlendMode(kBlendAlpha, alpha);
    DrawRectangle(0, 0, kGameScreenWidth, kGameScreenHeight, color, true);
}

void DrawDimmedTitleBack() {
    SetBlendMode(kBlendNone, 255);
    SetDrawTint(96, 96, 96);
    DrawImage(0, 0, Picture("img\\title_back.png"), false);
    // Otherwise later pictures would be dimmed too.
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendAlpha, 255);
}
