// Where a portrait lies on its canvas: head units (the face's half width at
// the eyes is 1, the origin is between the eyes, y grows downwards) mapped to
// pixels, mirrored for a figure that faces left. Portraits are drawn facing
// model +x; the light always comes from the screen's upper left, so shading
// is written with `shade` (the model side the shadows fall on).
#pragma once

#include <initializer_list>

#include "canvas_path.h"
#include "canvas_shape.h"

struct PortraitFrame {
    double cx, cy, s;  // pixel of the model origin, pixels per head unit
    int facing;        // +1 faces the screen's right, -1 its left

    double shade() const { return facing; }  // model x sign of the shadow side
    Pt p(double x, double y) const { return {cx + facing * x * s, cy + y * s}; }
    Pts pts(std::initializer_list<Pt> in) const {
        Pts out;
        for (auto [x, y] : in) out.push_back(p(x, y));
        return out;
    }
    Pts map(const Pts& in) const {
        Pts out;
        for (auto [x, y] : in) out.push_back(p(x, y));
        return out;
    }
    // A smooth closed or open curve through model points.
    Pts curve(std::initializer_list<Pt> in, int pieces = 8) const { return SmoothCurve(pts(in), pieces); }
    Pts curve(const Pts& modelPts, int pieces = 8) const { return SmoothCurve(map(modelPts), pieces); }
    double px(double units) const { return units * s; }
    // Line widths scale with the portrait but never vanish.
    double line(double units) const { return units * s < 0.6 ? 0.6 : units * s; }
};

// A closed shape from model points joined smoothly (the last joins the first).
inline Pts Loop(const PortraitFrame& f, const Pts& modelPts, int pieces = 8) {
    Pts ring = modelPts;
    if (ring.size() > 2) {
        ring.push_back(modelPts[0]);
        ring.push_back(modelPts[1]);
        ring.insert(ring.begin(), modelPts.back());
    }
    Pts curve = SmoothCurve(f.map(ring), pieces);
    // Drop the lead-in and lead-out spans added for smoothness.
    const size_t cut = size_t(pieces);
    if (curve.size() > 2 * cut + 2) curve = Pts(curve.begin() + cut, curve.end() - cut);
    return curve;
}
