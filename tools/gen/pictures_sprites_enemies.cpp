// The twelve enemy picture files. Frames f = 0..2 run left to right; variant
// rows follow the plain ones. Figures are centred where the game's offsets put
// the enemy's position, which the field picture shows at x + 10: (19, 19) of a
// 40-pixel cell drawn at x - 9, (29, 29) of a 60-pixel cell drawn at x - 19
// (the large kedama at x - 20: (30, 30)).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "pictures_sprites_creatures.h"
#include "pictures_sprites_figures.h"
#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

using Draw = std::function<void(Canvas&)>;
const Rgba kWhite = {255, 255, 255, 255};
// Labels a cell with its frame number, so F("elf front variant", 2) gives "elf front variant f2".
std::string F(const std::string& what, int f) { return what + " f" + std::to_string(f); }

// Only dress and hair differ between the fairies; trim and wings are fixed here, and any GirlLook
// field not set keeps its default.
GirlLook Fairy(Rgba dress, Rgba hair) {
    GirlLook look;
    look.dress = dress;
    look.hair = hair;
    look.trim = {250, 250, 255, 255};
    look.wings = Wings::Fairy;
    look.wingColour = {200, 235, 255, 150};
    return look;
}

// The two colour variants sit side by side, each three 40-pixel frames wide, and the poses are
// stacked in rows 40 pixels apart. Variant 1, frame 2 starts at x = 120 + 80 = 200 and ends
// exactly at the sheet's 240-pixel edge, so another frame or variant needs a wider sheet.
bool Elves(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_elf.png", 240, 200);
    const GirlLook looks[2] = {Fairy({60, 110, 230, 255}, {250, 220, 120, 255}),
                               Fairy({220, 60, 80, 255}, {120, 70, 50, 255})};
    for (int v = 0; v < 2; ++v)
        for (int f = 0; f < 3; ++f) {
            const int x = 120 * v + 40 * f;
            const std::string tag = v ? " variant" : "";
            // The lambda holds looks, v and f by reference, so it must run before this loop pass
            // ends. The same holds for the other [&] painters in the enemy sheets.
            s.cell(x, 0, 40, 40, F("elf front" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawGirl(c, 19.5, 21, 0.85, looks[v], 0, f); });
            s.cell(x, 40, 40, 40, F("elf left" + tag, f), Blend::Alpha, [&](Canvas& c) {
                // Pose 1 faces right, so the left-facing row draws it on a scratch canvas and
                // flips that. Since 19.5 is the midpoint of pixel columns 0..39, the figure stays
                // centred after the flip and both directions line up.
                Canvas fig(40, 40);
                DrawGirl(fig, 19.5, 21, 0.85, looks[v], 1, f);
                c.blit(Mirrored(fig), 0, 0);
            });
            s.cell(x, 80, 40, 40, F("elf right" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawGirl(c, 19.5, 21, 0.85, looks[v], 1, f); });
            s.cell(x, 120, 40, 40, F("elf casting" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawGirl(c, 19.5, 21, 0.85, looks[v], 2, f); });
            s.cell(x, 160, 40, 40, F("elf glow" + tag, f), Blend::Add, [&](Canvas& c) {
                // The main glow shrinks with the frame, radius 19, 18, 17, while the two wing
                // glows move apart, from x = 10 and 29 to x = 8 and 31. Each pair of positions
                // sums to 39, which keeps them symmetrical about 19.5. The tint comes from the
                // variant's own dress colour.
                c.glow(19.5, 19.5, 19 - f, WithAlpha(Lighter(looks[v].dress, 0.3), 0.8));
                c.glow(10 - f, 15, 7, {200, 235, 255, 200});
                c.glow(29 + f, 15, 7, {200, 235, 255, 200});
            });
        }
    return s.write(ctx);
}

// Crows fly to the right (the game mirrors them for the way back). The plain
// crow is black with a blue sheen, the variant (Crow2's blue) slate-blue; the
// glow row is a soft halo of the bird the game adds, tinted or not, around it.
bool Crows(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_crow.png", 120, 120);
    for (int f = 0; f < 3; ++f) {
        s.cell(40 * f, 0, 40, 40, F("crow", f), Blend::Alpha,
               [&](Canvas& c) { DrawCrowSprite(c, 20.5, 20.5, {58, 52, 80, 255}, {150, 160, 215, 255}, f); });
        s.cell(40 * f, 40, 40, 40, F("crow variant", f), Blend::Alpha,
               [&](Canvas& c) { DrawCrowSprite(c, 20.5, 20.5, {70, 84, 130, 255}, {170, 200, 255, 255}, f); });
        s.cell(40 * f, 80, 40, 40, F("crow glow (tinted)", f), Blend::Add, [&](Canvas& c) { DrawCrowAura(c, 20.5, 20.5, f); });
    }
    return s.write(ctx);
}

// Dragonflies, seen from above with the head down, their wings in cells of
// their own: green, red (the variant) and blue (DragonFly2).
bool Dragonflies(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_dragonfly.png", 180, 240);
    const Rgba bodies[3] = {{90, 200, 120, 255}, {236, 96, 70, 255}, {96, 128, 244, 255}};
    const char* names[3] = {"dragonfly body", "dragonfly body variant", "dragonfly body (DragonFly2)"};
    for (int f = 0; f < 3; ++f) {
        s.cell(60 * f, 0, 60, 60, F("dragonfly wings", f), Blend::Alpha, [&](Canvas& c) { DrawDragonflyWings(c, 29.5, 29.5, f); });
        for (int b = 0; b < 3; ++b)
            s.cell(60 * f, 60 + 60 * b, 60, 60, F(names[b], f), Blend::Alpha,
                   [&](Canvas& c) { DrawDragonflyBody(c, 29.5, 29.5, bodies[b], f); });
    }
    return s.write(ctx);
}

// A ghost gliding to the left (the game mirrors it when it moves right): a
// round head looking ahead and a tail that waves out behind it.
void GhostGliding(Canvas& c, Rgba body, int frame) {
    const double cx = 27, cy = 25;
    std::vector<std::pair<double, double>> upper, lower;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        // The centre line runs from (30, 29) inside the head to x = 55 near the cell's right edge.
        // The wave is multiplied by t, so it is zero at the head and strongest at the tip. Each
        // frame shifts it by 2.1 radians, and three shifts make 6.3, about a full turn, so frame 2
        // leads smoothly back to frame 0.
        const double x = cx + 3 + 25 * t, y = cy + 4 + 12 * t + 3 * std::sin(t * 6 + frame * 2.1) * t;
        // Half the tail's thickness, from 12 at the head to 1 at the tip, so the end is blunt and
        // not a zero-width point.
        const double w = 11 * (1 - t) + 1;
        upper.push_back({x, y - w});
        lower.push_back({x, y + w});
    }
    std::vector<std::pair<double, double>> tail(upper);
    // The lower edge is appended backwards so that the outline goes out along the top and returns
    // along the bottom. In forward order the polygon would cross itself.
    tail.insert(tail.end(), lower.rbegin(), lower.rend());
    c.fillCircle(cx, cy, 17, WithAlpha(Lighter(body, 0.5), 0.18));  // a pale haze
    c.fillPolygon(tail, WithAlpha(body, 0.85));
    // Laid over the tail to hide where it starts inside the head.
    c.fillCircle(cx, cy, 13, WithAlpha(body, 0.95));
    c.fillCircle(cx + 3, cy - 5, 6, WithAlpha(Lighter(body, 0.7), 0.8));
    const Rgba eye = {40, 40, 70, 255};
    // Eyes and mouth are centred on cx - 3 and not on cx; this shift is what turns the face to the
    // left.
    c.fillEllipse(cx - 7, cy - 1, 1.8, 3, 0, eye);
    c.fillEllipse(cx + 1, cy - 1, 1.8, 3, 0, eye);
    c.fillCircle(cx - 7.5, cy - 2.2, 0.7, {255, 255, 255, 255});
    c.fillCircle(cx + 0.5, cy - 2.2, 0.7, {255, 255, 255, 255});
    // The mouth opens with the frame: 1.6, 2.0, then 2.4 pixels of vertical radius.
    c.fillEllipse(cx - 3, cy + 6, 2.4, 1.6 + 0.4 * frame, 0, WithAlpha(eye, 0.8));
}

bool Ghosts(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_ghost.png", 180, 120);
    for (int f = 0; f < 3; ++f) {
        s.cell(60 * f, 0, 60, 60, F("ghost", f), Blend::Alpha,
               [&](Canvas& c) { GhostGliding(c, {215, 232, 255, 255}, f); });
        s.cell(60 * f, 60, 60, 60, F("ghost variant", f), Blend::Alpha,
               [&](Canvas& c) { GhostGliding(c, {255, 200, 230, 255}, f); });
    }
    return s.write(ctx);
}

bool Kedamas(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_kedama.png", 240, 480);
    const Rgba fur[2] = {{240, 236, 226, 255}, {255, 170, 190, 255}};
    for (int v = 0; v < 2; ++v) {
        const std::string tag = v ? " variant" : "";
        const int dy = 160 * v;
        for (int f = 0; f < 3; ++f) {
            // The large kedama (60x60): falling fast, and drifting.
            // As wide as its 25-pixel reach, fur included.
            s.cell(60 * f, 160 + dy, 60, 60, F("big kedama falling" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawKedama(c, 30, 30, 20, fur[v], f, true); });
            s.cell(60 * f, 220 + dy, 60, 60, F("big kedama" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawKedama(c, 30, 30, 21, fur[v], f, false); });
            // Small ones (40x40) in the three poses: fast sideways, slow, still.
            for (int p = 0; p < 2; ++p)
                s.cell(40 * f + 120 * p, 280 + dy, 40, 40, F("kedama pose " + std::to_string(p) + tag, f),
                       Blend::Alpha, [&](Canvas& c) { DrawKedama(c, 19.5, 19.5, 10 - p, fur[v], f, p == 0); });
            s.cell(200, 160 + dy + 40 * f, 40, 40, F("kedama still" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawKedama(c, 19.5, 19.5, 9.5, fur[v], f, false); });
        }
    }
    // The turrets: while they fall fast a tucked-in fuzzball trailing a streak,
    // puffed out to the large kedama once they slow (the plain ones share the
    // large kedama's falling cells). The plain turret's fast cell is 40 pixels
    // drawn at x - 20 like the 60-pixel ones, so its fuzzball sits low and
    // right on (30, 30); the coloured turrets, pale blue like the beams they
    // fire, have the two rows above.
    const Rgba turretFur[2] = {fur[0], {195, 220, 255, 255}};
    auto tucked = [](Canvas& c, double at, Rgba fur, int f) {
        for (int i = 0; i < 5; ++i)  // the streak it leaves above
            c.fillEllipse(at, at - 10 - 4 * i, 7 - i, 6 + i, 0, WithAlpha(fur, 0.5 - 0.09 * i));
        DrawKedama(c, at, at, 9.5, fur, f, true);
    };
    for (int f = 0; f < 3; ++f) {
        s.cell(200, 40 * f, 40, 40, F("turret falling", f), Blend::Alpha,
               [&](Canvas& c) { tucked(c, 29.5, turretFur[0], f); });
        s.cell(60 * f, 0, 60, 60, F("turret variant falling", f), Blend::Alpha,
               [&](Canvas& c) { tucked(c, 30, turretFur[1], f); });
        s.cell(60 * f, 60, 60, 60, F("turret variant", f), Blend::Alpha,
               [&](Canvas& c) { DrawKedama(c, 30, 30, 20, turretFur[1], f, true); });
    }
    return s.write(ctx);
}

// Spirits: a flickering wisp. BMP, so the additive glow and subtractive shadow
// rows are light on black and the body row is drawn over black.
bool Spirits(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_spirit.bmp", 160, 200);
    const Rgba tone[2] = {{255, 150, 130, 255}, {130, 170, 255, 255}};
    for (int v = 0; v < 2; ++v)
        for (int q = 0; q < 4; ++q) {
            const std::string tag = v ? " variant" : "";
            s.cell(40 * q, 80 * v, 40, 40, F("spirit glow" + tag, q), Blend::Add, [&](Canvas& c) {
                // Strength alternates between 0.8 and 0.9 from frame to frame for the flicker,
                // while the ring below widens steadily from radius 11 to 14.
                c.glow(19.5, 19.5, 19, WithAlpha(tone[v], 0.8 + 0.1 * (q % 2)));
                DrawLightRing(c, 19.5, 19.5, 11 + q, 2, WithAlpha(Lighter(tone[v], 0.5), 0.7));
            });
            s.cell(40 * q, 40 + 80 * v, 40, 40, F("spirit body" + tag, q), Blend::Alpha, [&](Canvas& c) {
                // Gives 0, 2, 0, -2 over the four frames, so the flame's tip swings right and left
                // and the cycle closes. Only the tip moves; the face stays still.
                const double sway = std::sin(q * kPi / 2) * 2;
                c.fillPolygon({{19.5 + sway, 3}, {12, 17}, {19.5, 31}, {27, 17}}, Lighter(tone[v], 0.3));
                // The disc covers the lower part of the flame polygon, leaving its point showing
                // above as the wisp.
                c.fillCircle(19.5, 22, 8.5, Lighter(tone[v], 0.2));
                c.fillCircle(19.5, 22, 5, Lighter(tone[v], 0.8));
                c.fillEllipse(17, 22, 1, 1.6, 0, {40, 30, 60, 255});
                c.fillEllipse(22, 22, 1, 1.6, 0, {40, 30, 60, 255});
            });
        }
    // One shadow row serves both variants. It starts at y = 160, just below their two 80-pixel
    // bands, and the ellipse spreads from 13 by 8 to 16 by 9.5.
    for (int q = 0; q < 4; ++q)
        s.cell(40 * q, 160, 40, 40, F("spirit shadow", q), Blend::Sub,
               [&](Canvas& c) { c.fillEllipse(19.5, 19.5, 13 + q, 8 + q * 0.5, 0, {150, 150, 150, 255}); });
    return s.write(ctx);
}

bool Yurei(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_yurei.png", 180, 80);
    for (int f = 0; f < 3; ++f) {
        s.cell(60 * f, 0, 60, 60, F("yurei", f), Blend::Alpha, [&](Canvas& c) {
            DrawGhost(c, 30, 32, 1.5, {235, 240, 250, 255}, f);
            // Has to follow DrawGhost, or the ghost would be painted over it.
            c.fillPolygon({{26, 16}, {34, 16}, {30, 10}}, {250, 250, 255, 255});  // the white headband
        });
        // The wisps are 20-pixel cells in the strip under the 60-pixel ghosts, shrinking from
        // radius 9 to 7.
        s.cell(20 * f, 60, 20, 20, F("yurei wisp", f), Blend::Add,
               [&](Canvas& c) { c.glow(9.5, 9.5, 9 - f, {150, 200, 255, 255}); });
    }
    return s.write(ctx);
}

bool Onmyou(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_onmyou.png", 320, 80);
    for (int f = 0; f < 4; ++f)
        s.cell(80 * f, 0, 80, 80, F("yin-yang orb", f), Blend::Alpha, [&](Canvas& c) {
            DrawYinYangOrb(c, 39.5, 39.5, 27, f * kPi / 2, {250, 248, 244, 255}, {204, 34, 48, 255});
        });
    return s.write(ctx);
}

// A blue will-o'-wisp of the kind the fire cart carries off.
void Wisp(Canvas& c, double x, double y, double r) {
    c.fillPolygon({{x, y - 2.2 * r}, {x - r * 0.9, y - 0.2 * r}, {x + r * 0.9, y - 0.2 * r}}, {110, 170, 255, 200});
    c.fillCircle(x, y, r, {120, 180, 255, 230});
    c.fillCircle(x - 0.2 * r, y + 0.1 * r, r * 0.55, {225, 240, 255, 255});
}

// The fire cart: a cat spirit with two tails and two stolen wisps, standing
// before (and drawn over) a burning cart wheel that turns under her. Both
// cells are centred where the game centres them: the wheel on (60, 60), the
// rider on (60, 62), so she stands in the wheel's hub.
bool Kasya(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_kasya.png", 240, 120);
    s.cell(0, 0, 120, 120, "kasya rider", Blend::Alpha, [](Canvas& c) {
        GirlLook look;
        look.hair = {200, 45, 40, 255};
        look.dress = {55, 35, 75, 255};
        look.trim = {255, 150, 60, 255};
        look.head = Headwear::CatEars;
        look.longHair = true;
        // Two black cat tails curling up behind her.
        for (double side : {-1.0, 1.0}) {
            std::pair<double, double> prev = {60 + side * 6, 78};
            for (int i = 1; i <= 14; ++i) {
                const double t = i / 14.0;
                const std::pair<double, double> p = {60 + side * (6 + 24 * t + 4 * std::sin(t * 5)), 78 - 34 * t * t};
                c.line(prev.first, prev.second, p.first, p.second, 6.5 - 3 * t, {40, 30, 45, 255});
                prev = p;
            }
            c.fillCircle(prev.first, prev.second, 2.2, {230, 230, 235, 255});  // white tips
        }
        DrawGirl(c, 60, 60, 1.75, look, 0, 1);
        Wisp(c, 27, 52, 6);
        Wisp(c, 93, 48, 6);
    });
    s.cell(120, 0, 120, 120, "wheel of fire", Blend::Alpha, [](Canvas& c) {
        const double cx = 59.5, cy = 59.5;
        // Flames licking out from the rim, drawn as tongues trailing against
        // the turn so the wheel reads as rolling.
        for (int i = 0; i < 14; ++i) {
            const double a = 2 * kPi * i / 14;
            const double lean = 0.35;
            for (int layer = 0; layer < 3; ++layer) {
                const Rgba tone[3] = {{230, 60, 20, 230}, {255, 150, 30, 240}, {255, 235, 140, 255}};
                const double len = 19 - 5 * layer, half = 0.2 - 0.05 * layer;
                const double r0 = 39;
                c.fillPolygon({{cx + r0 * std::sin(a - half), cy - r0 * std::cos(a - half)},
                               {cx + (r0 + len) * std::sin(a - lean), cy - (r0 + len) * std::cos(a - lean)},
                               {cx + r0 * std::sin(a + half), cy - r0 * std::cos(a + half)}},
                              tone[layer]);
            }
        }
        c.strokeCircle(cx, cy, 38, 9, {255, 120, 30, 255});  // the burning tyre
        c.strokeCircle(cx, cy, 36, 6, {80, 45, 25, 255});     // the wooden rim
        c.strokeCircle(cx, cy, 36, 2, {150, 95, 55, 255});
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * kPi * i / 8;
            c.line(cx + 8 * std::sin(a), cy - 8 * std::cos(a), cx + 34 * std::sin(a), cy - 34 * std::cos(a), 3.5,
                   {95, 60, 35, 255});
        }
        c.fillCircle(cx, cy, 10, {70, 45, 30, 255});
        c.fillCircle(cx, cy, 7, {210, 160, 70, 255});
    });
    return s.write(ctx);
}

bool Hair(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_hair.png", 240, 40);
    for (int f = 0; f < 6; ++f)
        s.cell(40 * f, 0, 40, 40, F("hair", f), Blend::Alpha, [&](Canvas& c) { DrawHairSpirit(c, 19.5, 19.5, 11, f); });
    return s.write(ctx);
}

// Lavirre's familiars, all heading down (the game turns them to their heading)
// and drawn twice: subtracted as a shadow from the first row of their pair,
// then added as light from the first row, or the second for the variant.
// Rows 0-1 birds, 2-3 human cages, 4-5 staring eyes.
void Bird(Canvas& c, int f, Rgba tone) {
    const double up = std::sin(f * kPi / 2) * 6;
    for (double side : {-1.0, 1.0})
        c.fillPolygon({{19.5, 20}, {19.5 + side * 17, 12 + up}, {19.5 + side * 11, 22 + up * 0.5}, {19.5, 26}},
                      WithAlpha(tone, 0.85));
    c.fillEllipse(19.5, 20, 3.5, 9, 0, tone);
    c.fillCircle(19.5, 29, 3, Lighter(tone, 0.6));
    c.fillPolygon({{17, 11}, {22, 11}, {19.5, 5}}, WithAlpha(tone, 0.8));
}

// A hanging birdcage with a small figure crouched inside, swinging a little.
void Cage(Canvas& c, int f, Rgba tone) {
    const double sway = std::sin(f * kPi / 2) * 1.5;
    const double cx = 19.5 + sway, top = 9, bottom = 33, half = 11;
    c.glow(cx, 22, 17, WithAlpha(tone, 0.35));
    // The figure: head and hunched body.
    c.fillEllipse(cx, 27, 5.5, 5, 0, WithAlpha(Lighter(tone, 0.2), 0.75));
    c.fillCircle(cx, 20, 3.5, WithAlpha(Lighter(tone, 0.5), 0.85));
    // Dome, bars and floor.
    for (int i = 0; i <= 10; ++i) {
        const double a0 = kPi * i / 10, a1 = kPi * (i + 1) / 10;
        if (i < 10)
            c.line(cx - half * std::cos(a0), 16 - 7 * std::sin(a0), cx - half * std::cos(a1), 16 - 7 * std::sin(a1), 1.6,
                   tone);
    }
    for (int b = -2; b <= 2; ++b) c.line(cx + b * half / 2, 16 - (b == 0 ? 7 : 5.5 - std::abs(b)), cx + b * half / 2, bottom, 1.3, tone);
    c.line(cx - half - 1, bottom, cx + half + 1, bottom, 2.2, Lighter(tone, 0.3));
    c.line(cx - half, 16, cx + half, 16, 1.4, tone);
    c.line(cx, top - 6, cx, top + 0.5, 1.2, Lighter(tone, 0.4));  // the hook
    c.strokeCircle(cx, top - 6, 2, 1, Lighter(tone, 0.4));
}

// A wide-open eye, its pupil fixed ahead, lashes around it and a vein of glow.
void Eye(Canvas& c, int f, Rgba tone) {
    const double open = 6.5 + 1.2 * std::sin(f * kPi / 2);
    c.glow(19.5, 19.5, 19, WithAlpha(tone, 0.45));
    std::vector<std::pair<double, double>> lid;
    for (int i = 0; i <= 16; ++i) lid.push_back({5 + 29.0 * i / 16, 19.5 - open * std::sin(kPi * i / 16)});
    for (int i = 15; i >= 1; --i) lid.push_back({5 + 29.0 * i / 16, 19.5 + open * std::sin(kPi * i / 16)});
    c.fillPolygon(lid, {235, 230, 240, 235});
    c.fillCircle(19.5, 21 + 0.6 * (f % 2), 5.2, tone);
    c.fillCircle(19.5, 21.5, 2.4, {20, 10, 30, 255});
    c.fillCircle(18, 19.5, 1.2, {255, 255, 255, 255});
    for (int i = 1; i < 16; i += 2) {
        const double x = 5 + 29.0 * i / 16, y = 19.5 - open * std::sin(kPi * i / 16);
        c.line(x, y, x + (x - 19.5) * 0.12, y - 3.5, 1.1, Lighter(tone, 0.2));
    }
}

bool Birds(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_bird.png", 160, 240);
    struct Row {
        const char* name;
        Rgba tone;
        void (*draw)(Canvas&, int, Rgba);
    };
    const Row rows[6] = {{"bird", {255, 200, 150, 255}, Bird},         {"bird variant", {150, 200, 255, 255}, Bird},
                         {"human cage", {255, 190, 120, 255}, Cage},   {"human cage variant", {140, 190, 255, 255}, Cage},
                         {"staring eye", {255, 110, 150, 255}, Eye},   {"staring eye variant", {120, 140, 255, 255}, Eye}};
    for (int row = 0; row < 6; ++row)
        for (int f = 0; f < 4; ++f)
            s.cell(40 * f, 40 * row, 40, 40, F(rows[row].name, f), Blend::Add,
                   [&](Canvas& c) { rows[row].draw(c, f, rows[row].tone); });
    return s.write(ctx);
}

bool Tengu(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_tengu.bmp", 300, 240);
    GirlLook look;
    look.hair = {40, 30, 40, 255};
    look.dress = {230, 230, 235, 255};
    look.trim = {200, 40, 50, 255};
    look.head = Headwear::Tokin;
    look.wings = Wings::Feather;
    look.wingColour = {50, 44, 60, 255};
    // Copied only after the shared fields are set, so hair, headwear and wings match the plain
    // tengu and just dress and trim change.
    GirlLook variant = look;
    variant.dress = {200, 50, 60, 255};
    variant.trim = {250, 230, 120, 255};
    const char* names[3] = {"tengu", "tengu variant", "tengu casting"};
    for (int row = 0; row < 3; ++row)
        for (int f = 0; f < 3; ++f)
            s.cell(100 * f, 80 * row, 100, 80, F(names[row], f), Blend::Alpha, [&](Canvas& c) {
                // Row 0 is the plain look, row 1 the variant, and row 2 the plain look again in
                // pose 2. The variant has no casting row of its own.
                DrawGirl(c, 50, 42, 1.45, row == 1 ? variant : look, row == 2 ? 2 : 0, f);
            });
    return s.write(ctx);
}

}  // namespace

bool GenerateEnemyPictures(const GenContext& ctx) {
    // The && chain stops at the first sheet that returns false, so later ones are not generated;
    // the result is true only if every sheet succeeds.
    return Elves(ctx) && Crows(ctx) && Dragonflies(ctx) && Ghosts(ctx) && Kedamas(ctx) && Spirits(ctx) && Yurei(ctx) &&
           Onmyou(ctx) && Kasya(ctx) && Hair(ctx) && Birds(ctx) && Tengu(ctx);
}
