// Outlines made of straight and curved pieces, flattened into polygons for
// the fills and strokes of canvas_shape.h. Curves are cut into a fixed number
// of pieces for their length, so the same path gives the same polygon on
// every run.
#pragma once

#include <utility>
#include <vector>

using Pt = std::pair<double, double>;
using Pts = std::vector<Pt>;
using Contours = std::vector<Pts>;

class Path {
public:
    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    // Quadratic and cubic Bezier pieces from the current point.
    Path& quadTo(double cx, double cy, double x, double y);
    Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& moveTo(Pt p) { return moveTo(p.first, p.second); }
    Path& lineTo(Pt p) { return lineTo(p.first, p.second); }
    Path& quadTo(Pt c, Pt p) { return quadTo(c.first, c.second, p.first, p.second); }
    Path& cubicTo(Pt c1, Pt c2, Pt p) { return cubicTo(c1.first, c1.second, c2.first, c2.second, p.first, p.second); }
    // A smooth curve through the points (Catmull-Rom), from the current point.
    Path& smoothThrough(const Pts& pts);
    Path& close();

    const Contours& contours() const { return contours_; }
    // The open polyline of the last contour (for strokes).
    const Pts& last() const { return contours_.back(); }

private:
    Pts& current();
    Contours contours_;
};

// Points of a cubic Bezier curve, the first point included.
Pts Bezier(Pt p0, Pt c1, Pt c2, Pt p1, int pieces);
// A smooth curve through the points (Catmull-Rom), `pieces` per span.
Pts SmoothCurve(const Pts& pts, int pieces);
// The polyline's length.
double Length(const Pts& pts);
// The polyline resampled at n + 1 points evenly spaced along it.
Pts Resample(const Pts& pts, int n);
// A closed ellipse outline.
Pts EllipsePts(double cx, double cy, double rx, double ry, double angle = 0, int pieces = 48);
