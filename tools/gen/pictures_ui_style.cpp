#include "pictures_ui_style.h"

namespace ui {

void GradientLabel(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxSize, Rgba top,
                   Rgba bottom, Rgba edge, int edgeWidth, Align align, int bold) {
    // Drawn on a scratch canvas of the cell's size so the gradient spans the cell.
    Canvas fill(w, h), outline(w, h);
    // Both passes share one size and position; the outline adds the edge around the (thickened) strokes.
    const int margin = bold + edgeWidth;
    int size = FitTextSize(utf8, w, h, maxSize, margin);
    int tx, ty;
    PlaceText(utf8, 0, 0, w, h, size, align, margin, tx, ty);
    DrawText(fill, utf8, tx, ty, size, kWhite, kWhite, bold);
    if (edgeWidth > 0) DrawText(outline, utf8, tx, ty, size, edge, edge, margin);
    for (int j = 0; j < h; ++j) {
        Rgba col = Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0.0);
        for (int i = 0; i < w; ++i) {
            Rgba p = fill.get(i, j);
            if (p.a) fill.set(i, j, {col.r, col.g, col.b, uint8_t(p.a * col.a / 255)});
        }
    }
    c.blit(outline, x, y);
    c.blit(fill, x, y);
}

}  // namespace ui
