// The title's rotating sparkle, which eases from the previously selected
// item to the newly selected one.
#pragma once

#include "app/menus/menu_cursor.h"
#include "kit/kit.h"

// `to` when n > 9, `from` when n <= 0, else from + (to - from) x sqrt(n / 10):
// fast at first, settling on the new place.
float Ease(float from, float to, int n);
// A cursor's easing step: frames since its last move, at most 10.
int EaseStep(const MenuCursor& cursor);

enum SparkleKind { kSparkleA = 0, kSparkleB = 1 };
// Draws a sparkle centred at (x, y) at scale 0.4, rocking with frameCount.
void DrawSparkle(SparkleKind kind, float x, float y, int frameCount);
