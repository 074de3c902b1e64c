// Full-screen covers the menu scenes fade in and out with, and the dimmed
// title picture behind the scenes reached from the title's lists.
#pragma once

#include "kit/kit.h"

// A filled rectangle over the whole 800x600 screen with alpha blend `alpha`
// (clamped to 0..255; nothing is drawn at 0). Leaves the alpha blend set.
void CoverScreen(int alpha, KitColor color = MakeColor(0, 0, 0));

// The title's background picture at 96/255 brightness over the whole screen.
// Leaves the alpha blend set at 255 and the tint white.
void DrawDimmedTitleBack();
