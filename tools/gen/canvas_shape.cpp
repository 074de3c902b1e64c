/*
 * Turns outlines into per-pixel coverage and lays a paint through it onto a Canvas. Strokes take
 * the same path: StrokeOutline makes a polygon of the line, and FillShape fills it by the non-zero
 * rule. FillShape and BlitAtop both end in Put, which applies the ink to one pixel. MaskWith and
 * Blur instead rewrite a whole canvas in place.
 */
#include "canvas_shape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSub = 6;  // sub-scanlines per pixel row

uint8_t Byte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

// Coverage and the paint's own alpha multiply together. Rounding in the summed coverage can pass
// 1, hence the cap.
void Put(Canvas& c, int x, int y, Rgba s, double cover, Ink ink) {
    if (cover <= 0 || s.a == 0) return;
    cover = std::min(cover, 1.0);
    switch (ink) {
        case Ink::Over: c.blend(x, y, cover >= 1 ? s : WithAlpha(s, cover)); break;
        case Ink::Add: c.add(x, y, WithAlpha(s, cover)); break;
        case Ink::Atop: {
            const Rgba d = c.get(x, y);
            if (d.a == 0) return;
            // Only the colour moves towards the paint; the alpha written back is the old one, so
            // the covered area keeps its outline.
            const double f = cover * s.a / 255.0;
            c.set(x, y, {Byte(d.r + (s.r - d.r) * f), Byte(d.g + (s.g - d.g) * f), Byte(d.b + (s.b - d.b) * f), d.a});
            break;
        }
        case Ink::Erase: {
            const Rgba d = c.get(x, y);
            // Half coverage by an opaque paint takes alpha 200 down to 100. The colour stays, only
            // its alpha shrinks.
            c.set(x, y, {d.r, d.g, d.b, Byte(d.a * (1 - cover * s.a / 255.0))});
            break;
        }
    }
}

// One place where an edge meets a sub-scanline; dir is 1 for an edge running towards larger y and
// -1 for the other way.
struct Crossing {
    double x;
    int dir;
};

}  // namespace

// Coverage is gathered for a whole row before anything is painted, so each pixel is inked once per
// call and overlapping outlines do not lay a translucent paint twice.
void FillShape(Canvas& c, const Contours& shape, const Paint& paint, Ink ink) {
    double minX = 1e18, maxX = -1e18, minY = 1e18, maxY = -1e18;
    for (const Pts& ring : shape)
        for (auto [x, y] : ring) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    // A shape without points leaves the bounds inverted and ends here.
    if (minX > maxX) return;
    const int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(c.width() - 1, int(std::ceil(maxX)));
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(c.height() - 1, int(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;
    const int span = x1 - x0 + 1;
    std::vector<double> acc(size_t(span) + 1);
    std::vector<Crossing> xs;
    for (int j = y0; j <= y1; ++j) {
        std::fill(acc.begin(), acc.end(), 0.0);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            // Samples lie in the middle of each sixth of the row, at j + 1/12, j + 3/12 and so on.
            const double sy = j + (s + 0.5) / kSub;
            xs.clear();
            for (const Pts& ring : shape) {
                const size_t n = ring.size();
                if (n < 2) continue;
                for (size_t k = 0; k < n; ++k) {
                    const Pt a = ring[k], b = ring[(k + 1) % n];
                    // Counting one end as inside and the other not makes a corner lying exactly on
                    // the scanline count properly, and skips level edges, which would divide by
                    // zero below.
                    if ((a.second <= sy) == (b.second <= sy)) continue;
                    xs.push_back({a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second),
                                  b.second > a.second ? 1 : -1});
                }
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
            int winding = 0;
            for (size_t k = 0; k + 1 < xs.size(); ++k) {
                winding += xs[k].dir;
                if (winding == 0) continue;
                // Clamping comes after the winding count, so crossings left of the canvas still
                // decide what is inside.
                const double xa = std::clamp(xs[k].x, double(x0), double(x1 + 1));
                const double xb = std::clamp(xs[k + 1].x, double(x0), double(x1 + 1));
                if (xb <= xa) continue;
                any = true;
                const int ia = int(xa), ib = int(xb);
                if (ia == ib) {
                    acc[ia - x0] += (xb - xa) / kSub;
                    continue;
                }
                // A run from 2.25 to 4.5 adds 0.75, 1 and 0.5 sixths to pixels 2, 3 and 4.
                acc[ia - x0] += (ia + 1 - xa) / kSub;
                for (int i = ia + 1; i < ib; ++i) acc[i - x0] += 1.0 / kSub;
                // A run clamped to the right border ends at x1 + 1, which has no pixel to receive
                // a share.
                if (ib <= x1) acc[ib - x0] += (xb - ib) / kSub;
            }
        }
        if (!any) continue;
        for (int i = 0; i < span; ++i)
            if (acc[i] > 1e-6) Put(c, x0 + i, j, paint.at(x0 + i + 0.5, j + 0.5), acc[i], ink);
    }
}

void FillShape(Canvas& c, const Pts& outline, const Paint& paint, Ink ink) { FillShape(c, Contours{outline}, paint, ink); }

WidthFn Even(double w) {
    return [w](double) { return w; };
}

// The sine is 0 at the tips and 1 in the middle, and its root makes the line swell quickly: with w
// = 10 and ends = 0.15 it runs from 1.5 to 10. The max keeps a slightly negative sine away from
// sqrt, which would give NaN.
WidthFn Tapered(double w, double ends) {
    return [w, ends](double t) { return w * (ends + (1 - ends) * std::sqrt(std::max(0.0, std::sin(M_PI * t)))); };
}

WidthFn Ramp(double w0, double w1) {
    return [w0, w1](double t) { return w0 + (w1 - w0) * t; };
}

// Offsets every resampled point by half the width to both sides. An open line becomes one ring
// (left side, end cap, right side backwards, start cap); a closed one becomes two rings. Fewer
// than two points give no outline.
Contours StrokeOutline(const Pts& line, const WidthFn& width, bool closed) {
    if (line.size() < 2) return {};
    // Even steps of about a pixel, so the width follows the line smoothly.
    Pts pts = line;
    if (closed) pts.push_back(line.front());
    const int steps = std::clamp(int(Length(pts)), 2, 4000);
    // Gives steps + 1 points, at least 3, so n - 1 below is never zero.
    pts = Resample(pts, steps);
    const size_t n = pts.size();
    Pts left, right;
    for (size_t k = 0; k < n; ++k) {
        // On a closed line the first and last points coincide, so the neighbours are taken from
        // beyond the double; otherwise the direction at the seam would be one-sided.
        Pt prev = pts[k == 0 ? (closed ? n - 2 : 0) : k - 1];
        Pt next = pts[k + 1 < n ? k + 1 : (closed ? 1 : n - 1)];
        double dx = next.first - prev.first, dy = next.second - prev.second;
        const double len = std::hypot(dx, dy);
        // Coinciding neighbours have no direction; any unit vector avoids dividing by zero.
        if (len < 1e-9) dx = 1, dy = 0;
        else dx /= len, dy /= len;
        const double hw = std::max(0.0, width(double(k) / (n - 1))) / 2;
        left.push_back({pts[k].first - dy * hw, pts[k].second + dx * hw});
        right.push_back({pts[k].first + dy * hw, pts[k].second - dx * hw});
    }
    if (closed) {
        // The two sides must run opposite ways, so that their windings cancel and the middle stays
        // open.
        std::reverse(right.begin(), right.end());
        return {left, right};
    }
    // Round ends: half circles around the end points.
    Pts outline = left;
    // Adds the 7 inner points of a half circle, 22.5 degrees apart; its two ends are already
    // points of the sides. With dirSign -1 the arc bulges away from the line at both ends.
    auto cap = [&](Pt centre, Pt from, double hw, int dirSign) {
        const double a0 = std::atan2(from.second - centre.second, from.first - centre.first);
        for (int i = 1; i < 8; ++i) {
            const double a = a0 + dirSign * M_PI * i / 8;
            outline.push_back({centre.first + hw * std::cos(a), centre.second + hw * std::sin(a)});
        }
    };
    cap(pts.back(), left.back(), std::max(0.0, width(1.0)) / 2, -1);
    for (size_t k = n; k-- > 0;) outline.push_back(right[k]);
    cap(pts.front(), right.front(), std::max(0.0, width(0.0)) / 2, -1);
    return {outline};
}

void StrokeLine(Canvas& c, const Pts& line, const WidthFn& width, const Paint& paint, Ink ink, bool closed) {
    FillShape(c, StrokeOutline(line, width, closed), paint, ink);
}

Paint Linear(double x0, double y0, double x1, double y1, Rgba from, Rgba to) {
    // The position is projected onto the line between the two points: from (0,0) to (0,10), y =
    // 2.5 gives 25 / 100 = 0.25. The lower bound on len2 covers two equal points.
    const double dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-9, dx * dx + dy * dy);
    return Paint([=](double x, double y) { return Mix(from, to, ((x - x0) * dx + (y - y0) * dy) / len2); });
}

Paint Radial(double cx, double cy, double r, Rgba inner, Rgba outer) {
    return Paint([=](double x, double y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / std::max(r, 1e-9)); });
}

void MaskWith(Canvas& layer, const Canvas& mask) {
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const Rgba p = layer.get(x, y);
            // Adding 127 rounds to nearest: 200 under a mask of 128 gives 100. Outside a smaller
            // mask get returns alpha 0, so the layer is cleared there.
            if (p.a) layer.set(x, y, {p.r, p.g, p.b, uint8_t((p.a * mask.get(x, y).a + 127) / 255)});
        }
}

void BlitAtop(Canvas& dst, const Canvas& src) {
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            const Rgba s = src.get(x, y);
            // The source alpha goes in as coverage with the colour made opaque; passing it in both
            // places would apply it twice, turning a half into a quarter.
            if (s.a) Put(dst, x, y, {s.r, s.g, s.b, 255}, s.a / 255.0, Ink::Atop);
        }
}

void Blur(Canvas& c, int r) {
    if (r <= 0) return;
    const int w = c.width(), h = c.height();
    // Premultiplied channels as doubles.
    std::vector<double> buf(size_t(w) * h * 4), tmp(buf.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = c.get(x, y);
            const double a = p.a / 255.0;
            double* q = &buf[(size_t(y) * w + x) * 4];
            q[0] = p.r * a, q[1] = p.g * a, q[2] = p.b * a, q[3] = p.a;
        }
    // Averages 2r + 1 pixels along rows or columns, repeating the border pixel past the edge. It
    // must not write into its own input, so the passes alternate between buf and tmp, and the
    // result ends in buf.
    auto pass = [&](std::vector<double>& from, std::vector<double>& to, bool horizontal) {
        const int len = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> double* {
                const int x = horizontal ? i : l, y = horizontal ? l : i;
                return &from[(size_t(y) * w + x) * 4];
            };
            double sum[4] = {0, 0, 0, 0};
            for (int i = -r; i <= r; ++i) {
                const double* q = at(std::clamp(i, 0, len - 1));
                for (int k = 0; k < 4; ++k) sum[k] += q[k];
            }
            for (int i = 0; i < len; ++i) {
                const int x = horizontal ? i : l, y = horizontal ? l : i;
                double* o = &to[(size_t(y) * w + x) * 4];
                for (int k = 0; k < 4; ++k) o[k] = sum[k] / (2 * r + 1);
                // Slides the window by one pixel, so the cost per pixel does not grow with r.
                const double* add = at(std::min(i + r + 1, len - 1));
                const double* sub = at(std::max(i - r, 0));
                for (int k = 0; k < 4; ++k) sum[k] += add[k] - sub[k];
            }
        }
    };
    for (int round = 0; round < 2; ++round) {
        pass(buf, tmp, true);
        pass(tmp, buf, false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double* q = &buf[(size_t(y) * w + x) * 4];
            const double a = q[3];
            // Such an alpha would round to 0, and dividing by it would blow up the colour.
            if (a < 0.5) {
                c.set(x, y, {0, 0, 0, 0});
                continue;
            }
            const double f = 255.0 / a;
            c.set(x, y, {Byte(q[0] * f), Byte(q[1] * f), Byte(q[2] * f), Byte(a)});
        }
}
