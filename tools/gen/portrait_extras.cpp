// What the speakers wear on their heads and carry on their backs: animal
// ears, horns, hats, a big ribbon, pins and feathers; fairy wings, feathered
// wings and a spider's legs.
#include <cmath>

#include "portrait_parts.h"

namespace {

// Builds each accessory from hard-coded outlines in head units, which PortraitFrame turns into
// pixels and mirrors for the facing. DrawHeadwear and DrawWings each make one Extras, whose ink
// layer collects the pieces in painting order and reaches the canvas only through the closing
// drawOnto. DrawHeadwear has to run twice for a complete portrait, once with behindHair set and
// once without, since each kind of headwear appears in just one of the two passes. Fairy wings are
// the exception, going through a canvas of their own. Extras holds the context by reference, so
// the context must outlive it.
struct Extras {
    const PortraitCtx& p;
    InkLayer ink;
    const PortraitFrame& f() const { return p.f; }
    // The model points are an open list, and Loop joins the last back to the first. With shaded
    // false the shadow colour is fully transparent, which leaves the piece flat.
    void part(const Pts& model, Rgba c, int pieces = 6, bool shaded = true) {
        ink.shape(Loop(f(), model, pieces), c, LineOf(c), p.lineW(), shaded ? ShadowOf(c) : Rgba{0, 0, 0, 0},
                  p.shadeDx(0.12), p.shadeDy(0.1));
    }
    // The width w is in head units and has a floor of 0.6 pixels from PortraitFrame::line, so thin
    // details survive on small portraits.
    void line(std::initializer_list<Pt> model, Rgba c, double w) {
        ink.detail(f().curve(model), Tapered(f().line(w)), c);
    }
};

// An animal ear from its root (two points) to its tip, with a paler inside.
void Ear(Extras& x, Pt a, Pt b, Pt tip, Rgba outer, Rgba inner, double bulge) {
    const Pt mid{(a.first + b.first) / 2, (a.second + b.second) / 2};
    auto lerp = [](Pt u, Pt v, double t) { return Pt{u.first + (v.first - u.first) * t, u.second + (v.second - u.second) * t}; };
    const Pt la = lerp(a, tip, 0.5), lb = lerp(b, tip, 0.5);
    // The bulge pushes the a side towards -x and the b side towards +x, so a must be the root with
    // the smaller x or the ear pinches inwards. For the near fox ear, the a side's midpoint -0.965
    // moves out to -1.085 and the b side's -0.665 to -0.545.
    x.part({a, {la.first - bulge, la.second}, tip, {lb.first + bulge, lb.second}, b}, outer, 6);
    // The inside is the same outline pulled towards the middle of the root, 35% at the root and
    // 22% at the tip, which leaves a rim of the outer colour all round.
    const Pt ia = lerp(a, mid, 0.35), ib = lerp(b, mid, 0.35), it = lerp(tip, mid, 0.22);
    x.part({ia, lerp(ia, it, 0.5), it, lerp(ib, it, 0.5), ib}, inner, 5, false);
}

// The angle is in model space with y downwards, so negative angles point up; mirroring for the
// facing happens later in the frame. Only the length scales: the vane stays about 0.2 across, so a
// shorter feather looks stubbier.
void Feather(Extras& x, Pt base, double angle, double length, Rgba c) {
    const double ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](double along, double across) { return Pt{base.first + ca * along - sa * across, base.second + sa * along + ca * across}; };
    x.part({at(0, 0), at(length * 0.3, 0.12), at(length * 0.8, 0.1), at(length, 0), at(length * 0.75, -0.09), at(length * 0.3, -0.1)},
           c, 5);
    x.line({at(0, 0), at(length * 0.5, 0.01), at(length * 0.95, 0)}, WithAlpha(LineOf(c), 0.8), 0.018);
}

void WitchHat(Extras& x, Rgba cone, Rgba brim, Rgba band) {
    x.part({{-0.9, -1.58}, {-0.7, -2.4}, {-0.2, -3.1}, {0.5, -3.5}, {1.25, -3.3}, {0.6, -3.0}, {0.4, -2.6}, {0.6, -2.1},
            {0.95, -1.62}},
           cone, 6);
    // The band goes on after the cone and before the brim, so the brim covers its lower edge.
    x.part({{-0.92, -1.82}, {0.96, -1.86}, {0.98, -1.56}, {-0.9, -1.52}}, band, 3);
    // EllipsePts takes pixels, so the centre and radii are converted by hand. The frame mirrors
    // points but not angles, which is why the tilt is multiplied by the facing.
    const Pt c = x.f().p(0.04, -1.52);
    x.ink.shape(EllipsePts(c.first, c.second, x.f().px(1.85), x.f().px(0.4), -0.08 * x.f().facing), brim, LineOf(brim),
                x.p.lineW(), ShadowOf(brim), x.p.shadeDx(0.1), x.p.shadeDy(0.16));
    x.line({{-1.5, -1.48}, {0.0, -1.22}, {1.55, -1.5}}, WithAlpha(LineOf(brim), 0.5), 0.02);
}

}  // namespace

void DrawHeadwear(Canvas& c, const PortraitCtx& p, bool behindHair) {
    Extras x{p, InkLayer(p.w, p.h)};
    const PortraitDesign& d = p.d;
    if (behindHair) {
        switch (d.head) {
            case Headwear::FoxEars:
                // Both roots lie inside the Crown outline of the front hair, so hair painted
                // afterwards hides where the ear begins.
                Ear(x, {-0.95, -1.5}, {-0.35, -1.78}, {-0.98, -2.75}, d.hair, d.trim, 0.12);
                Ear(x, {0.3, -1.82}, {0.92, -1.55}, {0.82, -2.72}, d.hair, d.trim, 0.1);
                break;
            case Headwear::RabbitEars:
                Ear(x, {-0.62, -1.62}, {-0.22, -1.8}, {-0.72, -3.55}, d.hair, Rgba{255, 196, 214, 255}, 0.18);
                Ear(x, {0.2, -1.82}, {0.58, -1.7}, {0.95, -3.3}, d.hair, Rgba{255, 196, 214, 255}, 0.16);
                break;
            case Headwear::FennecEars:
                Ear(x, {-1.0, -1.3}, {-0.4, -1.72}, {-1.75, -2.6}, d.hair, d.trim, 0.14);
                Ear(x, {0.38, -1.75}, {0.95, -1.32}, {1.45, -2.58}, d.hair, d.trim, 0.12);
                break;
            case Headwear::BigRibbon:
                x.part({{-0.2, -1.7}, {-1.35, -2.45}, {-1.55, -1.9}, {-1.1, -1.55}}, d.accent, 5);
                x.part({{0.1, -1.72}, {1.1, -2.5}, {1.35, -1.98}, {0.9, -1.58}}, d.accent, 5);
                x.line({{-1.3, -2.3}, {-0.5, -1.9}}, WithAlpha(d.trim, 0.9), 0.04);
                x.line({{1.05, -2.35}, {0.35, -1.92}}, WithAlpha(d.trim, 0.9), 0.04);
                break;
            default: break;
        }
    } else {
        switch (d.head) {
            case Headwear::WitchHat: WitchHat(x, d.cloth, d.trim, p.d.outfit == Outfit::NightDress ? d.accent : d.accent); break;
            case Headwear::Beret:
                x.part({{-1.3, -1.4}, {-1.15, -1.95}, {-0.3, -2.2}, {0.7, -2.05}, {1.15, -1.6}, {0.9, -1.45}, {-0.3, -1.5}},
                       d.cloth, 6);
                x.part({{-1.22, -1.5}, {-0.3, -1.58}, {0.92, -1.52}, {0.95, -1.38}, {-0.3, -1.42}, {-1.25, -1.36}}, d.trim, 4);
                x.part({{-0.05, -2.18}, {0.02, -2.42}, {0.14, -2.4}, {0.12, -2.16}}, ShadowOf(d.cloth), 2);
                // From (0.85, -1.6) at -1.1 radians, a length of 0.9 puts the tip near (1.26,
                // -2.40), up and away from the face.
                Feather(x, {0.85, -1.6}, -1.1, 0.9, d.accent);
                break;
            case Headwear::Horns: {
                const Rgba horn = d.outfit == Outfit::SpiderDress ? d.trim : Rgba{255, 240, 200, 255};
                // Scales only the rise above y = -1.5, so the roots stay put. The near horn peaks
                // at -2.4 with 1.0 and at -2.04 with 0.6.
                const double tall = d.outfit == Outfit::SpiderDress ? 1.0 : 0.6;
                x.part({{-0.68, -1.5}, {-0.95, -1.5 - 0.9 * tall}, {-0.78, -1.5 - 0.7 * tall}, {-0.45, -1.62}}, horn, 5);
                x.part({{0.42, -1.62}, {0.78, -1.5 - 0.85 * tall}, {0.86, -1.5 - 0.6 * tall}, {0.68, -1.48}}, horn, 5);
                break;
            }
            default: break;
        }
        // Pins and feathers worn in the hair.
        switch (d.outfit) {
            case Outfit::Haori: {
                // A maple leaf pinned at the near temple.
                const Pt at{-0.98, -1.05};
                for (int i = 0; i < 5; ++i) {
                    // Fans five lobes around straight up: i = 2 gives -pi/2, and the outer two
                    // lean 1.24 radians to either side.
                    const double a = -M_PI / 2 + (i - 2) * 0.62;
                    x.part({at, {at.first + 0.12 * std::cos(a - 0.25), at.second + 0.12 * std::sin(a - 0.25)},
                            {at.first + 0.3 * std::cos(a), at.second + 0.3 * std::sin(a)},
                            {at.first + 0.12 * std::cos(a + 0.25), at.second + 0.12 * std::sin(a + 0.25)}},
                           i % 2 ? d.accent : d.trim, 2);
                }
                break;
            }
            case Outfit::ArcherCloak: Feather(x, {-1.0, -0.55}, -2.2, 1.0, d.trim); break;
            case Outfit::FoxDress: {
                // A red flower pin at the far side of the fringe.
                for (int i = 0; i < 5; ++i) {
                    const double a = i * 2 * M_PI / 5;
                    const Pt at{0.82 + 0.1 * std::cos(a), -1.25 + 0.1 * std::sin(a)};
                    x.part({{at.first - 0.07, at.second}, {at.first, at.second - 0.07}, {at.first + 0.07, at.second},
                            {at.first, at.second + 0.07}},
                           d.accent, 3);
                }
                // Painted after the petals to close the gap between them. The first petal's inner
                // corner is 0.03 from the centre, within the core's radius of 0.05.
                const Pt core = x.f().p(0.82, -1.25);
                x.ink.shape(EllipsePts(core.first, core.second, x.f().px(0.05), x.f().px(0.05)), Rgba{255, 220, 120, 255},
                            LineOf(d.accent), p.lineW());
                break;
            }
            case Outfit::NightDress: Feather(x, {0.65, -1.9}, -2.4, 0.8, d.accent); break;
            default: break;
        }
    }
    x.ink.drawOnto(c);
}

void DrawWings(Canvas& c, const PortraitCtx& p) {
    const PortraitDesign& d = p.d;
    // All wing heights are offsets from the neck base, so wings and legs move with it.
    const double nb = p.neckBase();
    Extras x{p, InkLayer(p.w, p.h)};
    switch (d.wings) {
        case Wings::None: return;
        case Wings::Fairy: {
            // The translucent wings are composed here and blitted as one picture. This case then
            // returns, skipping the shared ink layer, which is still empty.
            Canvas wings(p.w, p.h);
            const Rgba tint = Mix(d.cloth, {230, 245, 255, 255}, 0.7);
            for (int side : {-1, 1})
                for (int pair = 0; pair < 2; ++pair) {
                    // Pair 0 is the upper wing, with its tip above the neck base, and pair 1 the
                    // shorter lower one, with its tip below it.
                    const double sx = side * (pair == 0 ? 2.5 : 2.2), sy = pair == 0 ? nb - 1.3 : nb + 1.1;
                    const Pts wing = Loop(p.f, {{side * 0.8, nb + 0.5}, {side * 1.6, nb + (pair == 0 ? -0.9 : 1.2)}, {sx, sy},
                                                {side * 2.0, nb + (pair == 0 ? -0.2 : 0.5)}},
                                          8);
                    FillShape(wings, wing, WithAlpha(tint, 0.45));
                    StrokeLine(wings, wing, Even(p.f.line(0.03)), WithAlpha(Mix(tint, d.cloth, 0.5), 0.85), Ink::Over, true);
                    StrokeLine(wings, p.f.curve({{side * 0.9, nb + 0.5}, {side * 1.6, (nb + 0.5 + sy) / 2}, {sx * 0.92, sy * 0.96}}),
                               Tapered(p.f.line(0.02)), WithAlpha({255, 255, 255, 255}, 0.6));
                }
            c.blit(wings, 0, 0);
            return;
        }
        case Wings::Feather:
        case Wings::DarkFeather: {
            // Wings rising behind the shoulders: a leading edge arcing up and
            // out, the flight feathers' tips scalloped along the lower edge,
            // and a row of paler coverts over their roots.
            const Rgba col = d.wings == Wings::Feather ? Rgba{255, 244, 224, 255} : Rgba{104, 70, 132, 255};
            const Rgba line = LineOf(col);
            for (int side : {-1, 1}) {
                // Takes the points by value, so the outlines below stay written for the +x side
                // and can be mirrored afresh for each side. The frame's own flip for the facing
                // comes on top of this.
                auto S = [side](Pts pts) {
                    for (auto& q : pts) q.first *= side;
                    return pts;
                };
                Pts wing{{0.85, nb + 0.7}, {1.25, nb - 0.45}, {1.85, nb - 1.35}, {2.35, nb - 1.7}, {2.55, nb - 1.1},
                         {2.55, nb + 0.1}};
                // Runs from the outer edge back to the body, alternating feather tip (even index,
                // larger y) and notch (odd index). The loop below relies on that alternation, as
                // it steps through the odd entries.
                const double tips[][2] = {{2.42, nb + 1.15}, {2.15, nb + 0.9}, {1.98, nb + 1.5}, {1.72, nb + 1.15},
                                          {1.5, nb + 1.6}, {1.22, nb + 1.2}};
                for (auto& t : tips) wing.push_back({t[0], t[1]});
                x.part(S(wing), col, 5);
                // Feathers: a line from each notch up towards the leading edge.
                for (int i = 1; i < 6; i += 2) {
                    // The line starts midway in x between the notch and the tip outside it, just
                    // above the notch. For i = 1 that is x = 2.305, y = nb + 0.85.
                    const double nx = (tips[i][0] + tips[i - 1][0]) / 2 + 0.02, ny = tips[i][1] - 0.05;
                    x.ink.detail(p.f.curve(S({{nx, ny}, {nx + 0.05, ny - 0.8}, {nx + 0.25, ny - 1.6}})), Tapered(p.f.line(0.024)),
                                 WithAlpha(line, 0.75));
                }
                Pts coverts{{1.0, nb + 0.35}, {1.35, nb - 0.5}, {1.9, nb - 1.3}, {2.3, nb - 1.55}, {2.35, nb - 1.05},
                            {2.1, nb - 0.55}, {1.85, nb - 0.65}, {1.65, nb - 0.1}, {1.42, nb - 0.25}, {1.25, nb + 0.35}};
                // Added after the feather lines so that the coverts lie over their upper ends.
                x.part(S(coverts), LightOf(col), 5);
            }
            break;
        }
        case Wings::SpiderLegs: {
            const Rgba leg{54, 38, 70, 255}, joint = d.trim;
            for (int side : {-1, 1})
                for (int i = 0; i < 4; ++i) {
                    // Each leg down the row reaches further out and lower: the knee goes from 1.85
                    // at nb - 0.9 for i = 0 to 2.69 at nb + 0.45 for i = 3.
                    const double root = side * 0.9, knee = side * (1.85 + 0.28 * i), kneeY = nb - 0.9 + 0.45 * i;
                    const double tipX = side * (2.35 + 0.2 * i), tipY = nb + 1.0 + 0.5 * i;
                    // The wide pale pass must come first. The dark pass is narrower, 0.13 against
                    // 0.2, and leaves a pale rim of about 0.035 on each side of the upper leg.
                    for (int pass = 0; pass < 2; ++pass) {
                        const Rgba col = pass == 0 ? Rgba{150, 120, 172, 255} : leg;
                        const double w = pass == 0 ? 0.2 : 0.13;
                        x.ink.detail(p.f.curve({{root, nb + 0.7}, {knee, kneeY}}), Even(p.f.line(w)), col);
                        x.ink.detail(p.f.curve({{knee, kneeY}, {tipX, tipY}}), Ramp(p.f.line(w * 0.9), p.f.line(w * 0.4)), col);
                    }
                    const Pt k = p.f.p(knee, kneeY);
                    // Drawn after both passes, so the joint covers the place where the two leg
                    // strokes meet.
                    x.ink.shape(EllipsePts(k.first, k.second, p.f.px(0.08), p.f.px(0.08)), joint, LineOf(joint), p.lineW());
                }
            break;
        }
    }
    x.ink.drawOnto(c);
}
