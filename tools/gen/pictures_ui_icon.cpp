// The game's icon: a maple leaf inside the support's absorbing circle (red on
// the left, blue on the right) on a dusk tile. Drawn at each size rather than
// scaled, so the small ones stay sharp: the stars, the bullets and the veins
// drop out where they would only blur.
//
// img\icon.png is the window's icon; the desktop icons (hicolor sizes 32 to
// 256) go to the folder given with --icons.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "picture_encode.h"
#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

constexpr Rgba kRed{236, 64, 72, 255};
constexpr Rgba kBlue{70, 140, 250, 255};

// The circle: a ring whose colour turns from red to blue across the middle.
void SupportRing(Canvas& c, double cx, double cy, double r, double width) {
    const int size = c.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double coverage = std::clamp(width / 2 - std::abs(std::hypot(dx, dy) - r) + 0.5, 0.0, 1.0);
            if (coverage <= 0) continue;
            const double t = std::clamp(0.5 + dx / (0.35 * r), 0.0, 1.0);
            // Brighter on its outer edge, like the game's circle.
            const double rim = std::clamp((std::hypot(dx, dy) - r) / width + 0.5, 0.0, 1.0);
            Rgba col = Mix(Mix(kRed, kBlue, t), ui::kWhite, 0.35 * rim);
            c.blend(x, y, WithAlpha(col, coverage));
        }
}

// A broad maple leaf pointing up, turned by angle: five lobes (the lower two
// small), each edge with two teeth, and its stem. Broader than the falling
// leaves of the title, so that it reads as a leaf even at 32 pixels.
std::vector<std::pair<double, double>> IconLeaf(double cx, double cy, double r, double angle) {
    std::vector<std::pair<double, double>> pts;
    const double lobes[] = {1.0, 0.86, 0.56, 0.56, 0.86};
    auto at = [&](double a, double rr) { pts.push_back({cx + rr * r * std::sin(a), cy - rr * r * std::cos(a)}); };
    for (int k = 0; k < 5; ++k) {
        const double a = angle + k * 2 * M_PI / 5, L = lobes[k];
        // Each edge from the valley out to the tip, then back down the other side.
        const double edge[][2] = {{-0.63, 0.26}, {-0.5, 0.5 * L}, {-0.38, 0.47 * L}, {-0.3, 0.78 * L},
                                  {-0.17, 0.7 * L}, {0.0, L}};
        for (const auto& e : edge) at(a + e[0], e[1]);
        for (int i = 4; i >= 0; --i) at(a - edge[i][0], edge[i][1]);
    }
    return pts;
}

Canvas GameIcon(int size) {
    const double s = size;
    Canvas tile(size, size);
    // The dusk of the title: night blue at the top, a warm glow below.
    Canvas sky(size, size);
    for (int y = 0; y < size; ++y) {
        const double t = (y + 0.5) / s;
        const Rgba row = t < 0.6 ? Mix({14, 14, 44, 255}, {58, 30, 82, 255}, t / 0.6)
                                 : Mix({58, 30, 82, 255}, {168, 78, 58, 255}, (t - 0.6) / 0.4);
        for (int x = 0; x < size; ++x) sky.set(x, y, row);
    }
    if (size >= 64) {
        // A few stars in the dark top corners.
        for (auto [sx, sy, sr] : {std::tuple{0.16, 0.14, 0.012}, {0.86, 0.12, 0.014}, {0.3, 0.07, 0.008},
                                  {0.72, 0.2, 0.008}, {0.1, 0.34, 0.008}})
            sky.fillCircle(s * sx, s * sy, std::max(0.8, s * sr), {255, 244, 210, 230});
    }
    // The rounded tile cuts the sky out.
    Canvas mask(size, size);
    const int inset = size >= 64 ? size / 32 : 1;
    mask.fillRoundRect(inset, inset, size - 2 * inset, size - 2 * inset, s * 0.2, ui::kWhite);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t a = mask.get(x, y).a;
            if (a) tile.set(x, y, WithAlpha(sky.get(x, y), a / 255.0));
        }

    const double cx = s * 0.5, cy = s * 0.5;
    // The absorbing circle's light, then the circle itself.
    tile.glow(cx, cy, s * 0.46, {255, 150, 90, 60});
    SupportRing(tile, cx, cy, s * 0.385, std::max(2.2, s * 0.07));
    if (size >= 64) {
        // Two bullets on their way in, one of each colour.
        for (auto [bx, by, col] : {std::tuple{0.2, 0.78, kRed}, std::tuple{0.84, 0.3, kBlue}}) {
            tile.fillCircle(s * bx, s * by, s * 0.05, col);
            tile.fillCircle(s * bx, s * by, s * 0.026, ui::kWhite);
        }
    }

    // The leaf over the circle: a dark rim, the leaf, a light glint, the veins.
    const double r = s * 0.33, turn = -0.3, lx = cx + s * 0.01, ly = cy + s * 0.03;
    const double w = std::max(1.0, s / 48.0);
    const double stem = turn + M_PI + 0.25;
    tile.line(lx, ly, lx + 0.62 * r * std::sin(stem), ly - 0.62 * r * std::cos(stem), 2.6 * w, {90, 22, 18, 255});
    tile.fillPolygon(IconLeaf(lx, ly, r * 1.07 + w, turn), {90, 22, 18, 255});
    tile.fillPolygon(IconLeaf(lx, ly, r, turn), {236, 92, 38, 255});
    tile.line(lx, ly, lx + 0.6 * r * std::sin(stem), ly - 0.6 * r * std::cos(stem), 1.3 * w, {236, 92, 38, 255});
    Canvas glint(size, size);
    glint.fillPolygon(IconLeaf(lx - r * 0.1, ly - r * 0.1, r * 0.6, turn), {255, 206, 110, 140});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (glint.get(x, y).a && tile.get(x, y).a) tile.blend(x, y, glint.get(x, y));
    if (size >= 48) {
        const double lobes[] = {1.0, 0.86, 0.56, 0.56, 0.86};
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * M_PI / 5;
            tile.line(lx, ly, lx + 0.72 * lobes[k] * r * std::sin(a), ly - 0.72 * lobes[k] * r * std::cos(a), w,
                      {160, 46, 24, 255});
        }
    }
    return tile;
}

}  // namespace

bool WriteGameIcons(const GenContext& ctx) {
    if (!WritePicture(ctx, "img\\icon.png", GameIcon(128))) return false;
    if (ctx.icons.empty()) return true;
    // The desktop's icons are no game data: written beside it, not into it.
    GenContext desktop = ctx;
    desktop.out = ctx.icons;
    desktop.written = nullptr;
    for (int size : {32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        if (!WriteOutputFile(desktop, "hicolor\\" + name + "\\apps\\orrandel.png", EncodePng(GameIcon(size))))
            return false;
    }
    return true;
}
