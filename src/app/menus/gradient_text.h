// Text drawn in horizontal colour bands from a top to a bottom colour.
#pragma once

#include <string_view>

#include "kit/kit.h"

struct RgbColor {
    int r, g, b;
};

// Draws the Shift-JIS text at (x, y) in `bands` bands over `height` pixels,
// outlined in `edge`; leaves the clip rectangle at (0, 0)-(800, 600).
void GradientText(RgbColor top, RgbColor bottom, int bands, std::string_view sjisText, KitFont font,
                  int x, int y, int height, KitColor edge);
