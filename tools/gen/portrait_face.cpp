// The head: face and near ear in skin with their cel shadow, the shadow the
// fringe casts on the forehead, the blush and the nose. The face is seen a
// little from the side (turned towards model +x): the far cheek is narrower
// and the features sit towards it.
#include <cmath>

#include "portrait_parts.h"

Pts FaceOutline(const PortraitCtx& p) {
    const double chin = p.chinY();
    return {{-0.97, -0.6}, {-1.0, 0.05},  {-0.93, 0.48}, {-0.72, 0.84}, {-0.36, chin - 0.14}, {0.1, chin},
            {0.42, chin - 0.2}, {0.74, 0.66}, {0.92, 0.18}, {0.93, -0.6}, {0.78, -1.25}, {0.05, -1.55},
            {-0.78, -1.28}};
}

namespace {

Pts Ear(const PortraitCtx& p) {
    return Loop(p.f, {{-0.94, -0.22}, {-1.12, -0.2}, {-1.2, 0.05}, {-1.1, 0.36}, {-0.95, 0.44}});
}

void Blush(Canvas& c, const PortraitCtx& p) {
    const double strength = p.e == Expression::Beaten ? 1.25 : (p.e == Expression::Smile ? 1.1 : 0.8);
    const Rgba pink{255, 128, 138, uint8_t(std::min(255.0, 95 * strength))};
    for (auto [x, rx] : {std::pair{-0.6, 0.24}, std::pair{0.68, 0.16}}) {
        const Pt centre = p.f.p(x, 0.5);
        FillShape(c, EllipsePts(centre.first, centre.second, p.f.px(rx), p.f.px(0.12)),
                  Radial(centre.first, centre.second, p.f.px(rx), pink, WithAlpha(pink, 0)), Ink::Atop);
    }
    // A few fine strokes across the cheeks when she smiles or is flustered.
    if (p.e == Expression::Smile || p.e == Expression::Beaten)
        for (double x : {-0.72, -0.6, -0.48, 0.6, 0.7})
            StrokeLine(c, {p.f.p(x + 0.05, 0.44), p.f.p(x - 0.02, 0.56)}, Tapered(p.f.line(0.018)),
                       Rgba{226, 96, 110, 170}, Ink::Atop);
}

}  // namespace

void DrawHead(Canvas& c, const PortraitCtx& p) {
    const PortraitFrame& f = p.f;
    InkLayer head(p.w, p.h);
    const Rgba skin = p.d.skin;
    head.shape(Ear(p), skin, p.skinLine(), p.lineW());
    head.detail(f.curve({{-1.0, -0.1}, {-1.12, 0.02}, {-1.08, 0.28}}), Tapered(f.line(0.03)), WithAlpha(p.skinLine(), 0.7));
    head.shape(Loop(f, FaceOutline(p)), skin, p.skinLine(), p.lineW());
    // Form shadow along the cheek and jaw away from the light, and a softer
    // second step at the very rim.
    ShadeAway(head.colour, p.shadeDx(0.16), p.shadeDy(0.08), p.skinShadow());
    ShadeAway(head.colour, p.shadeDx(0.05), p.shadeDy(0.04), Mix(p.skinShadow(), {214, 150, 150, 255}, 0.6));

    // The fringe and side locks shade the forehead and temples below them.
    Contours cast = FringeShapes(p);
    for (Pts& ring : cast)
        for (auto& [x, y] : ring) x += f.px(0.06), y += f.px(0.15);
    FillShape(head.colour, cast, p.skinShadow(), Ink::Atop);

    Blush(head.colour, p);
    // The nose: a small stroke and its shadow on the shaded side.
    head.detail({f.p(0.21, 0.42), f.p(0.24, 0.53)}, Tapered(f.line(0.024), 0.3), WithAlpha(p.skinLine(), 0.75));
    FillShape(head.colour, Loop(f, {{0.22, 0.5}, {0.3, 0.46}, {0.3, 0.56}, {0.23, 0.58}}, 4), WithAlpha(p.skinShadow(), 0.8),
              Ink::Atop);
    head.drawOnto(c);
}
