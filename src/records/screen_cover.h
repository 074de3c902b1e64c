// Full-screen covers the menu scenes fade in and out with.
#pragma once

#include "kit/kit.h"

// A filled rectangle over the whole 800x600 screen with alpha blend `alpha`
// (clamped to 0..255; nothing is drawn at 0). Leaves the alpha blend set.
void CoverScreen(int alpha, KitColor color = MakeColor(0, 0, 0));
