/*
 * Draws four kinds of creature from point tables and formulas, placed around a centre the caller
 * gives. Most follow one path: points become outlines, the outlines are laid on an InkLayer from
 * back to front, the layer goes onto the canvas, and eyes or other finishing touches follow on
 * top. CrowShapes serves both the crow and its halo, so the two keep the same silhouette. The
 * dragonfly's wings and body are separate pictures that line up when given the same centre.
 * Nothing is remembered between calls: a pose depends just on the arguments, chiefly the frame or
 * angle.
 */
#include "pictures_sprites_creatures.h"

#include <cmath>

#include "canvas_shape.h"
#include "pictures_sprites_sheet.h"
#include "portrait_design.h"
#include "portrait_ink.h"

namespace {

// The near-black outline shared by the crow, the dragonfly's body, the hair spirit and the orb.
// The dragonfly's wings are edged in their own vein colour instead.
const Rgba kInk{18, 12, 24, 255};

// Points given around (cx, cy).
Pts At(double cx, double cy, std::initializer_list<Pt> pts) {
    Pts out;
    // Offsets follow the canvas, with y growing downwards, so {14.5, -5.5} on the crow is to the
    // right of the centre and above it.
    for (auto [x, y] : pts) out.push_back({cx + x, cy + y});
    return out;
}

// A closed smooth shape through the points (around (cx, cy)).
Pts Blob(double cx, double cy, std::initializer_list<Pt> pts, int pieces = 5) {
    // The ring is extended past its seam so the curve has neighbours there: points p0..p6 become
    // p6, p0..p6, p0, p1. The list must not be empty, as ring[0] is read at once.
    Pts ring = At(cx, cy, pts);
    ring.push_back(ring[0]);
    ring.push_back(ring[1]);
    ring.insert(ring.begin(), ring[ring.size() - 3]);
    Pts curve = SmoothCurve(ring, pieces);
    // Cuts the stretches that belong to the added neighbours, `pieces` points at each end, leaving
    // one trip around the shape.
    return Pts(curve.begin() + pieces, curve.end() - pieces);
}

// The wing of a crow: leading edge to the wrist, four primaries fanned out
// from it, the trailing edge back to the body.
Pts CrowWing(double cx, double cy, int frame, double dx, double dy) {
    // Rows are the wing up, level and down, and frame indexes them unchecked, so it must be 0, 1
    // or 2. The order of points matters too: CrowShapes takes 0 as the shoulder, 1 as the wrist
    // and 2 onwards as feather tips.
    static const double wing[3][7][2] = {
        {{3, -2}, {-2, -12}, {-7, -19}, {-11, -17}, {-13, -14}, {-14, -10}, {-6, -3}},
        {{3, -2}, {-5, -5}, {-16, -9}, {-19, -6}, {-19, -2}, {-16, 1}, {-6, 2}},
        {{3, -1}, {-3, 8}, {-8, 16}, {-12, 15}, {-14, 12}, {-15, 8}, {-6, 4}},
    };
    Pts out;
    for (auto& q : wing[frame]) out.push_back({cx + q[0] + dx, cy + q[1] + dy});
    return out;
}

void CrowShapes(InkLayer& ink, double cx, double cy, Rgba body, Rgba sheen, int frame, bool lines) {
    // Without lines the outline is both transparent and of zero width, so the halo is made from
    // the filled shapes and not thickened by an edge.
    const Rgba shadow = ShadowOf(body), line = lines ? kInk : Rgba{0, 0, 0, 0};
    const double lw = lines ? 0.9 : 0;
    // The far wing, darker, a little behind and above.
    ink.shape(CrowWing(cx, cy, frame, 2.5, -1.2), shadow, line, lw);
    // Tail feathers fanned behind.
    ink.shape(At(cx, cy, {{-6, -1}, {-16, -4}, {-19.5, 0.5}, {-17.5, 5}, {-6, 5}}), body, line, lw, shadow, 1.2, 1.2);
    // Body and head.
    ink.shape(Blob(cx, cy, {{10, -6}, {14, -2}, {10, 3}, {3, 6.5}, {-6, 5.5}, {-8, 1}, {-3, -4}, {4, -6.5}}), body, line, lw,
              shadow, 1.6, 1.6);
    ink.shape(EllipsePts(cx + 10.5, cy - 3.5, 5.3, 5, 0), body, line, lw, shadow, 1.2, 1.2);
    // Beak: upper and lower mandibles.
    ink.shape(At(cx, cy, {{14.5, -5.5}, {20.5, -2.8}, {14.8, -2.2}}), Rgba{250, 200, 70, 255}, line, lw);
    ink.shape(At(cx, cy, {{14.6, -2.2}, {19.2, -2.2}, {14.3, -0.4}}), Rgba{210, 140, 40, 255}, line, lw);
    // Tucked feet.
    ink.detail({{cx + 0.5, cy + 6}, {cx + 1.5, cy + 8.5}}, Even(1.1), Rgba{120, 110, 120, 255});
    // The near wing over the body.
    ink.shape(CrowWing(cx, cy, frame, 0, 0), body, line, lw, shadow, 1.2, 1.4);
    // Sheen: light on the crown, the back and along the wing's leading edge.
    ink.paintAtop(EllipsePts(cx + 9.5, cy - 6.2, 3.2, 1.4, -0.3), WithAlpha(sheen, 0.9));
    ink.paintAtop(EllipsePts(cx + 2, cy - 4.2, 5, 1.3, -0.15), WithAlpha(sheen, 0.7));
    // The same points as the near wing above, so the light lies exactly on it. The feather lines
    // below start a third of the way from wrist to tip: in frame 1, the one to point 4 runs from
    // about (-9.7, -4) to (-19, -2).
    const Pts wing = CrowWing(cx, cy, frame, 0, 0);
    ink.paintAtop(StrokeOutline({wing[0], wing[1], wing[2]}, Tapered(1.3)), WithAlpha(sheen, 0.75));
    // Primaries picked out.
    for (int i = 2; i <= 4; ++i)
        ink.detail({{(wing[1].first * 2 + wing[i].first) / 3, (wing[1].second * 2 + wing[i].second) / 3}, wing[i]},
                   Tapered(0.6), WithAlpha(sheen, 0.55));
}

}  // namespace

void DrawCrowSprite(Canvas& c, double cx, double cy, Rgba body, Rgba sheen, int frame) {
    // The layer is as large as the canvas, so cx and cy mean the same place on both.
    InkLayer ink(c.width(), c.height());
    CrowShapes(ink, cx, cy, body, sheen, frame, true);
    ink.drawOnto(c);
    // The eye: red with a glint, over the line work.
    FillShape(c, EllipsePts(cx + 11.8, cy - 4.4, 1.45, 1.45), Rgba{255, 70, 50, 255});
    FillShape(c, EllipsePts(cx + 11.4, cy - 4.9, 0.55, 0.55), Rgba{255, 255, 255, 255});
}

void DrawCrowAura(Canvas& c, double cx, double cy, int frame) {
    InkLayer ink(c.width(), c.height());
    CrowShapes(ink, cx, cy, {255, 255, 255, 255}, {255, 255, 255, 255}, frame, false);
    // Works on a copy of the colours, so that blurring and whitening leave the canvas alone until
    // the blit.
    Canvas halo = ink.colour;
    Blur(halo, 3);
    // The beak and feet keep their own colours even in a white crow, so every pixel is set to
    // white here and just the alpha carries the shape. A full 255 becomes 140.
    for (Rgba& p : halo.pixels()) p = {255, 255, 255, uint8_t(p.a * 0.55)};
    c.blit(halo, 0, 0);
}

void DrawDragonflyWings(Canvas& c, double cx, double cy, int frame) {
    // The beat is -0.13, 0 and 0.13 for frames 0 to 2. Wings are also drawn a little shorter in
    // frame 0, 23 pixels instead of 25 for the forewing.
    const double beat = (frame - 1) * 0.13, reach = frame == 0 ? 0.92 : 1.0;
    const Rgba membrane{205, 236, 255, 165}, vein{70, 110, 140, 245}, spot{50, 60, 80, 240};
    for (double side : {-1.0, 1.0})
        for (int pair = 0; pair < 2; ++pair) {
            // Forewings nearer the head (down), hindwings broader at the root.
            const double rootY = cy + (pair == 0 ? 4.0 : -0.5), len = (pair == 0 ? 25.0 : 23.0) * reach;
            // The beat is added to one pair and taken from the other, so they swing apart: fore
            // and hind angles are -0.03 and -0.01 in frame 0, 0.1 and -0.14 in frame 1, 0.23 and
            // -0.27 in frame 2.
            const double width = pair == 0 ? 3.6 : 4.5, angle = (pair == 0 ? 0.1 : -0.14) + beat * (pair == 0 ? 1 : -1);
            const double ca = std::cos(angle), sa = std::sin(angle);
            // Maps a place on the wing to the canvas: along runs from the root to the tip, and
            // negative across lies towards the tail. Multiplying just x by side mirrors the wing,
            // so both sides share one set of numbers.
            auto P = [&](double along, double across) {
                return Pt{cx + side * (2 + along * ca - across * sa), rootY + along * sa + across * ca};
            };
            const Pts wing = SmoothCurve({P(0, -1), P(len * 0.3, -width), P(len * 0.8, -width * 0.9), P(len, -width * 0.2),
                                          P(len * 0.95, width * 0.5), P(len * 0.5, width * (pair == 0 ? 0.9 : 1.2)),
                                          P(len * 0.12, width * 0.9), P(0, 1)},
                                         5);
            FillShape(c, wing, Linear(cx, 0, cx + side * len, 0, WithAlpha(membrane, 0.8), membrane));
            StrokeLine(c, wing, Even(0.8), vein, Ink::Over, true);
            StrokeLine(c, {P(0, -0.6), P(len * 0.5, -width * 0.75), P(len * 0.95, -width * 0.35)}, Tapered(1.0), vein);
            StrokeLine(c, {P(len * 0.1, 0.2), P(len * 0.6, -0.2 * width), P(len * 0.92, 0.1 * width)}, Tapered(0.6),
                       WithAlpha(vein, 0.7));
            // The tilt changes sign with side because the wing is mirrored; otherwise the spot
            // would lie across the left wing instead of along it.
            FillShape(c, EllipsePts(P(len * 0.84, -width * 0.62).first, P(len * 0.84, -width * 0.62).second, 1.6, 0.9,
                                    side * angle),
                      spot);
            // A glint across the membrane.
            StrokeLine(c, {P(len * 0.25, -width * 0.2), P(len * 0.55, -width * 0.35)}, Tapered(1.2), Rgba{255, 255, 255, 160});
        }
}

void DrawDragonflyBody(Canvas& c, double cx, double cy, Rgba colour, int frame) {
    InkLayer ink(c.width(), c.height());
    const Rgba dark = ShadowOf(colour), light = LightOf(colour);
    // The long abdomen, one tapering shape ringed by its segments.
    const Contours tail = StrokeOutline({{cx, cy - 1}, {cx, cy - 26}}, [](double t) { return 7.0 - 3.6 * t; });
    ink.shape(tail, colour, kInk, 0.9, dark, 1.6, 0);
    for (int i = 0; i < 8; ++i) {
        // The bands narrow with the abdomen: from the first to the last, y climbs from cy - 5 to
        // cy - 23.9 and w shrinks from 3.2 to 2.01. A change to the taper of the tail needs a
        // matching change here.
        const double y = cy - 5 - i * 2.7, w = 3.2 - 0.17 * i;
        ink.paintAtop(StrokeOutline({{cx - w, y - 0.4}, {cx, y + 0.5}, {cx + w, y - 0.4}}, Even(0.9)), WithAlpha(DeepShadowOf(colour), 0.9));
    }
    ink.paintAtop(StrokeOutline({{cx - 1.1, cy - 3}, {cx - 0.6, cy - 24}}, Tapered(1.5)), WithAlpha(light, 0.9));
    ink.detail({{cx - 1.2, cy - 26}, {cx - 2.4, cy - 28.5}}, Tapered(0.9), kInk);
    ink.detail({{cx + 1.2, cy - 26}, {cx + 2.4, cy - 28.5}}, Tapered(0.9), kInk);
    // Thorax with two stripes.
    ink.shape(EllipsePts(cx, cy + 2.5, 6, 6.5), colour, kInk, 0.9, dark, 1.4, 1.4);
    for (double off : {-1.5, 1.5})
        ink.paintAtop(StrokeOutline({{cx - 4, cy + 1 + off}, {cx + 4, cy + 3 + off}}, Tapered(1.1)), WithAlpha(dark, 0.9));
    ink.paintAtop(EllipsePts(cx - 1.8, cy + 0.5, 1.6, 2.4), WithAlpha(light, 0.8));
    // The head and its great eyes, glossy, looking down.
    ink.shape(EllipsePts(cx, cy + 8.8, 3.4, 2.4), dark, kInk, 0.8);
    for (double side : {-1.0, 1.0}) {
        const Pt e{cx + side * 4.0, cy + 10.6};
        ink.shape(EllipsePts(e.first, e.second, 4.1, 3.8),
                  Radial(e.first - 1, e.second - 1.2, 4.6, Rgba{190, 250, 255, 255}, Rgba{40, 150, 190, 255}), kInk, 0.9);
        // The glint slides 0.3 pixels per frame, and it is the one thing in the body that depends
        // on the frame.
        ink.paintAtop(EllipsePts(e.first - 1.1 + 0.3 * (frame - 1), e.second - 1.3, 1.1, 0.8), Rgba{255, 255, 255, 240});
    }
    ink.drawOnto(c);
}

void DrawHairSpirit(Canvas& c, double cx, double cy, double r, int frame) {
    const Rgba hair{52, 38, 70, 255}, deep{30, 20, 42, 255}, sheen{150, 118, 190, 255};
    InkLayer ink(c.width(), c.height());
    // Each frame turns the tangle by 20 degrees, half the 40 between locks. Six frames make 120
    // degrees, three whole spacings, so a seventh step would find the locks at the base angles of
    // frame 0.
    const double turn = frame * M_PI / 9;
    // Locks streaming out from the tangle, swirling with the frames.
    for (int i = 0; i < 9; ++i) {
        const double a = turn + i * 2 * M_PI / 9;
        Pts lock;
        for (int k = 0; k <= 6; ++k) {
            // A lock runs from 0.6 r to 1.35 r while its angle advances by 0.9, which bends it
            // into a spiral. Its thick root starts inside the tangle, which is painted later and
            // hides it.
            const double t = k / 6.0, rr = r * (0.6 + 0.75 * t), aa = a + 0.9 * t + 0.15 * std::sin(frame + i);
            lock.push_back({cx + rr * std::cos(aa), cy + rr * std::sin(aa) * 0.92});
        }
        const Contours shape = StrokeOutline(lock, [&](double t) { return r * 0.42 * (1 - t) + 0.4; });
        ink.shape(shape, i % 2 ? hair : deep, kInk, 0.8);
    }
    // The tangle itself, shaded, with a sheen across it.
    ink.shape(Blob(cx, cy, {{0, -r * 0.8}, {r * 0.72, -r * 0.5}, {r * 0.85, r * 0.25}, {r * 0.4, r * 0.8}, {-r * 0.4, r * 0.82},
                            {-r * 0.86, r * 0.3}, {-r * 0.75, -r * 0.45}}),
              hair, kInk, 0.9, deep, 2.0, 2.0);
    for (int i = 0; i < 3; ++i) {
        // Angles near -2.4 point up and to the left. Each further arc is smaller, fainter and
        // turned a little more, and all three rock together with the frame.
        const double a0 = -2.4 + i * 0.35 + 0.1 * std::sin(frame * 1.3);
        Pts arc;
        for (int k = 0; k <= 6; ++k) {
            const double a = a0 + 0.9 * k / 6;
            arc.push_back({cx + r * (0.55 - 0.12 * i) * std::cos(a), cy + r * (0.55 - 0.12 * i) * std::sin(a)});
        }
        ink.paintAtop(StrokeOutline(arc, Tapered(1.3)), WithAlpha(sheen, 0.8 - 0.2 * i));
    }
    // The hair must be down before the eyes, or it would cover their glow.
    ink.drawOnto(c);
    // Eyes peering out of it, glowing.
    for (double side : {-1.0, 1.0}) {
        const Pt e{cx + side * r * 0.3, cy + r * 0.08};
        c.glow(e.first, e.second, r * 0.45, Rgba{255, 60, 80, 150});
        FillShape(c, EllipsePts(e.first, e.second, r * 0.16, r * 0.1, side * 0.25), Rgba{255, 230, 120, 255});
        FillShape(c, EllipsePts(e.first, e.second, r * 0.05, r * 0.09), Rgba{40, 0, 10, 255});
    }
}

void DrawYinYangOrb(Canvas& c, double cx, double cy, double r, double angle, Rgba light, Rgba dark) {
    c.glow(cx, cy, r * 1.4, WithAlpha(dark, 0.4));
    // The orb is built on an empty canvas because Ink::Atop keeps paint to what is already there:
    // here that is the disc, while on c it would be the whole picture behind.
    Canvas orb(c.width(), c.height());
    FillShape(orb, EllipsePts(cx, cy, r, r, 0, 64), light);
    // The dark half and the two dots, turned by angle.
    Pts half;
    for (int i = 0; i <= 40; ++i) {
        const double a = angle + M_PI * i / 40;
        half.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    FillShape(orb, half, dark, Ink::Atop);
    // Half the radius along the dividing line. At angle 0 and r = 27 the dark half is the lower
    // one; a dark circle 13.5 to the right bulges up from it and a light one 13.5 to the left
    // bites into it, making the S-curve. The dots come last, since these circles would cover them.
    const double hx = r / 2 * std::cos(angle), hy = r / 2 * std::sin(angle);
    FillShape(orb, EllipsePts(cx + hx, cy + hy, r / 2, r / 2, 0, 40), dark, Ink::Atop);
    FillShape(orb, EllipsePts(cx - hx, cy - hy, r / 2, r / 2, 0, 40), light, Ink::Atop);
    FillShape(orb, EllipsePts(cx + hx, cy + hy, r / 6, r / 6), light, Ink::Atop);
    FillShape(orb, EllipsePts(cx - hx, cy - hy, r / 6, r / 6), dark, Ink::Atop);
    // A sphere: shaded away from the light at the upper left, lit at the rim
    // below, a bright highlight above.
    FillShape(orb, EllipsePts(cx, cy, r, r, 0, 64),
              Radial(cx - r * 0.35, cy - r * 0.4, r * 1.55, Rgba{255, 255, 255, 0}, Rgba{30, 10, 30, 170}), Ink::Atop);
    StrokeLine(orb, EllipsePts(cx, cy, r - 1.5, r - 1.5, 0, 64), Even(2.2), Rgba{255, 200, 210, 90}, Ink::Atop, true);
    // Highlights and shading ignore angle, so the light stays at the upper left while the pattern
    // turns beneath it.
    FillShape(orb, EllipsePts(cx - r * 0.36, cy - r * 0.42, r * 0.3, r * 0.17, -0.6), Rgba{255, 255, 255, 200}, Ink::Atop);
    FillShape(orb, EllipsePts(cx - r * 0.18, cy - r * 0.6, r * 0.08, r * 0.05, -0.6), Rgba{255, 255, 255, 230}, Ink::Atop);
    c.blit(orb, 0, 0);
    // Drawn on c with Ink::Over, so the outline can reach beyond the disc's edge, where Atop would
    // have cut it off.
    StrokeLine(c, EllipsePts(cx, cy, r, r, 0, 64), Even(1.4), kInk, Ink::Over, true);
}
