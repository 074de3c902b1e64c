#include "pictures_ui_style.h"

#include <algorithm>
#include <cmath>

namespace ui {

// A maple leaf of radius r turned by angle, centred in the canvas.
void MapleLeaf(Canvas& c, double cx, double cy, double r, double angle, Rgba fill, Rgba vein) {
    std::vector<std::pair<double, double>> pts;
    // Five lobes, each with a pointed tip and two small teeth on its flanks.
    const double lobeLen[] = {1.0, 0.85, 0.6, 0.6, 0.85};
    for (int k = 0; k < 5; ++k) {
        double a0 = angle + k * 2 * M_PI / 5;
        double L = lobeLen[k];
        auto P = [&](double a, double rr) { pts.push_back({cx + rr * r * std::sin(a), cy - rr * r * std::cos(a)}); };
        P(a0 - 0.55, 0.35);
        P(a0 - 0.28, 0.62 * L);
        P(a0 - 0.22, 0.55 * L);
        P(a0, L);
        P(a0 + 0.22, 0.55 * L);
        P(a0 + 0.28, 0.62 * L);
        P(a0 + 0.55, 0.35);
    }
    c.fillPolygon(pts, fill);
    for (int k = 0; k < 5; ++k) {
        double a = angle + k * 2 * M_PI / 5;
        c.line(cx, cy, cx + 0.8 * lobeLen[k] * r * std::sin(a), cy - 0.8 * lobeLen[k] * r * std::cos(a), 1.6, vein);
    }
    double sa = angle + M_PI;
    c.line(cx, cy, cx + 0.55 * r * std::sin(sa + 0.3), cy - 0.55 * r * std::cos(sa + 0.3), 2.5, vein);
}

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

int NarrowedLabel(Canvas& c, const std::string& utf8, int x, int y, int w, int h, int size, double minScale, Rgba top,
                  Rgba bottom, Align align, Rgba edge, int edgeWidth) {
    auto natural = [&](int s) { return TextWidth(utf8, s) + 2 * edgeWidth; };
    while (size > 6 && (natural(size) * minScale > w || size + 2 * edgeWidth > h)) --size;
    const int wide = natural(size);
    if (wide <= w) {
        GradientLabel(c, utf8, x, y, w, h, size, top, bottom, edge, edgeWidth, align);
        return wide;
    }
    // Lettered at full width, then each column of the cell averages the
    // stretch of letters it covers (colours weighted by their alpha).
    Canvas full(wide, h);
    GradientLabel(full, utf8, 0, 0, wide, h, size, top, bottom, edge, edgeWidth, align);
    const double step = double(wide) / w;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            double r = 0, g = 0, b = 0, a = 0;
            const double from = i * step, to = from + step;
            for (int k = int(from); k < wide && k < to; ++k) {
                const double part = std::min(to, k + 1.0) - std::max(from, double(k));
                const Rgba p = full.get(k, j);
                const double pa = p.a * part;
                r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa;
            }
            if (a <= 0) continue;
            c.blend(x + i, y + j, {uint8_t(r / a + 0.5), uint8_t(g / a + 0.5), uint8_t(b / a + 0.5),
                                   uint8_t(std::min(255.0, a / step + 0.5))});
        }
    return w;
}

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

}  // namespace ui
