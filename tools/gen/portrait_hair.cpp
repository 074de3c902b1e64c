// Hair: the mass behind the head (long, bob, short, ponytail), and in front
// the crown, the fringe of pointed locks, the locks framing the face and a
// braid. Every lock is shaded on its own, so the fringe reads lock by lock;
// a broken band of light crosses the crown (the hair's sheen).
#include <algorithm>
#include <cmath>

#include "portrait_parts.h"

namespace {

struct Lock {
    Pt root, tip;
    double width;  // half width at the root
    double bend;   // sideways sweep of the middle (model x)
};

Pt Add(Pt a, Pt b, double k = 1) { return {a.first + b.first * k, a.second + b.second * k}; }

// A lock: two curved edges from the root to a pointed tip.
Pts LockShape(const PortraitFrame& f, const Lock& l) {
    const Pt d{l.tip.first - l.root.first, l.tip.second - l.root.second};
    const double len = std::max(1e-6, std::hypot(d.first, d.second));
    const Pt n{-d.second / len, d.first / len};
    const Pt b{l.bend, 0};
    const Pt rl = Add(l.root, n, l.width), rr = Add(l.root, n, -l.width);
    Path path;
    path.moveTo(f.p(rl.first, rl.second));
    Pt c1 = Add(Add(rl, d, 0.35), b, 0.6), c2 = Add(Add(Add(l.tip, n, l.width * 0.45), d, -0.25), b, 0.8);
    path.cubicTo(f.p(c1.first, c1.second), f.p(c2.first, c2.second), f.p(l.tip.first, l.tip.second));
    Pt c3 = Add(Add(Add(l.tip, n, -l.width * 0.55), d, -0.3), b, 0.8), c4 = Add(Add(rr, d, 0.4), b, 0.6);
    path.cubicTo(f.p(c3.first, c3.second), f.p(c4.first, c4.second), f.p(rr.first, rr.second));
    return path.contours().front();
}

// Points along a lock's middle, from t0 to t1 of its length, nudged sideways by `side` of its width.
Pts LockMiddle(const PortraitFrame& f, const Lock& l, double t0, double t1, double side) {
    Pts out;
    const Pt d{l.tip.first - l.root.first, l.tip.second - l.root.second};
    const double len = std::max(1e-6, std::hypot(d.first, d.second));
    const Pt n{-d.second / len, d.first / len};
    for (int i = 0; i <= 8; ++i) {
        const double t = t0 + (t1 - t0) * i / 8;
        const double bendAt = l.bend * 4 * t * (1 - t) * 0.9;
        const double w = l.width * (1 - t) * side;
        out.push_back(f.p(l.root.first + d.first * t + bendAt + n.first * w, l.root.second + d.second * t + n.second * w));
    }
    return out;
}

std::vector<Lock> Fringe(const PortraitCtx& p) {
    const PortraitDesign& d = p.d;
    std::vector<Lock> locks;
    // Locks grow from inside the crown, so their roots never show.
    auto lock = [&](double rx, double tx, double ty, double w, double bend) {
        double tipY = -1.3 + (ty + 1.3) * d.fringeLength;
        if (d.wildHair) tipY += 0.05 * std::sin(rx * 9.0);
        locks.push_back({{rx, -1.62 + 0.18 * rx * rx}, {tx, tipY}, w, bend});
    };
    if (d.partedFringe) {
        // Parted towards the far side: long locks sweep across to the near side.
        lock(-1.0, -1.06, -0.05, 0.2, -0.06);
        lock(-0.72, -0.8, -0.38, 0.22, -0.1);
        lock(-0.4, -0.58, -0.5, 0.24, -0.14);
        lock(-0.08, -0.34, -0.3, 0.22, -0.16);
        lock(0.14, -0.05, -0.62, 0.13, -0.1);
        lock(0.42, 0.52, -0.55, 0.16, 0.06);
        lock(0.7, 0.86, -0.2, 0.18, 0.06);
    } else {
        const double wild = d.wildHair ? 0.06 : 0.0;
        lock(-0.98, -1.04, -0.1, 0.2, -0.04);
        lock(-0.68, -0.68 - wild, -0.42, 0.21, -0.03);
        lock(-0.36, -0.32 + wild, -0.56, 0.23, 0.02);
        lock(-0.06, -0.03, -0.3, 0.16, 0.0);
        lock(0.22, 0.28 - wild, -0.54, 0.22, 0.03);
        lock(0.5, 0.56 + wild, -0.4, 0.2, 0.04);
        lock(0.78, 0.9, -0.14, 0.18, 0.05);
        // Two thin strands between the larger locks.
        lock(-0.22, -0.16, -0.64, 0.07, 0.0);
        lock(0.36, 0.42, -0.7, 0.07, 0.02);
    }
    return locks;
}

// The locks framing the face, near side first: a broad lock over the temple
// and cheek with a thinner one before it, and the far side's. Long ones fall
// onto the chest and turn outwards at their ends.
std::vector<Lock> SideLocks(const PortraitCtx& p) {
    const double l = std::max(0.6, p.d.sideLocks);
    const double flare = l > 1.5 ? 0.18 * (l - 1.5) + 0.05 : 0.0;
    const double hug = l > 1.2 ? -0.1 : -0.04;  // the middle leans in to the cheek
    std::vector<Lock> out;
    out.push_back({{-0.98, -1.3}, {-1.08 - flare, l}, 0.22, hug});
    out.push_back({{-0.8, -1.15}, {-0.84 - flare * 0.4, std::min(l * 0.62, 0.9)}, 0.15, hug * 0.8});
    out.push_back({{0.9, -1.3}, {0.98 + flare * 0.7, l * 0.94}, 0.17, -hug * 0.7});
    return out;
}

Pts Crown(const PortraitCtx& p) {
    return Loop(p.f, {{-1.12, -0.45}, {-1.25, -1.05}, {-1.05, -1.68}, {-0.5, -2.04}, {0.25, -2.08}, {0.82, -1.86},
                      {1.18, -1.2}, {1.06, -0.45}, {0.6, -1.2}, {-0.6, -1.2}});
}

void Sheen(InkLayer& hair, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    Pts band;
    const int steps = 24;
    // Along the crown's curve, its lower edge broken into points like the locks.
    auto top = [](double x) { return -1.48 + 0.32 * x * x; };
    for (int i = 0; i <= steps; ++i) {
        const double x = -1.1 + 2.1 * i / steps;
        band.push_back(f.p(x, top(x) - 0.02 * std::cos(x * 12)));
    }
    for (int i = steps; i >= 0; --i) {
        const double x = -1.1 + 2.1 * i / steps;
        const double zig = (i % 2 == 0) ? 0.26 : 0.1;
        band.push_back(f.p(x, top(x) + zig));
    }
    const Rgba light = Mix(LightOf(LightOf(p.d.hair)), {255, 255, 255, 255}, 0.3);
    const Pt a = f.p(-1.05, 0), b = f.p(1.0, 0);
    // Bright on the side of the light, fading towards the shade.
    const double lightX = p.f.facing > 0 ? a.first : b.first, shadeX = p.f.facing > 0 ? b.first : a.first;
    hair.paintAtop(band, Linear(lightX, 0, shadeX, 0, WithAlpha(light, 1.0), WithAlpha(light, 0.45)));
}

void BackMass(InkLayer& back, const PortraitCtx& p, const Pts& model) {
    const PortraitFrame& f = p.f;
    const Rgba base = ShadowOf(p.d.hair), deep = DeepShadowOf(p.d.hair);
    const Pt top = f.p(0, -1.9), bottom = f.p(0, p.d.backLength);
    back.shape(Loop(f, model, 6), Linear(0, top.second, 0, bottom.second, base, Mix(base, deep, 0.6)), LineOf(p.d.hair),
               p.lineW(), deep, p.shadeDx(0.22), p.shadeDy(0.1));
}

// Pointed ends along the bottom of long hair, from x0 to x1 at about y.
void PointedEnds(Pts& pts, double x0, double x1, double y, int count) {
    for (int i = 0; i <= count; ++i) {
        const double t = double(i) / count, x = x0 + (x1 - x0) * t;
        const double wave = (i % 2 == 0) ? 0.18 : -0.12;
        pts.push_back({x, y + wave + 0.12 * std::sin(t * 5.0)});
    }
}

void Ponytail(InkLayer& back, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    const Rgba hairLine = LineOf(p.d.hair);
    const Pts tail = Loop(f, {{-0.72, -1.62}, {-1.5, -1.95}, {-2.15, -1.45}, {-2.35, -0.2}, {-2.12, 1.2}, {-2.3, 2.5},
                              {-1.95, 1.9}, {-1.72, 0.9}, {-1.68, -0.3}, {-1.42, -1.1}, {-0.86, -1.28}},
                          6);
    back.shape(tail, p.d.hair, hairLine, p.lineW(), ShadowOf(p.d.hair), p.shadeDx(0.2), p.shadeDy(0.16));
    for (double off : {0.0, 0.22, 0.42})
        back.detail(f.curve({{-1.2 - off * 0.5, -1.55}, {-1.85 - off * 0.3, -1.0}, {-1.95 - off * 0.2, 0.4},
                             {-1.95 - off * 0.3, 1.6}}),
                    Tapered(f.line(0.018)), WithAlpha(hairLine, 0.55));
    // The tie: a red cord with a gold bead.
    const Pts tie = Loop(f, {{-0.7, -1.72}, {-0.92, -1.78}, {-1.0, -1.42}, {-0.8, -1.32}}, 4);
    back.shape(tie, p.d.trim, LineOf(p.d.trim), p.lineW());
    const Pt bead = f.p(-0.86, -1.55);
    back.shape(EllipsePts(bead.first, bead.second, f.px(0.08), f.px(0.08)), p.d.accent, LineOf(p.d.accent), p.lineW());
}

void Braid(Canvas& c, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    InkLayer braid(p.w, p.h);
    const Rgba hairLine = LineOf(p.d.hair);
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        const Pt at = f.p(-1.02 - 0.18 * t, 0.75 + 2.75 * t);
        const double side = (i % 2 == 0) ? 1 : -1;
        braid.shape(EllipsePts(at.first, at.second, f.px(0.22 - 0.04 * t), f.px(0.3 - 0.04 * t), side * 0.5 * p.f.facing),
                    p.d.hair, hairLine, p.lineW(), ShadowOf(p.d.hair), p.shadeDx(0.08), p.shadeDy(0.08));
    }
    // Tied with a lavender ribbon, a tuft below.
    const Pt end = f.p(-1.22, 3.65);
    braid.shape(Loop(f, {{-1.2, 3.6}, {-1.5, 4.25}, {-1.22, 4.1}, {-1.0, 4.3}}, 5), p.d.hair, hairLine, p.lineW(),
                ShadowOf(p.d.hair), p.shadeDx(0.08), p.shadeDy(0.08));
    braid.shape(EllipsePts(end.first, end.second, f.px(0.2), f.px(0.1)), p.d.trim, LineOf(p.d.trim), p.lineW());
    braid.drawOnto(c);
}

}  // namespace

Contours FringeShapes(const PortraitCtx& p) {
    Contours out;
    for (const Lock& l : Fringe(p)) out.push_back(LockShape(p.f, l));
    for (const Lock& l : SideLocks(p)) out.push_back(LockShape(p.f, l));
    return out;
}

void DrawBackHair(Canvas& c, const PortraitCtx& p) {
    InkLayer back(p.w, p.h);
    const PortraitDesign& d = p.d;
    const double L = d.backLength;
    switch (d.back) {
        case BackHair::Long:
        case BackHair::Braid: {
            // Long hair spreads out below the shoulders into pointed strands.
            const double len = d.back == BackHair::Braid ? 1.6 : L;
            auto half = [&](double y) { return std::min(2.25, 1.36 + 0.26 * std::max(0.0, y)); };
            Pts pts{{0.0, -2.02}, {0.98, -1.76}, {1.32, -0.95}};
            for (double y = 0.1; y < len - 0.35; y += 0.55) pts.push_back({half(y) * 0.96, y});
            PointedEnds(pts, half(len) * 0.94, -half(len), len, 9);
            for (double y = len - 0.45; y > 0.05; y -= 0.55) pts.push_back({-half(y), y});
            pts.insert(pts.end(), {{-1.36, -0.95}, {-0.98, -1.76}});
            BackMass(back, p, pts);
            // Strands running down the mass.
            const Rgba strand = WithAlpha(DeepShadowOf(d.hair), 0.6);
            for (double x : {-1.5, -1.1, 1.0, 1.4})
                back.detail(p.f.curve({{x * 0.8, -0.6}, {x * 0.95, 0.8}, {x * 1.1, len - 0.3}}), Tapered(p.f.line(0.022)), strand);
            break;
        }
        case BackHair::Bob:
            BackMass(back, p, {{0.0, -1.98}, {0.98, -1.74}, {1.32, -0.9}, {1.34, 0.3}, {1.2, L - 0.1}, {0.98, L},
                               {0.6, L - 0.4}, {-0.7, L - 0.4}, {-1.08, L}, {-1.3, L - 0.1}, {-1.42, 0.3},
                               {-1.38, -0.9}, {-0.98, -1.74}});
            break;
        case BackHair::Short:
        case BackHair::Wild:
            BackMass(back, p, {{0.0, -1.98}, {0.98, -1.74}, {1.32, -0.9}, {1.3, 0.1}, {1.42, 0.62}, {1.08, 0.5},
                               {1.0, 0.95}, {0.5, 0.9}, {-0.6, 0.9}, {-1.15, 1.05}, {-1.18, 0.6}, {-1.5, 0.75},
                               {-1.42, 0.05}, {-1.38, -0.9}, {-0.98, -1.74}});
            break;
        case BackHair::Ponytail:
            BackMass(back, p, {{0.0, -1.98}, {0.95, -1.72}, {1.24, -0.9}, {1.2, 0.05}, {1.0, 0.5}, {0.5, 0.62},
                               {-0.6, 0.62}, {-1.1, 0.5}, {-1.3, 0.05}, {-1.34, -0.9}, {-0.95, -1.72}});
            Ponytail(back, p);
            break;
        case BackHair::Twin:
            break;
    }
    back.drawOnto(c);
}

void DrawFrontHair(Canvas& c, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    if (p.d.back == BackHair::Braid) Braid(c, p);
    InkLayer hair(p.w, p.h);
    const Rgba base = p.d.hair, line = Mix(LineOf(p.d.hair), ShadowOf(p.d.hair), 0.3), shadow = ShadowOf(p.d.hair);
    const double lw = p.lineW();
    hair.shape(Crown(p), base, line, lw, shadow, p.shadeDx(0.14), p.shadeDy(0.1));
    for (const Lock& side : SideLocks(p))
        hair.shape(LockShape(f, side), base, line, lw, shadow, p.shadeDx(0.1), p.shadeDy(0.12), true);
    const std::vector<Lock> locks = Fringe(p);
    for (const Lock& l : locks) hair.shape(LockShape(f, l), base, line, lw, shadow, p.shadeDx(0.08), p.shadeDy(0.1), true);
    Sheen(hair, p);
    // Fine strands down each lock, on its shaded side.
    const Rgba strand = WithAlpha(DeepShadowOf(base), 0.55);
    for (const Lock& l : locks)
        hair.paintAtop(StrokeOutline(LockMiddle(f, l, 0.3, 0.85, -0.35 * p.sh()), Tapered(f.line(0.02))), strand);
    hair.drawOnto(c);
}
