/*
 * Paints three ground pictures and the scenery's bark, leaves, tree, rice, wood and awning, each
 * returned as a new Canvas. The ground painters hand PaintGround a function of world position that
 * it calls once per pixel; the function builds its colour in layers, so a later Mix covers an
 * earlier one. Noise wrapped over the segment length and sine curves making whole turns along it
 * let the two ends meet. The scenery painters work in plain pixel coordinates.
 */
#include "model_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.141592653589793;

// Fractal noise that wraps along z with period `length`, so the ground's far
// edge meets the next segment's near edge.
double WrappedNoise(double x, double z, double length, double scale, uint32_t seed) {
    // t weighs the copy shifted back by one length. At z = 0 only a counts, at z = length only b,
    // and both then sample the noise at 0, so the ends agree. x is not wrapped.
    const double t = z / length;
    const double a = FractalNoise(x * scale, z * scale, 4, seed);
    const double b = FractalNoise(x * scale, (z - length) * scale, 4, seed);
    return a * (1.0 - t) + b * t;
}

Rgba Shade(Rgba c, double f) {
    // Clamped before the cast, since a double too large for uint8_t has no defined result: 200 at
    // f = 1.5 is 300 and becomes 255.
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

double SmoothStep(double e0, double e1, double x) {
    // e0 and e1 must differ, as their gap is the divisor. SmoothStep(1000, 1500, 1125) has t =
    // 0.25 and returns about 0.16.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Paints every pixel from a function of its world position (x across, z along
// the scroll axis; the top row is the far end of the segment).
Canvas PaintGround(int w, int h, double width, double length, const std::function<Rgba(double, double)>& at) {
    Canvas c(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // Sampling at pixel centres keeps the first and last rows half a pixel inside the
            // segment, so rows stay evenly spaced across a join.
            const double x = (px + 0.5) / w * width - width / 2;
            const double z = (1.0 - (py + 0.5) / h) * length;
            c.set(px, py, at(x, z));
        }
    return c;
}

// A band (road, stream) of half width hw around centre; 0 outside, 1 inside.
double Band(double x, double centre, double hw, double soft) { return 1.0 - SmoothStep(hw - soft, hw + soft, std::fabs(x - centre)); }

}  // namespace

Canvas PaintMeadowGround(double width, double length) {
    return PaintGround(768, 256, width, length, [=](double x, double z) {
        const double n = WrappedNoise(x, z, length, 0.006, 11);
        const double fine = WrappedNoise(x, z, length, 0.05, 12);
        Rgba c = Mix(Rgba{82, 136, 58, 255}, Rgba{128, 170, 72, 255}, n);
        if (std::fabs(x) > 1000) c = Mix(c, Rgba{60, 104, 50, 255}, SmoothStep(1000, 1500, std::fabs(x)));
        // Rice paddies right of the road: flooded plots between earth ridges.
        if (x > 200 && x < 1100) {
            // Plot coordinates restart every 300 units, three plots across the strip. Plots
            // continue unbroken over a join only when length is a multiple of 300.
            const double cx = std::fmod(x - 200, 300.0), cz = std::fmod(z, 300.0);
            const bool ridge = cx < 14 || cx > 286 || cz < 14 || cz > 286;
            if (ridge) {
                c = Mix(Rgba{150, 128, 84, 255}, Rgba{120, 150, 70, 255}, fine * 0.5);
            } else {
                c = Mix(Rgba{96, 140, 110, 255}, Rgba{120, 168, 96, 255}, n);
                if (std::fmod(cx, 18.0) < 7) c = Shade(c, 0.82);  // rows of seedlings
            }
        }
        // The winding dirt road.
        const double road = Band(x, 40 + 60 * std::sin(2 * kPi * z / length), 55, 10);
        // With half width 55 and softness 10 the band is 1 up to 45 units from its centre and 0
        // from 65 on. The centre swings between -20 and 100, so the road ends by x = 165, short of
        // the paddies.
        c = Mix(c, Mix(Rgba{178, 150, 104, 255}, Rgba{150, 124, 86, 255}, fine), road);
        // The stream on the left, with sandy banks.
        const double sx = -760 + 120 * std::sin(4 * kPi * z / length + 1.0);
        // Sand first, then the narrower water over it: the water is gone 52 units from sx, the
        // sand only at 70, which leaves a bank on both sides.
        c = Mix(c, Rgba{186, 170, 120, 255}, Band(x, sx, 62, 8));
        const double water = Band(x, sx, 46, 6);
        c = Mix(c, Mix(Rgba{56, 104, 160, 255}, Rgba{110, 160, 200, 255}, Band(x, sx, 14, 10) * 0.6 + fine * 0.3), water);
        // Flowers in the grass.
        if (road < 0.1 && water < 0.1 && x < 200 && fine > 0.78) c = Mix(c, Rgba{240, 236, 200, 255}, 0.7);
        return c;
    });
}

Canvas PaintForestEdgeGround(double width, double length) {
    return PaintGround(768, 128, width, length, [=](double x, double z) {
        const double n = WrappedNoise(x, z, length, 0.008, 21);
        const double fine = WrappedNoise(x, z, length, 0.05, 22);
        Rgba c = Mix(Rgba{70, 118, 52, 255}, Rgba{104, 148, 64, 255}, n);
        // Forest floor beyond the clearing, with shadow blotches.
        const double floor = SmoothStep(520, 700, std::fabs(x) + 80 * (n - 0.5));
        // The noise moves the forest's edge by up to 40 units either way: at |x| = 560, n = 0
        // gives no forest floor and n = 1 about 0.42.
        c = Mix(c, Mix(Rgba{46, 64, 36, 255}, Rgba{78, 74, 44, 255}, fine), floor);
        const double path = Band(x, 30 * std::sin(2 * kPi * z / length), 45, 10);
        c = Mix(c, Mix(Rgba{160, 136, 96, 255}, Rgba{132, 110, 78, 255}, fine), path);
        if (path < 0.1 && floor < 0.5 && fine > 0.8) c = Mix(c, Rgba{220, 210, 120, 255}, 0.6);
        return c;
    });
}

Canvas PaintDeepForestGround(double width, double length) {
    return PaintGround(768, 512, width, length, [=](double x, double z) {
        const double n = WrappedNoise(x, z, length, 0.006, 31);
        const double fine = WrappedNoise(x, z, length, 0.04, 32);
        Rgba c = Mix(Rgba{44, 70, 38, 255}, Rgba{86, 98, 56, 255}, n);
        if (fine > 0.7) c = Mix(c, Rgba{120, 84, 46, 255}, 0.5);  // fallen leaves
        const double path = Band(x, 60 * std::sin(6 * kPi * z / length), 40, 10);
        c = Mix(c, Mix(Rgba{124, 102, 70, 255}, Rgba{100, 82, 58, 255}, fine), path);
        // The centre stays within 370 to 670, clear of the path, which reaches no further than x =
        // 110.
        const double sx = 520 + 150 * std::sin(4 * kPi * z / length);
        c = Mix(c, Rgba{92, 86, 62, 255}, Band(x, sx, 48, 8));
        c = Mix(c, Mix(Rgba{40, 72, 96, 255}, Rgba{80, 120, 140, 255}, fine), Band(x, sx, 34, 6));
        return c;
    });
}

Canvas PaintBark() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The lower frequency along y stretches the noise about eight times, into upright
            // streaks.
            const double n = FractalNoise(x * 0.5, y * 0.06, 3, 41);
            c.set(x, y, Mix(Rgba{70, 48, 30, 255}, Rgba{128, 96, 64, 255}, n));
        }
    return c;
}

Canvas PaintLeaves() {
    Canvas c(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double n = FractalNoise(x * 0.12, y * 0.12, 4, 42);
            c.set(x, y, Mix(Rgba{34, 84, 30, 255}, Rgba{110, 168, 66, 255}, n));
        }
    return c;
}

Canvas PaintBillboardTree() {
    Canvas c(128, 256);
    // Trunk and limbs come before the crown, so the leaf discs cover their upper ends.
    c.fillRect(56, 150, 16, 106, Rgba{96, 66, 40, 255});
    c.line(64, 190, 40, 160, 5, Rgba{96, 66, 40, 255});
    c.line(64, 180, 90, 150, 5, Rgba{96, 66, 40, 255});
    Rng rng(43);
    for (int i = 0; i < 60; ++i) {
        // The square root spreads clumps evenly over the crown's area; a plain unit() would crowd
        // them at the middle.
        const double a = rng.unit() * 2 * kPi, r = std::sqrt(rng.unit()) * 44;
        const double cx = 64 + r * std::cos(a), cy = 100 + r * std::sin(a) * 1.5;
        c.fillCircle(cx, cy, 10 + rng.unit() * 10, Mix(Rgba{38, 92, 34, 255}, Rgba{104, 160, 60, 255}, rng.unit()));
    }
    return c;
}

Canvas PaintRicePlant() {
    Canvas c(64, 128);
    Rng rng(44);
    for (int i = 0; i < 18; ++i) {
        // Each draw advances rng, so adding or moving one changes every later stalk.
        const double base = 22 + rng.unit() * 20, lean = (rng.unit() - 0.5) * 50;
        const double top = 10 + rng.unit() * 40;
        c.line(base, 127, base + lean, top, 2.2, Mix(Rgba{70, 130, 40, 255}, Rgba{150, 190, 70, 255}, rng.unit()));
    }
    return c;
}

Canvas PaintWood() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Here the low frequency is along x, so the grain runs along the planks.
            const double n = FractalNoise(x * 0.04, y * 0.6, 3, 45);
            Rgba v = Mix(Rgba{112, 78, 46, 255}, Rgba{170, 128, 82, 255}, n);
            if (y % 16 == 0) v = Shade(v, 0.6);  // plank seams
            c.set(x, y, v);
        }
    return c;
}

Canvas PaintAwning() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) c.set(x, y, (x / 8) % 2 ? Rgba{236, 230, 214, 255} : Rgba{186, 46, 40, 255});
    return c;
}
