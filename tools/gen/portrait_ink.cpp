/*
 * Builds a portrait part on two canvases and tones the edges of a layer. A shape is filled into
 * the colour canvas, by way of a small canvas of its own when it has a shadow, and then replaces
 * whatever the line canvas held beneath it. The edge tones compare a layer's alpha with the same
 * alpha some pixels away, so they follow coverage and not colour.
 */
#include "portrait_ink.h"

#include <algorithm>
#include <cmath>

namespace {

// The layer's alpha at a fractional position (bilinear), 0..1.
double AlphaAt(const Canvas& c, double x, double y) {
    // Floor, not a plain cast, keeps the weights in 0..1 left of zero: x = -0.25 gives x0 = -1 and
    // fx = 0.75.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto a = [&](int i, int j) { return c.get(i, j).a / 255.0; };
    return (a(x0, y0) * (1 - fx) + a(x0 + 1, y0) * fx) * (1 - fy) + (a(x0, y0 + 1) * (1 - fx) + a(x0 + 1, y0 + 1) * fx) * fy;
}

// Bounds of the covered pixels, grown by `margin`; false when the layer is empty.
bool Covered(const Canvas& c, int margin, int& x0, int& y0, int& x1, int& y1) {
    // The bounds start inverted, so the first covered pixel sets all four, and x1 stays -1 when
    // there is none.
    x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return false;
    x0 = std::max(0, x0 - margin), y0 = std::max(0, y0 - margin);
    x1 = std::min(c.width() - 1, x1 + margin), y1 = std::min(c.height() - 1, y1 + margin);
    return true;
}

void EdgeTone(Canvas& layer, double dx, double dy, Rgba tone, bool awayFromLight) {
    int x0, y0, x1, y1;
    if (!Covered(layer, 1, x0, y0, x1, y1)) return;
    const Canvas shape = layer;  // alpha as it was before the tone
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgba d = shape.get(x, y);
            if (!d.a) continue;
            // With dx = 3, pixel 10 looks at 13 for a shadow and at 7 for light; the less alpha
            // found there, the stronger the tone.
            const double sx = x + 0.5 + (awayFromLight ? dx : -dx) - 0.5, sy = y + 0.5 + (awayFromLight ? dy : -dy) - 0.5;
            const double inside = AlphaAt(shape, sx, sy);
            const double amount = (1 - inside) * tone.a / 255.0;
            // At or below this, a channel would move by about half a step at most (0.002 * 255 =
            // 0.51).
            if (amount <= 0.002) continue;
            const Rgba p = layer.get(x, y);
            const Rgba mixed = Mix(p, {tone.r, tone.g, tone.b, p.a}, amount);
            layer.set(x, y, {mixed.r, mixed.g, mixed.b, p.a});
        }
}

}  // namespace

void ShadeAway(Canvas& layer, double dx, double dy, Rgba shadow) { EdgeTone(layer, dx, dy, shadow, true); }
void LightToward(Canvas& layer, double dx, double dy, Rgba light) { EdgeTone(layer, dx, dy, light, false); }

void InkLayer::shape(const Contours& outline, const Paint& fill, Rgba line, double lineWidth, Rgba shadow,
                     double shadeDx, double shadeDy, bool openOutline) {
    // In the shared colour canvas, neighbouring shapes would count as cover and hide this shape's
    // edge from ShadeAway.
    if (shadow.a) {
        // Shaded on its own: drawn in a layer of the shape's size, then laid in.
        double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
        for (const Pts& ring : outline)
            for (auto [x, y] : ring) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        // A shaded outline needs at least one point, or the bounds stay at 1e18. For x from 10.3
        // to 20.6, ox is 8 and the width 16, which leaves a margin on both sides.
        const int ox = int(std::floor(minX)) - 2, oy = int(std::floor(minY)) - 2;
        Canvas part(int(std::ceil(maxX)) - ox + 3, int(std::ceil(maxY)) - oy + 3);
        Contours moved = outline;
        for (Pts& ring : moved)
            for (auto& [x, y] : ring) x -= ox, y -= oy;
        // A paint with a function is asked at canvas positions, so the offset is added back to
        // keep gradients in place.
        Paint shifted = fill.fn ? Paint([&fill, ox, oy](double x, double y) { return fill.at(x + ox, y + oy); }) : fill;
        FillShape(part, moved, shifted);
        ShadeAway(part, shadeDx, shadeDy, shadow);
        colour.blit(part, ox, oy);
    } else {
        FillShape(colour, outline, fill);
    }
    // Erasing must come before the stroke, or it would eat the inner half of the new outline.
    FillShape(lines, outline, Rgba{0, 0, 0, 255}, Ink::Erase);
    if (lineWidth > 0)
        for (const Pts& ring : outline) StrokeLine(lines, ring, openOutline ? Tapered(lineWidth, 0.5) : Even(lineWidth), line, Ink::Over, !openOutline);
}

void InkLayer::detail(const Pts& line, const WidthFn& width, Rgba c) { StrokeLine(lines, line, width, c); }

void InkLayer::paintAtop(const Contours& shape, const Paint& paint) { FillShape(colour, shape, paint, Ink::Atop); }
