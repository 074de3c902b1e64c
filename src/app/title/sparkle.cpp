/*
 * Eases positions for the title menus and draws their sparkle.
 */
#include "app/title/sparkle.h"

#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "objects/tasks/game_math.h"

float Ease(float from, float to, int n) {
    if (n > 9) return to;
    if (n <= 0) return from;
    // The root is steep near 0: from 200 to 230, n = 1 gives about 209.5 and n = 5 about 221.2.
    return from + (to - from) * std::sqrt(static_cast<float>(n) / 10.0f);
}

int EaseStep(const MenuCursor& cursor) { return std::min(cursor.sinceChange, 10); }

void DrawSparkle(SparkleKind kind, float x, float y, int frameCount) {
    KitImage sparkle = PictureCell("img\\p_festa.png", kind == kSparkleA ? 0 : 100, 0, 100, 100);
    double angle = 0.1 * SinD(0.1 * frameCount);
    DrawImageRotated(x, y, 0.4, angle, sparkle, true);
}
