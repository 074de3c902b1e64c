// The player's marks of a watched replay and the music room: a play
// triangle and pause bars, drawn with rectangles in the current blend.
#pragma once

#include "kit/kit.h"

// A triangle pointing right, `size` pixels wide and high, from (x, y).
void DrawPlayTriangle(int x, int y, int size, KitColor color);
// Two bars, `size` pixels high, from (x, y).
void DrawPauseBars(int x, int y, int size, KitColor color);
