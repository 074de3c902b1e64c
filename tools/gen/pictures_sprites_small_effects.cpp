// The small effect pictures: img\p_spiral.png (an enemy's appearing spiral),
// img\p_festa.png (leaves, sparkles and falling pieces), img\barrier.png (the
// ring and the darkness window), img\glare.png and img\sippou.png.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

const Rgba kWhite = {255, 255, 255, 255};

// A maple leaf pointing up, centred on (cx, cy): five pointed, toothed lobes
// with deep notches between them, a stem and veins. Drawn faint and added
// over the field, the pointed outline is what makes it read as a leaf.
void Leaf(Canvas& c, double cx, double cy, double r, Rgba col) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 180; ++i) {
        const double a = 2 * kPi * i / 180;
        const double lobe = std::pow(std::abs(std::cos(2.5 * a)), 1.3);
        const double teeth = 0.08 * std::abs(std::sin(12.5 * a)) * lobe;
        // The two lower lobes are smaller, as on a real maple leaf.
        const double size = std::abs(a - kPi) < 0.45 * kPi ? 0.8 : 1.0;
        const double reach = size * (0.45 + 0.47 * lobe + teeth);
        pts.push_back({cx + r * reach * std::sin(a), cy - r * reach * std::cos(a)});
    }
    c.fillPolygon(pts, col);
    c.line(cx, cy + r * 0.95, cx, cy - r * 0.85, 2.0, Lighter(col, 0.5));
    for (double side : {-1.0, 1.0}) {
        c.line(cx, cy, cx + side * r * 0.85 * std::sin(0.4 * kPi), cy - r * 0.85 * std::cos(0.4 * kPi), 1.2,
               Lighter(col, 0.4));
        c.line(cx, cy, cx + side * r * 0.65 * std::sin(0.8 * kPi), cy - r * 0.65 * std::cos(0.8 * kPi), 1.0,
               Lighter(col, 0.4));
    }
}

}  // namespace

bool GenerateSmallEffectPictures(const GenContext& ctx) {
    SpriteSheet spiral("img\\p_spiral.png", 400, 200);
    spiral.strip(0, 0, 100, 100, 4, 8, "appearing spiral", Blend::Add, [](Canvas& c, int k) {
        for (int arm = 0; arm < 3; ++arm)
            for (int i = 0; i < 60; ++i) {
                const double t = i / 60.0, a = arm * 2 * kPi / 3 + t * 4 + k * 0.5;
                const double r = 6 + 40 * t;
                c.glow(49.5 + r * std::sin(a), 49.5 - r * std::cos(a), 4 + 3 * t,
                       WithAlpha(Mix({255, 255, 255, 255}, {140, 120, 255, 255}, t), 0.5 * (1 - t * 0.6)));
            }
        c.glow(49.5, 49.5, 14, kWhite);
    });
    if (!spiral.write(ctx)) return false;

    SpriteSheet festa("img\\p_festa.png", 300, 200);
    festa.cell(0, 0, 100, 100, "leaf A / sparkle A (also added)", Blend::Alpha, [](Canvas& c) {
        Leaf(c, 49.5, 49.5, 40, {255, 120, 50, 255});
    });
    festa.cell(100, 0, 100, 100, "leaf B / sparkle B (also added)", Blend::Alpha, [](Canvas& c) {
        Leaf(c, 49.5, 49.5, 36, {255, 200, 60, 255});
        c.glow(49.5, 49.5, 14, {255, 255, 220, 200});
    });
    festa.cell(200, 0, 100, 100, "checker tile", Blend::Alpha, [](Canvas& c) {
        c.fillRoundRect(6, 6, 88, 88, 10, {255, 210, 120, 150});
        c.strokeRect(14, 14, 72, 72, 3, {255, 250, 220, 170});
        DrawStar(c, 49.5, 49.5, 22, 9, 4, kPi / 4, {255, 250, 230, 170});
    });
    festa.cell(0, 100, 100, 100, "falling piece A", Blend::Alpha, [](Canvas& c) {
        DrawStar(c, 49.5, 49.5, 44, 20, 5, 0, {60, 30, 20, 200});
        DrawStar(c, 49.5, 49.5, 40, 17, 5, 0, {255, 200, 70, 255});
        DrawStar(c, 49.5, 49.5, 20, 9, 5, 0, {255, 245, 200, 255});
    });
    festa.cell(100, 100, 100, 100, "falling piece B", Blend::Alpha, [](Canvas& c) {
        for (int i = 0; i < 5; ++i) {  // a five-petal blossom
            const double a = 2 * kPi * i / 5;
            c.fillEllipse(49.5 + 20 * std::sin(a), 49.5 - 20 * std::cos(a), 15, 22, a, {255, 160, 200, 255});
        }
        c.fillCircle(49.5, 49.5, 10, {255, 230, 120, 255});
    });
    festa.cell(200, 100, 100, 100, "spare sparkle", Blend::Add, [](Canvas& c) {
        DrawStar(c, 49.5, 49.5, 46, 6, 4, 0, {255, 250, 220, 255});
        c.glow(49.5, 49.5, 20, kWhite);
    });
    if (!festa.write(ctx)) return false;

    SpriteSheet barrier("img\\barrier.png", 800, 400);
    barrier.cell(0, 0, 400, 400, "barrier ring", Blend::Add, [](Canvas& c) {
        // White, for the game tints it: a bright crest on a broad soft band,
        // and a veil rising toward it from the centre, so the whole disc
        // reads as the hazard (a ring hurts within three quarters of its
        // radius, just inside the crest).
        constexpr double kCrest = 0.88;
        for (int j = 0; j < 400; ++j)
            for (int i = 0; i < 400; ++i) {
                const double d = std::hypot(i - 199.5, j - 199.5) / 200;
                if (d >= 1) continue;
                const double off = d - kCrest;
                double v = std::exp(-off * off / (2 * 0.028 * 0.028)) + 0.5 * std::exp(-off * off / (2 * 0.08 * 0.08));
                if (d < kCrest) v = std::max(v, 0.3 * std::pow(d / kCrest, 3));
                v *= std::clamp((1 - d) / 0.04, 0.0, 1.0);  // nothing at the cell's edge
                const uint8_t b = uint8_t(std::clamp(v, 0.0, 1.0) * 255);
                c.set(i, j, {b, b, b, 255});
            }
    });
    barrier.cell(400, 0, 400, 400, "darkness window", Blend::Sub, [](Canvas& c) {
        // Dark outside, clear within: the game subtracts it around the ship.
        for (int j = 0; j < 400; ++j)
            for (int i = 0; i < 400; ++i) {
                const double d = std::hypot(i - 199.5, j - 199.5) / 200;
                const double v = std::clamp((d - 0.6) / 0.4, 0.0, 1.0);
                const uint8_t b = uint8_t(255 * v * v * (3 - 2 * v));
                c.set(i, j, {b, b, b, 255});
            }
    });
    if (!barrier.write(ctx)) return false;

    // Whole pictures: the capture glare (added) and the seven-treasures pattern.
    SpriteSheet glare("img\\glare.png", 256, 256);
    glare.cell(0, 0, 256, 256, "glare", Blend::Add, [](Canvas& c) {
        c.glow(127.5, 127.5, 120, {255, 230, 180, 200});
        c.glow(127.5, 127.5, 40, kWhite);
        for (int i = 0; i < 4; ++i) {
            const double a = kPi * i / 4;
            c.line(127.5 - 124 * std::sin(a), 127.5 - 124 * std::cos(a), 127.5 + 124 * std::sin(a),
                   127.5 + 124 * std::cos(a), i % 2 ? 2 : 4, {255, 250, 230, 150});
        }
    });
    if (!glare.write(ctx)) return false;

    // The size of the playfield mesh it is stretched over, so the pattern
    // lies on the field at its own scale behind a spell card. Drawn additive
    // over black behind the bullets: a dark ground and dim lines, so it
    // never outshines what the player must read.
    SpriteSheet sippou("img\\sippou.png", 460, 560);
    sippou.cell(0, 0, 460, 560, "seven treasures pattern (additive backdrop)", Blend::Add, [](Canvas& c) {
        c.fillRect(0, 0, 460, 560, {8, 5, 18, 255});
        // Interlocking circles on a 64-pixel lattice with a soft glow under each ring.
        for (int gy = -1; gy <= 9; ++gy)
            for (int gx = -1; gx <= 8; ++gx) {
                c.strokeCircle(gx * 64, gy * 64, 45.25, 7, {30, 18, 56, 255});
                c.strokeCircle(gx * 64 + 32, gy * 64 + 32, 45.25, 7, {26, 16, 50, 255});
            }
        for (int gy = -1; gy <= 9; ++gy)
            for (int gx = -1; gx <= 8; ++gx) {
                c.strokeCircle(gx * 64, gy * 64, 45.25, 2, {100, 76, 150, 255});
                c.strokeCircle(gx * 64 + 32, gy * 64 + 32, 45.25, 2, {84, 64, 130, 255});
            }
        for (int gy = 0; gy <= 9; ++gy)
            for (int gx = 0; gx <= 8; ++gx) {
                DrawStar(c, gx * 64 + 32, gy * 64, 6, 3, 4, 0, {150, 130, 90, 255});
                DrawStar(c, gx * 64, gy * 64 + 32, 6, 3, 4, 0, {150, 130, 90, 255});
            }
    });
    return sippou.write(ctx);
}
