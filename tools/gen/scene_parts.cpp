/*
 * Paints the pieces of a landscape onto a canvas: sky and lights, clouds, ground, trees,
 * buildings, weather and overall tone. The pieces draw over what is already there, so the order of
 * calls decides what hides what, and Vignette and Grade act only on what was painted before them.
 * Functions that scatter things start their own Rng from the seed, so a layout does not depend on
 * earlier calls. Within a function the draws form one sequence, and adding or removing one shifts
 * everything placed after it. Crown1 is shared by TreeLine and Tree, and takes its draws from the
 * caller's generator.
 */
#include "scene_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures_ui_style.h"
#include "portrait_design.h"

namespace scene {

namespace {

// A smooth noise along one axis: 0..1.
double Wave(double x, uint32_t seed, double scale) { return FractalNoise(x / scale, seed * 0.37, 4, seed); }

}  // namespace

// Needs at least two bands, since size() - 2 is unsigned and would wrap for a single one.
void Sky(Canvas& c, std::initializer_list<Rgba> bands) {
    const std::vector<Rgba> b(bands);
    const int h = c.height();
    for (int y = 0; y < h; ++y) {
        // t counts in bands from top to bottom. With three bands and 101 rows, row 75 gives t =
        // 1.5, halfway between the second and third colours.
        const double t = double(y) / std::max(1, h - 1) * (b.size() - 1);
        // On the last row t equals size() - 1; the cap keeps b[i + 1] in range and lets the blend
        // reach the last band in full.
        const size_t i = std::min(b.size() - 2, size_t(t));
        c.fillRect(0, y, c.width(), 1, Mix(b[i], b[i + 1], t - i));
    }
}

void Stars(Canvas& c, int count, double maxY, uint32_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        // Multiplying by a second draw pulls stars upwards, so they thin out towards maxY.
        const double x = rng.range(0, c.width()), y = rng.range(0, maxY) * rng.range(0.3, 1.0);
        // One value drives both alpha (55 to 220) and the extra glow, so only the brightest stars
        // get a halo.
        const double b = rng.range(0.25, 1.0);
        c.fillCircle(x, y, rng.range(0.4, 1.2), {255, 250, 232, uint8_t(220 * b)});
        if (b > 0.85) c.glow(x, y, 5, {200, 210, 255, 110});
    }
}

void Moon(Canvas& c, double x, double y, double r, Rgba halo) {
    c.glow(x, y, r * 5, WithAlpha(halo, 0.45));
    c.glow(x, y, r * 2.2, WithAlpha(halo, 0.6));
    // The gradient's centre lies up and to the left, about 0.42 r from the middle. The far rim is
    // then 1.42 r away, so a radius of 1.4 r spreads the shading over nearly the whole disc.
    FillShape(c, EllipsePts(x, y, r, r, 0, 64), Radial(x - r * 0.3, y - r * 0.3, r * 1.4, {255, 252, 236, 255}, {232, 226, 200, 255}));
    // A few soft maria.
    for (auto [dx, dy, rr] : {std::tuple{0.25, -0.1, 0.28}, std::tuple{-0.3, 0.25, 0.2}, std::tuple{0.1, 0.4, 0.15}})
        FillShape(c, EllipsePts(x + dx * r, y + dy * r, rr * r, rr * r * 0.8), Rgba{210, 204, 180, 120});
}

void Sun(Canvas& c, double x, double y, double r, Rgba colour) {
    c.glow(x, y, r * 6, WithAlpha(colour, 0.5));
    c.glow(x, y, r * 2.5, WithAlpha(colour, 0.7));
    FillShape(c, EllipsePts(x, y, r, r, 0, 64), Rgba{255, 244, 214, 255});
}

void Clouds(Canvas& c, double y, int count, Rgba body, Rgba light, uint32_t seed) {
    Rng rng(seed);
    // Clouds gather on their own layer so that the blur softens them and leaves the painted sky
    // sharp.
    Canvas layer(c.width(), c.height());
    for (int k = 0; k < count; ++k) {
        // Centres may fall up to 60 pixels beyond either side, which lets clouds be cut by the
        // picture's edge.
        const double cx = rng.range(-60, c.width() + 60), cy = y + rng.range(-40, 40), w = rng.range(90, 220);
        for (int p = 0; p < 6; ++p) {
            const double px = cx + rng.range(-w / 2, w / 2), py = cy + rng.range(-12, 8), r = rng.range(w * 0.16, w * 0.3);
            FillShape(layer, EllipsePts(px, py, r * 1.6, r * 0.7), body);
            // The light lies 0.05 r to 0.65 r below the puff's centre, within the body's 0.7 r, so
            // the clouds look lit from beneath.
            FillShape(layer, EllipsePts(px, py + r * 0.35, r * 1.3, r * 0.3), light);
        }
    }
    Blur(layer, 4);
    c.blit(layer, 0, 0);
}

// The ridge sums two waves: a broad one that moves it up to height either way around y, and a fine
// one that adds up to 3 * roughness. The fine one uses another seed so that the two don't echo
// each other.
void Hills(Canvas& c, double y, double height, Rgba colour, uint32_t seed, double roughness) {
    // The outline starts and ends in the bottom corners, so everything below the ridge is filled.
    Pts pts{{0, double(c.height())}};
    for (int x = 0; x <= c.width(); x += 4)
        pts.push_back({double(x), y + height * (Wave(x, seed, 260) - 0.5) * 2 + roughness * 6 * (Wave(x, seed + 9, 40) - 0.5)});
    pts.push_back({double(c.width()), double(c.height())});
    FillShape(c, pts, colour);
}

void Band(Canvas& c, double y, double fade, Rgba colour) {
    for (int j = std::max(0, int(y - fade)); j < c.height(); ++j) {
        // With y = 300 and fade = 40, row 260 gets 0, row 280 gets 0.5, and rows from 300 down get
        // full colour. Without a fade the division is skipped.
        const double t = fade > 0 ? std::clamp((j - (y - fade)) / fade, 0.0, 1.0) : 1.0;
        c.fillRect(0, j, c.width(), 1, WithAlpha(colour, t));
    }
}

namespace {

// One crown: a cluster of rounded lumps, lit at the upper left.
void Crown1(Canvas& c, double x, double y, double r, Rgba colour, Crown kind, Rng& rng) {
    const Rgba dark = DeepShadowOf(colour), lit = LightOf(colour);
    if (kind == Crown::Pine) {
        for (int tier = 0; tier < 4; ++tier) {
            // Tiers step down by 0.55 r but are 0.85 r tall, so each lower one covers the base of
            // the one above. Half widths grow from 0.35 r to 1.01 r.
            const double ty = y - r * 1.6 + tier * r * 0.55, tw = r * (0.35 + 0.22 * tier);
            FillShape(c, Pts{{x, ty - r * 0.5}, {x - tw, ty + r * 0.35}, {x + tw, ty + r * 0.35}}, tier % 2 ? colour : dark);
        }
        return;
    }
    if (kind == Crown::Bare) {
        for (int b = 0; b < 7; ++b) {
            // y grows downwards, so -pi/2 points up, and branches fan out about 63 degrees to
            // either side.
            const double a = -M_PI / 2 + rng.range(-1.1, 1.1), len = r * rng.range(0.6, 1.2);
            StrokeLine(c, {{x, y}, {x + len * std::cos(a) * 0.6, y + len * std::sin(a) * 0.6}, {x + len * std::cos(a + 0.2), y + len * std::sin(a + 0.2)}},
                       Tapered(r * 0.08, 0.1), colour);
        }
        return;
    }
    // This dark base shows between the lumps and reads as the crown's shaded depth.
    FillShape(c, EllipsePts(x, y, r, r * 0.86), dark);
    for (int k = 0; k < 7; ++k) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.6) * r, rr = r * rng.range(0.35, 0.55);
        const double lx = x + d * std::cos(a), ly = y + d * std::sin(a) * 0.8;
        // A lump 0.6 r to the left of the centre gets 0.75, one as far to the right 0.25.
        const double light = std::clamp(0.5 - (lx - x + ly - y) / (2.4 * r), 0.0, 1.0);
        // Squaring light holds the highlight to the upper left: 0.75 gives 34 percent of the lit
        // colour, 0.25 under 4 percent.
        FillShape(c, EllipsePts(lx, ly, rr, rr * 0.85), Mix(Mix(dark, colour, 0.6 + 0.4 * light), lit, light * light * 0.6));
    }
}

}  // namespace

void TreeLine(Canvas& c, double y, double size, Rgba colour, Crown kind, uint32_t seed) {
    Rng rng(seed);
    // The ground is filled first so that no background shows between the crowns below y.
    FillShape(c, Pts{{0, y}, {double(c.width()), y}, {double(c.width()), double(c.height())}, {0, double(c.height())}},
              DeepShadowOf(colour));
    // Two rows: a darker one behind, the nearer crowns overlapping it, their
    // tops wandering up and down.
    for (int row = 0; row < 2; ++row) {
        const Rgba base = row == 0 ? Mix(colour, DeepShadowOf(colour), 0.45) : colour;
        // Starting one size outside and running one size past the far side leaves cut crowns at
        // both edges. The size must be above zero, or x would not advance.
        for (double x = -size; x < c.width() + size; x += size * rng.range(0.45, 1.0)) {
            const double r = size * rng.range(0.55, 1.25) * (row == 0 ? 0.9 : 1.0);
            // The noise drifts slowly over several crowns while the random part varies single
            // trees. Adding row to the noise position gives the two rows different skylines.
            const double lift = size * (0.9 * (FractalNoise(x / (size * 6), seed * 0.1 + row, 3, seed) - 0.5) + rng.range(-0.2, 0.35));
            const Rgba tone = Mix(base, DeepShadowOf(base), rng.range(0.0, 0.4));
            Crown1(c, x, y - r * 0.3 - lift - (row == 0 ? size * 0.5 : 0.0), r, tone, kind, rng);
        }
    }
}

void Tree(Canvas& c, double x, double groundY, double r, Rgba crown, Rgba trunk, Crown kind, uint32_t seed) {
    Rng rng(seed);
    const double top = groundY - r * 2.2;
    // The trunk ends 0.4 r below top, in the range where the crowns are centred, so the crowns
    // drawn later hide its upper end.
    FillShape(c, Pts{{x - r * 0.12, groundY}, {x - r * 0.06, top + r * 0.4}, {x + r * 0.06, top + r * 0.4}, {x + r * 0.14, groundY}},
              Linear(x - r * 0.14, 0, x + r * 0.14, 0, LightOf(trunk), DeepShadowOf(trunk)));
    if (kind == Crown::Bare) {
        for (int b = 0; b < 9; ++b) {
            // Odd and even branches lean to opposite sides, so the bare tree stays balanced
            // whatever the draws are.
            const double by = top + r * rng.range(0.2, 1.2), a = (b % 2 ? -1 : 1) * rng.range(0.4, 1.2) - M_PI / 2;
            const double len = r * rng.range(0.5, 1.1);
            StrokeLine(c, {{x, by}, {x + len * std::cos(a), by + len * std::sin(a)}}, Tapered(r * 0.07, 0.1), trunk);
        }
        return;
    }
    for (int k = 0; k < 5; ++k)
        Crown1(c, x + rng.range(-0.55, 0.55) * r, top + rng.range(-0.3, 0.5) * r, r * rng.range(0.55, 0.8), crown, kind, rng);
}

void Road(Canvas& c, double vx, double vy, double w, Rgba colour) {
    const double h = c.height();
    // The far end is 4 pixels wide at (vx, vy). The near end shifts by a fifth of vx's distance
    // from the middle: on a canvas 800 wide, vx = 500 puts its centre at 520.
    FillShape(c, Pts{{vx - 2, vy}, {vx + 2, vy}, {vx + w / 2 + (vx - c.width() / 2.0) * 0.2, h}, {vx - w / 2 + (vx - c.width() / 2.0) * 0.2, h}},
              Linear(0, vy, 0, h, WithAlpha(colour, 0.7), colour));
}

void House(Canvas& c, double x, double groundY, double w, Rgba roof, Rgba wall, double glow, uint32_t seed) {
    Rng rng(seed);
    const double h = w * 0.45, roofH = w * 0.5;
    FillShape(c, Pts{{x - w / 2, groundY}, {x - w / 2, groundY - h}, {x + w / 2, groundY - h}, {x + w / 2, groundY}}, wall);
    // The eaves reach 0.62 w from the centre against 0.5 w for the walls, so the roof overhangs on
    // both sides.
    FillShape(c, Pts{{x - w * 0.62, groundY - h}, {x - w * 0.25, groundY - h - roofH}, {x + w * 0.25, groundY - h - roofH},
                     {x + w * 0.62, groundY - h}},
              Linear(0, groundY - h - roofH, 0, groundY - h, LightOf(roof), ShadowOf(roof)));
    StrokeLine(c, {{x - w * 0.27, groundY - h - roofH}, {x + w * 0.27, groundY - h - roofH}}, Even(w * 0.04), DeepShadowOf(roof));
    for (int k = 0; k < 2; ++k) {
        const double wx = x - w * 0.3 + k * w * 0.42;
        // Any glow above zero lights the panes in the same colour; its amount only sets how far
        // the halo reaches.
        const Rgba win = glow > 0 ? Rgba{255, 200, 110, 255} : Rgba{60, 46, 40, 255};
        FillShape(c, Pts{{wx, groundY - h * 0.75}, {wx + w * 0.16, groundY - h * 0.75}, {wx + w * 0.16, groundY - h * 0.35}, {wx, groundY - h * 0.35}},
                  win);
        if (glow > 0) c.glow(wx + w * 0.08, groundY - h * 0.55, w * 0.4 * glow, {255, 170, 80, 120});
    }
}

void Bonfire(Canvas& c, double x, double y, double size, uint32_t seed) {
    Rng rng(seed);
    // Both glows go down before the logs and flames, which would otherwise be washed out by them.
    c.glow(x, y - size * 0.5, size * 6, {255, 120, 40, 150});
    c.glow(x, y - size * 0.6, size * 2.5, {255, 170, 80, 200});
    for (double a : {-0.35, 0.35, 0.0})
        StrokeLine(c, {{x - size * std::cos(a) * 0.9, y + size * 0.15 + a * 5}, {x + size * std::cos(a) * 0.9, y - size * 0.05}},
                   Even(size * 0.18), Rgba{70, 40, 28, 255});
    const Rgba tones[3] = {{220, 70, 24, 240}, {255, 150, 40, 245}, {255, 236, 150, 255}};
    for (int layer = 0; layer < 3; ++layer)
        for (int t = 0; t < 5; ++t) {
            // Each layer is shorter, narrower and closer to the middle than the one before, so the
            // red stays visible around the orange, and the orange around the pale core.
            const double fx = x + (t - 2) * size * 0.22 * (1 - 0.25 * layer), fh = size * (1.6 - 0.35 * layer) * rng.range(0.7, 1.1);
            const double fw = size * (0.3 - 0.06 * layer);
            FillShape(c, Pts{{fx - fw, y}, {fx - fw * 0.4, y - fh * 0.5}, {fx + rng.range(-fw, fw), y - fh}, {fx + fw * 0.4, y - fh * 0.55}, {fx + fw, y}},
                      tones[layer]);
        }
    for (int k = 0; k < 40; ++k) {
        // Later sparks spread wider, from 1 to almost 3 times size to either side, and all start
        // above 1.2 times size.
        const double sx = x + rng.range(-size, size) * (1 + k / 20.0), sy = y - size * 1.2 - rng.range(0, size * 8);
        c.glow(sx, sy, rng.range(1.5, 3.5), {255, 190, 90, uint8_t(rng.range(120, 230))});
    }
}

void Flock(Canvas& c, double x, double y, int count, double size, Rgba colour, uint32_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        // Bird 0 has rank 0 and leads; 1 and 2 take rank 1 to its right and left, 3 and 4 rank 2.
        // Higher ranks sit further out and lower, which forms a V pointing up.
        const int side = k % 2 ? 1 : -1, rank = (k + 1) / 2;
        const double bx = x + side * rank * size * 2.4 + rng.range(-size, size) * 0.3;
        const double by = y + rank * size * 1.6 + rng.range(-size, size) * 0.3;
        // One value serves both wings, so that they lift equally.
        const double flap = rng.range(0.2, 0.7);
        StrokeLine(c, {{bx - size, by - size * flap}, {bx - size * 0.4, by - size * 0.15}, {bx, by}}, Tapered(size * 0.22, 0.2), colour);
        StrokeLine(c, {{bx, by}, {bx + size * 0.4, by - size * 0.15}, {bx + size, by - size * flap}}, Tapered(size * 0.22, 0.2), colour);
    }
}

void Leaves(Canvas& c, int count, double size, uint32_t seed, double alpha) {
    Rng rng(seed);
    const Rgba tones[4] = {{206, 56, 34, 255}, {232, 118, 40, 255}, {242, 178, 52, 255}, {170, 40, 40, 255}};
    for (int k = 0; k < count; ++k) {
        const Rgba t = tones[rng.below(4)];
        const double r = size * rng.range(0.5, 1.2);
        // Fill and outline fade separately: the fill's alpha varies by leaf, while the darker
        // second tone keeps a steady 0.8 of alpha.
        ui::MapleLeaf(c, rng.range(0, c.width()), rng.range(0, c.height()), r, rng.range(0, 6.28),
                      WithAlpha(t, alpha * rng.range(0.6, 1.0)), WithAlpha(DeepShadowOf(t), alpha * 0.8));
    }
}

void Petals(Canvas& c, int count, double size, Rgba colour, uint32_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.range(0, c.width()), y = rng.range(0, c.height()), r = size * rng.range(0.6, 1.3);
        // Half a turn covers every direction, as an ellipse looks the same turned by 180 degrees.
        FillShape(c, EllipsePts(x, y, r, r * 0.5, rng.range(0, 3.14)), WithAlpha(Mix(colour, {255, 255, 255, 255}, rng.range(0, 0.4)), rng.range(0.6, 1.0)));
    }
}

void Snow(Canvas& c, int count, uint32_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.range(0, c.width()), y = rng.range(0, c.height()), r = rng.range(0.8, 2.6);
        c.fillCircle(x, y, r, {255, 255, 255, uint8_t(rng.range(120, 230))});
    }
}

void Fireflies(Canvas& c, int count, double top, Rgba colour, uint32_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.range(0, c.width()), y = rng.range(top, c.height());
        c.glow(x, y, rng.range(5, 12), WithAlpha(colour, rng.range(0.5, 1.0)));
        // The core is drawn after its glow so that it stays a crisp point.
        c.fillCircle(x, y, 1.2, {255, 255, 230, 230});
    }
}

void Light(Canvas& c, double x, double y, double r, Rgba colour) { c.glow(x, y, r, colour); }

void Vignette(Canvas& c, double strength) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = std::hypot(cx, cy);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Distance is measured against the half diagonal, so d is 1 at the corners whatever
            // the picture's proportions.
            const double d = std::hypot(x - cx, y - cy) / r;
            const double a = std::clamp((d - 0.55) / 0.45, 0.0, 1.0);
            // With strength 0.5, d = 0.775 gives a = 0.5 and an alpha of 31. Strength must stay
            // within 0..1 for the product to fit a byte.
            if (a > 0) c.blend(x, y, {0, 0, 0, uint8_t(255 * strength * a * a)});
        }
}

void Grade(Canvas& c, Rgba colour, double amount) {
    for (Rgba& p : c.pixels()) {
        // The target colour borrows the pixel's own alpha, and the same alpha is written back, so
        // transparent areas keep their transparency.
        const Rgba m = Mix(p, {colour.r, colour.g, colour.b, p.a}, amount);
        p = {m.r, m.g, m.b, p.a};
    }
}

}  // namespace scene
