/*
 * Paints a character bust as layered flat shapes on a canvas the caller supplies. A character is
 * first turned into a style record of colours, haircut and extra, and a frame turns head-sized
 * units into pixels, so the coordinates below hold at whatever scale is asked for. The layers are
 * then painted from back to front, later shapes covering earlier ones, which makes the order of
 * the calls part of the drawing. Nothing is kept between calls; the layers share just the canvas,
 * frame and style. The backdrop colour comes from the same style table.
 */
#include "pictures_ui_figure.h"

#include <cmath>
#include <vector>

namespace {

enum class Hair { Long, Short, Ponytail, Twin };
enum class Extra { None, Ribbon, Hat, LeafPin, Feather, Crown };

// Filled by position in StyleOf: hair, eyes, dress, accent, then cut and extra. Reordering the
// four colours would still compile but would recolour every figure.
struct Style {
    Rgba hair, eyes, dress, accent;
    Hair cut;
    Extra extra;
};

Style StyleOf(Who who) {
    switch (who) {
        case Who::Tessaly: return {{214, 84, 44, 255}, {150, 60, 30, 255}, {240, 236, 228, 255}, {200, 40, 40, 255}, Hair::Ponytail, Extra::LeafPin};
        case Who::Pelliwen: return {{90, 150, 70, 255}, {50, 110, 60, 255}, {70, 110, 60, 255}, {230, 200, 110, 255}, Hair::Short, Extra::Feather};
        case Who::Morrit: return {{60, 60, 110, 255}, {120, 80, 200, 255}, {90, 60, 140, 255}, {230, 210, 120, 255}, Hair::Long, Extra::Hat};
        case Who::Orlenne: return {{250, 230, 170, 255}, {60, 130, 210, 255}, {90, 150, 230, 255}, {255, 255, 255, 255}, Hair::Twin, Extra::Ribbon};
        case Who::Haskett: return {{150, 90, 60, 255}, {200, 120, 40, 255}, {200, 110, 60, 255}, {255, 230, 150, 255}, Hair::Short, Extra::None};
        case Who::Fennick: return {{240, 160, 70, 255}, {90, 60, 30, 255}, {220, 140, 60, 255}, {255, 255, 230, 255}, Hair::Short, Extra::Ribbon};
        case Who::Brevalle: return {{200, 200, 215, 255}, {90, 160, 150, 255}, {70, 130, 130, 255}, {200, 230, 230, 255}, Hair::Long, Extra::None};
        case Who::Sollvane: return {{255, 210, 90, 255}, {220, 100, 40, 255}, {200, 50, 40, 255}, {255, 220, 120, 255}, Hair::Long, Extra::Crown};
        case Who::Trebbit: return {{130, 90, 50, 255}, {70, 140, 70, 255}, {100, 150, 70, 255}, {240, 220, 160, 255}, Hair::Twin, Extra::Ribbon};
        case Who::Lavirre: return {{150, 100, 200, 255}, {200, 60, 110, 255}, {40, 40, 90, 255}, {210, 210, 240, 255}, Hair::Long, Extra::Hat};
        case Who::Quorrel: return {{36, 30, 40, 255}, {200, 40, 40, 255}, {50, 40, 50, 255}, {180, 40, 40, 255}, Hair::Long, Extra::Feather};
    }
    // Reached only with a value outside the enumerators; zero-initialised enums then give long
    // hair and no extra.
    return {};
}

constexpr Rgba kSkin{255, 230, 212, 255};
constexpr Rgba kLine{60, 30, 30, 255};

// Maps figure units (head radius 1, head centre at the origin) to pixels.
struct Frame {
    // Head centre in pixels and pixels per unit. Y grows downwards, so negative y is above the
    // head centre: with cx 60, cy 58 and s 32, the point (0.5, -1) lands at (76, 26).
    double cx, cy, s;
    std::pair<double, double> p(double x, double y) const { return {cx + s * x, cy + s * y}; }
    // Converts each corner in the order given, so the outline must already be listed going round
    // the shape.
    std::vector<std::pair<double, double>> poly(std::initializer_list<std::pair<double, double>> pts) const {
        std::vector<std::pair<double, double>> out;
        for (auto& q : pts) out.push_back(p(q.first, q.second));
        return out;
    }
};

// The target colour takes c's own alpha, so mixing shifts the tint and leaves the opacity as it
// was. Lighter does the same.
Rgba Darker(Rgba c, double f) { return Mix(c, {20, 10, 20, c.a}, f); }
Rgba Lighter(Rgba c, double f) { return Mix(c, {255, 255, 255, c.a}, f); }

// Must run before Body and Face, because these shapes also fill the area behind the head and neck.
// The darker tone sets them apart from the front hair, which uses the plain colour.
void BackHair(Canvas& c, const Frame& f, const Style& st) {
    Rgba h = Darker(st.hair, 0.2);
    switch (st.cut) {
        case Hair::Long:
            c.fillPolygon(f.poly({{-1.15, -0.3}, {1.15, -0.3}, {1.6, 2.5}, {1.9, 5.2}, {0.8, 4.6}, {0, 5.0}, {-0.8, 4.6}, {-1.9, 5.2}, {-1.6, 2.5}}), h);
            break;
        case Hair::Ponytail:
            c.fillPolygon(f.poly({{0.5, -0.9}, {1.2, -1.3}, {1.9, -0.9}, {2.2, 0.2}, {2.0, 1.6}, {1.6, 2.8}, {1.5, 1.6}, {1.4, 0.4}, {1.0, -0.3}}), h);
            c.fillPolygon(f.poly({{-1.1, -0.2}, {1.1, -0.2}, {1.2, 1.3}, {-1.2, 1.3}}), h);
            break;
        case Hair::Twin:
            // Multiplying x by side mirrors one outline. The tails swing out to x = 2.2, past the
            // shoulders at 1.8, so they still show after the dress is painted.
            for (int side : {-1, 1})
                c.fillPolygon(f.poly({{side * 0.9, -0.6}, {side * 1.6, -0.5}, {side * 2.2, 1.2}, {side * 2.1, 3.6}, {side * 1.6, 2.0}, {side * 1.0, 0.4}}), h);
            c.fillPolygon(f.poly({{-1.1, -0.2}, {1.1, -0.2}, {1.15, 1.0}, {-1.15, 1.0}}), h);
            break;
        case Hair::Short:
            c.fillPolygon(f.poly({{-1.15, -0.3}, {1.15, -0.3}, {1.25, 1.2}, {0.9, 1.5}, {-0.9, 1.5}, {-1.25, 1.2}}), h);
            break;
    }
}

void Body(Canvas& c, const Frame& f, const Style& st) {
    // Neck, then shoulders and dress with a darker side for shape.
    c.fillPolygon(f.poly({{-0.3, 0.6}, {0.3, 0.6}, {0.34, 1.5}, {-0.34, 1.5}}), Darker(kSkin, 0.12));
    // Starts at y = 1.25 while the neck runs down to 1.5, so the overlap leaves no gap at the
    // throat.
    c.fillPolygon(f.poly({{-0.5, 1.25}, {0.5, 1.25}, {1.3, 1.6}, {1.8, 2.3}, {2.2, 6.6}, {-2.2, 6.6}, {-1.8, 2.3}, {-1.3, 1.6}}), st.dress);
    // The outer corners repeat those of the dress, which keeps the shade from spilling past its
    // right edge.
    c.fillPolygon(f.poly({{0.7, 1.5}, {1.3, 1.6}, {1.8, 2.3}, {2.2, 6.6}, {1.2, 6.6}, {1.1, 3.0}}), Darker(st.dress, 0.25));
    for (int side : {-1, 1})
        c.line(f.p(side * 1.15, 2.7).first, f.p(side * 1.15, 2.7).second, f.p(side * 1.3, 6.6).first,
               f.p(side * 1.3, 6.6).second, 0.05 * f.s, Darker(st.dress, 0.45));
    // Collar and a bow in the accent colour.
    c.fillPolygon(f.poly({{-0.55, 1.25}, {0, 1.9}, {0.55, 1.25}, {0.8, 1.45}, {0, 2.25}, {-0.8, 1.45}}), st.accent);
    // Both wings of the bow meet at (0, 2.1), and the knot is painted last to cover the joint.
    c.fillPolygon(f.poly({{0, 2.1}, {-0.7, 1.8}, {-0.7, 2.5}}), Darker(st.accent, 0.2));
    c.fillPolygon(f.poly({{0, 2.1}, {0.7, 1.8}, {0.7, 2.5}}), Darker(st.accent, 0.2));
    c.fillCircle(f.p(0, 2.1).first, f.p(0, 2.1).second, 0.14 * f.s, st.accent);
    // Trim along the hem of the sleeves.
    c.line(f.p(-1.8, 2.3).first, f.p(-1.8, 2.3).second, f.p(-2.2, 6.5).first, f.p(-2.2, 6.5).second, 0.08 * f.s, st.accent);
    c.line(f.p(1.8, 2.3).first, f.p(1.8, 2.3).second, f.p(2.2, 6.5).first, f.p(2.2, 6.5).second, 0.08 * f.s, st.accent);
}

void Face(Canvas& c, const Frame& f, const Style& st) {
    c.fillEllipse(f.cx, f.cy + 0.05 * f.s, 0.95 * f.s, 1.0 * f.s, 0, kSkin);
    // Adds a pointed chin: the ellipse ends at y = 1.05 and this reaches 1.12.
    c.fillPolygon(f.poly({{-0.85, 0.35}, {0.85, 0.35}, {0.3, 1.0}, {0, 1.12}, {-0.3, 1.0}}), kSkin);
    for (int side : {-1, 1}) {
        // Each eye is stacked from the white up to the highlight, so the order matters. The iris
        // spans y 0.02 to 0.48, inside the white's -0.05 to 0.49.
        double ex = side * 0.4, ey = 0.22;
        c.fillEllipse(f.p(ex, ey).first, f.p(ex, ey).second, 0.21 * f.s, 0.27 * f.s, 0, {255, 255, 255, 255});
        c.fillEllipse(f.p(ex, ey + 0.03).first, f.p(ex, ey + 0.03).second, 0.16 * f.s, 0.23 * f.s, 0, st.eyes);
        c.fillEllipse(f.p(ex, ey + 0.1).first, f.p(ex, ey + 0.1).second, 0.12 * f.s, 0.12 * f.s, 0, Lighter(st.eyes, 0.35));
        c.fillEllipse(f.p(ex, ey + 0.02).first, f.p(ex, ey + 0.02).second, 0.07 * f.s, 0.1 * f.s, 0, {30, 20, 30, 255});
        // Subtracting side * 0.06 moves both highlights towards the nose, to x = -0.34 and 0.34.
        c.fillCircle(f.p(ex - side * 0.06, ey - 0.08).first, f.p(ex - side * 0.06, ey - 0.08).second, 0.05 * f.s, {255, 255, 255, 255});
        // Upper lid line and brow.
        c.line(f.p(ex - 0.24, ey - 0.2).first, f.p(ex - 0.24, ey - 0.2).second, f.p(ex + 0.24, ey - 0.24).first,
               f.p(ex + 0.24, ey - 0.24).second, 0.07 * f.s, kLine);
        c.line(f.p(ex - 0.2, ey - 0.45).first, f.p(ex - 0.2, ey - 0.45).second, f.p(ex + 0.2, ey - 0.5).first,
               f.p(ex + 0.2, ey - 0.5).second, 0.04 * f.s, Darker(st.hair, 0.3));
        c.fillEllipse(f.p(side * 0.58, 0.58).first, f.p(side * 0.58, 0.58).second, 0.17 * f.s, 0.08 * f.s, 0, {255, 150, 150, 90});
    }
    c.line(f.p(-0.1, 0.78).first, f.p(-0.1, 0.78).second, f.p(0.1, 0.78).first, f.p(0.1, 0.78).second, 0.04 * f.s, {180, 80, 80, 255});
}

void FrontHair(Canvas& c, const Frame& f, const Style& st) {
    std::vector<std::pair<double, double>> pts;
    // Seventeen points form a half circle; k = 0 gives (-1.12, -0.05), k = 8 the top at (0, -1.17)
    // and k = 16 (1.12, -0.05). The radius exceeds the face's 0.95, giving the hair some
    // thickness.
    for (int k = 0; k <= 16; ++k) {
        double a = M_PI + k * M_PI / 16;  // over the top of the head, left to right
        pts.push_back(f.p(1.12 * std::cos(a), 1.12 * std::sin(a) - 0.05));
    }
    // Fringe: pointed locks across the forehead, right to left.
    const double fringe[][2] = {{1.08, 0.4}, {0.8, -0.12}, {0.62, 0.06}, {0.4, -0.16}, {0.2, 0.04}, {0.0, -0.2},
                                {-0.22, 0.04}, {-0.42, -0.15}, {-0.64, 0.08}, {-0.82, -0.1}, {-1.08, 0.4}};
    // The arc ends on the right, so the fringe has to run from right to left to close the outline
    // without crossing itself.
    for (auto& q : fringe) pts.push_back(f.p(q[0], q[1]));
    c.fillPolygon(pts, st.hair);
    // Side locks overlap the edges of the face and hang to y = 1.35, below the chin.
    for (int side : {-1, 1})
        c.fillPolygon(f.poly({{side * 0.82, -0.4}, {side * 1.1, -0.1}, {side * 1.05, 1.0}, {side * 0.9, 1.35}, {side * 0.86, 0.4}}), st.hair);
    // A soft sheen across the crown.
    c.fillEllipse(f.p(-0.2, -0.72).first, f.p(-0.2, -0.72).second, 0.55 * f.s, 0.1 * f.s, -0.15, Lighter(st.hair, 0.45));
}

void Accessory(Canvas& c, const Frame& f, const Style& st) {
    switch (st.extra) {
        case Extra::None: break;
        case Extra::Ribbon:
            c.fillPolygon(f.poly({{0.55, -1.05}, {1.25, -1.5}, {1.2, -0.75}}), st.accent);
            c.fillPolygon(f.poly({{0.55, -1.05}, {0.1, -1.6}, {-0.05, -0.95}}), st.accent);
            c.fillCircle(f.p(0.55, -1.05).first, f.p(0.55, -1.05).second, 0.13 * f.s, Darker(st.accent, 0.2));
            break;
        case Extra::Hat:
            // Brim, cone, then band, so the band hides where the other two meet. The tip is at y =
            // -3.0, which at scale 32 is 96 pixels above the head centre.
            c.fillEllipse(f.p(0, -0.95).first, f.p(0, -0.95).second, 1.7 * f.s, 0.32 * f.s, -0.08, Darker(st.dress, 0.3));
            c.fillPolygon(f.poly({{-0.95, -1.0}, {0.95, -1.1}, {0.5, -2.3}, {1.3, -3.0}, {0.1, -2.5}}), Darker(st.dress, 0.3));
            c.fillPolygon(f.poly({{-0.92, -1.05}, {0.93, -1.15}, {0.85, -1.4}, {-0.85, -1.3}}), st.accent);
            break;
        case Extra::LeafPin:
            // Five lobes fan out from (0.75, -0.75) at angles -1.3 to 1.3. The added quarter turn
            // points each long axis away from that centre: k = 2 gives a = 0, a lobe straight
            // above it.
            for (int k = 0; k < 5; ++k) {
                double a = -1.3 + 0.65 * k;
                auto q = f.p(0.75 + 0.22 * std::sin(a), -0.75 - 0.22 * std::cos(a));
                c.fillEllipse(q.first, q.second, 0.2 * f.s, 0.08 * f.s, a + M_PI / 2, st.accent);
            }
            break;
        case Extra::Feather:
            c.fillEllipse(f.p(1.05, -0.95).first, f.p(1.05, -0.95).second, 0.7 * f.s, 0.16 * f.s, -0.9, st.accent);
            // The quill's slope is atan2(-0.8, 0.6), about -0.93, so it follows the feather's tilt
            // of -0.9.
            c.line(f.p(0.8, -0.6).first, f.p(0.8, -0.6).second, f.p(1.4, -1.4).first, f.p(1.4, -1.4).second, 0.03 * f.s, Darker(st.accent, 0.4));
            break;
        case Extra::Crown:
            // The base corners at (-0.6, -1.0) and (0.6, -1.0) lie on the curve of the front hair,
            // so the crown rests on the head.
            c.fillPolygon(f.poly({{-0.6, -1.0}, {-0.65, -1.45}, {-0.35, -1.2}, {0, -1.6}, {0.35, -1.2}, {0.65, -1.45}, {0.6, -1.0}}), st.accent);
            c.fillCircle(f.p(0, -1.25).first, f.p(0, -1.25).second, 0.09 * f.s, {220, 40, 40, 255});
            break;
    }
}

}  // namespace

void DrawFigure(Canvas& c, Who who, double cx, double cy, double scale) {
    const Style st = StyleOf(who);
    const Frame f{cx, cy, scale};
    // The face must follow the body, since the neck starts at y = 0.6, above the chin. The front
    // hair then covers the forehead, and the accessory sits on top of the hair.
    BackHair(c, f, st);
    Body(c, f, st);
    Face(c, f, st);
    FrontHair(c, f, st);
    Accessory(c, f, st);
}

// Reads the dress from the style table, so a new dress colour there also changes the backdrops
// built from it.
Rgba FigureColour(Who who) { return StyleOf(who).dress; }
