// The far backdrops stretched over the field background's dome
// (img\distant_field.jpg, also the result scene's picture for Morrit, and
// img\distant_forest.jpg) and model\particles.bmp, a soft dot texture.
#include <algorithm>
#include <cmath>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

// Sky from the top down to the horizon at row h, with fractal clouds.
void Sky(Canvas& c, int horizon, Rgba top, Rgba low, unsigned seed) {
    for (int y = 0; y < horizon; ++y) {
        const Rgba base = Mix(top, low, double(y) / horizon);
        for (int x = 0; x < c.width(); ++x) {
            const double n = FractalNoise(x / 140.0, y / 60.0, 4, seed);
            const double cloud = std::clamp((n - 0.55) * 3.0, 0.0, 1.0) * (0.4 + 0.6 * y / horizon);
            c.set(x, y, Mix(base, {250, 246, 240, 255}, cloud * 0.8));
        }
    }
}

// A ridge line: for each column the height of the range, filled below.
void Ridge(Canvas& c, int baseY, double amp, double scale, unsigned seed, Rgba col, Rgba haze) {
    for (int x = 0; x < c.width(); ++x) {
        const double h = FractalNoise(x / scale, 0.5, 4, seed) * amp;
        const int top = int(baseY - h);
        for (int y = std::max(top, 0); y < c.height(); ++y)
            c.set(x, y, Mix(col, haze, std::clamp(1 - (y - top) / 120.0, 0.0, 1.0) * 0.35));
    }
}

}  // namespace

bool GenerateBackdropPictures(const GenContext& ctx) {
    // Open fields: sky over distant hills and rice paddies; the dome puts the
    // horizon at mid height.
    SpriteSheet field("img\\distant_field.jpg", 800, 600);
    field.cell(0, 0, 800, 600, "distant field", Blend::Alpha, [](Canvas& c) {
        Sky(c, 300, {70, 120, 200, 255}, {190, 215, 240, 255}, 61);
        Ridge(c, 300, 70, 160, 62, {110, 140, 170, 255}, {190, 215, 240, 255});
        Ridge(c, 310, 35, 90, 63, {80, 120, 90, 255}, {170, 200, 200, 255});
        for (int y = 318; y < 600; ++y)  // fields in rows, lighter towards the horizon
            for (int x = 0; x < 800; ++x) {
                const double stripe = 0.5 + 0.5 * std::sin((x - 400) * 18.0 / (y - 290) + y * 0.02);
                const double n = FractalNoise(x / 50.0, y / 25.0, 3, 64);
                const Rgba green = Mix({70, 130, 50, 255}, {150, 180, 70, 255}, 0.5 * stripe + 0.5 * n);
                c.set(x, y, Mix(green, {170, 200, 190, 255}, std::clamp(1 - (y - 318) / 160.0, 0.0, 1.0) * 0.4));
            }
    });
    if (!field.write(ctx)) return false;

    // A forest seen from inside: the dome rises high, so most of the picture is
    // canopy and sky, with trunks under it along the bottom.
    SpriteSheet forest("img\\distant_forest.jpg", 800, 600);
    forest.cell(0, 0, 800, 600, "distant forest", Blend::Alpha, [](Canvas& c) {
        Sky(c, 600, {40, 70, 60, 255}, {150, 180, 140, 255}, 71);
        Rng rng(73);
        for (int i = 0; i < 40; ++i) {  // trunks
            const double x = rng.range(0, 800), w = rng.range(6, 22);
            c.fillRect(int(x), 300, int(w), 300, Mix({60, 45, 35, 255}, {110, 95, 80, 255}, rng.unit()));
        }
        for (int y = 0; y < 480; ++y)  // canopy: dense leaves thinning towards the horizon
            for (int x = 0; x < 800; ++x) {
                const double n = FractalNoise(x / 40.0, y / 40.0, 4, 72);
                const double density = std::clamp(1.3 - y / 420.0, 0.0, 1.0);
                if (n < density * 0.95)
                    c.set(x, y, Mix({20, 60, 30, 255}, {90, 150, 70, 255}, n * (1 - 0.5 * density)));
            }
        Ridge(c, 520, 20, 60, 74, {50, 80, 40, 255}, {120, 150, 110, 255});
    });
    if (!forest.write(ctx)) return false;

    SpriteSheet dot("model\\particles.bmp", 64, 64);
    dot.cell(0, 0, 64, 64, "soft dot", Blend::Add, [](Canvas& c) { c.glow(31.5, 31.5, 31, {255, 255, 255, 255}); });
    return dot.write(ctx);
}
