// Filled outlines and tapered strokes with anti-aliased edges, painted in a
// solid colour or a gradient, and laid over, inside (atop) or out of what the
// canvas already holds. The shapes of the portraits and illustrations.
#pragma once

#include <functional>

#include "canvas.h"
#include "canvas_path.h"

// A colour for every point of a shape: one colour, or one computed per pixel centre.
struct Paint {
    Paint(Rgba c) : solid(c) {}  // NOLINT: a colour is a paint
    explicit Paint(std::function<Rgba(double x, double y)> f) : fn(std::move(f)) {}
    Rgba at(double x, double y) const { return fn ? fn(x, y) : solid; }
    Rgba solid{0, 0, 0, 0};
    std::function<Rgba(double, double)> fn;
};

// Over: source-over. Atop: only where the canvas is already covered, keeping
// its alpha (shading inside a part). Erase: takes the shape out of the canvas.
// Add: light added (glows).
enum class Ink { Over, Atop, Erase, Add };

// Fills the shape by the non-zero rule (outlines may overlap and cross).
void FillShape(Canvas& c, const Contours& shape, const Paint& paint, Ink ink = Ink::Over);
void FillShape(Canvas& c, const Pts& outline, const Paint& paint, Ink ink = Ink::Over);

// Width along a stroke, t from 0 at its start to 1 at its end.
using WidthFn = std::function<double(double t)>;
WidthFn Even(double w);
// Thin at both ends, w in the middle (a brush line); `ends` is the width left at the tips (0..1 of w).
WidthFn Tapered(double w, double ends = 0.15);
// From w0 at the start to w1 at the end.
WidthFn Ramp(double w0, double w1);

// A stroke along the polyline with round ends; closed strokes join up.
void StrokeLine(Canvas& c, const Pts& line, const WidthFn& width, const Paint& paint, Ink ink = Ink::Over,
                bool closed = false);
// The outline of a stroke, as FillShape takes it.
Contours StrokeOutline(const Pts& line, const WidthFn& width, bool closed = false);

// Gradients.
Paint Linear(double x0, double y0, double x1, double y1, Rgba from, Rgba to);
Paint Radial(double cx, double cy, double r, Rgba inner, Rgba outer);

// Layers: the canvas's alpha multiplied by the mask's; src laid over dst only
// where dst is covered (dst keeps its alpha).
void MaskWith(Canvas& layer, const Canvas& mask);
void BlitAtop(Canvas& dst, const Canvas& src);
// A box blur of radius r (both directions, twice: close to a Gaussian), on
// premultiplied colour so edges do not darken.
void Blur(Canvas& c, int r);
