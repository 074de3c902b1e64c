// img\title_back.png (title background) and img\stage_back.png (information
// panel and the frame around the field).
#include <algorithm>
#include <cmath>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// An autumn evening: dusk sky, ridges, a glowing horizon and dark rice fields.
Canvas DuskLandscape(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    const int horizon = h * 7 / 10;
    for (int y = 0; y < h; ++y) {
        Rgba row;
        if (y < horizon) {
            double t = double(y) / horizon;
            row = t < 0.6 ? Mix({14, 12, 40, 255}, {70, 36, 78, 255}, t / 0.6)
                          : Mix({70, 36, 78, 255}, {214, 110, 60, 255}, (t - 0.6) / 0.4);
        } else {
            row = Mix({40, 22, 24, 255}, {12, 8, 12, 255}, double(y - horizon) / (h - horizon));
        }
        c.fillRect(0, y, w, 1, row);
    }
    // Stars in the upper sky.
    Rng rng(seed);
    for (int k = 0; k < 90; ++k) {
        double x = rng.range(0, w), y = rng.range(0, horizon * 0.5), b = rng.range(0.3, 1.0);
        c.fillCircle(x, y, rng.range(0.5, 1.3), {255, 250, 230, uint8_t(200 * b)});
    }
    // Two mountain ridges, the nearer one darker.
    const Rgba ridge[] = {{58, 30, 60, 255}, {30, 16, 32, 255}};
    for (int layer = 0; layer < 2; ++layer) {
        for (int x = 0; x < w; ++x) {
            double n = FractalNoise(x / (layer ? 90.0 : 160.0), layer * 7.0, 4, seed + 11 + layer);
            int top = int(horizon - (layer ? 40 : 110) * n - (layer ? 10 : 30));
            for (int y = std::max(top, 0); y < horizon + 2; ++y) c.set(x, y, ridge[layer]);
        }
    }
    // Rows of rice stubble catching the last light.
    for (int y = horizon + 6; y < h; y += 5 + (y - horizon) / 10) {
        double t = double(y - horizon) / (h - horizon);
        c.fillRect(0, y, w, 1, {120, 60, 40, uint8_t(90 * (1 - t))});
    }
    return c;
}

void FallingLeaves(Canvas& c, int count, uint32_t seed, uint8_t alpha) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        double x = rng.range(0, c.width()), y = rng.range(0, c.height()), r = rng.range(3, 8);
        double a = rng.range(0, 6.28);
        Rgba col = Mix({220, 60, 40, 255}, {245, 170, 60, 255}, rng.unit());
        c.fillEllipse(x, y, r, r * 0.55, a, WithAlpha(col, alpha / 255.0));
    }
}

bool WriteTitleBack(const GenContext& ctx) {
    Canvas c = DuskLandscape(800, 600, 2024);
    FallingLeaves(c, 60, 7, 150);
    // A soft dark band behind the menu and the help line keeps the text legible.
    for (int y = 170; y < 530; ++y)
        for (int x = 440; x < 800; ++x) {
            double fx = std::min(1.0, (x - 440) / 120.0);
            double fy = std::min({1.0, (y - 170) / 40.0, (530 - y) / 40.0});
            c.blend(x, y, {10, 8, 20, uint8_t(110 * fx * fy)});
        }
    c.gradientRect(0, 515, 800, 85, {10, 8, 20, 0}, {10, 8, 20, 170});
    return WritePicture(ctx, "img\\title_back.png", c);
}

bool WriteStageBack(const GenContext& ctx) {
    const char* const file = "img\\stage_back.png";
    Canvas c(800, 600);
    // Dark lacquer with a faint grain behind the panel.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            double n = FractalNoise(x / 220.0, y / 14.0, 3, 505);
            int v = int(18 + 16 * n);
            c.set(x, y, {uint8_t(v + 10), uint8_t(v), uint8_t(v + 6), 255});
        }
    FallingLeaves(c, 40, 99, 60);
    // Panel sections: scores, gauge, counters; a thin gold rule between them.
    const Rgba rule{200, 160, 90, 160};
    c.fillRoundRect(8, 52, 320, 100, 8, {0, 0, 0, 70});
    c.fillRoundRect(8, 156, 320, 108, 8, {0, 0, 0, 70});
    c.fillRoundRect(8, 266, 320, 78, 8, {0, 0, 0, 70});
    c.fillRect(20, 153, 296, 1, rule);
    c.fillRect(20, 264, 296, 1, rule);
    c.fillRect(20, 345, 296, 1, rule);
    // Frame around the field (the field picture covers (340, 20)-(780, 580)).
    c.fillRect(332, 12, 456, 576, {60, 40, 30, 255});
    c.strokeRect(332, 12, 456, 576, 2, {220, 180, 100, 255});
    c.strokeRect(336, 16, 448, 568, 1, {120, 90, 50, 255});
    c.fillRect(340, 20, 440, 560, {0, 0, 0, 255});
    for (double cx : {332.0, 788.0})
        for (double cy : {12.0, 588.0}) c.fillCircle(cx, cy, 6, {220, 180, 100, 255});
    RegisterCell(file, 0, 0, 340, 600, "information panel");
    RegisterCell(file, 340, 20, 440, 560, "field (covered by the field picture)");
    return WritePicture(ctx, file, c);
}

}  // namespace

bool WriteBackPictures(const GenContext& ctx) { return WriteTitleBack(ctx) && WriteStageBack(ctx); }
