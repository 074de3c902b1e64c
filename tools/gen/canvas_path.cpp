/*
 * Flattens straight lines, Bezier pieces and Catmull-Rom curves into lists of points. Path's curve
 * methods start from the last point of the newest contour and go through Bezier, which leaves out
 * its own end point so that pieces chain without doubled points. Whoever asks for the last piece
 * therefore has to add the final point.
 */
#include "canvas_path.h"

#include <algorithm>
#include <cmath>

namespace {

// Pieces for a curve of this rough length: about one per 2.5 pixels, 4 at least.
int PiecesFor(double length) { return std::clamp(int(length / 2.5) + 1, 4, 200); }

Pt Lerp(Pt a, Pt b, double t) { return {a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t}; }

double Dist(Pt a, Pt b) { return std::hypot(b.first - a.first, b.second - a.second); }

}  // namespace

// Samples t = i / pieces, so p1 is not in the result: with 4 pieces t is 0, 0.25, 0.5 and 0.75.
Pts Bezier(Pt p0, Pt c1, Pt c2, Pt p1, int pieces) {
    Pts out;
    for (int i = 0; i < pieces; ++i) {
        const double t = double(i) / pieces, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back({a * p0.first + b * c1.first + c * c2.first + d * p1.first,
                       a * p0.second + b * c1.second + c * c2.second + d * p1.second});
    }
    return out;
}

Pts SmoothCurve(const Pts& pts, int pieces) {
    Pts out;
    if (pts.size() < 2) return pts;
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
        // The first and last spans lack an outer neighbour, so the end point stands in for it. For
        // (0,0), (6,0), (12,0) the first span gets its controls at x = 1 and x = 4.
        const Pt p0 = pts[k == 0 ? 0 : k - 1], p1 = pts[k], p2 = pts[k + 1], p3 = pts[std::min(k + 2, pts.size() - 1)];
        // Catmull-Rom as a cubic Bezier piece.
        const Pt c1{p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6};
        const Pt c2{p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6};
        Pts piece = Bezier(p1, c1, c2, p2, pieces);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    // Each span stopped short of its end, which the next span supplied as its start; only the very
    // last point is still due.
    out.push_back(pts.back());
    return out;
}

double Length(const Pts& pts) {
    double len = 0;
    for (size_t k = 1; k < pts.size(); ++k) len += Dist(pts[k - 1], pts[k]);
    return len;
}

// Walks the line once, since the wanted distance only grows; walked is the length up to pts[k -
// 1]. For x = 0, 3, 10 and n = 2 the wanted 5 lies in the second segment, 2/7 of the way along.
// Fewer than two points, or n below 1, give the input back unchanged.
Pts Resample(const Pts& pts, int n) {
    if (pts.size() < 2 || n < 1) return pts;
    const double total = Length(pts);
    Pts out{pts.front()};
    size_t k = 1;
    double walked = 0;
    for (int i = 1; i < n; ++i) {
        const double want = total * i / n;
        while (k < pts.size() - 1 && walked + Dist(pts[k - 1], pts[k]) < want) walked += Dist(pts[k - 1], pts[k]), ++k;
        const double seg = Dist(pts[k - 1], pts[k]);
        // A segment of no length (doubled points) takes its start, which avoids dividing by zero.
        out.push_back(Lerp(pts[k - 1], pts[k], seg > 0 ? (want - walked) / seg : 0));
    }
    out.push_back(pts.back());
    return out;
}

// The angle is in radians. The first point is not repeated at the end; FillShape joins last to
// first.
Pts EllipsePts(double cx, double cy, double rx, double ry, double angle, int pieces) {
    Pts out;
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int i = 0; i < pieces; ++i) {
        const double a = 2 * M_PI * i / pieces, x = rx * std::cos(a), y = ry * std::sin(a);
        out.push_back({cx + x * ca - y * sa, cy + x * sa + y * ca});
    }
    return out;
}

// Drawing without a moveTo starts at (0, 0), so callers can rely on back() finding a point.
Pts& Path::current() {
    if (contours_.empty()) contours_.push_back({{0, 0}});
    return contours_.back();
}

Path& Path::moveTo(double x, double y) {
    contours_.push_back({{x, y}});
    return *this;
}

Path& Path::lineTo(double x, double y) {
    current().push_back({x, y});
    return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
    const Pt p0 = current().back();
    // A quadratic piece is the cubic with its controls two thirds towards the control point.
    const Pt c1 = Lerp(p0, {cx, cy}, 2.0 / 3), c2 = Lerp({x, y}, {cx, cy}, 2.0 / 3);
    return cubicTo(c1.first, c1.second, c2.first, c2.second, x, y);
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    const Pt p0 = current().back();
    // The control polygon is never shorter than the curve, so the piece count errs on the fine
    // side: a rough length of 100 gives 41 pieces.
    const double rough = Dist(p0, {c1x, c1y}) + Dist({c1x, c1y}, {c2x, c2y}) + Dist({c2x, c2y}, {x, y});
    Pts piece = Bezier(p0, {c1x, c1y}, {c2x, c2y}, {x, y}, PiecesFor(rough));
    Pts& cur = current();
    // The piece begins with p0, which the contour already holds.
    cur.insert(cur.end(), piece.begin() + 1, piece.end());
    cur.push_back({x, y});
    return *this;
}

Path& Path::smoothThrough(const Pts& pts) {
    Pts all{current().back()};
    all.insert(all.end(), pts.begin(), pts.end());
    // Pieces per span follow the average spacing: 3 points over a length of 60 give 60 / 3 / 2.5 +
    // 1 = 9.
    Pts curve = SmoothCurve(all, std::max(4, int(Length(all) / std::max<size_t>(1, all.size()) / 2.5) + 1));
    Pts& cur = current();
    cur.insert(cur.end(), curve.begin() + 1, curve.end());
    return *this;
}

Path& Path::close() {
    // Contours are always filled as closed; a new contour starts at the next moveTo.
    return *this;
}
