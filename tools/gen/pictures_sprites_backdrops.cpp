// The far backdrops stretched over the field background's dome
// (img\distant_field.jpg, also the result scene's picture for Morrit, and
// img\distant_forest.jpg) and model\particles.bmp, a soft dot texture.
//
// The dome maps the picture's rows to height angles: distant_field spans
// +20 degrees (row 0) to -20 (row 599), the horizon at row 300;
// distant_forest spans +76 to -20, the horizon at row 475. Below the horizon
// both fade into the haze the fog of their stage ends in, so the fogged
// ground meets the dome without a seam.
#include <algorithm>
#include <cmath>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

struct SkyStop {
    int row;
    Rgba colour;
};

// Sky colour by row through the stops, with long streaky clouds lit from below.
void Sky(Canvas& c, int horizon, const std::vector<SkyStop>& stops, Rgba cloudLit, Rgba cloudShade, unsigned seed) {
    for (int y = 0; y < horizon; ++y) {
        Rgba base = stops.front().colour;
        for (size_t i = 0; i + 1 < stops.size(); ++i)
            if (y >= stops[i].row && y <= stops[i + 1].row)
                base = Mix(stops[i].colour, stops[i + 1].colour,
                           double(y - stops[i].row) / std::max(1, stops[i + 1].row - stops[i].row));
        if (y > stops.back().row) base = stops.back().colour;
        for (int x = 0; x < c.width(); ++x) {
            const double n = FractalNoise(x / 220.0, y / 22.0, 4, seed);
            const double cloud = std::clamp((n - 0.56) * 3.2, 0.0, 1.0) * (0.3 + 0.7 * y / horizon);
            const double lit = std::clamp(FractalNoise(x / 90.0, y / 12.0, 2, seed + 5), 0.0, 1.0);
            c.set(x, y, Mix(base, Mix(cloudShade, cloudLit, lit), cloud * 0.75));
        }
    }
}

// A ridge line: for each column the height of the range, filled below and
// hazier toward its foot.
void Ridge(Canvas& c, int baseY, double amp, double scale, unsigned seed, Rgba col, Rgba haze, int bottom) {
    for (int x = 0; x < c.width(); ++x) {
        const double h = FractalNoise(x / scale, 0.5, 4, seed) * amp;
        const int top = int(baseY - h);
        for (int y = std::max(top, 0); y < bottom; ++y)
            c.set(x, y, Mix(col, haze, std::clamp(double(y - top) / (bottom - top + 1), 0.0, 1.0) * 0.8));
    }
}

}  // namespace

bool GenerateBackdropPictures(const GenContext& ctx) {
    // Evening over open country: a sun low on the right, clouds lit from below,
    // far blue-violet hills and fields melting into the amber haze.
    SpriteSheet field("img\\distant_field.jpg", 800, 600);
    field.cell(0, 0, 800, 600, "distant field", Blend::Alpha, [](Canvas& c) {
        const Rgba haze{214, 172, 128, 255};
        Sky(c, 300,
            {{0, {78, 92, 150, 255}}, {120, {150, 128, 160, 255}}, {220, {226, 160, 126, 255}},
             {300, {244, 196, 138, 255}}},
            {250, 200, 160, 255}, {132, 102, 126, 255}, 61);
        for (int y = 0; y < 300; ++y)  // the sun's glow
            for (int x = 0; x < 800; ++x) {
                const double d = std::hypot((x - 560) / 1.6, y - 262.0);
                c.set(x, y, Mix(c.get(x, y), {255, 232, 170, 255}, std::clamp(1.0 - d / 140.0, 0.0, 1.0) * 0.8));
            }
        c.fillCircle(560, 262, 16, {255, 242, 200, 255});
        Ridge(c, 300, 48, 170, 62, {124, 104, 140, 255}, {214, 168, 140, 255}, 320);
        Ridge(c, 306, 24, 80, 63, {112, 88, 96, 255}, {206, 164, 126, 255}, 320);
        // Fields stretching to the horizon, seen in perspective: golden paddies,
        // stubble, ploughed earth and clumps of red wood, melting into the haze
        // toward the horizon (the part the dome shows behind the fogged ground).
        for (int y = 314; y < 600; ++y) {
            const double t = (y - 300) / 300.0;  // 0 at the horizon, 1 at the bottom
            for (int x = 0; x < 800; ++x) {
                const double wx = (x - 400) / t / 40.0, wz = 1.0 / t * 6.0;
                // Rows of fields, each row's fields of their own widths and offset.
                const int fz = int(std::floor(wz));
                const double width = 3.0 + 5.0 * FractalNoise(fz * 0.53 + 0.3, 7.7, 1, 66);
                const double shifted = wx / width + 3.0 * FractalNoise(fz * 0.71 + 0.2, 3.3, 1, 67);
                const int fx = int(std::floor(shifted));
                const double pick = FractalNoise(fx * 0.37 + 0.5, fz * 0.61 + 0.5, 1, 65);
                Rgba land = pick < 0.3    ? Rgba{206, 162, 70, 255}
                            : pick < 0.5  ? Rgba{178, 150, 100, 255}
                            : pick < 0.65 ? Rgba{112, 86, 60, 255}
                                          : Rgba{120, 122, 64, 255};
                const double n = FractalNoise(x / 30.0, y / 12.0, 3, 64);
                land = Mix(land, {92, 74, 50, 255}, 0.25 * n);
                // The ridges between fields, thin lines that close in with distance.
                const double ex = std::fabs(shifted - std::round(shifted)) * width * t * 40.0;
                const double ez = std::fabs(wz - std::round(wz)) * t * t * 50.0;
                if (ex < 1.0 || ez < 1.0) land = Mix(land, {104, 96, 56, 255}, 0.6);
                // Copses of red and gold trees scattered over the fields.
                const double wood = FractalNoise(wx / 6.0, wz / 1.5, 3, 68);
                if (wood > 0.66) {
                    const double leaf = FractalNoise(x / 6.0, y / 4.0, 2, 69);
                    land = Mix(leaf < 0.5 ? Rgba{168, 52, 36, 255} : Rgba{206, 128, 44, 255}, {70, 40, 30, 255},
                               std::clamp((0.72 - wood) * 6.0, 0.0, 0.6));
                }
                c.set(x, y, Mix(land, haze, std::clamp(1.0 - t * 1.6, 0.0, 1.0) * 0.9 + 0.1));
            }
        }
    });
    if (!field.write(ctx)) return false;

    // Inside the red wood: a high vault of crimson and gold leaves, dark trunks
    // rising out of the mist, a little pale sky showing through.
    SpriteSheet forest("img\\distant_forest.jpg", 800, 600);
    forest.cell(0, 0, 800, 600, "distant forest", Blend::Alpha, [](Canvas& c) {
        const Rgba mist{156, 116, 112, 255};
        for (int y = 0; y < 600; ++y)  // the light behind everything: pale above, mist low down
            for (int x = 0; x < 800; ++x)
                c.set(x, y, Mix({206, 176, 150, 255}, mist, std::clamp((y - 200) / 260.0, 0.0, 1.0)));
        Rng rng(73);
        for (int layer = 0; layer < 3; ++layer)  // trunks, the far ones paler
            for (int i = 0; i < 26; ++i) {
                const double x = rng.range(0, 800), w = rng.range(5, 12) * (1 + layer * 0.6);
                const Rgba trunk = Mix({54, 36, 32, 255}, mist, 0.6 - layer * 0.25);
                c.fillRect(int(x), 120, int(w), 480, trunk);
            }
        for (int y = 0; y < 440; ++y)  // the canopy: dense leaves thinning toward the trunks
            for (int x = 0; x < 800; ++x) {
                const double n = FractalNoise(x / 36.0, y / 30.0, 4, 72);
                const double density = std::clamp(1.35 - y / 340.0, 0.0, 1.0);
                const double clumps = FractalNoise(x / 9.0, y / 7.0, 2, 77);
                if (n < density * 0.92 && clumps > 0.18 + 0.25 * (1.0 - density)) {
                    const double hue = FractalNoise(x / 90.0, y / 70.0, 2, 75);
                    const Rgba leaf = hue < 0.45 ? Rgba{158, 34, 30, 255}
                                                 : hue < 0.62 ? Rgba{196, 82, 36, 255} : Rgba{204, 150, 58, 255};
                    // Leaf clusters lit on top, shaded under.
                    const Rgba lit = Mix(leaf, {240, 190, 110, 255}, std::clamp((clumps - 0.6) * 1.2, 0.0, 0.4));
                    c.set(x, y, Mix(lit, {60, 20, 22, 255}, n * 0.5 + (0.5 - clumps) * 0.4));
                }
            }
        for (int y = 430; y < 600; ++y)  // undergrowth and the floor in the mist
            for (int x = 0; x < 800; ++x) {
                const double n = FractalNoise(x / 40.0, y / 14.0, 3, 76);
                const Rgba floor = Mix({96, 50, 36, 255}, {140, 84, 52, 255}, n);
                c.set(x, y, Mix(c.get(x, y), Mix(floor, mist, std::clamp((y - 430) / 90.0, 0.3, 0.85)),
                                std::clamp((y - 430) / 50.0, 0.0, 1.0)));
            }
    });
    if (!forest.write(ctx)) return false;

    SpriteSheet dot("model\\particles.bmp", 64, 64);
    dot.cell(0, 0, 64, 64, "soft dot", Blend::Add, [](Canvas& c) { c.glow(31.5, 31.5, 31, {255, 255, 255, 255}); });
    return dot.write(ctx);
}
