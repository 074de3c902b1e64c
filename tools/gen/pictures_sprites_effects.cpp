// img\effects_na.png: explosions, smoke, bomb rays and beams, the ship-hit
// flash and boss-defeat pieces. All cells are light on black except the smoke
// of shot hits (S9), which the game subtracts.
#include <cmath>
#include <string>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

const Rgba kWhite = {255, 255, 255, 255};

double Cx(const Canvas& c) { return c.width() / 2.0 - 0.5; }
double Cy(const Canvas& c) { return c.height() / 2.0 - 0.5; }

// A puffy cloud of noise-edged blobs, frame t in 0..1 spreading and thinning.
void Cloud(Canvas& c, Rgba col, double t, unsigned seed, int blobs, double cx = -1, double cy = -1) {
    const double size = std::min(c.width(), c.height()) / 2.0 - 2;
    if (cx < 0) cx = Cx(c), cy = Cy(c);
    Rng rng(seed);
    for (int i = 0; i < blobs; ++i) {
        const double a = rng.range(0, 2 * kPi), d = rng.range(0, 0.55) * size * (0.4 + 0.6 * t);
        const double r = size * rng.range(0.2, 0.4) * (0.6 + 0.4 * t);
        c.glow(cx + d * std::sin(a), cy - d * std::cos(a), r, WithAlpha(col, 0.8 * (1 - 0.8 * t)));
    }
}

// A fireball: hot white core, orange body, dark red rim, frame t in 0..1.
void Fireball(Canvas& c, double t, unsigned seed) {
    const double size = std::min(c.width(), c.height()) / 2.0 - 2;
    Cloud(c, {255, 90, 30, 255}, t, seed, 14);
    Cloud(c, {255, 190, 80, 255}, t * 0.8, seed + 1, 8);
    c.glow(Cx(c), Cy(c), size * 0.5 * (1 - t), WithAlpha(kWhite, 1 - t));
}

// Rays of light from the centre.
void Rays(Canvas& c, Rgba col, int n, double len, double width, double turn) {
    for (int i = 0; i < n; ++i) {
        const double a = turn + 2 * kPi * i / n;
        c.line(Cx(c), Cy(c), Cx(c) + len * std::sin(a), Cy(c) - len * std::cos(a), width, WithAlpha(col, 0.7));
    }
}

// A vertical beam picture: bright along its axis. Beam quads put the picture's
// top at the far end, so rays (tailFade) thin out towards the top.
void VerticalBeam(Canvas& c, Rgba col, double softness, bool tailFade = false) {
    for (int y = 0; y < c.height(); ++y) {
        const double along = tailFade ? 0.25 + 0.75 * (y + 0.5) / c.height() : 1.0;
        for (int x = 0; x < c.width(); ++x) {
            const double d = std::abs(x + 0.5 - c.width() / 2.0) / (c.width() / 2.0);
            const double v = std::pow(std::max(0.0, 1 - d), softness);
            c.set(x, y, WithAlpha(Mix(col, kWhite, v * v), v * along));
        }
    }
}

}  // namespace

bool GenerateEffectsPicture(const GenContext& ctx) {
    SpriteSheet s("img\\effects_na.png", 1024, 1024);
    // S15: boss defeat, a huge blast of twelve frames.
    s.strip(0, 0, 150, 150, 4, 12, "S15 boss blast", Blend::Add, [](Canvas& c, int k) {
        const double t = k / 11.0;
        Fireball(c, t, 1500 + k);
        DrawLightRing(c, Cx(c), Cy(c), 20 + 50 * t, 6 * (1 - t) + 1, WithAlpha({255, 230, 180, 255}, 1 - t));
    });
    // S11: ship hit, twelve frames of a white-blue shock flash.
    s.strip(600, 0, 120, 120, 3, 12, "S11 hit flash", Blend::Add, [](Canvas& c, int k) {
        const double t = k / 11.0;
        c.glow(Cx(c), Cy(c), 58 * (0.4 + 0.6 * t), WithAlpha({150, 190, 255, 255}, 1 - 0.7 * t));
        DrawLightRing(c, Cx(c), Cy(c), 12 + 44 * t, 5 * (1 - t) + 1.5, WithAlpha(kWhite, 1 - t * 0.8));
        Rays(c, {200, 220, 255, 255}, 12, 56 * (0.3 + 0.7 * t), 2 * (1 - t) + 0.5, k * 0.1);
    });
    // S12: enemy explosion, nine frames.
    s.strip(0, 450, 100, 100, 3, 9, "S12 explosion", Blend::Add,
            [](Canvas& c, int k) { Fireball(c, k / 8.0, 1200 + k); });
    // S9: smoke of a shot hit, six frames (subtracted: it darkens).
    s.strip(300, 450, 80, 80, 3, 6, "S9 smoke", Blend::Sub,
            [](Canvas& c, int k) { Cloud(c, {170, 170, 170, 255}, k / 5.0, 900 + k, 10); });
    // S10: bomb hits on enemies, eight frames of a starry pop.
    s.strip(560, 480, 60, 60, 4, 8, "S10 bomb pop", Blend::Add, [](Canvas& c, int k) {
        const double t = k / 7.0;
        DrawStar(c, Cx(c), Cy(c), 28 * (0.3 + 0.7 * t), 4 * (1 - t) + 1, 6, k * 0.2,
                 WithAlpha({255, 240, 150, 255}, 1 - 0.6 * t));
        c.glow(Cx(c), Cy(c), 14 * (1 - t) + 4, kWhite);
    });
    // S13: enemy explosion smoke-and-flame, twelve frames of 90x100, drawn with
    // the top-left 40 pixels before the explosion, so centred on (49, 49).
    s.strip(440, 620, 90, 100, 3, 12, "S13 flame burst", Blend::Add, [](Canvas& c, int k) {
        const double t = k / 11.0;
        for (int pass = 0; pass < 2; ++pass) Cloud(c, {255, 120, 60, 255}, t * 0.9, 1300 + k, 12, 49.5, 49.5);
        Cloud(c, {255, 210, 110, 255}, t * 0.7, 1350 + k, 8, 49.5, 49.5);
        c.glow(49.5, 49.5, 24 * (1 - t) + 4, WithAlpha(kWhite, 1 - t));
        for (int i = 0; i < 8; ++i) {
            const double a = k * 0.15 + 2 * kPi * i / 8, len = 38 * (0.3 + 0.7 * t);
            c.line(49.5, 49.5, 49.5 + len * std::sin(a), 49.5 - len * std::cos(a), 1.5,
                   WithAlpha({255, 200, 120, 255}, 0.45));
        }
    });
    // S14: the large enemies' explosion, twelve frames: a fireball that
    // swells and burns out inside a ring of sparks flying off.
    s.strip(710, 620, 100, 100, 3, 12, "S14 blast and spark ring", Blend::Add, [](Canvas& c, int k) {
        const double t = k / 11.0;
        if (k < 9) Fireball(c, 0.15 + 0.85 * k / 8.0, 1450 + k);
        DrawLightRing(c, Cx(c), Cy(c), 10 + 36 * t, 3.5 * (1 - t) + 1, WithAlpha({255, 200, 140, 255}, 1 - 0.6 * t));
        Rng rng(1400 + k);
        for (int i = 0; i < 20; ++i) {
            const double a = rng.range(0, 2 * kPi), d = (10 + 38 * t) * rng.range(0.7, 1.05);
            c.glow(Cx(c) + d * std::sin(a), Cy(c) - d * std::cos(a), 4.5, WithAlpha({255, 230, 170, 255}, 1 - 0.7 * t));
        }
    });
    // Bomb pictures.
    // Stretched up the field from just above the ship: its foot fades in
    // so the beam rises from the ship instead of ending in a hard edge.
    // The game stretches it over most of the field twice, added, so it is
    // drawn at little more than half strength to stay pink instead of white.
    s.cell(0, 760, 120, 120, "bomb beam", Blend::Add, [](Canvas& c) {
        VerticalBeam(c, {255, 120, 220, 255}, 1.5);
        constexpr int kFoot = 16;
        for (int y = 0; y < c.height(); ++y) {
            const double foot = (c.height() - y - 0.5) / kFoot;
            const double f = 0.55 * std::min(foot, 1.0);
            for (int x = 0; x < c.width(); ++x) {
                Rgba p = c.get(x, y);
                p.a = uint8_t(p.a * f);
                c.set(x, y, p);
            }
        }
    });
    s.cell(120, 760, 120, 120, "rising bomb orb", Blend::Add, [](Canvas& c) {
        DrawGlow(c, Cx(c), Cy(c), 58, {255, 160, 90, 255});
        DrawLightRing(c, Cx(c), Cy(c), 40, 4, {255, 220, 160, 255});
        Rays(c, {255, 200, 120, 255}, 8, 56, 2, 0.2);
    });
    s.cell(240, 760, 20, 120, "column left half", Blend::Add, [](Canvas& c) {
        for (int x = 0; x < 20; ++x) c.fillRect(x, 0, 1, 120, WithAlpha({140, 255, 200, 255}, (x + 1) / 20.0));
    });
    s.cell(260, 760, 20, 120, "column right half", Blend::Add, [](Canvas& c) {
        for (int x = 0; x < 20; ++x) c.fillRect(x, 0, 1, 120, WithAlpha({140, 255, 200, 255}, (20 - x) / 20.0));
    });
    s.cell(280, 760, 20, 120, "ray even", Blend::Add, [](Canvas& c) { VerticalBeam(c, {255, 140, 80, 255}, 1.2, true); });
    s.cell(300, 760, 20, 120, "ray odd", Blend::Add, [](Canvas& c) { VerticalBeam(c, {110, 160, 255, 255}, 1.2, true); });
    s.cell(320, 760, 40, 40, "bomb ray", Blend::Add, [](Canvas& c) { VerticalBeam(c, {255, 230, 140, 255}, 1.5, true); });
    // Pelliwen's bomb throws hundreds of these at once, up to three times
    // their size and added on top of each other: each must be a faint
    // sparkle, or together they white out the field.
    s.cell(320, 800, 40, 40, "bomb spark", Blend::Add, [](Canvas& c) {
        DrawStar(c, Cx(c), Cy(c), 9, 1.5, 4, 0, {150, 110, 60, 110});
        c.glow(Cx(c), Cy(c), 3, {255, 220, 160, 120});
    });
    s.cell(320, 840, 40, 40, "bomb glint", Blend::Add, [](Canvas& c) {
        c.fillEllipse(Cx(c), Cy(c), 7, 3, 0.6, {140, 80, 120, 90});
        c.glow(Cx(c), Cy(c), 2.5, {255, 200, 230, 110});
    });
    s.cell(360, 760, 80, 200, "boss defeat beam", Blend::Add, [](Canvas& c) {
        VerticalBeam(c, {255, 240, 200, 255}, 2.0);
        for (int y = 0; y < 200; ++y) {  // fade towards both ends
            const double f = std::sin(kPi * (y + 0.5) / 200);
            for (int x = 0; x < 80; ++x) {
                Rgba p = c.get(x, y);
                p.a = uint8_t(p.a * f);
                c.set(x, y, p);
            }
        }
    });
    s.cell(0, 880, 120, 120, "ring (tinted)", Blend::Add, [](Canvas& c) {
        DrawLightRing(c, Cx(c), Cy(c), 50, 8, kWhite);
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * kPi * i / 6;
            c.glow(Cx(c) + 50 * std::sin(a), Cy(c) - 50 * std::cos(a), 9, kWhite);
        }
    });
    // Thin lines only: Morrit's three circles and their trailing rings lie
    // on top of each other additively, and a filled centre would white out
    // the ship.
    s.cell(120, 880, 120, 120, "ring core", Blend::Add, [](Canvas& c) {
        DrawLightRing(c, Cx(c), Cy(c), 46, 3, {255, 255, 230, 255});
        for (int i = 0; i < 6; ++i) {  // a six-pointed star of two triangles
            const double a0 = 2 * kPi * i / 6, a1 = 2 * kPi * (i + 2) / 6;
            c.line(Cx(c) + 44 * std::sin(a0), Cy(c) - 44 * std::cos(a0), Cx(c) + 44 * std::sin(a1),
                   Cy(c) - 44 * std::cos(a1), 1.5, {255, 240, 200, 180});
        }
    });
    return s.write(ctx);
}
