/*
 * Paints the logo from a fixed table of picture cells, walked in order, so a later row covers an
 * earlier one where they overlap.
 */
#include "stage/logo.h"

#include "app/assets/picture_table.h"
#include "kit/kit.h"

namespace {

// Offsets and sizes are in unscaled logo pixels; the cell coordinates are never scaled.
struct LogoPiece {
    int cellX, cellY, w, h;  // cell of "img\titlelogo.png"
    int offsetX, offsetY;    // place in the logo, before scaling
    bool glows;
};

// Each coloured piece follows its dark under-piece, which sits a few pixels off.
constexpr LogoPiece kLogoPieces[] = {
    {0, 580, 600, 340, 0, 100, false},   {0, 240, 600, 340, 0, 100, false},
    {300, 0, 120, 120, 372, 90, false},  {0, 0, 120, 120, 368, 92, false},
    {520, 0, 80, 80, 452, 185, false},   {220, 0, 80, 80, 455, 189, false},
    {420, 0, 100, 100, 407, 270, false}, {120, 0, 100, 100, 403, 274, false},
    {520, 0, 80, 80, 373, 363, false},   {220, 0, 80, 80, 373, 368, false},
    {600, 240, 280, 240, 126, 53, true}, {600, 0, 280, 240, 126, 53, true},
    {300, 120, 120, 120, 82, 241, false}, {0, 120, 120, 120, 80, 238, false},
    {420, 100, 140, 140, 188, 319, false}, {120, 100, 140, 140, 183, 316, false},
};

}  // namespace

void DrawLogo(int glow, float x, float y, float scale) {
    SetBlendMode(kBlendNone, 255);
    for (const LogoPiece& p : kLogoPieces) {
        KitImage cell = PictureCell("img\\titlelogo.png", p.cellX, p.cellY, p.w, p.h);
        // Both corners scale from the logo's origin, so pieces keep their relative places: offset
        // 372 and width 120 at scale 0.5 span x + 186 to x + 246.
        float x1 = x + scale * p.offsetX, y1 = y + scale * p.offsetY;
        float x2 = x + scale * (p.offsetX + p.w), y2 = y + scale * (p.offsetY + p.h);
        DrawImageStretched(x1, y1, x2, y2, cell, true);
        if (p.glows && glow > 0) {
            // Integer division: glow 100 widens each side by 12 pixels at strength 50, while below
            // 8 the halo keeps the piece's size.
            float grow = static_cast<float>(glow / 8);
            SetBlendMode(kBlendAdd, glow / 2);
            DrawImageStretched(x1 - grow, y1 - grow, x2 + grow, y2 + grow, cell, true);
            SetBlendMode(kBlendNone, 255);
        }
    }
    SetBlendMode(kBlendNone, 255);
}
