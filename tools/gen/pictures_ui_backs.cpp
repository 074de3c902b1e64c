// img\title_back.png (title background) and img\stage_back.png (information
// panel and the frame around the field).
#include <algorithm>
#include <cmath>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

bool WriteTitleBack(const GenContext& ctx) {
    Canvas c = ui::DuskLandscape(800, 600, 2024);
    ui::FallingLeaves(c, 60, 7, 150);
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
    ui::FallingLeaves(c, 40, 99, 60);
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
