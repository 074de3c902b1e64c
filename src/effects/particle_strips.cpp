/*
 * Cuts pictures out of sheet files and places them for a particle's look. A look picks a strip and
 * a cell number, often with StripFrame turning the particle's count into one, and StripCell gives
 * the image or -1. The draw helpers skip an image of -1, so their callers need not test for it,
 * and they draw with whatever blend was set before. Pictures are placed around the particle's
 * position shifted by 10.
 */
#include "effects/particle_strips.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "effects/particle.h"
#include "objects/tasks/game_math.h"

namespace {
constexpr const char* kParticles = "img\\particles.png";
constexpr const char* kEffects = "img\\effects_na.png";
}  // namespace

const PictureStrip kStrip1{kParticles, 40, 40, 4, 800, 280, 4};
const PictureStrip kStrip2{kParticles, 40, 40, 8, 320, 240, 40};
const PictureStrip kStrip3{kParticles, 60, 60, 8, 240, 740, 32};
const PictureStrip kStrip4{kParticles, 60, 60, 4, 720, 620, 24};
const PictureStrip kStrip5{kParticles, 40, 40, 4, 640, 240, 8};
const PictureStrip kStrip6{kParticles, 40, 40, 8, 0, 240, 64};
const PictureStrip kStrip7{kParticles, 40, 40, 4, 640, 360, 24};
const PictureStrip kStrip8{kParticles, 40, 60, 1, 960, 360, 6};
const PictureStrip kStrip9{kEffects, 80, 80, 3, 300, 450, 6};
const PictureStrip kStrip10{kEffects, 60, 60, 4, 560, 480, 8};
const PictureStrip kStrip11{kEffects, 120, 120, 3, 600, 0, 12};
const PictureStrip kStrip12{kEffects, 100, 100, 3, 0, 450, 9};
const PictureStrip kStrip13{kEffects, 90, 100, 3, 440, 620, 12};
const PictureStrip kStrip14{kEffects, 100, 100, 3, 710, 620, 12};
const PictureStrip kStrip15{kEffects, 150, 150, 4, 0, 0, 12};
const PictureStrip kStrip16{"img\\p_spiral.png", 100, 100, 4, 0, 0, 8};
const PictureStrip kStrip17{"img\\stage_titlecall.png", 100, 100, 3, 0, 0, 9};
const PictureStrip kStrip18{"img\\stage_titlecall2.png", 60, 60, 10, 0, 0, 50};
const PictureStrip kStrip19{"img\\chars.png", 20, 20, 4, 360, 480, 8};

KitImage StripCell(const PictureStrip& strip, int k) {
    // A parameter from outside the strip draws nothing rather than a
    // neighbouring picture.
    if (k < 0 || k >= strip.cells) return -1;
    // Cells run left to right and then down: cell 9 of kStrip3, with 8 to a row, is column 1 of
    // row 1, at x 300 and y 800.
    return PictureCell(strip.file, strip.x0 + strip.w * (k % strip.perRow), strip.y0 + strip.h * (k / strip.perRow),
                       strip.w, strip.h);
}

// Truncates before adding, unlike DrawAnimated: an x of -0.5 gives 10 here and 9 there.
int FieldX(const Particle& p) { return static_cast<int>(p.x) + 10; }
int FieldY(const Particle& p) { return static_cast<int>(p.y) + 10; }

int Fade(const Particle& p, int n) { return 255 - Ratio255(p.count, n); }

void SetBlend(int mode, double param) {
    // Clamped first: an absurd brightness parameter must not overflow the integer.
    SetBlendMode(mode, static_cast<int>(std::clamp(param, 0.0, 255.0)));
}

void DrawRotated(const Particle& p, double scale, double angle, KitImage image, bool transparent) {
    if (image == -1) return;
    DrawImageRotated(static_cast<float>(FieldX(p)), static_cast<float>(FieldY(p)), scale, angle, image, transparent,
                     false);
}

// Counts 0 and 1 both give frame 0, since the count is lowered by one and held at 0. With n 3 and
// m 4, count 4 gives frame 1 and count 13 wraps to 0.
int StripFrame(const Particle& p, int n, int m) { return (std::max(p.count - 1, 0) / n) % m; }

void DrawAnimated(const Particle& p, const PictureStrip& strip, int first, int n, int m, double scale,
                  double angle) {
    const KitImage cell = StripCell(strip, first + StripFrame(p, n, m));
    if (cell == -1) return;
    DrawImageRotated(static_cast<float>(static_cast<int>(p.x + 10.0f)), static_cast<float>(static_cast<int>(p.y + 10.0f)),
                     scale, angle, cell, true, false);
}

void DrawPlain(const Particle& p, int dx, int dy, KitImage image) {
    if (image == -1) return;
    // The offsets are from the raw position, without the shift of 10: -10 on a 40 pixel picture
    // centres it on FieldX.
    DrawImage(static_cast<float>(static_cast<int>(p.x) + dx), static_cast<float>(static_cast<int>(p.y) + dy), image,
              true);
}

void DrawSquare(const Particle& p, float s, KitImage image, bool transparent) {
    if (image == -1) return;
    const float X = static_cast<float>(FieldX(p));
    const float Y = static_cast<float>(FieldY(p));
    // s is half the edge: 12 gives a square of 24.
    DrawImageStretched(X - s, Y - s, X + s, Y + s, image, transparent);
}
