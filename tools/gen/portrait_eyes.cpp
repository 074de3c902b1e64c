// The eyes and brows. An eye is its white between the lids, the iris with a
// dark top, a light bottom and its pupil, the shadow the upper lid casts, two
// catchlights on the side of the light, and a heavy lash line that thickens
// towards the outer corner and flicks out there.
#include <algorithm>
#include <cmath>

#include "portrait_parts.h"

namespace {

struct Eye {
    double x, y;       // centre (model)
    double hw, hh;     // half width and half height
    int outer;         // model x sign of the outer corner
};

// The two eyes: the near one (outer corner towards -x) and the far one, a
// little narrower as the face turns away.
Eye NearEye(const PortraitCtx& p) { return {-0.46, 0.0, 0.31, 0.34 * p.d.eyeHeight, -1}; }
Eye FarEye(const PortraitCtx& p) { return {0.58, 0.0, 0.25, 0.33 * p.d.eyeHeight, 1}; }

struct Lids {
    Pts upper, lower;  // model points, inner corner to outer corner
};

Lids LidsOf(const PortraitCtx& p, const Eye& e) {
    const double o = e.outer, t = p.d.eyeTilt, hh = e.hh, hw = e.hw;
    double upperDrop = 0, innerDrop = 0, lowerRise = 0;
    switch (p.e) {
        case Expression::Calm: break;
        case Expression::Smile: lowerRise = 0.55; upperDrop = 0.08; break;
        case Expression::Fierce: upperDrop = 0.16; innerDrop = 0.3; lowerRise = 0.14; break;
        case Expression::Beaten: upperDrop = 0.48; innerDrop = 0.1; lowerRise = 0.05; break;
    }
    const Pt inner{e.x - o * hw, e.y + 0.03}, outerPt{e.x + o * hw, e.y - t - 0.03};
    Lids l;
    l.upper = {inner,
               {e.x - o * 0.55 * hw, e.y - hh * (0.78 - upperDrop - innerDrop)},
               {e.x + o * 0.12 * hw, e.y - hh * (1.0 - upperDrop - 0.4 * innerDrop)},
               {e.x + o * 0.72 * hw, e.y - hh * (0.78 - upperDrop) - t * 0.6},
               outerPt};
    l.lower = {inner,
               {e.x - o * 0.6 * hw, e.y + hh * (0.5 - lowerRise)},
               {e.x + o * 0.05 * hw, e.y + hh * (0.8 - lowerRise)},
               {e.x + o * 0.62 * hw, e.y + hh * (0.62 - lowerRise) - t * 0.3},
               outerPt};
    return l;
}

Rgba LashColour(const PortraitCtx& p) { return Mix(LineOf(p.d.hair), {36, 20, 30, 255}, 0.65); }

void DrawEye(Canvas& c, const PortraitCtx& p, const Eye& e) {
    const PortraitFrame& f = p.f;
    const Lids lids = LidsOf(p, e);
    const Pts upper = f.curve(lids.upper, 10), lower = f.curve(lids.lower, 10);
    Pts white = upper;
    white.insert(white.end(), lower.rbegin() + 1, lower.rend() - 1);

    Canvas eye(p.w, p.h);
    FillShape(eye, white, Rgba{252, 250, 252, 255});
    // The iris, a little larger than the opening so the lids cut it.
    const double gaze = p.e == Expression::Beaten ? -0.05 : 0.035;
    const double drop = p.e == Expression::Beaten ? 0.22 * e.hh : 0.05 * e.hh;
    const Pt ic = f.p(e.x + gaze, e.y + drop);
    const double rx = f.px(e.hw * 0.64), ry = f.px(std::max(e.hh, 0.26) * 0.92);
    const Rgba iris = p.d.eyes;
    const Rgba top = Mix(DeepShadowOf(iris), {20, 10, 30, 255}, 0.35), bottom = LightOf(iris);
    FillShape(eye, EllipsePts(ic.first, ic.second, rx, ry), Linear(0, ic.second - ry, 0, ic.second + ry, top, bottom),
              Ink::Atop);
    // A lighter crescent low in the iris, the pupil, and the iris's rim.
    FillShape(eye, EllipsePts(ic.first, ic.second + ry * 0.42, rx * 0.7, ry * 0.4),
              Radial(ic.first, ic.second + ry * 0.5, rx * 0.7, WithAlpha(LightOf(LightOf(iris)), 0.85), WithAlpha(iris, 0)),
              Ink::Atop);
    const Rgba pupil = Mix(LineOf(iris), {14, 8, 20, 255}, 0.5);
    if (p.d.slitPupils)
        FillShape(eye, EllipsePts(ic.first, ic.second - ry * 0.05, rx * 0.16, ry * 0.72), pupil, Ink::Atop);
    else
        FillShape(eye, EllipsePts(ic.first, ic.second - ry * 0.1, rx * 0.44, ry * 0.5), pupil, Ink::Atop);
    StrokeLine(eye, EllipsePts(ic.first, ic.second, rx, ry), Even(f.line(0.025)), WithAlpha(pupil, 0.8), Ink::Atop, true);
    // The upper lid's shadow across white and iris.
    Pts band = upper;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) band.push_back({it->first, it->second + f.px(e.hh * 0.42)});
    FillShape(eye, band, Linear(0, ic.second - ry, 0, ic.second, Rgba{90, 80, 130, 120}, Rgba{90, 80, 130, 0}), Ink::Atop);
    // Catchlights: a large one towards the light, a small one opposite.
    const double toLight = -p.sh();
    const Pt big = f.p(e.x + gaze + toLight * e.hw * 0.24, e.y + drop - e.hh * 0.36);
    FillShape(eye, EllipsePts(big.first, big.second, rx * 0.34, ry * 0.24, -0.5), Rgba{255, 255, 255, 250}, Ink::Atop);
    const Pt small = f.p(e.x + gaze - toLight * e.hw * 0.26, e.y + drop + e.hh * 0.34);
    FillShape(eye, EllipsePts(small.first, small.second, rx * 0.13, ry * 0.1), Rgba{255, 255, 255, 230}, Ink::Atop);
    c.blit(eye, 0, 0);

    // Line work: the crease above, the lash line, its flick, the lower lid.
    const Rgba lash = LashColour(p);
    Pts crease;
    for (size_t i = upper.size() / 4; i < upper.size() * 9 / 10; ++i)
        crease.push_back({upper[i].first, upper[i].second - f.px(0.085)});
    StrokeLine(c, crease, Tapered(f.line(0.016)), WithAlpha(lash, 0.45));
    const double heavy = 0.085 * p.d.lashes;
    StrokeLine(c, upper, [&](double t) { return f.line(heavy) * (t < 0.8 ? 0.3 + 0.85 * t : 0.98 - (t - 0.8) * 2.0); },
               lash);
    const Pt oc = f.p(lids.upper.back().first, lids.upper.back().second);
    const double o = e.outer * p.f.facing;  // screen direction of the outer corner
    StrokeLine(c, {oc, {oc.first + o * f.px(0.13), oc.second - f.px(0.08)}}, Ramp(f.line(0.05), f.line(0.01)), lash);
    StrokeLine(c, {{oc.first - o * f.px(0.02), oc.second + f.px(0.02)}, {oc.first + o * f.px(0.1), oc.second + f.px(0.01)}},
               Ramp(f.line(0.035), f.line(0.008)), lash);
    Pts lowerLine(lower.begin() + lower.size() * 45 / 100, lower.end());
    StrokeLine(c, lowerLine, Tapered(f.line(0.022), 0.2), WithAlpha(lash, 0.75));
}

}  // namespace

void DrawEyes(Canvas& c, const PortraitCtx& p) {
    DrawEye(c, p, NearEye(p));
    DrawEye(c, p, FarEye(p));
}

void DrawBrows(Canvas& c, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    double inner = 0, outer = 0, all = 0;
    switch (p.e) {
        case Expression::Calm: break;
        case Expression::Smile: all = -0.07; break;
        case Expression::Fierce: inner = 0.17; outer = -0.06; break;
        case Expression::Beaten: inner = -0.13; outer = 0.06; break;
    }
    const Rgba brow = WithAlpha(Mix(LineOf(p.d.hair), p.d.hair, 0.25), 0.88);
    for (const Eye& e : {NearEye(p), FarEye(p)}) {
        const double o = e.outer, y = e.y - e.hh - 0.21 + all;
        const Pts line = f.curve({{e.x - o * 0.8 * e.hw, y + 0.03 + inner},
                                  {e.x + o * 0.2 * e.hw, y - 0.04 + 0.4 * inner},
                                  {e.x + o * 1.05 * e.hw, y + 0.05 - p.d.eyeTilt * 0.5 + outer}});
        const double weight = p.e == Expression::Fierce ? 0.065 : 0.05;
        StrokeLine(c, line, [&](double t) { return f.line(weight) * (1.0 - 0.75 * t); }, brow);
    }
}
