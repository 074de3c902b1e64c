/*
 * Turns a particle's type, count and param into pictures on the screen. DrawParticleLook runs the
 * switch in DrawLook, which sets the blend and then draws, either in the case itself or through a
 * helper for the longer looks. Count drives fades, growth and picture steps, while param picks a
 * variant, angle or phase. The blend is shared drawing state, so it must be set before the draw it
 * is meant for, and DrawParticleLook resets it once at the end, also after a look that returned
 * early.
 */
#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "effects/particle.h"
#include "effects/particle_look.h"
#include "effects/particle_strips.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr const char* kParticles = "img\\particles.png";
constexpr const char* kEffects = "img\\effects_na.png";

KitImage Particles40(int x, int y) { return PictureCell(kParticles, x, y, 40, 40); }

// Type 4: a glow rising from the bomb, pulsing as it fades in.
void DrawRisingGlow(const Particle& p) {
    const int c = p.count;
    SetBlend(kBlendAdd, (120 + 50 * SinD(0.1 * c)) * std::min(0.05 * c, 1.0));
    DrawRotated(p, std::min(0.5 + 0.05 * c, 1.0), 0.03 * c, PictureCell(kEffects, 120, 760, 120, 120));
}

// Types 8 and 9: bomb stars spinning outward and growing.
void DrawBombStar(const Particle& p, int cellY, double blend, double spin) {
    SetBlend(kBlendAdd, blend);
    // Param shifts the starting angle, so stars with different params do not turn in step. The
    // scale is 1 at count 0 and 3 at count 60.
    DrawRotated(p, 1.0 + 2.0 * p.count / 60.0, spin * (p.param + p.count), PictureCell(kEffects, 320, cellY, 40, 40));
}

// Type 10: a widening ray from the bomb's centre.
void DrawBombRay(const Particle& p) {
    const int c = p.count;
    // Rises by 5 a frame, holds 191 from count 39 to 56 and falls to 0 at 120.
    SetBlend(kBlendAdd, std::min({5 * c, 191, 3 * (120 - c)}));
    const KitImage ray = PictureCell(kEffects, 320, 760, 40, 40);
    if (ray == -1) return;
    // Param is the same angle code, in thousandths of a turn, that Radiate uses for the motion:
    // 250 is a quarter turn.
    DrawBeamQuad(ray, static_cast<float>(FieldX(p)), static_cast<float>(FieldY(p)),
                 static_cast<float>(p.param * kTwoPiD / 1000), 0.02f * c, 0.8f * c, 68.23529f, true);
}

// Type 11: a flash on an enemy the bomb touches; every fourth one is a dark
// amber smudge instead.
void DrawBombTouch(const Particle& p) {
    const bool dark = p.param % 4 == 0;
    if (dark) {
        SetBlendMode(kBlendSubtract, 191);
        SetDrawTint(255, 191, 0);
    } else {
        SetBlendMode(kBlendAdd, 255);
    }
    DrawAnimated(p, kStrip10, 0, 4, 8, 2.5, 0.0);
    // The tint outlasts the draw and DrawParticleLook resets just the blend, so white must be
    // restored here or later pictures would be coloured.
    if (dark) SetDrawTint(255, 255, 255);
}

// Type 16: the long sweeping rays of a bomb with a flickering core.
void DrawSweepRay(const Particle& p) {
    const int c = p.count;
    const bool odd = (p.param & 1) != 0;
    // Reaches 127 at count 22, holds it to 98 and is 0 at 120.
    const int a = std::min({6 * c, 6 * (120 - c), 127});
    const float X = static_cast<float>(FieldX(p));
    const float Y = static_cast<float>(FieldY(p));
    if (c % 2 != 0) {
        SetBlend(kBlendAdd, 0.4 * a);
        const KitImage halo = odd ? Particles40(80, 640) : Particles40(200, 560);
        if (halo != -1) DrawImage(X - 19, Y - 19, halo, false);
        SetBlendMode(kBlendAdd, a);
        const KitImage core = Particles40(0, 680);
        if (core != -1) DrawImage(X - 19, Y - 19, core, false);
    }
    // The ray blinks out during its last 30 frames.
    if (120 - c > 30 || (c / 3) % 2 != 0) {
        // From count 90 this is reached in every other group of three frames: 90 to 92 are hidden,
        // 93 to 95 drawn.
        SetBlendMode(kBlendAdd, a);
        const KitImage ray = PictureCell(kEffects, odd ? 300 : 280, 760, 20, 120);
        if (ray == -1) return;
        // Here param counts in 300ths of a turn, so 75 is a quarter turn. The two growing values
        // stop at count 15, at 3 and 15.
        DrawBeamQuad(ray, X, Y, static_cast<float>(p.param * kTwoPiD / 300), std::min(0.2f * c, 3.0f),
                     static_cast<float>(std::min(c, 15)), 750.0f, true);
    }
}

// Type 20: the ship's hit burst, growing through its twelve pictures once.
void DrawHitBurst(const Particle& p) {
    // The root makes the pictures change fast at first and then slower: cell 3 at count 3, 6 at
    // 12, 9 at 27. From count 48 the index is 12, past the strip, and nothing is drawn.
    const int k = static_cast<int>(std::sqrt(static_cast<float>(3 * p.count)));
    if (k > 11) return;
    SetBlendMode(kBlendAdd, 255);
    DrawSquare(p, 140.0f + 2.0f * p.count, StripCell(kStrip11, k), true);
}

// Type 26 (and the second draw of 25): a spinning boss-defeat shard of lifetime l.
void DrawDefeatShard(const Particle& p, int l) {
    const int c = p.count;
    SetBlendMode(kBlendAdd, std::clamp(std::min(30 * c, 2 * (l - c)), 0, 127));
    const double t = static_cast<double>(l - c) / l;
    // Grows evenly from nothing to 20 times its size at the end of l. Each step of param turns the
    // shard 6 degrees, so 15 is a quarter turn.
    DrawRotated(p, 20.0 * (1.0 - t), 6.0 * p.param * kPiD / 180, PictureCell(kEffects, 360, 760, 80, 200));
}

// Type 25: the shard shrinking in as it fades, then as type 26.
void DrawDefeatFlare(const Particle& p) {
    const int c = p.count;
    SetBlendMode(kBlendAdd, std::clamp(std::min(30 * c, 2 * (96 - c)), 0, 127));
    const double t = (96 - c) / 96.0;
    // The fourth power makes the scale shoot up and then level off: at count 48 it is already 3.75
    // of its final 4, while the second draw is at 10 of 20.
    DrawRotated(p, 4.0 * (1.0 - t * t * t * t), 6.0 * p.param * kPiD / 180, PictureCell(kEffects, 360, 760, 80, 200));
    DrawDefeatShard(p, 96);
}

// Types 27 to 29: sinking petals, each turned by a quarter turn of its own.
void DrawPetal(const Particle& p, double blend, int framesPerCell) {
    SetBlend(kBlendAdd, blend);
    // Param picks one of four 16-cell runs and one of four turns through different divisors, so
    // the two vary separately. Param 25 gives run 2, starting at cell 32, and three quarter turns.
    DrawAnimated(p, kStrip6, 16 * ((p.param / 10) % 4), framesPerCell, 16, 0.6, ((p.param / 7) % 4) * kHalfPiD);
}

// Types 34 and 35: the absorb flash, two squares growing.
void DrawAbsorb(const Particle& p, int secondCellX) {
    // Half the square's edge, so the flash starts 24 pixels wide and both squares share one size.
    const float s = static_cast<float>(p.count + 12);
    SetBlendMode(kBlendAdd, p.count + 80);
    DrawSquare(p, s, Particles40(680, 400), false);
    SetBlendMode(kBlendAdd, p.count + 180);
    DrawSquare(p, s, Particles40(secondCellX, 400), false);
}

// Types 41 and 42: a piece falling across the field, brightest at mid-height.
void DrawFallingPiece(const Particle& p, int cellX) {
    if (!(p.y >= 20.0f && p.y <= 520.0f)) return;  // fully transparent there
    // Half a sine wave over 500 units of height: 0 at y 20, 255 at y 270 and 0 again at 520.
    SetBlend(kBlendAlpha, 255 * SinD((p.y - 20.0f) * kPiD / 500));
    const KitImage piece = PictureCell("img\\p_festa.png", cellX, 100, 100, 100);
    if (piece == -1) return;
    // Size, spin rate and starting angle come from param, so pieces differ without storing more:
    // 14 gives a scale of 0.76 and 0.05 radians a frame.
    DrawImageRotated(static_cast<float>(static_cast<int>(p.x + 10.0f)), static_cast<float>(static_cast<int>(p.y + 10.0f)),
                     0.46 + 0.075 * (p.param % 10), (p.count + p.param) * (0.03 + 0.01 * (p.param % 3)), piece, true,
                     false);
}

void DrawLook(const Particle& p) {
    const int c = p.count;
    switch (p.type) {
        case 1:
            SetBlendMode(kBlendAdd, 127);
            // Cells change at counts 8, 15 and 23; at 30 the index is 4, past the strip, and
            // nothing is drawn.
            DrawRotated(p, 0.6, p.param * kTwoPiD / 20, StripCell(kStrip1, 4 * c / 30));
            break;
        case 2:
            SetBlend(kBlendAdd, 0.7 * Fade(p, 20));
            DrawAnimated(p, kStrip2, 4 * p.param, 5, 4, 1.5, 0.0);
            break;
        case 3:
            SetBlend(kBlendAdd, 0.7 * Fade(p, 20));
            DrawPlain(p, -10, -10, StripCell(kStrip2, 4 * p.param + StripFrame(p, 3, 4)));
            break;
        case 4: DrawRisingGlow(p); break;
        case 5:
            SetBlendMode(kBlendSubtract, 255);
            DrawPlain(p, -30, -30, StripCell(kStrip9, StripFrame(p, 6, 6)));
            break;
        case 6:
            SetBlend(kBlendAdd, 0.8 * Fade(p, 48));
            DrawAnimated(p, kStrip3, 0, 3, 16, 1.2, 0.0);
            break;
        case 7:
            SetBlend(kBlendAdd, 0.5 * Fade(p, 72));
            DrawAnimated(p, kStrip3, 16, 4, 16, 2.0, 0.0);
            break;
        case 8: DrawBombStar(p, 800, 127, 0.05); break;
        case 9: DrawBombStar(p, 840, std::min(10 * (120 - c), 127), 0.03); break;
        case 10: DrawBombRay(p); break;
        case 11: DrawBombTouch(p); break;
        case 12:
            SetBlend(kBlendAdd, 0.8 * Fade(p, 48));
            DrawAnimated(p, kStrip4, 8 * p.param, 6, 8, 1.8, 0.0);
            break;
        case 14:
            SetBlend(kBlendAdd, 0.95 * Fade(p, 40));
            DrawRotated(p, 1.0, 0.1 * SinD(0.2 * c), Particles40(800 + 40 * p.param, 320), false);
            break;
        case 15:
            SetBlend(kBlendAdd, 0.7 * Fade(p, 30));
            DrawAnimated(p, kStrip5, 4 * p.param, 7, 4, 1.1, 0.0);
            break;
        case 16: DrawSweepRay(p); break;
        case 17:
            SetBlendMode(kBlendAdd, 127);
            DrawPlain(p, -10, -20, StripCell(kStrip8, StripFrame(p, 5, 6)));
            break;
        case 18:
            SetBlend(kBlendAdd, p.param * SinD(c * kPiD / 25));
            DrawRotated(p, 1.8 * c / 25, 0.0, Particles40(640, 560), false);
            break;
        case 19:
            SetBlend(kBlendAdd, 0.5 * Fade(p, 16));
            DrawAnimated(p, kStrip4, 8 * p.param, 2, 8, 1.1, 0.0);
            break;
        case 20: DrawHitBurst(p); break;
        case 21:
            // Dims slightly from 255: 248 at count 4, then 240 from count 5 on.
            SetBlendMode(kBlendAdd, std::min(255, 300 - std::min(13 * c, 60)));
            DrawAnimated(p, kStrip12, 0, 3, 9, 1.2, 0.0);
            break;
        case 22:
            SetBlendMode(kBlendAdd, std::clamp(10 * (72 - c), 0, 191));
            DrawPlain(p, -40, -40, StripCell(kStrip13, StripFrame(p, 6, 12)));
            break;
        case 23:
            SetBlendMode(kBlendAdd, 255);
            DrawPlain(p, -40, -40, StripCell(kStrip14, StripFrame(p, 6, 12)));
            break;
        case 24:
            SetBlendMode(kBlendAdd, 255);
            DrawAnimated(p, kStrip15, 0, 6, 12, 1.2 + 0.03 * c, 0.0);
            break;
        case 25: DrawDefeatFlare(p); break;
        case 26: DrawDefeatShard(p, p.lifetime); break;
        case 27: DrawPetal(p, 0.8 * Fade(p, 60), 2); break;
        case 28: DrawPetal(p, 0.5 * Fade(p, 90), 3); break;
        case 29: DrawPetal(p, 0.3 * Fade(p, 160), 6); break;
        case 30: {
            // Alpha reaches 0 at count 24, where the strip has no ninth cell.
            const int a = std::clamp(255 * (24 - c) / 24, 0, 255);
            if (a == 0) break;
            SetBlendMode(kBlendAdd, a);
            DrawRotated(p, 0.8 + 0.08 * c, 0.0, StripCell(kStrip16, c / 3), false);
            break;
        }
        case 31:
            SetBlendMode(kBlendAdd, 191 * (40 - c) / 40);
            // The spin follows the sideways direction that Update draws at count 1.
            DrawRotated(p, 0.6, 0.3 * c * (p.vx > 0.0f ? 1 : -1), Particles40(880, 200));
            break;
        case 34: DrawAbsorb(p, 720); break;
        case 35: DrawAbsorb(p, 760); break;
        case 38:
            SetBlendMode(kBlendAdd, Fade(p, 32));
            DrawAnimated(p, kStrip7, 8, 4, 4, 1.2, 0.0);
            break;
        case 39:
            SetBlendMode(kBlendAdd, Fade(p, 32));
            DrawAnimated(p, kStrip7, 12, 4, 4, 1.2, 0.0);
            break;
        case 40:
            SetBlendMode(kBlendAdd, 255);
            DrawAnimated(p, kStrip7, 16, 4, 4, 0.4, 0.0);
            break;
        case 41: DrawFallingPiece(p, 0); break;
        case 42: DrawFallingPiece(p, 100); break;
        case 43:
        case 44: DrawTitlePiece(p); break;
        case 45: DrawGaugeMarks(p, 0); break;
        case 46: DrawGaugeMarks(p, 4); break;
        case 62:
            SetBlendMode(kBlendAdd, 191);
            DrawSquare(p, static_cast<float>(c), Particles40(680, 400), false);
            break;
        default:
            // 32, 33 and 53 to 55 have no picture.
            break;
    }
}

}  // namespace

void DrawParticleLook(const Particle& p) {
    DrawLook(p);
    SetBlendMode(kBlendNone, 255);
}

void DrawParticle(const Particle& p, int layer) {
    // The bound is the width of layerMask, and it is tested before the shift because a negative
    // shift is undefined. A particle of layer -1 has all bits set and passes for each layer from 0
    // to 15.
    if (layer < 0 || layer >= 16 || (p.layerMask & (1u << layer)) == 0) return;
    DrawParticleLook(p);
}
