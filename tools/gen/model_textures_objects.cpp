// The scenery's pictures: maple, ginkgo, rice and the roadside stall.
#include <algorithm>
#include <cmath>

#include "model_textures.h"
#include "texture_paint.h"

Canvas PaintBark() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Scaling y by 0.15 draws the noise out into upright streaks, while the period of 64
            // matches the canvas width so the bark joins around a trunk.
            const double n = TileNoise(x, y * 0.15, 4, 64, 0, 3, 41);
            c.set(x, y, Mix(Rgba{54, 40, 32, 255}, Rgba{104, 84, 66, 255}, n));
        }
    return c;
}

Canvas PaintMapleLeaves() {
    // Rows run from the crown's top (sunlit orange) down to its shaded underside;
    // columns go once around it, so the noise repeats across.
    Canvas c(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double t = y / 127.0;
            // Both ramps hold the same red at t = 0.35, so no line shows where they meet. Dividing
            // by 127 makes the last row exactly t = 1.
            Rgba base = t < 0.35 ? Mix(Rgba{240, 150, 58, 255}, Rgba{214, 84, 40, 255}, t / 0.35)
                                 : Mix(Rgba{214, 84, 40, 255}, Rgba{92, 30, 26, 255}, (t - 0.35) / 0.65);
            const double clumps = TileNoise(x, y, 10, 128, 0, 3, 42);
            const double specks = TileNoise(x, y, 3, 128, 0, 1, 43);
            base = Shade(base, 0.72 + 0.5 * clumps);
            // Specks go on after the shading, so clumps don't darken them, and stop after row 76,
            // where t passes 0.6.
            if (specks > 0.82 && t < 0.6) base = Mix(base, Rgba{246, 196, 84, 255}, 0.6);
            c.set(x, y, base);
        }
    return c;
}

Canvas PaintBillboardTree() {
    Canvas c(128, 256);
    const Rgba bark{88, 66, 50, 255};
    c.fillRect(58, 170, 12, 86, bark);
    c.line(64, 200, 42, 168, 4, bark);
    c.line(64, 190, 88, 160, 4, bark);
    Rng rng(44);
    // A tall crown of leaf clumps, lit from the left.
    for (int i = 0; i < 150; ++i) {
        // One r serves both axes, so clumps fill an ellipse 46 by 92 pixels in half-size.
        const double a = rng.unit() * 2 * kTexturePi, r = std::sqrt(rng.unit());
        const double cx = 64 + r * 46 * std::cos(a);
        const double cy = 108 + r * 92 * std::sin(a);
        // Sideways position counts most: the left edge adds about 0.51 and the right takes as much
        // away, while the top adds only 0.23. The clamp is needed because the left edge alone
        // already reaches 1.06.
        const double light = std::clamp(0.55 + (64 - cx) / 90.0 + (108 - cy) / 400.0, 0.0, 1.0);
        const Rgba leaf = Mix(Rgba{170, 118, 36, 255}, Rgba{246, 206, 84, 255}, light * (0.7 + 0.3 * rng.unit()));
        c.fillCircle(cx, cy, 7 + rng.unit() * 7, leaf);
    }
    return c;
}

Canvas PaintRicePlant() {
    Canvas c(64, 128);
    Rng rng(45);
    for (int i = 0; i < 22; ++i) {
        const double base = 20 + rng.unit() * 24, lean = (rng.unit() - 0.5) * 36;
        const double top = 28 + rng.unit() * 30;
        const Rgba stalk = Mix(Rgba{150, 136, 58, 255}, Rgba{196, 170, 74, 255}, rng.unit());
        c.line(base, 127, base + lean, top, 2.0, stalk);
        // The ear droops from the top of its stalk, heavy with grain.
        const double dir = lean >= 0 ? 1.0 : -1.0;
        // Grains step 2.5 pixels outward on the side the stalk leans to, and the squared term
        // shortens each drop: k = 1 lies 2.95 below the tip, k = 5 only 9.75.
        for (int k = 0; k < 6; ++k)
            c.fillCircle(base + lean + dir * (2.5 * k), top + 3.2 * k - 0.25 * k * k, 2.6,
                         Mix(Rgba{214, 168, 60, 255}, Rgba{238, 200, 92, 255}, rng.unit()));
    }
    return c;
}

Canvas PaintWood() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double n = TileNoise(x * 0.1, y, 2, 0, 0, 3, 45);
            Rgba v = Mix(Rgba{104, 72, 44, 255}, Rgba{160, 118, 76, 255}, n);
            // Seams fall on rows 0, 16, 32 and 48, so a repeated picture keeps its planks 16 rows
            // wide.
            if (y % 16 == 0) v = Shade(v, 0.6);  // plank seams
            c.set(x, y, v);
        }
    return c;
}

Canvas PaintAwning() {
    Canvas c(64, 64);
    // Stripes are 8 pixels wide, red first; 64 holds four full pairs, so the pattern carries on
    // when repeated across.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) c.set(x, y, (x / 8) % 2 ? Rgba{232, 222, 200, 255} : Rgba{176, 40, 36, 255});
    return c;
}
