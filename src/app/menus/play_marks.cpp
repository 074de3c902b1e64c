/*
 * Builds both marks from filled rectangles, one per pixel column for the triangle and two for the
 * bars.
 */
#include "app/menus/play_marks.h"

void DrawPlayTriangle(int x, int y, int size, KitColor color) {
    // Column by column, narrowing to the tip.
    for (int i = 0; i < size; ++i) {
        const int half = (size - i) / 2;
        DrawRectangle(x + i, y + size / 2 - half, x + i + 1, y + size / 2 + half + 1, color, true);
    }
}

void DrawPauseBars(int x, int y, int size, KitColor color) {
    // Five sixteenths of the size, but at least 2 pixels: size 16 gives 5, size 6 gives 2 instead
    // of 1.
    const int bar = size * 5 / 16 > 1 ? size * 5 / 16 : 2;
    DrawRectangle(x, y, x + bar, y + size, color, true);
    DrawRectangle(x + size - bar, y, x + size, y + size, color, true);
}
