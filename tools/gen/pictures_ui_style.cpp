#include "pictures_ui_style.h"

namespace ui {

void GradientLabel(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int maxSize, Rgba top,
                   Rgba bottom, Rgba edge, int edgeWidth, Align align) {
    // Drawn on a scratch canvas of the cell's size so the gradient spans the cell.
    Canvas fill(w, h), outline(w, h);
    // The fill reserves room for the edge too, so both passes pick the same size.
    int size = DrawTextIn(fill, utf8, 0, 0, w, h, maxSize, kWhite, align, kClear, edgeWidth);
    if (edgeWidth > 0) DrawTextIn(outline, utf8, 0, 0, w, h, size, edge, align, edge, edgeWidth);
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
