// The twelve enemy picture files. Frames f = 0..2 run left to right; variant
// rows follow the plain ones. Figures are centred where the game's offsets put
// the enemy's position, which the field picture shows at x + 10: (19, 19) of a
// 40-pixel cell drawn at x - 9, (29, 29) of a 60-pixel cell drawn at x - 19
// (the large kedama at x - 20: (30, 30)).
#include <cmath>
#include <string>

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

// A crow flying to the right seen from the side (the game mirrors it for the
// way back): tail fanned behind, beak ahead, the near wing beating through
// frames 0..2 (up, level, down) and the far wing a shade darker behind it.
void CrowSide(Canvas& c, Rgba body, int frame) {
    using P = std::vector<std::pair<double, double>>;
    // Wing tips indexed by frame, which must be 0..2. y grows downwards, so 2 is the raised wing
    // and 34 the lowered one.
    const double tipX[3] = {13, 5, 11}, tipY[3] = {2, 15, 34};
    // The far wing's tips sweep a shorter way, 4 to 31 against 2 to 34, and lie 4 pixels further
    // forward, so some of it shows beside the near wing.
    const double farX[3] = {17, 9, 15}, farY[3] = {4, 14, 31};
    const Rgba sheen = Lighter(body, 0.3), dark = Darker(body, 0.35);
    // Painted first so that the body covers its root. The third corner trails the tip: in frame 0
    // the tip is (17, 4) and the corner is (23, (4 + 19) / 2 + 1) = (23, 12.5).
    c.fillPolygon(P{{21, 19}, {farX[frame], farY[frame]}, {farX[frame] + 6, (farY[frame] + 19) / 2 + 1}, {25, 21}},
                  dark);
    c.fillPolygon(P{{12, 20}, {2, 15}, {1, 21}, {3, 26}, {12, 23}}, body);  // tail
    c.line(3, 18, 11, 21, 0.8, sheen);
    c.fillEllipse(19, 21, 9.5, 5.5, -0.15, body);
    c.fillEllipse(18, 19, 6, 2, -0.15, sheen);
    c.fillCircle(28, 18, 4.8, body);
    c.fillPolygon(P{{31.5, 16.5}, {38, 18.8}, {31.5, 20.5}}, {235, 185, 70, 255});  // beak
    c.fillCircle(29.3, 17, 1.2, {255, 60, 40, 255});
    // The near wing, its feathers picked out in the sheen.
    const double tx = tipX[frame], ty = tipY[frame];
    // Comes after the body so that the near wing lies over it. The rear corner follows the tip in
    // the same way as on the far wing; in frame 1 the tip (5, 15) gives (12, 19).
    c.fillPolygon(P{{17, 19}, {tx, ty}, {tx + 7, (ty + 19) / 2 + 2}, {24, 21}}, body);
    for (int i = 1; i <= 3; ++i) {
        const double f = i / 4.0;
        // Each feather joins a point on the wing's root edge, (17, 19) to (24, 21), to the point
        // at the same fraction of its outer edge, tip to rear corner. In frame 0 with f = 0.5 that
        // is (20.5, 20) to (16.5, 7.25). The end points repeat the polygon's corner offsets, so
        // change both together.
        c.line(17 + (24 - 17) * f, 19 + 2 * f, tx + 7 * f, ty + ((ty + 19) / 2 + 2 - ty) * f, 0.7, sheen);
    }
}

bool Crows(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_crow.png", 120, 120);
    for (int f = 0; f < 3; ++f) {
        s.cell(40 * f, 0, 40, 40, F("crow", f), Blend::Alpha, [&](Canvas& c) { CrowSide(c, {46, 40, 60, 255}, f); });
        s.cell(40 * f, 40, 40, 40, F("crow variant", f), Blend::Alpha,
               [&](Canvas& c) { CrowSide(c, {70, 50, 90, 255}, f); });
        // A pale halo of its shape, added at half strength around the dark bird.
        s.cell(40 * f, 80, 40, 40, F("crow glow (tinted)", f), Blend::Add, [&](Canvas& c) {
            // The bird is drawn in white on its own canvas so that it can be enlarged by 1.12
            // without rotation, which makes the halo stick out past the bird's outline. Beak and
            // eye keep their own colours, as CrowSide does not take them from the body colour.
            Canvas bird(40, 40);
            CrowSide(bird, kWhite, f);
            DrawRotated(c, bird, 20, 20, 0.0, 1.12);
            c.glow(20, 20, 17, {170, 170, 200, 150});
        });
    }
    return s.write(ctx);
}

// A dragonfly seen from above, head down: the body, and its wings in their own cells.
void DragonflyBody(Canvas& c, Rgba col, int f) {
    const double cx = 29.5, cy = 29.5;
    for (int i = 0; i < 7; ++i) {  // the long tail, segment by segment
        // The segments taper from radius 3.6 by 0.3 each and step 4.2 pixels up, away from the
        // head. Each dark disc is 0.8 larger than the coloured one laid over it, which leaves an
        // outline; the body and eyes are outlined the same way.
        const double r = 3.6 - i * 0.3, y = cy - 6 - i * 4.2;
        c.fillCircle(cx, y, r + 0.8, {30, 24, 40, 255});
        c.fillCircle(cx, y, r, i % 2 ? Darker(col, 0.35) : col);
    }
    c.fillEllipse(cx, cy + 1, 6.5, 7.5, 0, {30, 24, 40, 255});
    c.fillEllipse(cx, cy + 1, 5.5, 6.5, 0, col);
    c.fillEllipse(cx - 1.5, cy - 1, 2, 3, 0, Lighter(col, 0.5));
    for (double side : {-1.0, 1.0}) {  // big compound eyes
        c.fillCircle(cx + side * 4, cy + 8.5, 4.2, {30, 24, 40, 255});
        c.fillCircle(cx + side * 4, cy + 8.5, 3.5, {120, 230, 255, 255});
        // The pupil is the only part that changes with the frame: its offset within the eye goes
        // -0.8, -0.3, +0.2.
        c.fillCircle(cx + side * 4 - 0.8 + 0.5 * f, cy + 9, 1.4, {20, 30, 40, 255});
    }
}

bool Dragonflies(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_dragonfly.png", 180, 240);
    const Rgba bodies[3] = {{80, 200, 120, 255}, {230, 90, 60, 255}, {90, 120, 240, 255}};
    const char* names[3] = {"dragonfly body", "dragonfly body variant", "dragonfly body (DragonFly2)"};
    for (int f = 0; f < 3; ++f) {
        s.cell(60 * f, 0, 60, 60, F("dragonfly wings", f), Blend::Alpha, [&](Canvas& c) {
            // beat runs -0.22, 0, 0.22 and is added to the front wings' tilt but taken from the
            // rear wings'. The tilts go from -0.47 and 0.52 in frame 0 to -0.03 and 0.08 in frame
            // 2, so the pairs close towards each other. Multiplying by side mirrors the tilt for
            // the other half.
            const double beat = (f - 1) * 0.22;
            for (double side : {-1.0, 1.0}) {
                c.fillEllipse(29.5 + side * 14, 27, 14, 4, side * (-0.25 + beat), {210, 240, 255, 140});
                c.fillEllipse(29.5 + side * 13, 33, 12, 3.5, side * (0.3 - beat), {210, 240, 255, 140});
            }
        });
        // The wings have a row of their own above the three body rows, so one set of wing frames
        // serves every body colour.
        for (int b = 0; b < 3; ++b)
            s.cell(60 * f, 60 + 60 * b, 60, 60, F(names[b], f), Blend::Alpha,
                   [&](Canvas& c) { DragonflyBody(c, bodies[b], f); });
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
    // The top 160 rows hold the spare and turret cells, followed by one 160-pixel band per fur
    // colour. In a band the 60-pixel cells fill x = 0..179 of the upper 120 rows, the still pose
    // uses the column at x = 200 beside them, and the two moving poses share the last 40 rows.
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
            // These frames run downwards, not left to right: the column beside the large cells is
            // one cell wide and 120 pixels high, just enough for three.
            s.cell(200, 160 + dy + 40 * f, 40, 40, F("kedama still" + tag, f), Blend::Alpha,
                   [&](Canvas& c) { DrawKedama(c, 19.5, 19.5, 9.5, fur[v], f, false); });
        }
    }
    // The turrets' fast pose and two spare rows of large kedama.
    for (int f = 0; f < 3; ++f) {
        // The turrets draw these 40-pixel cells at x - 20 like their 60-pixel
        // ones, so the fuzzball sits low and right to centre on (30, 30).
        s.cell(200, 40 * f, 40, 40, F("turret fast", f), Blend::Alpha,
               [&](Canvas& c) { DrawKedama(c, 28.5, 28.5, 8.5, {190, 200, 215, 255}, f, true); });
        s.cell(60 * f, 0, 60, 60, F("spare big kedama", f), Blend::Alpha,
               [&](Canvas& c) { DrawKedama(c, 30, 30, 16, {200, 230, 255, 255}, f, false); });
        s.cell(60 * f, 60, 60, 60, F("spare big kedama variant", f), Blend::Alpha,
               [&](Canvas& c) { DrawKedama(c, 30, 30, 16, {255, 230, 170, 255}, f, false); });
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
            c.glow(39.5, 39.5, 39, {255, 120, 120, 120});
            // Each frame adds a quarter turn, so the step from frame 3 back to frame 0 is a
            // quarter turn like the others. The disc's radius of 28 leaves the outer 11 pixels of
            // the glow visible as a halo.
            DrawYinYang(c, 39.5, 39.5, 28, f * kPi / 2, {250, 250, 250, 255}, {200, 30, 40, 255});
        });
    return s.write(ctx);
}

bool Kasya(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_kasya.png", 240, 120);
    // Rider and wheel are separate cells, so either can be drawn without the other.
    s.cell(0, 0, 120, 120, "kasya rider", Blend::Alpha, [](Canvas& c) {
        GirlLook look;
        look.hair = {190, 40, 40, 255};
        look.dress = {60, 40, 70, 255};
        look.trim = {255, 140, 60, 255};
        look.head = Headwear::CatEars;
        DrawGirl(c, 60, 52, 1.5, look, 0, 1);
    });
    s.cell(120, 0, 120, 120, "wheel of fire", Blend::Alpha, [](Canvas& c) {
        for (int i = 0; i < 16; ++i) {  // flames around the rim
            const double a = 2 * kPi * i / 16;
            // Neighbouring flames are about 18 pixels apart, less than the 28-pixel width of a
            // glow, so they merge into one ring. They reach 46 + 14 = 60 pixels out, about the
            // edge of the cell.
            c.glow(59.5 + 46 * std::sin(a), 59.5 - 46 * std::cos(a), 14, {255, 120, 30, 200});
        }
        c.strokeCircle(59.5, 59.5, 40, 7, {90, 50, 30, 255});
        // The same circle again, narrower and lighter, so the first stroke remains as a dark edge
        // on both sides of the rim.
        c.strokeCircle(59.5, 59.5, 40, 3, {170, 110, 60, 255});
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * kPi * i / 8;
            c.line(59.5, 59.5, 59.5 + 38 * std::sin(a), 59.5 - 38 * std::cos(a), 3, {120, 80, 45, 255});
        }
        // Comes last to cover the point where the spokes meet.
        c.fillCircle(59.5, 59.5, 8, {200, 150, 60, 255});
    });
    return s.write(ctx);
}

bool Hair(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_hair.png", 240, 40);
    for (int f = 0; f < 6; ++f)
        s.cell(40 * f, 0, 40, 40, F("hair", f), Blend::Alpha, [&](Canvas& c) {
            for (int strand = -2; strand <= 2; ++strand) {
                // Five strands start 3 pixels apart, from x = 13.5 to 25.5. The root does not
                // depend on f, so the hair stays attached while the rest sways.
                std::pair<double, double> prev = {19.5 + strand * 3, 2};
                for (int i = 1; i <= 12; ++i) {
                    const double t = i / 12.0;
                    // The sway is at most 5 pixels, keeping the strands between x = 8.5 and 30.5.
                    // f * 1.05 is about a sixth of a turn, so the six frames form a loop, and
                    // adding strand offsets each strand's wave from its neighbour's.
                    const std::pair<double, double> p = {19.5 + strand * 3 + 5 * std::sin(t * 5 + f * 1.05 + strand),
                                                         2 + 35 * t};
                    // The stroke thins from about 2.1 at the root to 1.2 at the end.
                    c.line(prev.first, prev.second, p.first, p.second, 2.2 - t, {40, 30, 50, 255});
                    prev = p;
                }
            }
        });
    return s.write(ctx);
}

// Lavirre's birds: light birds heading down (the game rotates them to their
// heading), drawn both subtracted (a shadow) and added.
bool Birds(const GenContext& ctx) {
    SpriteSheet s("img\\enemy_bird.png", 160, 120);
    const Rgba tone[3] = {{255, 200, 150, 255}, {150, 200, 255, 255}, {220, 255, 170, 255}};
    const char* names[3] = {"bird", "bird variant", "spare bird"};
    for (int row = 0; row < 3; ++row)
        for (int f = 0; f < 4; ++f)
            s.cell(40 * f, 40 * row, 40, 40, F(names[row], f), Blend::Add, [&](Canvas& c) {
                // Gives 0, 6, 0, -6. As y grows downwards, the wing tip's y goes 12, 18, 12, 6;
                // the rear corner follows by half as much, so the wing bends instead of moving as
                // a flat plate.
                const double up = std::sin(f * kPi / 2) * 6;
                for (double side : {-1.0, 1.0})
                    c.fillPolygon({{19.5, 20}, {19.5 + side * 17, 12 + up}, {19.5 + side * 11, 22 + up * 0.5}, {19.5, 26}},
                                  WithAlpha(tone[row], 0.85));
                c.fillEllipse(19.5, 20, 3.5, 9, 0, tone[row]);
                // The head at y = 29 and the tail fan at y = 5 to 11 set the downward heading that
                // the game's rotation starts from. Turning the picture here would turn the birds
                // in flight.
                c.fillCircle(19.5, 29, 3, Lighter(tone[row], 0.6));
                c.fillPolygon({{17, 11}, {22, 11}, {19.5, 5}}, WithAlpha(tone[row], 0.8));
            });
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
