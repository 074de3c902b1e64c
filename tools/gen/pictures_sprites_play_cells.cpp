// The player's pieces in img\particles.png: shots, support circles, the hit
// marker, gauge items, the life and bomb icons and the gauge of the panel.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

constexpr double C = 19.5;
const Rgba kWhite = {255, 255, 255, 255};

// A shot flying upwards: a streak of light with a hot head at the top.
void Streak(Canvas& c, Rgba col, double len, double width) {
    c.fillEllipse(C, C + 2, width, len, 0, WithAlpha(col, 0.55));
    c.fillEllipse(C, C, width * 0.55, len * 0.8, 0, Lighter(col, 0.5));
    c.glow(C, C - len * 0.45, width * 2.2, kWhite);
}

// Tessaly's needle: drawn at 0.8 scale and 159 of additive light, so it is
// long, bright and hot-cored to hold up as her main stream.
void Needle(Canvas& c, Rgba col, double len) {
    c.glow(C, C, 11, WithAlpha(col, 0.5));
    c.fillEllipse(C, C + 1, 4.5, len, 0, WithAlpha(col, 0.9));
    c.fillEllipse(C, C, 2.2, len * 0.85, 0, Lighter(col, 0.7));
    c.glow(C, C - len * 0.5, 8, kWhite);
}

// The support's absorbing circle: rings, a six-pointed figure and runes. The
// game scales it by radius x 0.03, so the outer ring sits at 33 pixels.
void MagicCircle(Canvas& c, Rgba col) {
    const double cx = 39.5, cy = 39.5;
    DrawLightRing(c, cx, cy, 33.3, 2.2, col);
    DrawLightRing(c, cx, cy, 27.5, 1.6, col);
    DrawLightRing(c, cx, cy, 15, 1.4, Lighter(col, 0.3));
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i) {
            const double a0 = t * kPi / 3 + 2 * kPi * i / 3, a1 = a0 + 2 * kPi / 3;
            c.line(cx + 27.5 * std::sin(a0), cy - 27.5 * std::cos(a0), cx + 27.5 * std::sin(a1),
                   cy - 27.5 * std::cos(a1), 1.6, WithAlpha(col, 0.85));
        }
    for (int i = 0; i < 12; ++i) {  // rune dots between the outer rings
        const double a = 2 * kPi * i / 12 + 0.13;
        c.fillCircle(cx + 30.4 * std::sin(a), cy - 30.4 * std::cos(a), 1.3, Lighter(col, 0.6));
    }
    c.glow(cx, cy, 9, WithAlpha(col, 0.6));
}

// The 300x100 gauge: a frame with its slot, the filled bar, the glowing bar.
constexpr int kSlotX = 8, kSlotY = 61, kSlotW = 284, kSlotH = 8;

void GaugeFrame(Canvas& c) {
    c.fillRoundRect(2, kSlotY - 5, 296, kSlotH + 10, 5, {24, 20, 40, 200});
    c.strokeRect(kSlotX - 2, kSlotY - 2, kSlotW + 4, kSlotH + 4, 1, {220, 210, 255, 255});
    for (int pct : {50, 70, 100}) {  // the release thresholds and the full mark
        const int x = std::min(3 * pct, kSlotX + kSlotW);  // the bar shows gauge x 300 / 50000 pixels
        c.fillRect(x - 1, kSlotY - 6, 2, 4, {255, 230, 140, 255});
    }
    const bool english = PictureLanguage() == kLanguageEnglish;
    EnglishLettering latin;
    DrawText(c, english ? "Gauge" : "ゲージ", english ? 252 : 244, 40, 14, {230, 225, 255, 255}, {30, 20, 60, 255}, 1);
    DrawText(c, english ? "Release" : "リリース", 122, 41, 13, {255, 220, 160, 255}, {30, 20, 60, 255}, 1);
}

void GaugeBar(Canvas& c, Rgba left, Rgba right) {
    for (int x = 0; x < kSlotW; ++x) {
        const Rgba col = Mix(left, right, double(x) / kSlotW);
        for (int y = 0; y < kSlotH; ++y) {
            const double shine = 1 - std::abs(y - 2.5) / 6.0;
            c.set(kSlotX + x, kSlotY + y, Lighter(col, 0.35 * shine));
        }
    }
}

}  // namespace

void DrawPlayCells(SpriteSheet& s) {
    // Shots: Tessaly's needles (kind 0 and 1), Pelliwen's homing amulet (kind 3),
    // Morrit's leaves (kind 4), the supports' shots (kinds 5-7) by support colour.
    for (int p = 0; p < 5; ++p)
        s.cell(800 + 40 * p, 160, 40, 40, "Tessaly shot " + std::to_string(p), Blend::Add,
               [&](Canvas& c) { Needle(c, Mix({255, 120, 60, 255}, {255, 220, 120, 255}, p / 4.0), 18 - 0.5 * p); });
    s.cell(800, 200, 40, 40, "Pelliwen homing shot", Blend::Alpha, [](Canvas& c) {
        c.fillRoundRect(13, 9, 14, 22, 3, {250, 248, 235, 240});
        c.strokeRect(13, 9, 14, 22, 1, {200, 40, 60, 255});
        c.fillCircle(20, 20, 3.5, {200, 40, 60, 255});
        c.glow(20, 20, 16, {150, 120, 255, 120});
    });
    s.cell(880, 200, 40, 40, "support B hit spark", Blend::Add, [](Canvas& c) {
        DrawStar(c, C, C, 15, 3, 4, 0, {120, 180, 255, 255});
        c.glow(C, C, 8, kWhite);
    });
    for (int k = 0; k < 2; ++k)
        s.cell(920 + 40 * k, 200, 40, 40, std::string("support shot ") + (k ? "B" : "A"), Blend::Add,
               [&](Canvas& c) { Streak(c, BulletColour(k), 14, 5); });
    for (int p = 10; p < 15; ++p)
        s.cell(800 + 40 * (p - 10), 240, 40, 40, "Morrit shot " + std::to_string(p), Blend::Add, [&](Canvas& c) {
            const Rgba col = Mix({110, 255, 120, 255}, {230, 255, 110, 255}, (p - 10) / 4.0);
            c.fillEllipse(C, C, 5, 13, 0.25 * (p - 12), WithAlpha(col, 0.75));
            c.line(C, C - 11, C, C + 11, 1.5, Lighter(col, 0.8));
            c.glow(C, C - 6, 9, kWhite);
        });
    // The supports' absorbing circles (A red, B blue) and the hit marker.
    for (int k = 0; k < 2; ++k)
        s.cell(800 + 80 * k, 360, 80, 80, std::string("support circle ") + (k ? "B" : "A"), Blend::Add,
               [&](Canvas& c) { MagicCircle(c, BulletColour(k)); });
    for (int k = 0; k < 2; ++k)
        s.cell(640 + 40 * k, 360, 40, 40, std::string("hit marker ") + (k ? "B" : "A"), Blend::Alpha, [&](Canvas& c) {
            c.fillCircle(C, C, 6, WithAlpha(BulletColour(k), 0.9));
            c.strokeCircle(C, C, 6.5, 1.5, {255, 255, 255, 255});
            c.fillCircle(C, C, 3, kWhite);
        });
    // Gauge items: eight crystals in the tones of the gauge bar (blue to
    // pink), each in a pale halo with a white rim, so they read as pickups
    // and never as bullets of the same colours.
    for (int v = 0; v < 8; ++v)
        s.cell(920 + 20 * (v % 4), 20 * (v / 4), 20, 20, "item " + std::to_string(v), Blend::Alpha, [&](Canvas& c) {
            const Rgba col = Mix({70, 140, 255, 255}, {255, 90, 190, 255}, v / 7.0);
            const double cx = 9.5, cy = 9.5, r = v < 4 ? 7.0 : 6.2;
            c.fillCircle(cx, cy, 9.3, WithAlpha(Lighter(col, 0.6), 0.35));
            std::vector<std::pair<double, double>> outer, inner;
            for (int i = 0; i < 6; ++i) {  // a tall hexagonal crystal
                const double a = kPi / 3 * i;
                outer.push_back({cx + (r * 0.72 + 1.3) * std::sin(a), cy - (r + 1.3) * std::cos(a)});
                inner.push_back({cx + r * 0.72 * std::sin(a), cy - r * std::cos(a)});
            }
            c.fillPolygon(outer, {255, 255, 255, 255});
            c.fillPolygon(inner, col);
            // Facets: a light left face, a dark right face, a glint on top.
            c.fillPolygon({{cx, cy - r}, {cx - r * 0.72 * 0.866, cy - r * 0.5}, {cx - r * 0.72 * 0.866, cy + r * 0.5},
                           {cx, cy}},
                          Lighter(col, 0.45));
            c.fillPolygon({{cx, cy}, {cx + r * 0.72 * 0.866, cy + r * 0.5}, {cx, cy + r}}, Darker(col, 0.3));
            c.fillCircle(cx - 1.5, cy - r * 0.45, 1.3, {255, 255, 255, 255});
        });
    // Panel icons: a life is a small ship, a bomb a star.
    s.cell(920, 120, 25, 25, "life icon", Blend::Alpha, [](Canvas& c) {
        c.fillPolygon({{12.5, 2}, {22, 21}, {12.5, 16}, {3, 21}}, {255, 120, 150, 255});
        c.fillPolygon({{12.5, 6}, {16, 15}, {12.5, 13}, {9, 15}}, {255, 230, 240, 255});
    });
    s.cell(945, 120, 25, 25, "bomb icon", Blend::Alpha, [](Canvas& c) {
        DrawStar(c, 12.5, 12.5, 11.5, 5, 5, 0, {40, 110, 60, 255});
        DrawStar(c, 12.5, 12.5, 10, 4.2, 5, 0, {120, 255, 150, 255});
        c.fillCircle(12.5, 12.5, 2.5, kWhite);
    });
    // The gauge of the information panel.
    s.cell(320, 440, 300, 100, "gauge frame", Blend::Alpha, GaugeFrame);
    s.cell(320, 540, 300, 100, "gauge bar", Blend::Alpha,
           [](Canvas& c) { GaugeBar(c, {60, 120, 255, 255}, {255, 80, 170, 255}); });
    s.cell(320, 640, 300, 100, "field gauge glow", Blend::Add,
           [](Canvas& c) { GaugeBar(c, {255, 150, 40, 255}, {255, 230, 120, 255}); });
}
