// Neck, shoulders and each speaker's costume, as worn by her sprite in play.
// The body turns with the head: the near shoulder (model -x) is broader.
#include <cmath>

#include "portrait_parts.h"

namespace {

struct Body {
    const PortraitCtx& p;
    InkLayer& ink;
    double k, nb;  // shoulder width factor, neck base

    const PortraitFrame& f() const { return p.f; }
    double lw() const { return p.lineW(); }
    // A cloth shape in colour c with its own shading and line.
    void cloth(const Pts& model, Rgba c, int pieces = 6) {
        ink.shape(Loop(f(), model, pieces), c, LineOf(c), lw(), ShadowOf(c), p.shadeDx(0.16), p.shadeDy(0.12));
    }
    void flat(const Pts& model, Rgba c, int pieces = 6) { ink.shape(Loop(f(), model, pieces), c, LineOf(c), lw()); }
    // A straight-edged shape (a strap, a band).
    void band(const Pts& model, Rgba c) {
        ink.shape(f().map(model), c, LineOf(c), lw(), ShadowOf(c), p.shadeDx(0.06), p.shadeDy(0.06));
    }
    void fold(std::initializer_list<Pt> model, Rgba c, double w = 0.022) {
        ink.detail(f().curve(model), Tapered(f().line(w)), WithAlpha(LineOf(c), 0.7));
    }
    // Shoulder-to-shoulder torso outline (model points), cut off below the cell.
    Pts torso() const {
        return {{-0.36, nb - 0.12}, {-0.86 * k, nb + 0.2}, {-1.52 * k, nb + 0.52}, {-1.92 * k, nb + 1.1},
                {-2.06 * k, nb + 2.1},  {-2.16 * k, 5.4},      {1.98 * k, 5.4},         {1.86 * k, nb + 2.1},
                {1.74 * k, nb + 1.1},   {1.4 * k, nb + 0.5},   {0.82 * k, nb + 0.18},   {0.42, nb - 0.12}};
    }
    // Seams between the sleeves and the body.
    void sleeves(Rgba c) {
        fold({{-1.5 * k, nb + 0.5}, {-1.56 * k, nb + 1.6}, {-1.62 * k, 5.3}}, c, 0.026);
        fold({{1.36 * k, nb + 0.48}, {1.42 * k, nb + 1.6}, {1.48 * k, 5.3}}, c, 0.026);
    }
    // A bow at (x, y): two loops, a knot and two tails.
    void bow(double x, double y, double size, Rgba c) {
        const double s = size;
        cloth({{x, y}, {x - 0.55 * s, y - 0.32 * s}, {x - 0.62 * s, y + 0.22 * s}}, c, 4);
        cloth({{x, y}, {x + 0.55 * s, y - 0.34 * s}, {x + 0.64 * s, y + 0.2 * s}}, c, 4);
        cloth({{x - 0.05 * s, y + 0.05 * s}, {x - 0.3 * s, y + 0.75 * s}, {x - 0.12 * s, y + 0.7 * s}}, c, 3);
        cloth({{x + 0.05 * s, y + 0.05 * s}, {x + 0.32 * s, y + 0.72 * s}, {x + 0.14 * s, y + 0.68 * s}}, c, 3);
        flat({{x - 0.12 * s, y - 0.1 * s}, {x + 0.12 * s, y - 0.11 * s}, {x + 0.12 * s, y + 0.12 * s}, {x - 0.12 * s, y + 0.12 * s}},
             LightOf(c), 2);
    }
    void gem(double x, double y, double r, Rgba c) {
        const Pt at = f().p(x, y);
        ink.shape(EllipsePts(at.first, at.second, f().px(r), f().px(r * 1.1)),
                  Radial(at.first - f().px(r * 0.3), at.second - f().px(r * 0.3), f().px(r * 1.4), LightOf(LightOf(c)), c),
                  LineOf(c), lw());
    }
};

void Neck(InkLayer& ink, const PortraitCtx& p, double nb) {
    const PortraitFrame& f = p.f;
    ink.shape(Loop(f, {{-0.36, 0.6}, {0.4, 0.6}, {0.44, nb + 0.2}, {-0.4, nb + 0.2}}, 3), p.d.skin, p.skinLine(), p.lineW());
    // The chin's shadow falls on the neck.
    Pts chin = Loop(f, FaceOutline(p));
    for (auto& [x, y] : chin) y += f.px(0.3), x += f.px(0.04);
    FillShape(ink.colour, chin, p.skinShadow(), Ink::Atop);
    ShadeAway(ink.colour, p.shadeDx(0.12), 0, p.skinShadow());
}

void Haori(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    // The sword's hilt over the far shoulder: a dark grip bound in red, a
    // gold guard and cap.
    const double ax = 0.95, ay = nb + 0.35, bx = 2.0, by = nb - 0.95;
    auto along = [&](double t, double side) {
        const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
        return Pt{ax + dx * t - dy / len * side, ay + dy * t + dx / len * side};
    };
    b.cloth({along(0.0, 0.09), along(1.0, 0.08), along(1.0, -0.08), along(0.0, -0.09)}, Rgba{54, 34, 40, 255}, 2);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.1 + 0.12 * i;
        b.flat({along(t, 0.0), along(t + 0.05, 0.085), along(t + 0.1, 0.0), along(t + 0.05, -0.085)}, d.trim, 2);
    }
    b.cloth({along(1.0, 0.1), along(1.06, 0.09), along(1.06, -0.09), along(1.0, -0.1)}, d.accent, 2);
    b.cloth({along(0.02, 0.26), along(0.06, 0.26), along(0.06, -0.26), along(0.02, -0.26)}, d.accent, 2);
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // The crossed collar: the under-kimono's red in the V, the collar bands.
    b.cloth({{-0.3, nb - 0.05}, {0.36, nb - 0.05}, {0.12, nb + 1.25}}, d.trim, 3);
    b.cloth({{-0.48, nb - 0.1}, {-0.26, nb - 0.12}, {0.22, nb + 1.3}, {0.06, nb + 1.5}}, d.trim, 3);
    b.cloth({{0.5, nb - 0.1}, {0.3, nb - 0.12}, {-0.02, nb + 1.1}, {0.14, nb + 1.28}}, d.trim, 3);
    b.fold({{-0.42, nb - 0.08}, {0.12, nb + 1.42}}, d.accent, 0.018);
    // A gold cord knotted where the collar crosses, its tassel hanging.
    b.gem(0.14, nb + 1.36, 0.1, d.accent);
    b.cloth({{0.1, nb + 1.42}, {0.0, nb + 2.1}, {0.14, nb + 2.2}, {0.26, nb + 2.1}, {0.18, nb + 1.42}}, d.accent, 3);
    // Folds of the sleeves and red trim at the shoulders' seams.
    b.fold({{-1.56 * k, nb + 0.55}, {-1.9 * k, nb + 1.1}}, d.trim, 0.05);
    b.fold({{1.36 * k, nb + 0.52}, {1.68 * k, nb + 1.05}}, d.trim, 0.05);
    b.fold({{-1.2 * k, nb + 1.4}, {-1.3 * k, nb + 2.6}}, d.cloth);
    b.fold({{0.9 * k, nb + 1.5}, {1.0 * k, nb + 2.7}}, d.cloth);
}

void ArcherCloak(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    // Arrow fletchings over the near shoulder (the quiver on her back).
    for (int i = 0; i < 3; ++i) {
        const double x = -1.05 - 0.22 * i, y = nb - 0.4 - 0.1 * i;
        b.cloth({{x + 0.06, y + 0.6}, {x - 0.1, y - 0.1}, {x + 0.02, y - 0.35}, {x + 0.16, y - 0.05}}, d.trim, 3);
        b.fold({{x + 0.04, y - 0.3}, {x + 0.08, y + 0.6}}, Rgba{120, 90, 60, 255}, 0.03);
    }
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // The short cape over the shoulders, its lavender hem, the high collar.
    const Rgba cape = ShadowOf(d.cloth);
    b.cloth({{-0.42, nb - 0.2}, {-1.2 * k, nb + 0.1}, {-2.0 * k, nb + 0.85}, {-2.1 * k, nb + 1.5}, {-1.2 * k, nb + 1.38},
             {-0.4, nb + 1.2}, {0.5, nb + 1.2}, {1.3 * k, nb + 1.32}, {1.84 * k, nb + 1.42}, {1.76 * k, nb + 0.8},
             {1.1 * k, nb + 0.08}, {0.46, nb - 0.2}},
            cape);
    b.fold({{-2.1 * k, nb + 1.45}, {-1.2 * k, nb + 1.34}, {-0.4, nb + 1.16}, {0.5, nb + 1.16}, {1.3 * k, nb + 1.28},
            {1.84 * k, nb + 1.38}},
           d.trim, 0.06);
    // The quiver's strap across the chest, stitched, with a buckle.
    const Rgba leather{168, 118, 78, 255};
    b.band({{1.42 * k, nb + 0.42}, {1.7 * k, nb + 0.7}, {-1.26 * k, nb + 3.4}, {-1.54 * k, nb + 3.12}}, leather);
    b.fold({{1.5 * k, nb + 0.6}, {-1.36 * k, nb + 3.2}}, Rgba{255, 230, 190, 255}, 0.012);
    b.flat({{0.02, nb + 1.78}, {0.26, nb + 1.6}, {0.4, nb + 1.8}, {0.16, nb + 1.98}}, Rgba{226, 196, 120, 255}, 2);
    // The cape's lavender collar, fastened with a cyan gem.
    b.cloth({{-0.5, nb - 0.32}, {0.54, nb - 0.32}, {0.9 * k, nb + 0.2}, {0.3, nb + 0.42}, {0.04, nb + 0.3}, {-0.22, nb + 0.42},
             {-0.92 * k, nb + 0.22}},
            d.trim, 4);
    b.gem(0.04, nb + 0.34, 0.12, d.accent);
}

void BardDress(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    // Puffed sleeves at the shoulders.
    b.cloth({{-1.0 * k, nb + 0.2}, {-1.75 * k, nb + 0.3}, {-2.15 * k, nb + 0.95}, {-2.05 * k, nb + 1.5}, {-1.5 * k, nb + 1.3}},
            d.cloth);
    b.cloth({{0.95 * k, nb + 0.2}, {1.58 * k, nb + 0.3}, {1.9 * k, nb + 0.9}, {1.82 * k, nb + 1.45}, {1.34 * k, nb + 1.25}},
            d.cloth);
    b.fold({{-2.05 * k, nb + 1.48}, {-1.5 * k, nb + 1.28}}, d.trim, 0.06);
    b.fold({{1.82 * k, nb + 1.43}, {1.34 * k, nb + 1.23}}, d.trim, 0.06);
    // A cream collar of lace and a yellow bow.
    b.cloth({{-0.5, nb - 0.1}, {-1.0 * k, nb + 0.3}, {-0.6, nb + 0.7}, {0.0, nb + 0.6}, {0.62, nb + 0.7}, {0.98 * k, nb + 0.3},
             {0.5, nb - 0.1}, {0.0, nb + 0.15}},
            d.accent);
    for (int i = 0; i < 7; ++i) {
        const double x = -0.85 * k + 1.7 * k * i / 6;
        b.fold({{x - 0.06, nb + 0.55 + 0.1 * std::cos(x)}, {x + 0.06, nb + 0.62 + 0.1 * std::cos(x)}}, d.trim, 0.03);
    }
    b.bow(0.05, nb + 0.72, 0.7, d.trim);
    // A row of buttons, and a small brooch of a note.
    for (int i = 0; i < 3; ++i) b.gem(0.08, nb + 1.55 + 0.45 * i, 0.06, d.trim);
}

void FairyDress(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // A white frilled collar: scallops along its edge.
    Pts collar{{-0.45, nb - 0.12}, {0.48, nb - 0.12}};
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0, x = 1.05 * k - 2.15 * k * t;
        collar.push_back({x, nb + 0.55 + (i % 2 ? 0.12 : 0.0) + 0.12 * std::sin(t * M_PI)});
    }
    b.cloth(collar, d.trim, 4);
    b.bow(0.04, nb + 0.3, 0.85, d.accent);
    b.fold({{-0.3, nb + 1.4}, {-0.5, nb + 2.6}}, d.cloth);
    b.fold({{0.6, nb + 1.3}, {0.8, nb + 2.5}}, d.cloth);
}

void WitchCoat(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // The shirt in the open front, the coat's turned-back lapels, gold buttons.
    b.cloth({{-0.32, nb - 0.1}, {0.36, nb - 0.1}, {0.28, nb + 1.6}, {-0.24, nb + 1.6}}, d.trim, 3);
    b.cloth({{-0.5, nb - 0.16}, {-0.34, nb - 0.1}, {-0.12, nb + 1.7}, {-0.5, nb + 1.2}, {-0.9 * k, nb + 0.3}},
            ShadowOf(d.cloth), 3);
    b.cloth({{0.52, nb - 0.16}, {0.38, nb - 0.1}, {0.18, nb + 1.7}, {0.56, nb + 1.2}, {0.88 * k, nb + 0.3}},
            ShadowOf(d.cloth), 3);
    for (int i = 0; i < 3; ++i) {
        b.gem(-0.42, nb + 1.9 + 0.5 * i, 0.07, d.accent);
        b.gem(0.48, nb + 1.9 + 0.5 * i, 0.07, d.accent);
    }
    // A star-shaped brooch at the throat.
    const Pt at = b.f().p(0.02, nb + 0.15);
    Pts star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = b.f().px(i % 2 ? 0.07 : 0.17);
        star.push_back({at.first + r * std::cos(a), at.second + r * std::sin(a)});
    }
    b.ink.shape(star, d.accent, LineOf(d.accent), b.lw());
}

void HoodedTunic(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    // The hood lies behind the neck, its rim around the shoulders.
    b.cloth({{-1.25 * k, nb + 0.2}, {-1.1 * k, nb - 0.55}, {0.0, nb - 0.75}, {1.05 * k, nb - 0.5}, {1.15 * k, nb + 0.2}},
            ShadowOf(d.cloth), 5);
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    b.cloth({{-1.1 * k, nb + 0.1}, {-0.4, nb - 0.15}, {0.44, nb - 0.15}, {1.02 * k, nb + 0.1}, {0.5, nb + 0.5},
             {-0.5, nb + 0.5}},
            d.cloth, 5);
    b.fold({{0.02, nb + 0.45}, {0.06, 5.2}}, d.cloth, 0.03);
    // Cream drawstrings with knotted ends.
    for (double x : {-0.22, 0.3}) {
        b.fold({{x, nb + 0.4}, {x - 0.04, nb + 1.3}}, d.trim, 0.045);
        b.gem(x - 0.04, nb + 1.35, 0.06, d.trim);
    }
}

void Smock(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // A round white collar in two halves, and a green ribbon.
    b.cloth({{0.02, nb - 0.08}, {-0.5, nb - 0.12}, {-1.02 * k, nb + 0.25}, {-0.85 * k, nb + 0.75}, {-0.2, nb + 0.62}}, d.trim, 6);
    b.cloth({{0.06, nb - 0.08}, {0.52, nb - 0.12}, {0.98 * k, nb + 0.25}, {0.82 * k, nb + 0.72}, {0.24, nb + 0.6}}, d.trim, 6);
    b.bow(0.04, nb + 0.35, 0.62, d.accent);
    for (int i = 0; i < 5; ++i) b.fold({{-0.6 + 0.3 * i, nb + 1.3}, {-0.65 + 0.3 * i, nb + 2.2}}, d.cloth, 0.02);
}

void FoxDress(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // A cream kimono collar crossing, a fur stole round the shoulders, a red tassel.
    b.cloth({{-0.4, nb - 0.1}, {-0.18, nb - 0.12}, {0.3, nb + 1.5}, {0.1, nb + 1.6}}, d.trim, 3);
    b.cloth({{0.44, nb - 0.1}, {0.24, nb - 0.12}, {-0.05, nb + 1.2}, {0.12, nb + 1.36}}, d.trim, 3);
    Pts fur;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0, x = -2.0 * k + 3.75 * k * t;
        fur.push_back({x, nb + 0.62 + 0.35 * std::sin(t * M_PI) * 0.4 + (i % 2 ? 0.12 : 0.0)});
    }
    for (int i = 12; i >= 0; --i) {
        const double t = i / 12.0, x = -2.0 * k + 3.75 * k * t;
        fur.push_back({x * 0.9, nb + 0.02 - 0.22 * std::sin(t * M_PI)});
    }
    b.cloth(fur, Rgba{255, 244, 220, 255}, 3);
    for (int i = 1; i < 12; i += 2) {
        const double x = -1.8 * k + 3.4 * k * i / 12;
        b.fold({{x, nb + 0.35}, {x + 0.08, nb + 0.62}}, Rgba{230, 200, 160, 255}, 0.02);
    }
    b.gem(-0.9 * k, nb + 0.7, 0.1, d.accent);
    b.cloth({{-0.92 * k, nb + 0.78}, {-1.02 * k, nb + 1.6}, {-0.8 * k, nb + 1.6}}, d.accent, 3);
}

void NightDress(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // Dark feathers over the shoulders.
    for (int side : {-1, 1})
        for (int i = 0; i < 5; ++i) {
            const double x = side * (0.9 + 0.26 * i) * k, y = nb + 0.1 + 0.1 * i;
            b.cloth({{x - 0.2 * side, y - 0.1}, {x + 0.2 * side, y - 0.05}, {x + 0.16 * side, y + 0.62}, {x, y + 0.78}}, d.accent, 3);
        }
    // A ruffled pink collar, a ribbon at the throat, pink trim down the front.
    b.cloth({{-0.48, nb - 0.3}, {0.52, nb - 0.3}, {0.66, nb + 0.25}, {0.3, nb + 0.12}, {0.0, nb + 0.3}, {-0.3, nb + 0.12},
             {-0.66, nb + 0.25}},
            d.trim, 4);
    b.bow(0.02, nb + 0.32, 0.62, d.trim);
    b.fold({{0.05, nb + 1.0}, {0.1, 5.2}}, d.trim, 0.06);
    b.gem(0.02, nb + 0.32, 0.08, Rgba{220, 40, 90, 255});
}

void RabbitDress(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // A white sailor collar and a pink bow.
    b.cloth({{-0.45, nb - 0.12}, {0.48, nb - 0.12}, {1.2 * b.k, nb + 0.55}, {0.1, nb + 1.2}, {-1.25 * b.k, nb + 0.55}}, d.trim, 4);
    b.fold({{-1.05 * b.k, nb + 0.52}, {0.1, nb + 1.08}, {1.02 * b.k, nb + 0.52}}, d.accent, 0.035);
    b.bow(0.1, nb + 1.05, 0.75, d.accent);
}

void SpiderDress(Body& b) {
    const PortraitDesign& d = b.p.d;
    const double nb = b.nb, k = b.k;
    b.cloth(b.torso(), d.cloth);
    b.sleeves(d.cloth);
    // A high collar laced with green threads like a web, a red gem at the throat.
    b.cloth({{-0.5, nb - 0.5}, {0.54, nb - 0.5}, {0.62, nb + 0.2}, {0.02, nb + 0.62}, {-0.6, nb + 0.2}}, ShadowOf(d.cloth), 4);
    for (double r : {0.25, 0.45})
        b.fold({{-0.5 * (r + 0.6), nb + 0.1 + r * 0.2}, {0.02, nb + 0.3 + r}, {0.52 * (r + 0.6), nb + 0.1 + r * 0.2}}, d.trim, 0.025);
    for (double x : {-0.4, 0.0, 0.42}) b.fold({{x * 0.4, nb - 0.4}, {x, nb + 0.55}}, d.trim, 0.02);
    b.gem(0.02, nb + 0.05, 0.11, d.accent);
    b.fold({{-1.7 * k, nb + 1.2}, {-0.3, nb + 2.2}, {0.3, nb + 2.2}, {1.55 * k, nb + 1.2}}, d.trim, 0.04);
}

}  // namespace

void DrawBody(Canvas& c, const PortraitCtx& p) {
    InkLayer ink(p.w, p.h);
    const double nb = p.neckBase();
    Neck(ink, p, nb);
    Body b{p, ink, p.shoulders(), nb};
    switch (p.d.outfit) {
        case Outfit::Haori: Haori(b); break;
        case Outfit::ArcherCloak: ArcherCloak(b); break;
        case Outfit::BardDress: BardDress(b); break;
        case Outfit::FairyDress: FairyDress(b); break;
        case Outfit::WitchCoat: WitchCoat(b); break;
        case Outfit::HoodedTunic: HoodedTunic(b); break;
        case Outfit::Smock: Smock(b); break;
        case Outfit::FoxDress: FoxDress(b); break;
        case Outfit::NightDress: NightDress(b); break;
        case Outfit::RabbitDress: RabbitDress(b); break;
        case Outfit::SpiderDress: SpiderDress(b); break;
    }
    ink.drawOnto(c);
}
