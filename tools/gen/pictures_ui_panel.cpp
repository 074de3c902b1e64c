// img\ui_panel.png: the menu panel the game stretches behind questions and
// settings rows, and a soft shade (the ending's veil under its text), each
// drawn in nine pieces (corners kept, edges and middle stretched), so their
// 16-pixel corners keep their shape at any size.
#include <algorithm>
#include <cmath>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// Signed distance to a rounded rectangle's rim (negative inside).
double RoundRectDistance(double x, double y, double x0, double y0, double x1, double y1, double r) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    const double qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

}  // namespace

bool WritePanelPicture(const GenContext& ctx) {
    constexpr int kSize = 48;
    Canvas c(kSize, kSize);
    const Rgba top{34, 26, 52, 236}, bottom{16, 12, 28, 242};
    const Rgba frame{226, 186, 116, 240}, inner{255, 236, 190, 70};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d = RoundRectDistance(px, py, 1, 1, kSize - 1, kSize - 1, 11);
            if (d > 0.5) continue;
            // The fill darkens downwards only inside the corner pieces; the
            // stretched middle rows keep one tone, which the game stretches.
            const double t = std::clamp((py - 8) / 32.0, 0.0, 1.0);
            Rgba p = Mix(top, bottom, t);
            const double fill = std::clamp(0.5 - d, 0.0, 1.0);
            p = WithAlpha(p, fill);
            c.set(x, y, p);
            // A gold rim 1.6 pixels wide and a faint light line inside it.
            const double rim = std::clamp(0.8 - std::fabs(d + 1.4) + 0.5, 0.0, 1.0);
            if (rim > 0) c.blend(x, y, WithAlpha(frame, rim));
            const double line = std::clamp(0.5 - std::fabs(d + 3.6) + 0.5, 0.0, 1.0);
            if (line > 0) c.blend(x, y, WithAlpha(inner, line));
        }
    ui::Cell("img\\ui_panel.png", 0, 0, kSize, kSize, "menu panel (nine pieces of 16)");
    // The shade: dark, fading out smoothly over its outer 16 pixels.
    Canvas sheet(2 * kSize, kSize);
    sheet.copyFrom(c, 0, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double d = RoundRectDistance(x + 0.5, y + 0.5, 16, 16, kSize - 16, kSize - 16, 4);
            const double t = std::clamp(1.0 - d / 16.0, 0.0, 1.0);
            sheet.set(kSize + x, y, {8, 6, 16, uint8_t(255 * t * t * (3 - 2 * t))});
        }
    ui::Cell("img\\ui_panel.png", kSize, 0, kSize, kSize, "soft shade (nine pieces of 16)");
    return WritePicture(ctx, "img\\ui_panel.png", sheet);
}
