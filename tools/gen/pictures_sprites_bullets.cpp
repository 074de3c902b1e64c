// Enemy bullets and beams in img\particles.png. A cell (col, row) of 40 is the
// 40x40 square at (40 col, 40 row); every bullet is centred on pixel (19, 19)
// (the game draws 40-pixel bullets at x - 9 and rotates them about (19, 19)),
// and rotated ones point their flying end downwards.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

constexpr double C = 19.5;  // centre of a 40-pixel bullet cell

std::string Name(const char* what, int graphic) { return std::string(what) + " " + std::to_string(graphic); }

// Absorbable bullets while their support is selected: a white halo ring marks them.
void MarkHalo(Canvas& c, double cx, double cy, double r) {
    c.strokeCircle(cx, cy, r, 2.0, {255, 255, 255, 235});
    c.strokeCircle(cx, cy, r + 2.2, 1.2, {255, 255, 255, 110});
}

void Orb(Canvas& c, double r, int k, bool marked) {
    DrawOrb(c, C, C, r, BulletColour(k));
    if (marked) MarkHalo(c, C, C, std::min(r + 3, 16.0));
}

void Rice(Canvas& c, double rx, double ry, int k, bool marked) {
    DrawRice(c, C, C, rx, ry, BulletColour(k));
    if (marked)
        for (int i = 0; i < 48; ++i) {
            const double a0 = 2 * kPi * i / 48, a1 = 2 * kPi * (i + 1) / 48;
            c.line(C + (rx + 3) * std::cos(a0), C + (ry + 3) * std::sin(a0), C + (rx + 3) * std::cos(a1),
                   C + (ry + 3) * std::sin(a1), 2.0, {255, 255, 255, 230});
        }
}

// A needle of light, bright along its axis.
void Needle(Canvas& c, double len, int k) {
    const Rgba col = BulletColour(k);
    c.fillEllipse(C, C, 3.2, len, 0, WithAlpha(col, 0.85));
    c.fillEllipse(C, C + 1, 1.6, len * 0.8, 0, Lighter(col, 0.85));
}

// A glowing bolt for the additive families.
void Bolt(Canvas& c, int k, bool marked) {
    const Rgba col = BulletColour(k);
    c.fillEllipse(C, C, 7, 13, 0, WithAlpha(col, 0.45));
    c.fillEllipse(C, C, 4.5, 10, 0, WithAlpha(col, 0.9));
    c.fillEllipse(C, C + 1, 2.2, 7, 0, Lighter(col, 0.9));
    if (marked) DrawLightRing(c, C, C, 15, 2.5, {255, 255, 255, 255});
}

// An arrowhead pointing down.
void Arrow(Canvas& c, int k, bool marked) {
    const Rgba col = BulletColour(k);
    c.fillPolygon({{C, C + 11}, {C - 7, C - 7}, {C, C - 2}, {C + 7, C - 7}}, Darker(col, 0.5));
    c.fillPolygon({{C, C + 9}, {C - 5.5, C - 5.5}, {C, C - 1}, {C + 5.5, C - 5.5}}, col);
    c.fillPolygon({{C, C + 6}, {C - 2, C - 1}, {C + 2, C - 1}}, Lighter(col, 0.85));
    if (marked) MarkHalo(c, C, C + 1, 12);
}

void StarBullet(Canvas& c, int k, bool marked) {
    const Rgba col = BulletColour(k);
    DrawStar(c, C, C, 10, 4.5, 5, kPi, Darker(col, 0.5));
    DrawStar(c, C, C, 8.5, 3.6, 5, kPi, col);
    c.fillCircle(C, C, 2.6, Lighter(col, 0.85));
    if (marked) MarkHalo(c, C, C, 13);
}

// A flickering teardrop flame pointing down, frame f of four.
void Flame(Canvas& c, int k, int f, bool marked) {
    const Rgba col = BulletColour(k);
    const double tail = 13 + 3 * std::sin(f * kPi / 2), sway = 2.0 * std::sin(f * kPi / 2 + 0.7);
    c.fillPolygon({{C + sway, C - tail}, {C - 6, C + 1}, {C, C + 8}, {C + 6, C + 1}}, WithAlpha(col, 0.8));
    c.fillCircle(C, C + 2, 6, col);
    c.fillCircle(C, C + 3, 3.2, Lighter(col, 0.85));
    if (marked) MarkHalo(c, C, C + 1, 11);
}

// 30-pixel glowing orb, pulsing over four frames.
void PulseOrb(Canvas& c, int k, int f) {
    const double r = 9 + 1.6 * std::sin(f * kPi / 2);
    const Rgba col = BulletColour(k);
    c.glow(14.5, 14.5, r + 5, col);
    c.fillCircle(14.5, 14.5, r * 0.75, WithAlpha(col, 0.85));
    c.fillCircle(14.5, 14.5, r * 0.5, Lighter(col, 0.6));
    c.fillCircle(14.5, 14.5, r * 0.28, {255, 255, 255, 240});
}

// A vertical band of light for beam quads (the picture's height runs along the
// beam): bright on the axis, fading to the sides, and softly at both ends so
// the overlapping segments of a beam join without seams. The middle is broad
// and flat, so a beam squeezed to a few pixels (its warning line) still
// samples light wherever its pixels fall across the band.
// rim: only along the sides (the dark underlay, which the overlapping
// segments lay between their bands: it outlines the beam without dimming its
// core or its glow).
void Band(Canvas& c, Rgba col, double width, bool rim = false) {
    for (int y = 0; y < c.height(); ++y) {
        const double along = std::sqrt(std::sin(kPi * (y + 0.5) / c.height()));
        for (int x = 0; x < c.width(); ++x) {
            const double d = std::abs(x + 0.5 - c.width() / 2.0) / width;
            double across = 0;
            if (d < 1 && rim) {
                const double t = std::clamp((d - 0.45) / 0.5, 0.0, 1.0);
                across = (1 - d * d) * t * t * (3 - 2 * t);
            } else if (d < 1) {
                across = (1 - d * d) * (1 - d * d);
            }
            if (across > 0) c.set(x, y, {col.r, col.g, col.b, uint8_t(255 * across * along)});
        }
    }
}

}  // namespace

void DrawBulletCells(SpriteSheet& s) {
    // Round bullets of four sizes (101-124), their marked colour members, and the
    // rice families beside them. Graphics 401-406 reuse (5, row) as their white base.
    const double orbRadius[4] = {4.5, 7, 10.5, 15};
    const int orbFirst[4] = {101, 107, 113, 119};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 6; ++k)
            s.cell(40 * k, 40 * row, 40, 40, Name("bullet", orbFirst[row] + k), Blend::Alpha,
                   [&](Canvas& c) { Orb(c, orbRadius[row], k, false); });
        for (int k = 0; k < 2; ++k)
            s.cell(40 * (6 + k), 40 * row, 40, 40, Name("marked bullet", orbFirst[row] + k), Blend::Alpha,
                   [&](Canvas& c) { Orb(c, orbRadius[row], k, true); });
    }
    for (int k = 0; k < 5; ++k) {
        s.cell(40 * (8 + k), 0, 40, 40, Name("rice", 201 + k), Blend::Alpha, [&](Canvas& c) { Rice(c, 3.5, 7, k, false); });
        s.cell(40 * (8 + k), 40, 40, 40, Name("kunai", 207 + k), Blend::Alpha,
               [&](Canvas& c) { Rice(c, 5.5, 11, k, false); });
        // Also the additive body of 241-244 and, at column 10, their shadow.
        s.cell(40 * (8 + k), 80, 40, 40, Name("needle", 213 + k), Blend::Alpha, [&](Canvas& c) { Needle(c, 7, k); });
    }
    s.cell(520, 0, 40, 40, "under rice 411-412", Blend::Alpha, [&](Canvas& c) { Rice(c, 3.5, 7, 5, false); });
    for (int k = 0; k < 2; ++k) {
        s.cell(40 * (14 + k), 0, 40, 40, Name("marked rice", 201 + k), Blend::Alpha,
               [&](Canvas& c) { Rice(c, 3.5, 7, k, true); });
        s.cell(40 * (14 + k), 40, 40, 40, Name("marked kunai", 207 + k), Blend::Alpha,
               [&](Canvas& c) { Rice(c, 5.5, 11, k, true); });
        s.cell(40 * (14 + k), 80, 40, 40, Name("marked needle", 213 + k), Blend::Alpha, [&](Canvas& c) {
            Needle(c, 7, k);
            c.strokeCircle(C, C, 10, 1.8, {255, 255, 255, 220});
        });
        s.cell(40 * (14 + k), 120, 40, 40, Name("marked bolt", 221 + k), Blend::Add,
               [&](Canvas& c) { Bolt(c, k, true); });
    }
    // 221-224 glowing bolts; (9, 3) doubles as their subtractive shadow.
    for (int k = 0; k < 4; ++k)
        s.cell(40 * (8 + k), 120, 40, 40, Name("bolt", 221 + k) + (k == 1 ? " / shadow 221-224" : ""), Blend::Add,
               [&](Canvas& c) { Bolt(c, k, false); });
    // 301-310: arrowheads and stars, marked members beside them.
    for (int k = 0; k < 5; ++k) {
        s.cell(40 * k, 160, 40, 40, Name("arrow", 301 + k), Blend::Alpha, [&](Canvas& c) { Arrow(c, k, false); });
        s.cell(40 * k, 200, 40, 40, Name("star", 306 + k), Blend::Alpha, [&](Canvas& c) { StarBullet(c, k, false); });
    }
    for (int k = 0; k < 2; ++k) {
        s.cell(40 * (5 + k), 160, 40, 40, Name("marked arrow", 301 + k), Blend::Alpha,
               [&](Canvas& c) { Arrow(c, k, true); });
        s.cell(40 * (5 + k), 200, 40, 40, Name("marked star", 306 + k), Blend::Alpha,
               [&](Canvas& c) { StarBullet(c, k, true); });
    }
    // 251-254 flames, four frames each; rows 4 and 5 are the marked members.
    for (int row = 0; row < 6; ++row)
        for (int f = 0; f < 4; ++f) {
            const int k = row < 4 ? row : row - 4;
            s.cell(640 + 40 * f, 40 * row, 40, 40,
                   (row < 4 ? Name("flame", 251 + k) : Name("marked flame", 251 + k)) + " f" + std::to_string(f),
                   Blend::Alpha, [&](Canvas& c) { Flame(c, k, f, row >= 4); });
        }
    // 231-238 and the beam sources: 30-pixel pulsing orbs, row = colour, and their shadow.
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < 4; ++f)
            s.cell(800 + 30 * f, 30 * k, 30, 30, Name("pulse orb", 231 + k) + " f" + std::to_string(f), Blend::Add,
                   [&](Canvas& c) { PulseOrb(c, k, f); });
    s.cell(800, 120, 30, 30, "orb shadow", Blend::Sub, [](Canvas& c) { c.glow(14.5, 14.5, 14, {255, 255, 255, 255}); });
    // 321-322: a large ring that grows as it flies: a thin bright rim over a
    // faint fill (the game draws the bullet's core over it at its own size), so
    // rings crossing each other stay lines.
    for (int k = 0; k < 2; ++k)
        s.cell(440 + 80 * k, 160, 80, 80, Name("growing disc", 321 + k), Blend::Add, [&](Canvas& c) {
            DrawGlow(c, 40, 40, 38, WithAlpha(BulletColour(k), 0.22), false);
            DrawLightRing(c, 40, 40, 34, 2, Lighter(BulletColour(k), 0.2));
            DrawLightRing(c, 40, 40, 34, 1.2, WithAlpha(Lighter(BulletColour(k), 0.8), 0.8));
        });
    // Beam segments: coloured bodies, the white core and the shadow.
    for (int k = 0; k < 4; ++k)
        s.cell(60 + 30 * k, 780, 30, 60, Name("beam body colour", k), Blend::Add,
               [&](Canvas& c) { Band(c, BulletColour(k), 15); });
    s.cell(0, 840, 30, 60, "beam core", Blend::Add, [](Canvas& c) { Band(c, {255, 255, 255, 255}, 5); });
    s.cell(30, 720, 30, 60, "beam shadow", Blend::Sub, [](Canvas& c) { Band(c, {200, 200, 200, 255}, 15, true); });
    // Lavirre's blind loves: an eye bound with a ribbon, a heart pinned to the
    // knot, beating over four frames, then the variant's four. The game turns
    // the cell about (19, 19), where the eye sits.
    for (int z = 0; z < 8; ++z)
        s.cell(30 * z, 900, 30, 60, "blind love f" + std::to_string(z), Blend::Alpha, [&](Canvas& c) {
            const Rgba col = z < 4 ? Rgba{255, 90, 160, 255} : Rgba{150, 110, 255, 255};
            const double beat = 1 + 0.12 * std::sin(z * kPi / 2);
            const double cx = 19, cy = 19;
            c.fillEllipse(cx, cy, 9.5, 6.5, 0, {240, 232, 236, 240});
            c.fillCircle(cx, cy + 1, 4, Darker(col, 0.3));
            c.fillCircle(cx, cy + 1, 1.8, {20, 10, 30, 255});
            // The ribbon across the eye and its two tails trailing behind.
            c.fillPolygon({{cx - 11, cy - 3}, {cx + 11, cy - 4}, {cx + 11, cy + 1}, {cx - 11, cy + 2}}, col);
            c.line(cx - 9, cy - 5, cx - 13 - (z % 4), cy - 14, 2, col);
            c.line(cx - 9, cy - 5, cx - 6 + (z % 4), cy - 16, 2, col);
            const double r = 3 * beat, hx = cx - 9, hy = cy + 8;
            c.fillCircle(hx - r * 0.75, hy - r * 0.3, r, Lighter(col, 0.2));
            c.fillCircle(hx + r * 0.75, hy - r * 0.3, r, Lighter(col, 0.2));
            c.fillPolygon({{hx - r * 1.65, hy}, {hx + r * 1.65, hy}, {hx, hy + r * 2.1}}, Lighter(col, 0.2));
            c.fillCircle(hx - r * 0.9, hy - r * 0.6, r * 0.35, {255, 255, 255, 200});
        });
}
