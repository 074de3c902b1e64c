/*
 * Builds a winged girl, a round furry creature and a ghost from simple filled shapes, painted back
 * to front so that each later call covers what lies beneath it. The girl and the ghost are laid
 * out in figure units, with y growing downwards, and a Frame turns those into canvas positions;
 * the furry creature works directly in canvas pixels from its radius. Nothing is kept between
 * calls: pose and frame only shift coordinates, so the order of the drawing calls is what holds a
 * figure together.
 */
#include "pictures_sprites_figures.h"

#include <cmath>

#include "pictures_sprites_sheet.h"

namespace {

using Pts = std::vector<std::pair<double, double>>;

const Rgba kOutline = {28, 20, 34, 255};
const Rgba kEye = {40, 30, 60, 255};

// Scales and places a shape given in figure units around (cx, cy).
struct Frame {
    // X, Y and P convert positions only. Radii, widths and line thicknesses must be multiplied by
    // the scale at the call, or they stay fixed while the figure grows.
    double cx, cy, s;
    double X(double x) const { return cx + x * s; }
    double Y(double y) const { return cy + y * s; }
    Pts P(const Pts& in) const {
        Pts out;
        for (auto [x, y] : in) out.push_back({X(x), Y(y)});
        return out;
    }
};

// side is -1 or 1 and multiplies both x and tilt, so one set of numbers gives a mirrored pair. A
// positive flap lifts the upper wing: with 1.5 the feather tip goes from -14 to -18.5.
void Wing(Canvas& c, const Frame& f, Wings kind, Rgba col, double side, double flap) {
    const Rgba edge = WithAlpha(Darker(col, 0.3), 0.9);
    switch (kind) {
        case Wings::Fairy:
            c.fillEllipse(f.X(side * 9), f.Y(-4 - flap), 9 * f.s, 5 * f.s, side * (0.5 + 0.2 * flap), col);
            c.fillEllipse(f.X(side * 8), f.Y(4), 6 * f.s, 3.5 * f.s, side * -0.4, col);
            break;
        case Wings::Feather:
            c.fillPolygon(f.P({{side * 3, -6}, {side * 17, -14 - 3 * flap}, {side * 19, -4 - flap}, {side * 14, 2},
                               {side * 4, 2}}),
                          edge);
            // Slightly smaller than the edge polygon beneath, which leaves a darker rim showing.
            c.fillPolygon(f.P({{side * 4, -5}, {side * 16, -12 - 3 * flap}, {side * 17, -4 - flap}, {side * 12, 1}}),
                          col);
            break;
        case Wings::Bat:
            // The two outer tips move in opposite directions, so the wing spreads as it beats:
            // flap 1.5 puts them at -15 and 2.5, flap -1 at -10 and 0.
            c.fillPolygon(f.P({{side * 3, -5}, {side * 18, -12 - 2 * flap}, {side * 15, -5}, {side * 18, 1 + flap},
                               {side * 11, -1}, {side * 4, 3}}),
                          col);
            break;
        case Wings::Insect:
            c.fillEllipse(f.X(side * 11), f.Y(-3 - flap), 11 * f.s, 3.5 * f.s, side * (0.2 + 0.15 * flap), col);
            c.fillEllipse(f.X(side * 10), f.Y(2), 9 * f.s, 3 * f.s, side * -0.25, col);
            break;
        case Wings::None: break;
    }
}

}  // namespace

// (cx, cy) lies near the waist, not mid-figure. At scale 1 the feet end about 17 below it, while
// the tallest headwear, the long ears, reaches 27 above, so a cell needs more room at the top.
void DrawGirl(Canvas& c, double cx, double cy, double scale, const GirlLook& look, int pose, int frame) {
    const Frame f{cx, cy, scale};
    const double flap = frame == 1 ? 1.5 : (frame == 2 ? -1.0 : 0.0);
    const double lean = pose == 1 ? 0.18 : 0.0;
    // Wings go first so that the body hides their roots.
    for (double side : {-1.0, 1.0}) Wing(c, f, look.wings, look.wingColour, side, flap);
    // Long hair behind the body.
    if (look.longHair) c.fillEllipse(f.X(0), f.Y(-2), 7.5 * scale, 12 * scale, lean, look.hair);
    // Skirt (a trapezoid whose hem sways with the frame), then the bodice.
    const double sway = (frame - 1) * 0.8 + (pose == 1 ? -2.0 : 0.0);
    // Only the hem points take sway; the waist stays put. Facing front, frames 0, 1 and 2 give
    // -0.8, 0 and 0.8, and flying drags each a further 2 to the left.
    c.fillPolygon(f.P({{-4.5, 1}, {4.5, 1}, {8.5 + sway, 14}, {-8.5 + sway, 14}}), kOutline);
    c.fillPolygon(f.P({{-3.8, 1.5}, {3.8, 1.5}, {7.6 + sway, 13.2}, {-7.6 + sway, 13.2}}), look.dress);
    // Rectangles take whole pixels, so the extra 1 makes up for truncation and the minimum keeps
    // the trim visible: at scale 0.5 its height would be 0.75 and is raised to 1.
    c.fillRect(int(f.X(-7 + sway)), int(f.Y(11.5)), int(14 * scale + 1), int(std::max(1.0, 1.5 * scale)), look.trim);
    c.fillRoundRect(int(f.X(-4)), int(f.Y(-4.5)), int(8 * scale + 1), int(7 * scale), 2 * scale, look.dress);
    c.fillRect(int(f.X(-1)), int(f.Y(-4.5)), int(std::max(1.0, 2 * scale)), int(6 * scale), look.trim);
    // Legs below the hem.
    c.line(f.X(-2 + sway), f.Y(13.5), f.X(-2.2 + sway), f.Y(17), 1.8 * scale, look.skin);
    c.line(f.X(2 + sway), f.Y(13.5), f.X(2.4 + sway), f.Y(17), 1.8 * scale, look.skin);
    // Arms: down at the sides, forward while flying, raised while casting.
    for (double side : {-1.0, 1.0}) {
        // This hx is the hand; the one declared after the loop is the head's offset. In flight the
        // hands land at -3 and 9, both shifted forward by 3.
        double hx = side * 7, hy = 4;
        if (pose == 2) hx = side * 9, hy = -10;
        if (pose == 1) hx = side * 6 + 3, hy = 1;
        c.line(f.X(side * 3.5), f.Y(-3), f.X(hx), f.Y(hy), 2.2 * scale, look.dress);
        c.fillCircle(f.X(hx), f.Y(hy), 1.3 * scale, look.skin);
        if (pose == 2) c.glow(f.X(hx), f.Y(hy - 1.5), 4 * scale, {255, 250, 220, 200});
    }
    // Head: face, eyes, hair fringe and headwear.
    const double hx = lean * 8;
    c.fillCircle(f.X(hx), f.Y(-10), 6.6 * scale, kOutline);
    c.fillCircle(f.X(hx), f.Y(-10), 6 * scale, look.skin);
    c.fillEllipse(f.X(hx), f.Y(-13.2), 6.4 * scale, 3.6 * scale, 0, look.hair);
    c.fillCircle(f.X(hx - 5), f.Y(-10), 2 * scale, look.hair);
    c.fillCircle(f.X(hx + 5), f.Y(-10), 2 * scale, look.hair);
    const double ex = pose == 1 ? 1.5 : 0;  // looking where she flies
    // The eyes must come after the fringe, which reaches down to -9.6 and would cover their tops
    // at -10.4.
    c.fillEllipse(f.X(hx - 2.2 + ex), f.Y(-9), 0.9 * scale, 1.4 * scale, 0, kEye);
    c.fillEllipse(f.X(hx + 2.2 + ex), f.Y(-9), 0.9 * scale, 1.4 * scale, 0, kEye);
    switch (look.head) {
        case Headwear::Ribbon:
            c.fillPolygon(f.P({{hx, -16}, {hx - 6, -20}, {hx - 6, -13}}), look.trim);
            c.fillPolygon(f.P({{hx, -16}, {hx + 6, -20}, {hx + 6, -13}}), look.trim);
            break;
        case Headwear::Ears:
            c.fillEllipse(f.X(hx - 3), f.Y(-21), 1.8 * scale, 6 * scale, -0.15, look.hair);
            c.fillEllipse(f.X(hx + 3), f.Y(-21), 1.8 * scale, 6 * scale, 0.15, look.hair);
            c.fillEllipse(f.X(hx - 3), f.Y(-21), 0.8 * scale, 4 * scale, -0.15, {255, 190, 200, 255});
            c.fillEllipse(f.X(hx + 3), f.Y(-21), 0.8 * scale, 4 * scale, 0.15, {255, 190, 200, 255});
            break;
        case Headwear::CatEars:
            for (double side : {-1.0, 1.0}) {
                c.fillPolygon(f.P({{hx + side * 1.5, -15}, {hx + side * 6.5, -21}, {hx + side * 6, -12}}), look.hair);
                c.fillPolygon(f.P({{hx + side * 3, -15}, {hx + side * 5.8, -18.5}, {hx + side * 5.4, -14}}),
                              {255, 190, 200, 255});
            }
            break;
        case Headwear::Hat:
            c.fillEllipse(f.X(hx), f.Y(-15), 9 * scale, 2.2 * scale, 0, look.trim);
            c.fillPolygon(f.P({{hx - 5, -15}, {hx + 5, -15}, {hx + 1, -25}}), look.dress);
            break;
        case Headwear::Horns:
            c.fillPolygon(f.P({{hx - 3, -15}, {hx - 6, -23}, {hx - 1.5, -16}}), look.trim);
            c.fillPolygon(f.P({{hx + 3, -15}, {hx + 6, -23}, {hx + 1.5, -16}}), look.trim);
            break;
        case Headwear::Tokin:
            c.fillRect(int(f.X(hx - 2)), int(f.Y(-19)), int(4 * scale), int(3.5 * scale), kOutline);
            c.fillRect(int(f.X(hx - 1.5)), int(f.Y(-18.5)), int(3 * scale), int(2.5 * scale), look.trim);
            break;
        case Headwear::Veil:
            // Hangs from -14 to 2, across the face, so it has to be translucent for the eyes to
            // show through.
            c.fillPolygon(f.P({{hx - 7, -14}, {hx + 7, -14}, {hx + 9, 2}, {hx - 9, 2}}), WithAlpha(look.trim, 0.55));
            break;
        case Headwear::None: break;
    }
}

void DrawKedama(Canvas& c, double cx, double cy, double r, Rgba fur, int frame, bool squash) {
    const double ry = squash ? r * 0.85 : r;
    // Seeding from frame alone gives a frame the same fur on every run, and different fur from the
    // other frames. Adding or removing a draw in the loop changes all the tufts after it.
    Rng rng(1000 + frame);
    for (int i = 0; i < 28; ++i) {  // tufts of fur around the rim
        // Angle 0 points up. The jitter is at most 0.3 of a step each way, so neighbouring tufts
        // never swap places.
        const double a = 2 * kPi * (i + rng.range(-0.3, 0.3)) / 28 + frame * 0.07;
        const double len = r * rng.range(0.15, 0.35);
        // Tufts start at 0.8 of the radius, where the body ellipse drawn next hides their roots,
        // and reach up to 1.35 r, so the cell needs that margin.
        c.line(cx + r * 0.8 * std::sin(a), cy - ry * 0.8 * std::cos(a), cx + (r + len) * std::sin(a),
               cy - (ry + len) * std::cos(a), std::max(1.0, r * 0.1), Darker(fur, 0.25));
    }
    c.fillEllipse(cx, cy, r, ry, 0, fur);
    c.fillEllipse(cx - r * 0.25, cy - ry * 0.3, r * 0.45, ry * 0.35, 0, Lighter(fur, 0.45));
    const double eo = frame == 1 ? 0.6 : 0;
    c.fillEllipse(cx - r * 0.3, cy + ry * 0.05, r * 0.13, r * 0.2, 0, kEye);
    c.fillEllipse(cx + r * 0.3 - eo, cy + ry * 0.05, r * 0.13, r * 0.2, 0, kEye);
    c.fillCircle(cx - r * 0.33, cy - ry * 0.02, r * 0.05, {255, 255, 255, 255});
    c.fillCircle(cx + r * 0.27 - eo, cy - ry * 0.02, r * 0.05, {255, 255, 255, 255});
}

void DrawGhost(Canvas& c, double cx, double cy, double s, Rgba body, int frame) {
    const Frame f{cx, cy, s};
    Pts tail;
    // Runs down the left edge, then the second loop climbs the right one, so the outline closes
    // without crossing itself. Both edges share the same wave and bend together while the width
    // narrows from 14 to 4.5. A phase step of 2.1 is about a third of a turn, so three frames loop
    // smoothly.
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        tail.push_back({-7 + 6 * t + 2.5 * std::sin(t * 6 + frame * 2.1), 2 + 14 * t});
    }
    for (int i = 12; i >= 0; --i) {
        const double t = i / 12.0;
        tail.push_back({7 - 6.5 * t + 2.5 * std::sin(t * 6 + frame * 2.1) + 3 * t, 2 + 14 * t});
    }
    c.fillPolygon(f.P(tail), WithAlpha(body, 0.85));
    // Reaches down to y 6, overlapping the tail's flat top at 2 so that the two join.
    c.fillCircle(f.X(0), f.Y(-2), 8 * s, WithAlpha(body, 0.9));
    c.fillCircle(f.X(-1.5), f.Y(-4), 4 * s, WithAlpha(Lighter(body, 0.6), 0.8));
    c.fillEllipse(f.X(-2.5), f.Y(-2), 1.1 * s, 1.8 * s, 0, kEye);
    c.fillEllipse(f.X(2.5), f.Y(-2), 1.1 * s, 1.8 * s, 0, kEye);
    c.fillEllipse(f.X(0), f.Y(2), 1.5 * s, 1.0 * s, 0, WithAlpha(kEye, 0.8));
}
