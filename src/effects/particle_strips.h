// The picture strips particles animate through, and the drawing shapes their
// looks share.
#pragma once

#include "kit/kit.h"

class Particle;

// Cells of equal size counted along rows from a first cell.
struct PictureStrip {
    const char* file;
    int w, h;
    int perRow;
    int x0, y0;
    int cells;
};

extern const PictureStrip kStrip1, kStrip2, kStrip3, kStrip4, kStrip5, kStrip6, kStrip7, kStrip8, kStrip9,
    kStrip10, kStrip11, kStrip12, kStrip13, kStrip14, kStrip15, kStrip16, kStrip17, kStrip18, kStrip19;

// Cell k of the strip; -1 for a cell the strip does not have.
KitImage StripCell(const PictureStrip& strip, int k);

// The particle's place in the field picture: trunc(x) + 10, trunc(y) + 10.
int FieldX(const Particle& p);
int FieldY(const Particle& p);
// 255 - Ratio255(count, n): full at count 0, gone at count n.
int Fade(const Particle& p, int n);
// Blend mode with a parameter worked out as a real number, truncated.
void SetBlend(int mode, double param);

// Drawing shapes; each does nothing for a missing picture.
void DrawRotated(const Particle& p, double scale, double angle, KitImage image, bool transparent = true);
// Cell first + (max(count - 1, 0) div n) mod m of the strip, centred on the particle.
void DrawAnimated(const Particle& p, const PictureStrip& strip, int first, int n, int m, double scale,
                  double angle);
// Top-left corner at (trunc(x) + dx, trunc(y) + dy).
void DrawPlain(const Particle& p, int dx, int dy, KitImage image);
// Stretched over the square of half-side s around the particle.
void DrawSquare(const Particle& p, float s, KitImage image, bool transparent);
// Frame (max(count - 1, 0) div n) mod m of the strip.
int StripFrame(const Particle& p, int n, int m);
