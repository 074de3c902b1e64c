// Drawing the bombs that show themselves: the release burst, Tessaly's beam,
// Morrit's rings and Orlenne's column. Positions are field coordinates plus
// 10 (the field picture's margin).
#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "player/my_bomb.h"
#include "player/my_bomb_reach.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr const char* kEffects = "img\\effects_na.png";

float F(int v) { return static_cast<float>(v); }

constexpr int kTessalyBeamStrength = 150;  // of 255

void DrawReleaseBurst(const MyBomb& b, int X, int Y) {
    if (b.param == 0) {
        SetDrawTint(255, 96, 0);
    } else {
        SetDrawTint(32, 127, 255);
    }
    SetBlendMode(kBlendAdd, static_cast<int>(std::clamp(255.0f - 8.5f * F(b.elapsed), 0.0f, 255.0f)));
    DrawImageStretched(F(X - 60), F(Y - 60), F(X + 60), F(Y + 60), PictureCell("img\\barrier.png", 0, 0, 400, 400),
                       false);
    SetDrawTint(255, 255, 255);
}

// Nothing during the dash; then a beam that widens over 100 frames and a
// flickering wider glow around it. Both are tinted in her autumn gold and
// kept below full strength: the beam keeps its shape without turning the
// field white.
void DrawTessalyBeam(const MyBomb& b, int X, int Y) {
    const int e = b.elapsed;
    if (e <= 30) return;
    const KitImage beam = PictureCell(kEffects, 0, 760, 120, 120);
    SetDrawTint(255, 206, 150);
    SetBlendMode(kBlendAdd, std::min({3 * e, kTessalyBeamStrength, 4 * (360 - e)}));
    const int h = std::min(e, 100);
    DrawImageStretched(F(X - h - 120), F(Y - 565), F(X + h + 120), F(Y - 25), beam, true);
    const int flicker = static_cast<int>(40.0f * SinF(F(e - 30) * 0.3f) + 45.0f);
    SetDrawTint(255, 150, 90);
    SetBlendMode(kBlendAdd, std::min(flicker, 3 * (360 - e)));
    DrawImageStretched(F(X - 200), F(Y - 565), F(X + 200), F(Y - 25), beam, true);
    SetDrawTint(255, 255, 255);
}

// A tinted ring with a white core, turning as it grows; after 40 frames
// fainter rings spread out behind it every 12 frames.
void DrawMorritRings(const MyBomb& b, int X, int Y) {
    const int e = b.elapsed;
    const KitImage ring = PictureCell(kEffects, 0, 880, 120, 120);
    const KitImage core = PictureCell(kEffects, 120, 880, 120, 120);
    const int o = 6 * std::min(e, 240 - e);
    const int r = b.param == 0 ? 255 : 0, g = b.param == 1 ? 255 : 0, bl = b.param == 2 ? 255 : 0;
    auto pair = [&](int alpha, double scale, double angle) {
        SetBlendMode(kBlendAdd, alpha);
        SetDrawTint(r, g, bl);
        DrawImageRotated(F(X), F(Y), scale, angle, ring, true, false);
        SetDrawTint(255, 255, 255);
        DrawImageRotated(F(X), F(Y), scale, angle, core, true, false);
    };
    pair(std::min(o, 224), MorritScale(e), 0.2f * F(e));
    if (e <= 40) return;
    for (int k = 0; k <= 180; k += 12) {
        const int z = e - k - 40;
        if (z < 1 || z > 29) continue;
        pair(std::min(o, 6 * z), std::min(2.2f * F(z) / 30.0f + 0.8f, 3.0f), 0.12f * F(e));
    }
}

// One layer of the column: the left and right halves repeated down the
// field from y0 every h units.
void ColumnLayer(int alpha, int y0, int h, int leftFrom, int leftTo, int rightFrom, int rightTo) {
    const KitImage left = PictureCell(kEffects, 240, 760, 20, 120);
    const KitImage right = PictureCell(kEffects, 260, 760, 20, 120);
    SetBlendMode(kBlendAdd, alpha);
    for (int y = y0; y < 560; y += h) {
        DrawImageStretched(F(leftFrom), F(y), F(leftTo), F(y + h), left, false);
        DrawImageStretched(F(rightFrom), F(y), F(rightTo), F(y + h), right, false);
    }
}

// Scrolls down at three speeds, fades in over 100 frames and out over the
// last 20, and opens in the middle during the last 30.
void DrawOrlenneColumn(const MyBomb& b, int X) {
    const int e = b.elapsed;
    const float q = std::min({0.01f * F(e), F(180 - e) * 0.05f, 1.0f});
    const int p = static_cast<int>(std::max(F(e - 150) * 3.5f, 0.0f));
    const int bright = static_cast<int>(63.0f * q), faint = static_cast<int>(31.0f * q);
    const float fp = F(p);
    ColumnLayer(bright, -(static_cast<int>(9.0f * F(e)) % 300), 300,
                static_cast<int>(F(X) - 100.0f - 1.5f * fp), X - p, X + p,
                static_cast<int>(F(X) + 100.0f + 1.5f * fp));
    ColumnLayer(faint, static_cast<int>(2.5f * F(e)) % 240 - 540, 240, X - 80, X, X, X + 80);
    ColumnLayer(bright, -(static_cast<int>(12.0f * F(e)) % 180), 180, X - p - 60,
                static_cast<int>(F(X) - 0.6f * fp), static_cast<int>(F(X) + 0.6f * fp), X + p + 60);
}

}  // namespace

void DrawBomb(const MyBomb& bomb) {
    const int X = static_cast<int>(bomb.x) + 10, Y = static_cast<int>(bomb.y) + 10;
    switch (bomb.kind) {
        case kBombReleaseBurst:
            DrawReleaseBurst(bomb, X, Y);
            break;
        case kBombTessaly:
            DrawTessalyBeam(bomb, X, Y);
            break;
        case kBombMorrit:
            DrawMorritRings(bomb, X, Y);
            break;
        case kBombOrlenne:
            DrawOrlenneColumn(bomb, X);
            break;
        default:
            return;
    }
    SetBlendMode(kBlendNone, 255);
}
