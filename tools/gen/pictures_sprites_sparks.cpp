// The particle strips of img\particles.png (sparks, bursts, petals, flames) and
// the single particle cells. Nearly all are drawn additively: light on black.
#include <cmath>
#include <string>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

const Rgba kWhite = {255, 255, 255, 255};

// Colour of a spark group (shot hits come in the shots' colours).
Rgba GroupColour(int g) {
    static const Rgba kColours[] = {{255, 120, 60, 255}, {90, 150, 255, 255}, {120, 255, 120, 255}, {255, 220, 90, 255},
                                    {230, 110, 255, 255}, {255, 90, 90, 255},  {90, 230, 255, 255}, {255, 170, 210, 255},
                                    {200, 255, 90, 255}, {255, 255, 255, 255}};
    return kColours[g % 10];
}

// An expanding spark burst: frame f of n, rays and a fading core.
void Burst(Canvas& c, Rgba col, int f, int n, int rays, unsigned seed) {
    const double cx = c.width() / 2.0 - 0.5, cy = c.height() / 2.0 - 0.5, size = c.width() / 2.0 - 1;
    const double t = (f + 0.5) / n, fade = 1 - t * 0.7;
    c.glow(cx, cy, size * (0.35 + 0.4 * t), WithAlpha(col, fade));
    c.glow(cx, cy, size * 0.3 * (1 - t), WithAlpha(kWhite, fade));
    Rng rng(seed);
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * (i + rng.range(-0.3, 0.3)) / rays;
        const double r0 = size * (0.15 + 0.6 * t), r1 = std::min(size, r0 + size * rng.range(0.2, 0.4));
        c.line(cx + r0 * std::sin(a), cy - r0 * std::cos(a), cx + r1 * std::sin(a), cy - r1 * std::cos(a),
               1.6 * fade + 0.6, WithAlpha(Lighter(col, 0.4), fade));
    }
}

// A ring that spreads out over n frames.
void Shockwave(Canvas& c, Rgba col, int f, int n) {
    const double cx = c.width() / 2.0 - 0.5, cy = c.height() / 2.0 - 0.5, size = c.width() / 2.0 - 2;
    const double t = (f + 1.0) / n;
    DrawLightRing(c, cx, cy, size * (0.2 + 0.75 * t), 2 + 4 * (1 - t), WithAlpha(col, 1 - 0.6 * t));
    c.glow(cx, cy, size * 0.5 * (1 - t), WithAlpha(Lighter(col, 0.5), 1 - t));
}

// A petal turning over: frame f of 16 is a squashed, rotated petal.
void Petal(Canvas& c, Rgba col, int f) {
    const double a = 2 * kPi * f / 16, squash = 0.35 + 0.65 * std::abs(std::cos(a));
    c.fillEllipse(19.5, 19.5, 11 * squash + 1, 6, a / 2, WithAlpha(col, 0.9));
    c.fillEllipse(19.5, 19.5, 6 * squash + 0.5, 3, a / 2, Lighter(col, 0.6));
}

}  // namespace

void DrawSparkCells(SpriteSheet& s) {
    // S1: the homing shot's trail, shrinking over four cells.
    s.strip(800, 280, 40, 40, 4, 4, "S1 homing trail", Blend::Add, [](Canvas& c, int k) {
        c.glow(19.5, 19.5, 16 - 3 * k, {190, 140, 255, 255});
        DrawStar(c, 19.5, 19.5, 12 - 2 * k, 2, 4, 0, {255, 255, 255, 200});
    });
    // S2: shot-hit sparks, ten colour groups of four frames.
    s.strip(320, 240, 40, 40, 8, 40, "S2 hit spark", Blend::Add,
            [](Canvas& c, int k) { Burst(c, GroupColour(k / 4), k % 4, 4, 6, 200 + k); });
    // S3: bursts of sixteen frames; the second sixteen are larger shockwaves.
    s.strip(240, 740, 60, 60, 8, 32, "S3 burst", Blend::Add, [](Canvas& c, int k) {
        if (k < 16) Burst(c, {255, 200, 120, 255}, k, 16, 8, 300 + k);
        else Shockwave(c, {150, 200, 255, 255}, k - 16, 16);
    });
    // S4: three groups of eight frames of flaring rings.
    s.strip(720, 620, 60, 60, 4, 24, "S4 flare", Blend::Add, [](Canvas& c, int k) {
        const Rgba col[3] = {{255, 110, 70, 255}, {90, 150, 255, 255}, {150, 255, 130, 255}};
        Shockwave(c, col[k / 8], k % 8, 8);
        c.glow(29.5, 29.5, 8, WithAlpha(kWhite, 1 - (k % 8) / 8.0));
    });
    // S5: two groups of four twinkles.
    s.strip(640, 240, 40, 40, 4, 8, "S5 twinkle", Blend::Add, [](Canvas& c, int k) {
        const Rgba col = k < 4 ? Rgba{255, 160, 90, 255} : Rgba{110, 170, 255, 255};
        const double r = 16 - 3 * (k % 4);
        DrawStar(c, 19.5, 19.5, r, 2, 4, 0.4 * (k % 4), col);
        c.glow(19.5, 19.5, r * 0.6, kWhite);
    });
    // S6: four sets of sixteen frames of a tumbling petal (support A hits, bombs).
    s.strip(0, 240, 40, 40, 8, 64, "S6 petal", Blend::Add, [](Canvas& c, int k) {
        const Rgba col[4] = {{255, 150, 190, 255}, {255, 90, 70, 255}, {255, 170, 60, 255}, {255, 230, 110, 255}};
        Petal(c, col[k / 16], k % 16);
    });
    // S7: hit markers (drawn above), absorb flashes, absorb sparkles, item sparkles.
    s.cell(680, 400, 40, 40, "S7 5 absorb flash", Blend::Add, [](Canvas& c) {
        DrawGlow(c, 19.5, 19.5, 19, {255, 255, 255, 255});
    });
    for (int k = 0; k < 2; ++k)
        s.cell(720 + 40 * k, 400, 40, 40, std::string("S7 ") + std::to_string(6 + k) + " absorb flash " + (k ? "B" : "A"),
               Blend::Add, [&](Canvas& c) {
                   DrawLightRing(c, 19.5, 19.5, 14, 4, BulletColour(k));
                   c.glow(19.5, 19.5, 12, Lighter(BulletColour(k), 0.5));
               });
    for (int k = 8; k < 20; ++k) {
        const int col = k < 12 ? 0 : (k < 16 ? 1 : 4);
        s.cell(640 + 40 * (k % 4), 360 + 40 * (k / 4), 40, 40, "S7 " + std::to_string(k) + " sparkle", Blend::Add,
               [&](Canvas& c) {
                   const int f = k % 4;
                   const Rgba tone = Lighter(BulletColour(col), col == 4 ? 0.5 : 0.2);
                   DrawStar(c, 19.5, 19.5, 17 - 2 * f, 2.2, 4, f * kPi / 8, tone);
                   c.glow(19.5, 19.5, 9 - f, kWhite);
               });
    }
    s.cell(640, 560, 40, 40, "S7 20 bomb flash", Blend::Add, [](Canvas& c) {
        c.glow(19.5, 19.5, 19, {120, 255, 170, 255});
        c.glow(19.5, 19.5, 9, kWhite);
    });
    // S8: a rising flame, six frames (40x60).
    s.strip(960, 360, 40, 60, 1, 6, "S8 flame", Blend::Add, [](Canvas& c, int k) {
        for (int i = 0; i < 6; ++i) {
            const double y = 48 - i * 7 - k, sway = 3 * std::sin(k + i * 1.3);
            c.glow(19.5 + sway, y, 12 - i * 1.4, Mix({255, 200, 80, 255}, {255, 60, 20, 255}, i / 5.0));
        }
        c.glow(19.5, 44, 6, kWhite);
    });
    // Single cells: Morrit's bomb stars, the bomb's glows.
    // Three of them: the bomb picks its star with Random(2), which gives 0 to 2.
    const Rgba starTones[3] = {{255, 230, 110, 255}, {130, 200, 255, 255}, {255, 140, 200, 255}};
    for (int p = 0; p < 3; ++p)
        s.cell(800 + 40 * p, 320, 40, 40, "bomb star " + std::to_string(p), Blend::Add, [&](Canvas& c) {
            DrawStar(c, 19.5, 19.5, 18, 7, 5, p * 0.6, starTones[p]);
            c.glow(19.5, 19.5, 8, kWhite);
        });
    s.cell(200, 560, 40, 40, "bomb glow even", Blend::Add,
           [](Canvas& c) { DrawGlow(c, 19.5, 19.5, 19, {255, 140, 80, 255}); });
    s.cell(80, 640, 40, 40, "bomb glow odd", Blend::Add,
           [](Canvas& c) { DrawGlow(c, 19.5, 19.5, 19, {110, 160, 255, 255}); });
    s.cell(0, 680, 40, 40, "bomb core", Blend::Add, [](Canvas& c) { DrawGlow(c, 19.5, 19.5, 18, {255, 250, 220, 255}); });
}
