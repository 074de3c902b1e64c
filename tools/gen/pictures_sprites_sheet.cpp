/*
 * Holds the canvas and cell bookkeeping behind the sprite pictures, plus the shapes and pixel
 * helpers they are drawn with. In a SpriteSheet, cell and strip paint each cell on a canvas of its
 * own and copy it into the sheet. write then converts the cells that are not alpha blended,
 * registers every cell and hands the canvas on for writing, so cells have to be added before it is
 * called.
 */
#include "pictures_sprites_sheet.h"

#include <algorithm>
#include <cmath>

#include "contact_sheet.h"
#include "picture_encode.h"

namespace {

// Rounds, then clamps, so 254.6 and 300 both give 255 instead of wrapping.
uint8_t Byte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

const char* BlendName(Blend b) {
    switch (b) {
        case Blend::Add: return "add";
        case Blend::Sub: return "sub";
        default: return "alpha";
    }
}

}  // namespace

SpriteSheet::SpriteSheet(std::string gamePath, int w, int h) : path_(std::move(gamePath)), canvas_(w, h) {}

// draw works from (0, 0) of a separate w by h canvas, so stray pixels cannot reach a neighbouring
// cell. The blend is only recorded here; write acts on it.
void SpriteSheet::cell(int x, int y, int w, int h, const std::string& label, Blend blend,
                       const std::function<void(Canvas&)>& draw) {
    cells_.push_back({x, y, w, h, label, blend});
    Canvas c(w, h);
    draw(c);
    canvas_.copyFrom(c, x, y);
}

// Fills rows from left to right: with perRow 8, k = 10 lands in column 2 of row 1. perRow must not
// be zero.
void SpriteSheet::strip(int x0, int y0, int w, int h, int perRow, int count, const std::string& label, Blend blend,
                        const std::function<void(Canvas&, int)>& draw) {
    for (int k = 0; k < count; ++k)
        cell(x0 + w * (k % perRow), y0 + h * (k / perRow), w, h, label + " " + std::to_string(k), blend,
             [&](Canvas& c) { draw(c, k); });
}

bool SpriteSheet::write(const GenContext& ctx) {
    for (const SpriteCell& s : cells_) {
        if (s.blend != Blend::Alpha) ToLight(canvas_, s.x, s.y, s.w, s.h);
        RegisterCell(path_, s.x, s.y, s.w, s.h, s.label + " (" + BlendName(s.blend) + ")");
    }
    return WritePicture(ctx, path_, canvas_);
}

void DrawRotated(Canvas& dst, const Canvas& src, double cx, double cy, double angle, double scale) {
    if (scale <= 0) return;
    const double sw = src.width(), sh = src.height();
    const double ca = std::cos(angle), sa = std::sin(angle);
    // Half the diagonal bounds the source at any angle, with 2 pixels to spare for the soft
    // border: 30 by 40 at scale 1 gives 27.
    const double reach = std::hypot(sw, sh) * scale / 2 + 2;
    const int x0 = int(std::floor(cx - reach)), x1 = int(std::ceil(cx + reach));
    const int y0 = int(std::floor(cy - reach)), y1 = int(std::ceil(cy + reach));
    for (int j = std::max(y0, 0); j <= std::min(y1, dst.height() - 1); ++j)
        for (int i = std::max(x0, 0); i <= std::min(x1, dst.width() - 1); ++i) {
            // Inverse mapping: destination pixel centre back into the source.
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            const double u = (ca * dx + sa * dy) / scale + sw / 2 - 0.5;
            const double v = (-sa * dx + ca * dy) / scale + sh / 2 - 0.5;
            // Positions up to one pixel outside are still sampled, which softens the border, so
            // get is asked for indexes such as -1 and the width.
            if (u < -1 || v < -1 || u > sw || v > sh) continue;
            const int iu = int(std::floor(u)), iv = int(std::floor(v));
            const double fu = u - iu, fv = v - iv;
            double acc[4] = {0, 0, 0, 0};
            for (int q = 0; q < 4; ++q) {
                const int su = iu + (q & 1), sv = iv + (q >> 1);
                const double wgt = ((q & 1) ? fu : 1 - fu) * ((q >> 1) ? fv : 1 - fv);
                const Rgba p = src.get(su, sv);
                // Weighted in premultiplied form so transparent pixels do not darken edges.
                acc[0] += p.r * p.a * wgt;
                acc[1] += p.g * p.a * wgt;
                acc[2] += p.b * p.a * wgt;
                acc[3] += p.a * wgt;
            }
            // Keeps the division below away from zero; such a pixel would round to alpha 0 anyway.
            if (acc[3] < 0.5) continue;
            // Dividing by the summed alpha recovers the plain colour: half opaque red and half
            // transparent gives red 255 at alpha 128.
            dst.blend(i, j, {Byte(acc[0] / acc[3]), Byte(acc[1] / acc[3]), Byte(acc[2] / acc[3]), Byte(acc[3])});
        }
}

Canvas Mirrored(const Canvas& src) {
    Canvas out(src.width(), src.height());
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) out.set(src.width() - 1 - i, j, src.get(i, j));
    return out;
}

void FadeCanvas(Canvas& c, double f) {
    for (Rgba& p : c.pixels()) p.a = Byte(p.a * f);
}

// Moves opacity into brightness for cells that add or subtract light: {200, 100, 40, 128} becomes
// {100, 50, 20, 255}. A pixel whose products all truncate to 0 gets alpha 0.
void ToLight(Canvas& c, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            Rgba p = c.get(i, j);
            Rgba q = {uint8_t(p.r * p.a / 255), uint8_t(p.g * p.a / 255), uint8_t(p.b * p.a / 255), 0};
            q.a = (q.r | q.g | q.b) ? 255 : 0;
            c.set(i, j, q);
        }
}

Rgba Lighter(Rgba c, double t) { return Mix(c, {255, 255, 255, c.a}, t); }
// The target is a very dark violet, not pure black, which the BMP sheets treat as transparent.
Rgba Darker(Rgba c, double t) { return Mix(c, {12, 8, 16, c.a}, t); }

void DrawOrb(Canvas& c, double cx, double cy, double r, Rgba colour) {
    c.fillCircle(cx, cy, r + 1.2, WithAlpha(Darker(colour, 0.7), 0.8));
    c.fillCircle(cx, cy, r, colour);
    c.fillCircle(cx, cy, r * 0.62, Lighter(colour, 0.75));
    c.fillCircle(cx - r * 0.18, cy - r * 0.22, r * 0.3, {255, 255, 255, 230});
}

void DrawRice(Canvas& c, double cx, double cy, double rx, double ry, Rgba colour) {
    c.fillEllipse(cx, cy, rx + 1.2, ry + 1.2, 0, WithAlpha(Darker(colour, 0.7), 0.8));
    c.fillEllipse(cx, cy, rx, ry, 0, colour);
    c.fillEllipse(cx, cy + ry * 0.1, rx * 0.5, ry * 0.62, 0, Lighter(colour, 0.8));
}

void DrawGlow(Canvas& c, double cx, double cy, double r, Rgba colour, bool hot) {
    c.glow(cx, cy, r, colour);
    if (hot) c.glow(cx, cy, r * 0.45, {255, 255, 255, 200});
}

// Even corners use rOuter and odd ones rInner, and at angle 0 the first points up. Five points
// make ten corners 36 degrees apart.
void DrawStar(Canvas& c, double cx, double cy, double rOuter, double rInner, int points, double angle, Rgba colour) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double a = angle + kPi * i / points;
        const double r = (i % 2) ? rInner : rOuter;
        pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    c.fillPolygon(pts, colour);
}

// width is the fade distance on each side of r and must be above zero. With r 33 and width 2, a
// pixel 34 from the centre has d 0.5 and strength 0.25.
void DrawLightRing(Canvas& c, double cx, double cy, double r, double width, Rgba colour) {
    const int x0 = int(std::floor(cx - r - width)), x1 = int(std::ceil(cx + r + width));
    const int y0 = int(std::floor(cy - r - width)), y1 = int(std::ceil(cy + r + width));
    for (int j = std::max(y0, 0); j <= std::min(y1, c.height() - 1); ++j)
        for (int i = std::max(x0, 0); i <= std::min(x1, c.width() - 1); ++i) {
            const double d = std::abs(std::hypot(i + 0.5 - cx, j + 0.5 - cy) - r) / width;
            if (d < 1) c.add(i, j, WithAlpha(colour, (1 - d) * (1 - d)));
        }
}

Rgba BulletColour(int k) {
    static const Rgba kColours[] = {{255, 56, 40, 255},  {48, 112, 255, 255}, {64, 220, 90, 255},
                                    {196, 72, 232, 255}, {250, 206, 40, 255}, {226, 226, 236, 255}};
    // The added 6 and second modulo handle negative k: -1 gives 5, the last colour, and 7 gives 1.
    return kColours[((k % 6) + 6) % 6];
}
