// The mouth by expression, and the marks drawn over a whole portrait.
#include "portrait_parts.h"

namespace {

const Rgba kLip{168, 74, 78, 255};
const Rgba kInside{140, 44, 60, 255};
const Rgba kTongue{236, 124, 126, 255};

// An open mouth: its top edge, then its bottom edge back (model points).
void OpenMouth(Canvas& c, const PortraitCtx& p, const Pts& top, const Pts& bottom, bool fang) {
    const PortraitFrame& f = p.f;
    Pts shape = f.curve(top, 6);
    const Pts low = f.curve(bottom, 6);
    // The callers start the bottom edge where the top ends and finish it where the top starts, so
    // the shared corner points are left out here.
    shape.insert(shape.end(), low.begin() + 1, low.end() - 1);
    // A canvas of its own lets Ink::Atop clip the tongue and the fang to the mouth; on the
    // portrait itself they could spill over the face.
    Canvas m(p.w, p.h);
    FillShape(m, shape, kInside);
    // The middle control point, index 1 of 3 in both calls, is the lowest one, so the tongue sits
    // at the bottom of the opening.
    const Pt lowest = f.p(bottom[bottom.size() / 2].first, bottom[bottom.size() / 2].second);
    FillShape(m, EllipsePts(lowest.first, lowest.second, f.px(0.1), f.px(0.06)), kTongue, Ink::Atop);
    if (fang) {
        const Pt a = f.p(top[1].first - 0.02, top[1].second), b = f.p(top[1].first + 0.05, top[1].second - 0.004);
        const Pt tip = f.p(top[1].first + 0.02, top[1].second + 0.07);
        // The fang's base is raised 2 pixels above the lip so that the clip, not the triangle,
        // shapes its upper edge.
        FillShape(m, Pts{{a.first, a.second - 2}, {b.first, b.second - 2}, tip}, Rgba{255, 255, 255, 255}, Ink::Atop);
    }
    c.blit(m, 0, 0);
    // The lip lines go on after the blit, straight onto the portrait, so the mouth's shape does
    // not cut off their outer half.
    StrokeLine(c, shape, Even(f.line(0.02)), WithAlpha(kLip, 0.9), Ink::Over, true);
    StrokeLine(c, f.curve(top, 6), Tapered(f.line(0.032), 0.4), kLip);
}

}  // namespace

void DrawMouth(Canvas& c, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    // The mouth hangs from the chin and moves down with age: y is 0.84 at age 0 and 1.02 at age 1.
    // The x offset shifts it the way the face is turned.
    const double x = 0.13, y = p.chinY() - 0.36;
    switch (p.e) {
        case Expression::Calm:
            StrokeLine(c, f.curve({{x - 0.12, y - 0.01}, {x - 0.01, y + 0.025}, {x + 0.11, y - 0.015}}), Tapered(f.line(0.03), 0.2),
                       kLip);
            break;
        case Expression::Smile:
            OpenMouth(c, p, {{x - 0.15, y - 0.035}, {x, y - 0.02}, {x + 0.14, y - 0.045}},
                      {{x + 0.14, y - 0.045}, {x + 0.02, y + 0.12}, {x - 0.15, y - 0.035}}, false);
            break;
        case Expression::Fierce:
            // Only this expression passes on the design's fang; the smile leaves it out.
            OpenMouth(c, p, {{x - 0.13, y - 0.005}, {x + 0.02, y - 0.03}, {x + 0.17, y - 0.06}},
                      {{x + 0.17, y - 0.06}, {x + 0.05, y + 0.07}, {x - 0.13, y - 0.005}}, p.d.fang);
            break;
        case Expression::Beaten:
            // The heights alternate between about y + 0.02 and y - 0.012, which gives a closed,
            // wavering line.
            StrokeLine(c,
                       f.curve({{x - 0.13, y + 0.02}, {x - 0.065, y - 0.012}, {x, y + 0.02}, {x + 0.065, y - 0.012},
                                {x + 0.13, y + 0.015}},
                               5),
                       Tapered(f.line(0.026), 0.3), kLip);
            break;
    }
}

void DrawMarks(Canvas& c, const PortraitCtx& p) {
    if (p.e != Expression::Beaten) return;
    // A sweat drop by the far temple, over the hair.
    const PortraitFrame& f = p.f;
    const Pts drop = Loop(f, {{1.02, -0.62}, {1.1, -0.36}, {1.06, -0.24}, {0.98, -0.24}, {0.94, -0.36}}, 6);
    // The gradient works in pixels, so the drop's top and bottom model heights are converted
    // first.
    FillShape(c, drop, Linear(0, f.p(0, -0.62).second, 0, f.p(0, -0.24).second, Rgba{220, 240, 255, 235}, Rgba{150, 200, 255, 235}));
    StrokeLine(c, drop, Even(f.line(0.02)), Rgba{80, 130, 200, 255}, Ink::Over, true);
    const Pt shine = f.p(1.0, -0.33);
    FillShape(c, EllipsePts(shine.first, shine.second, f.px(0.02), f.px(0.04)), Rgba{255, 255, 255, 255});
}
