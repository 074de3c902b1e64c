// img\titlelogo.png: the 14 pieces the logo is assembled from. Pieces come in
// pairs, a dark under-piece drawn first a few pixels off and the coloured
// piece over it: the logotype, a halo (the piece that glows while a field is
// open) and six maple leaves scattered around the word.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

const char* const kFile = "img\\titlelogo.png";
constexpr Rgba kShadow{30, 10, 16, 210};

// Places a piece and its shadow twin: front at (fx, fy), shadow at (sx, sy).
void Pair(Canvas& sheet, const Canvas& front, int fx, int fy, int sx, int sy, const std::string& name) {
    Canvas shadow(front.width(), front.height());
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x) {
            // Dilate by one pixel so the dark piece rims the coloured one.
            int a = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) a = std::max<int>(a, front.get(x + dx, y + dy).a);
            if (a) shadow.set(x, y, WithAlpha(kShadow, a / 255.0));
        }
    sheet.copyFrom(front, fx, fy);
    sheet.copyFrom(shadow, sx, sy);
    RegisterCell(kFile, fx, fy, front.width(), front.height(), name);
    RegisterCell(kFile, sx, sy, front.width(), front.height(), name + " shadow");
}

// A leaf in a size x size cell, centred at (cx, cy) of the cell.
Canvas Leaf(int size, double cx, double cy, double r, double angle, Rgba fill) {
    Canvas c(size, size);
    ui::MapleLeaf(c, cx, cy, r, angle, fill, Mix(fill, {90, 20, 10, 255}, 0.5));
    // A light glint on the upper side.
    Canvas glint(size, size);
    ui::MapleLeaf(glint, cx, cy, r * 0.55, angle, {255, 255, 220, 70}, {0, 0, 0, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba g = glint.get(x - size / 12, y - size / 12);
            if (g.a && c.get(x, y).a) c.blend(x, y, g);
        }
    return c;
}

Canvas Logotype() {
    Canvas c(600, 340);
    ui::GradientLabel(c, "Orrandel", 16, 66, 568, 144, 132, {255, 244, 200, 255}, {226, 92, 40, 255},
                      {60, 16, 16, 255}, 4, Align::Center, 3);
    c.line(70, 214, 530, 214, 2.5, {255, 214, 120, 255});
    c.fillCircle(70, 214, 4, {255, 214, 120, 255});
    c.fillCircle(530, 214, 4, {255, 214, 120, 255});
    EnglishLettering latin;
    ui::GradientLabel(c, ui::Words("秋風に舞う弾幕", "Bullets on the Autumn Wind"), 176, 220, 248, 40, 28, ui::kWhite, {255, 214, 150, 255},
                      {60, 16, 16, 255}, 3, Align::Center, 1);
    return c;
}

// A crescent moon among a few stars, above the word; the piece that glows.
Canvas Halo() {
    Canvas c(280, 240);
    Canvas moon(280, 240);
    moon.fillCircle(140, 70, 46, {255, 240, 190, 255});
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 280; ++x)
            if (std::hypot(x + 0.5 - 162, y + 0.5 - 56) < 42) moon.set(x, y, {0, 0, 0, 0});
    c.blit(moon, 0, 0);
    const double stars[][3] = {{40, 40, 7}, {232, 30, 6}, {70, 104, 4}, {222, 96, 5}, {184, 14, 3}, {18, 98, 3}};
    for (const auto& s : stars) {
        double x = s[0], y = s[1], r = s[2];
        c.fillPolygon({{x, y - 2.2 * r}, {x + 0.5 * r, y - 0.5 * r}, {x + 2.2 * r, y}, {x + 0.5 * r, y + 0.5 * r},
                       {x, y + 2.2 * r}, {x - 0.5 * r, y + 0.5 * r}, {x - 2.2 * r, y}, {x - 0.5 * r, y - 0.5 * r}},
                      {255, 244, 210, 255});
    }
    return c;
}

}  // namespace

bool WriteTitleLogoPicture(const GenContext& ctx) {
    Canvas sheet(880, 920);
    Pair(sheet, Logotype(), 0, 240, 0, 580, "logotype");
    Pair(sheet, Halo(), 600, 0, 600, 240, "halo (glow)");
    // Leaves sit towards the outside of their cells so they frame the word rather than cover it.
    Pair(sheet, Leaf(120, 64, 52, 44, 0.3, {214, 58, 36, 255}), 0, 0, 300, 0, "leaf 120");
    Pair(sheet, Leaf(120, 48, 60, 44, -0.5, {236, 128, 40, 255}), 0, 120, 300, 120, "leaf 120 b");
    Pair(sheet, Leaf(100, 60, 40, 34, 0.9, {240, 180, 50, 255}), 120, 0, 420, 0, "leaf 100");
    Pair(sheet, Leaf(140, 52, 92, 44, -0.2, {200, 40, 40, 255}), 120, 100, 420, 100, "leaf 140");
    Pair(sheet, Leaf(80, 40, 44, 28, 1.4, {230, 100, 40, 255}), 220, 0, 520, 0, "leaf 80");
    return WritePicture(ctx, kFile, sheet);
}
