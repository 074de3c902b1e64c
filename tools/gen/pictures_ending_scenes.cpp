// The ending's illustrations, four for each heroine, following her story:
// img\ending1.jpg (Tessaly), ending2.jpg (Pelliwen), ending3.jpg (Morrit),
// each 1600x1200 with scene k at (800 (k mod 2), 600 (k div 2)). The game
// lays the typed story over the lower left and the credits over the upper
// right and darkens those parts itself; the scenes keep their subjects
// clear of the lower left. No words are drawn into them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"
#include "portrait.h"
#include "portrait_ink.h"
#include "scene_parts.h"

namespace {

using namespace scene;
// Size of one scene. WriteSet puts four on a sheet twice as wide and twice as high, and several
// coordinates below are written out for 800x600.
constexpr int kW = 800, kH = 600;

// The arguments follow the field order of PortraitPose. The scale s is the head unit in pixels,
// and facing is 1 or -1, so that it can also mirror offsets, as FlowerCrown does.
PortraitPose Pose(double x, double y, double s, int facing, Expression e) { return {x, y, s, facing, e}; }

// A bust whose lower part melts away, so it stands in the scene without the
// hard foot of a cut-out: it is clear down to 2.2 head units below the eyes
// and gone by 3.6.
void Bust(Canvas& c, Speaker who, const PortraitPose& pose) {
    // The figure gets a canvas of its own so that the fade lowers only its alpha and leaves the
    // scene behind it untouched.
    Canvas figure(c.width(), c.height());
    DrawPortrait(figure, DesignOf(who), pose);
    // With cy 290 and scale 50 the fade runs from y 400 to y 470, and row 435 keeps half its
    // alpha. Rows above the start are not visited, and the clamp makes rows past the end fully
    // clear.
    const double from = pose.cy + 2.2 * pose.scale, to = pose.cy + 3.6 * pose.scale;
    for (int y = std::max(0, int(from)); y < c.height(); ++y) {
        const double keep = std::clamp((to - y) / (to - from), 0.0, 1.0);
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = figure.get(x, y);
            if (p.a) figure.set(x, y, {p.r, p.g, p.b, uint8_t(p.a * keep)});
        }
    }
    c.blit(figure, 0, 0);
}

// A figure seen against the light: a dark shape with a lit rim, no face.
void Silhouette(Canvas& c, Speaker who, const PortraitPose& pose, Rgba body, Rgba rim) {
    Canvas figure(c.width(), c.height());
    PortraitDesign d = DesignOf(who);
    DrawPortrait(figure, d, pose);
    // Only the colour is replaced. Keeping each pixel's alpha preserves the soft edges of the
    // outline. The rim light has to come after this loop, which would otherwise paint over it.
    // Unlike Bust, nothing fades the foot here, so the scenes paint a band or foreground after a
    // silhouette.
    for (Rgba& p : figure.pixels()) p = {body.r, body.g, body.b, p.a};
    LightToward(figure, pose.scale * 0.07, pose.scale * 0.05, rim);
    c.blit(figure, 0, 0);
}

// Soft ground that hides where a bust is cut, with a lit top edge.
void Foreground(Canvas& c, double y, Rgba colour, uint32_t seed) {
    // The same seed drives the blades and the hill line, so a given call repeats its picture.
    Rng rng(seed);
    // Blades of grass in two shades, leaning with the wind, over the ground.
    for (int k = 0; k < 160; ++k) {
        // Blades start up to 10 pixels outside both sides so the edges are not bare. The lean runs
        // from -10 to 4, so most bend left. Their roots lie at top + 30, below the ground line at
        // y + 10, and Hills is drawn afterwards to cover them.
        const double x = rng.range(-10, kW + 10), top = y + rng.range(-6, 18), lean = rng.range(-10, 4);
        const Rgba tone = Mix(colour, LightOf(colour), rng.range(0.0, 0.35));
        StrokeLine(c, {{x, top + 30}, {x + lean * 0.4, top + 10}, {x + lean, top - rng.range(8, 26)}}, Tapered(2.6, 0.05), tone);
    }
    Hills(c, y + 10, 10, colour, seed, 2.0);
}

// Sets eleven flowers in an arc over the head, measured in head units from the pose centre: the
// ends sit 1.72 units up and the middle one 2.0. Centre, scale and facing must be those of the
// bust that wears it, or the crown slips off the head.
void FlowerCrown(Canvas& c, double cx, double cy, double s, int facing) {
    const Rgba tones[3] = {{255, 214, 226, 255}, {255, 250, 236, 255}, {250, 196, 90, 255}};
    for (int k = 0; k < 11; ++k) {
        const double t = k / 10.0, x = -1.05 + 2.1 * t, y = -1.72 - 0.28 * std::sin(t * M_PI);
        const double px = cx + facing * x * s, py = cy + y * s, r = s * 0.12;
        for (int p = 0; p < 5; ++p) {
            // Adding k turns each flower by one more radian, so neighbours do not look stamped
            // from one mould.
            const double a = p * 2 * M_PI / 5 + k;
            c.fillCircle(px + r * 0.6 * std::cos(a), py + r * 0.6 * std::sin(a), r * 0.55, tones[k % 3]);
        }
        c.fillCircle(px, py, r * 0.35, {240, 170, 40, 255});
    }
}

// -------------------------------------------------------------- Tessaly

Canvas TessalyNightWind() {
    // This and the scenes after it are painted from far to near, because later paint covers
    // earlier: sky and lights, hills and trees, figures, then the foreground. Moving a call
    // therefore changes what hides what. The seeds run through the teens here and the twenties in
    // the next scene, and so on.
    Canvas c(kW, kH);
    Sky(c, {{8, 10, 34, 255}, {34, 22, 66, 255}, {96, 40, 70, 255}, {150, 70, 60, 255}});
    Stars(c, 160, 340, 11);
    Moon(c, 190, 120, 32, {170, 180, 255, 255});
    Hills(c, 360, 30, {52, 30, 70, 255}, 12);
    TreeLine(c, 400, 34, {120, 26, 40, 255}, Crown::Maple, 13);
    Band(c, 470, 60, {20, 12, 24, 255});
    Leaves(c, 70, 9, 14, 0.9);
    Silhouette(c, Speaker::Tessaly, Pose(610, 360, 50, -1, Expression::Calm), {24, 16, 30, 255}, {200, 190, 255, 230});
    Foreground(c, 540, {18, 12, 22, 255}, 15);
    return c;
}

Canvas TessalyBonfire() {
    Canvas c(kW, kH);
    Sky(c, {{40, 30, 80, 255}, {130, 60, 90, 255}, {236, 130, 70, 255}, {120, 60, 50, 255}});
    Stars(c, 40, 160, 21);
    Hills(c, 330, 24, {70, 40, 70, 255}, 22);
    // House fronts stand 170 pixels apart, from x 60 to x 740, alternating between two sizes; each
    // has its own seed.
    for (int k = 0; k < 5; ++k) House(c, 60 + 170 * k, 420, 110 + 10 * (k % 2), {90, 64, 50, 255}, {60, 44, 40, 255}, 1.0, 23 + k);
    Band(c, 430, 20, {46, 30, 30, 255});
    Bonfire(c, 400, 470, 26, 24);
    // Villagers round the fire, dark against it.
    Rng rng(25);
    // Places are 45 pixels apart from x 260, shifted by up to 8. Those within 40 of the fire at x
    // 400 are left out: k = 3, near 395, always is, while k = 4, near 440, depends on its shift.
    // The random numbers are drawn before the test, so leaving one out does not alter the figures
    // after it.
    for (int k = 0; k < 7; ++k) {
        const double x = 260 + 45 * k + rng.range(-8, 8), y = 500 + rng.range(-6, 6), s = rng.range(0.9, 1.1);
        if (std::fabs(x - 400) < 40) continue;
        c.fillCircle(x, y - 38 * s, 9 * s, {30, 20, 24, 255});
        FillShape(c, Pts{{x - 14 * s, y + 10}, {x - 10 * s, y - 28 * s}, {x + 10 * s, y - 28 * s}, {x + 14 * s, y + 10}}, Rgba{30, 20, 24, 255});
    }
    Bust(c, Speaker::Tessaly, Pose(640, 290, 50, -1, Expression::Smile));
    Bust(c, Speaker::Orlenne, Pose(150, 320, 42, 1, Expression::Smile));
    // The warm tint and the firelight come after the busts so that they fall on the faces too; the
    // foreground is added later and keeps its own dark colour.
    Grade(c, {255, 150, 80, 255}, 0.12);
    Light(c, 400, 440, 260, {255, 120, 40, 70});
    Foreground(c, 540, {40, 24, 22, 255}, 26);
    return c;
}

Canvas TessalyTea() {
    Canvas c(kW, kH);
    Sky(c, {{150, 196, 240, 255}, {196, 222, 246, 255}, {236, 240, 236, 255}});
    Clouds(c, 110, 6, {255, 255, 255, 200}, {240, 236, 250, 160}, 31);
    Hills(c, 300, 20, {150, 176, 150, 255}, 32);
    TreeLine(c, 330, 30, {220, 120, 50, 255}, Crown::Maple, 33);
    Band(c, 360, 10, {120, 150, 80, 255});
    Tree(c, 110, 420, 70, {214, 60, 40, 255}, {90, 60, 44, 255}, Crown::Maple, 34);
    Petals(c, 40, 3, {255, 190, 210, 255}, 35);
    Bust(c, Speaker::Tessaly, Pose(300, 300, 48, 1, Expression::Smile));
    Bust(c, Speaker::Sollvane, Pose(540, 290, 48, -1, Expression::Smile));
    // These numbers repeat Sollvane's pose in the line before; change both together.
    FlowerCrown(c, 540, 290, 48, -1);
    // The veranda: its boards, a low table with two cups, the eaves above.
    FillShape(c, Pts{{0, 470}, {800, 450}, {800, 600}, {0, 600}}, Linear(0, 450, 0, 600, Rgba{150, 100, 62, 255}, Rgba{96, 60, 38, 255}));
    // The lines step down by 18 on the left and 20 on the right, so the slope eases from 20 pixels
    // at the back edge to 6 at the last board.
    for (int k = 1; k < 8; ++k) c.line(0, 470 + 18 * k, 800, 450 + 20 * k, 1.5, {80, 50, 32, 200});
    // The table is drawn over the feet of the busts. Tessaly's fades from y 405.6 to y 472.8, and
    // the table's back edge near y 454 covers the last of it.
    FillShape(c, Pts{{220, 455}, {620, 448}, {640, 500}, {200, 508}}, Linear(0, 448, 0, 508, Rgba{120, 72, 44, 255}, Rgba{80, 46, 30, 255}));
    // The drink is an ellipse as wide as the cup's rim and centred on it at y 432, which makes the
    // cup look seen from slightly above. Two wisps of steam rise from it, 6 pixels apart.
    for (double x : {350.0, 470.0}) {
        FillShape(c, Pts{{x - 16, 432}, {x + 16, 432}, {x + 12, 456}, {x - 12, 456}}, Rgba{246, 244, 236, 255});
        c.fillEllipse(x, 432, 16, 4, 0, {120, 150, 70, 255});
        for (int s = 0; s < 2; ++s)
            StrokeLine(c, {{x - 4 + 6 * s, 426}, {x - 8 + 6 * s, 410}, {x - 2 + 6 * s, 394}}, Tapered(2.5), Rgba{255, 255, 255, 110});
    }
    // The eaves and the post are nearest to the viewer, so they come last and may cross anything
    // behind them.
    FillShape(c, Pts{{0, 0}, {800, 0}, {800, 28}, {0, 44}}, Rgba{70, 46, 34, 255});
    FillShape(c, Pts{{740, 0}, {770, 0}, {770, 600}, {740, 600}}, Rgba{90, 58, 40, 255});
    return c;
}

Canvas TessalyBirds() {
    Canvas c(kW, kH);
    Sky(c, {{70, 110, 180, 255}, {200, 160, 150, 255}, {250, 200, 120, 255}});
    Clouds(c, 200, 8, {250, 230, 220, 190}, {255, 210, 150, 170}, 41);
    Sun(c, 640, 360, 24, {255, 200, 120, 255});
    Flock(c, 470, 110, 11, 9, {50, 40, 60, 255}, 42);
    Flock(c, 260, 190, 7, 7, {60, 50, 70, 255}, 43);
    Hills(c, 380, 20, {140, 90, 90, 255}, 44);
    // Fields turning from red to gold in rows towards the viewer.
    for (int r = 0; r < 11; ++r) {
        // Row edges lie at 396 + 1.8 r², so rows widen towards the viewer: the first is 1.8 pixels
        // deep, the last runs from 576 to about 614, past the bottom of the picture.
        const double y0 = 396 + r * r * 1.8, y1 = 396 + (r + 1) * (r + 1) * 1.8;
        // Three crop colours take turns. The haze mixed in starts at 0.45 and drops by 0.06 a row,
        // reaching none from row 8 on.
        const Rgba row = Mix(r % 3 == 0 ? Rgba{186, 74, 44, 255} : (r % 3 == 1 ? Rgba{214, 152, 58, 255} : Rgba{200, 120, 50, 255}),
                             Rgba{230, 180, 150, 255}, std::max(0.0, 0.45 - r * 0.06));
        Pts band;
        // The top edge runs left to right and the bottom edge back again, closing the outline. The
        // bottom wave uses phase r + 1, which is the next row's top phase, so neighbouring rows
        // share one edge and leave no gap.
        for (int x = 0; x <= kW; x += 20) band.push_back({double(x), y0 - 6.0 * x / kW + 2 * std::sin(x * 0.02 + r)});
        for (int x = kW; x >= 0; x -= 20) band.push_back({double(x), y1 - 6.0 * x / kW + 2 * std::sin(x * 0.02 + r + 1)});
        FillShape(c, band, Linear(0, y0, 0, y1, LightOf(row), row));
    }
    Silhouette(c, Speaker::Tessaly, Pose(690, 460, 30, -1, Expression::Calm), {60, 30, 30, 255}, {255, 210, 150, 230});
    Leaves(c, 30, 7, 45, 0.85);
    Foreground(c, 560, {90, 44, 30, 255}, 46);
    return c;
}

// -------------------------------------------------------------- Pelliwen

Canvas PelliwenMoon() {
    Canvas c(kW, kH);
    Sky(c, {{10, 14, 40, 255}, {30, 30, 70, 255}, {50, 30, 60, 255}});
    Stars(c, 120, 300, 51);
    Moon(c, 400, 130, 40, {190, 200, 255, 255});
    // Crowns framing the moon at both sides, shafts of its light between.
    for (int k = 0; k < 4; ++k) Light(c, 330 + 50 * k, 300 + 30 * k, 180, {140, 150, 220, 40});
    Tree(c, 60, 520, 120, {120, 30, 46, 255}, {40, 24, 30, 255}, Crown::Maple, 52);
    Tree(c, 760, 500, 130, {100, 24, 40, 255}, {36, 22, 28, 255}, Crown::Maple, 53);
    TreeLine(c, 470, 28, {60, 24, 44, 255}, Crown::Maple, 54);
    Fireflies(c, 25, 300, {190, 255, 160, 255}, 55);
    Bust(c, Speaker::Lavirre, Pose(230, 320, 40, 1, Expression::Smile));
    Bust(c, Speaker::Pelliwen, Pose(560, 320, 48, -1, Expression::Calm));
    // Tinting after the busts lets the cold moonlight colour the faces together with the wood; the
    // foreground comes afterwards and is not tinted.
    Grade(c, {110, 120, 200, 255}, 0.12);
    Foreground(c, 540, {20, 16, 30, 255}, 56);
    return c;
}

Canvas PelliwenDawn() {
    Canvas c(kW, kH);
    Sky(c, {{60, 70, 140, 255}, {200, 130, 150, 255}, {255, 190, 130, 255}, {255, 220, 170, 255}});
    Sun(c, 420, 440, 30, {255, 200, 140, 255});
    Clouds(c, 260, 6, {255, 210, 200, 170}, {255, 230, 170, 160}, 61);
    // From flock to flock the numbers fall and the colour lightens, which sets the later ones
    // farther off.
    Flock(c, 420, 80, 13, 9, {50, 40, 60, 255}, 62);
    Flock(c, 200, 170, 9, 8, {60, 48, 70, 255}, 63);
    Flock(c, 600, 220, 7, 7, {70, 56, 80, 255}, 64);
    TreeLine(c, 470, 36, {120, 40, 50, 255}, Crown::Maple, 65);
    Silhouette(c, Speaker::Pelliwen, Pose(630, 440, 42, -1, Expression::Calm), {40, 20, 36, 255}, {255, 200, 160, 230});
    Foreground(c, 560, {40, 20, 28, 255}, 66);
    return c;
}

Canvas PelliwenSpiritChild() {
    Canvas c(kW, kH);
    Sky(c, {{240, 190, 120, 255}, {250, 210, 150, 255}});
    TreeLine(c, 320, 40, {170, 70, 40, 255}, Crown::Maple, 71);
    for (int k = 0; k < 5; ++k) Light(c, 200 + 120 * k, 200, 160, {255, 220, 150, 60});
    // The foot of this tree lies at y 640, below the picture, so it seems to stand close behind
    // the figures.
    Tree(c, 400, 640, 230, {200, 60, 36, 255}, {80, 52, 38, 255}, Crown::Maple, 72);
    Band(c, 470, 30, {120, 70, 40, 255});
    Leaves(c, 40, 8, 73, 0.9);
    Bust(c, Speaker::Pelliwen, Pose(500, 320, 48, -1, Expression::Smile));
    // The lost child of the dark: a small round shadow with soft eyes, asleep at her side.
    const double x = 330, y = 470;
    // The glow goes down before the body so that it shows only around it. The ears mirror each
    // other about x, and each closed eye is a shallow stroke dipping 4 pixels in the middle.
    c.glow(x, y, 60, {60, 40, 90, 90});
    FillShape(c, EllipsePts(x, y, 34, 30), Rgba{28, 20, 40, 255});
    FillShape(c, Pts{{x - 26, y - 12}, {x - 34, y - 44}, {x - 12, y - 26}}, Rgba{28, 20, 40, 255});
    FillShape(c, Pts{{x + 26, y - 12}, {x + 34, y - 44}, {x + 12, y - 26}}, Rgba{28, 20, 40, 255});
    for (int side : {-1, 1}) StrokeLine(c, {{x + side * 14 - 6, y - 2}, {x + side * 14, y + 2}, {x + side * 14 + 6, y - 2}}, Tapered(2.2), Rgba{255, 220, 150, 230});
    Foreground(c, 550, {110, 60, 34, 255}, 74);
    return c;
}

Canvas PelliwenWinter() {
    Canvas c(kW, kH);
    Sky(c, {{120, 134, 160, 255}, {180, 188, 200, 255}, {214, 216, 220, 255}});
    Hills(c, 340, 24, {150, 156, 172, 255}, 81);
    // Bare trees every 95 pixels span the whole width; foot height cycles through three values and
    // size through two, to break up the row.
    for (int k = 0; k < 9; ++k)
        Tree(c, 40 + 95 * k, 440 + 10 * (k % 3), 40 + 6 * (k % 2), {90, 80, 90, 255}, {80, 70, 80, 255}, Crown::Bare, 82 + k);
    Band(c, 450, 30, {226, 230, 236, 255});
    Silhouette(c, Speaker::Pelliwen, Pose(560, 440, 26, -1, Expression::Calm), {70, 62, 90, 255}, {230, 236, 255, 200});
    // A black feather drifting down before us: a curved quill, its vanes
    // split here and there, a sheen along it.
    const Pts quill = SmoothCurve({{520, 340}, {580, 280}, {650, 200}, {700, 150}}, 10);
    Pts left, right;
    for (size_t i = 0; i < quill.size(); ++i) {
        // The half-width is 2 at the base, widest (28) near t = 0.43, and back to 2 from t = 0.87,
        // which leaves a thin tip.
        const double t = double(i) / (quill.size() - 1), w = 26 * std::sin(M_PI * std::min(1.0, t * 1.15)) + 2;
        // The direction at a point is taken from its two neighbours, clamped at both ends. Taking
        // the maximum before subtracting 1 matters because the index is unsigned and 0 - 1 would
        // wrap. The floor on the length avoids dividing by zero if the points coincide.
        const Pt a = quill[std::max<size_t>(i, 1) - 1], b = quill[std::min(i + 1, quill.size() - 1)];
        const double dx = b.first - a.first, dy = b.second - a.second, len = std::max(1e-6, std::hypot(dx, dy));
        // Every ninth point, starting with the fifth, is drawn in to 55 percent, which cuts the
        // notches. They are on one side only; the other side is plain and 80 percent as wide.
        const double split = (i % 9 == 4) ? 0.55 : 1.0;
        left.push_back({quill[i].first - dy / len * w * split, quill[i].second + dx / len * w * split});
        right.push_back({quill[i].first + dy / len * w * 0.8, quill[i].second - dx / len * w * 0.8});
    }
    Pts vane = left;
    // The second side is added in reverse, so the outline goes up one edge and down the other
    // instead of crossing itself.
    vane.insert(vane.end(), right.rbegin(), right.rend());
    FillShape(c, vane, Linear(520, 340, 700, 150, Rgba{30, 26, 44, 250}, Rgba{20, 16, 30, 240}));
    for (size_t i = 2; i < quill.size(); i += 3)
        StrokeLine(c, {quill[i], left[i]}, Tapered(0.8), Rgba{70, 64, 96, 160});
    StrokeLine(c, quill, Tapered(3.0, 0.3), Rgba{120, 110, 150, 255});
    StrokeLine(c, {{528, 352}, {516, 372}}, Tapered(2.4), Rgba{120, 110, 150, 255});
    // The snow follows the feather so that flakes also fall in front of it.
    Snow(c, 220, 84);
    Foreground(c, 560, {200, 206, 216, 255}, 85);
    return c;
}

// -------------------------------------------------------------- Morrit

Canvas MorritMoon() {
    Canvas c(kW, kH);
    Sky(c, {{12, 16, 44, 255}, {34, 36, 80, 255}, {40, 34, 70, 255}});
    Stars(c, 100, 280, 91);
    Moon(c, 330, 110, 36, {200, 210, 255, 255});
    Tree(c, 40, 520, 110, {40, 60, 50, 255}, {30, 30, 30, 255}, Crown::Maple, 92);
    Tree(c, 770, 520, 120, {50, 50, 50, 255}, {30, 28, 30, 255}, Crown::Pine, 93);
    TreeLine(c, 460, 28, {50, 44, 60, 255}, Crown::Maple, 94);
    Fireflies(c, 30, 260, {200, 255, 170, 255}, 95);
    // The two companions are smaller and drawn first; Morrit comes last and so lies on top
    // wherever the figures meet.
    Bust(c, Speaker::Brevalle, Pose(290, 370, 36, 1, Expression::Smile));
    Bust(c, Speaker::Fennick, Pose(700, 380, 34, -1, Expression::Calm));
    Bust(c, Speaker::Morrit, Pose(510, 320, 46, -1, Expression::Smile));
    Grade(c, {120, 130, 210, 255}, 0.1);
    Foreground(c, 545, {20, 20, 30, 255}, 96);
    return c;
}

// Draws a music note from its head, centred at x, y with s as the longer radius. For s = 10 the
// stem stands 8.5 to the right and rises to 32 above the centre, and the flag ends 20 to the
// right, 24 above.
void Note(Canvas& c, double x, double y, double s, Rgba colour) {
    FillShape(c, EllipsePts(x, y, s, s * 0.72, -0.4), colour);
    StrokeLine(c, {{x + s * 0.85, y - s * 0.2}, {x + s * 0.85, y - s * 3.2}}, Even(s * 0.28), colour);
    StrokeLine(c, {{x + s * 0.85, y - s * 3.2}, {x + s * 2.0, y - s * 2.4}}, Tapered(s * 0.4), colour);
}

Canvas MorritConcert() {
    Canvas c(kW, kH);
    Sky(c, {{40, 50, 100, 255}, {120, 90, 140, 255}, {220, 150, 130, 255}});
    TreeLine(c, 340, 40, {90, 50, 70, 255}, Crown::Maple, 101);
    Band(c, 430, 40, {60, 70, 50, 255});
    Rng rng(102);
    // The notes are strewn over the upper part, with varied size and opacity, before the players
    // are drawn, so none covers a face.
    for (int k = 0; k < 14; ++k)
        Note(c, rng.range(120, 760), rng.range(60, 300), rng.range(6, 11), {255, 240, 200, uint8_t(rng.range(150, 230))});
    Bust(c, Speaker::Brevalle, Pose(180, 360, 36, 1, Expression::Smile));
    Bust(c, Speaker::Fennick, Pose(290, 350, 36, 1, Expression::Smile));
    Bust(c, Speaker::Morrit, Pose(440, 300, 46, 1, Expression::Smile));
    Bust(c, Speaker::Lavirre, Pose(670, 330, 42, -1, Expression::Calm));
    // The stump she sits on, in front.
    FillShape(c, Pts{{580, 600}, {590, 500}, {760, 500}, {770, 600}}, Linear(580, 0, 770, 0, Rgba{130, 90, 60, 255}, Rgba{80, 52, 36, 255}));
    // The cut top reaches up to y 482, just where Lavirre's bust has faded out (330 + 3.6 * 42 =
    // 481.2), so she seems to rise from the stump.
    c.fillEllipse(675, 500, 92, 18, 0, {190, 150, 100, 255});
    c.strokeCircle(675, 500, 40, 2, {150, 110, 70, 255});
    Leaves(c, 26, 7, 103, 0.85);
    Light(c, 440, 300, 300, {255, 200, 140, 50});
    Foreground(c, 555, {40, 44, 30, 255}, 104);
    return c;
}

Canvas MorritMeadow() {
    Canvas c(kW, kH);
    Sky(c, {{120, 170, 230, 255}, {190, 214, 240, 255}, {240, 236, 220, 255}});
    Clouds(c, 120, 7, {255, 255, 255, 210}, {250, 240, 230, 160}, 111);
    Hills(c, 320, 26, {170, 150, 100, 255}, 112);
    Band(c, 360, 20, {200, 170, 90, 255});
    Rng rng(113);
    for (int k = 0; k < 1400; ++k) {
        // The power below 1 crowds flowers towards the viewer, and the radius grows with y: a draw
        // of 0.5 gives y 508 and a radius of about 2.9, against 0.8 at the far edge.
        const double y = 360 + std::pow(rng.unit(), 0.7) * 240, x = rng.range(0, kW), r = 0.8 + (y - 360) / 70;
        const Rgba tone = k % 3 == 0 ? Rgba{255, 150, 190, 255} : (k % 3 == 1 ? Rgba{255, 250, 240, 255} : Rgba{250, 190, 70, 255});
        c.fillCircle(x, y, r, tone);
    }
    Bust(c, Speaker::Sollvane, Pose(420, 300, 52, 1, Expression::Smile));
    // Petals drawn after the bust drift in front of her as well as behind the grass.
    Petals(c, 90, 4, {255, 180, 210, 255}, 114);
    Foreground(c, 560, {170, 130, 60, 255}, 115);
    return c;
}

Canvas MorritRoad() {
    Canvas c(kW, kH);
    Sky(c, {{60, 60, 120, 255}, {200, 110, 110, 255}, {255, 180, 100, 255}});
    Sun(c, 520, 330, 34, {255, 170, 90, 255});
    Clouds(c, 220, 6, {250, 180, 170, 170}, {255, 200, 130, 160}, 121);
    Hills(c, 340, 30, {110, 60, 80, 255}, 122);
    Hills(c, 390, 16, {80, 44, 60, 255}, 123);
    // The road's x of 520 matches the sun's, which places the light directly beyond the walkers.
    Road(c, 520, 392, 420, {140, 92, 78, 255});
    // The three walking away down the road, against the low sun.
    const Rgba body{40, 24, 36, 255}, rim{255, 190, 120, 230};
    Silhouette(c, Speaker::Fennick, Pose(430, 470, 20, -1, Expression::Calm), body, rim);
    Silhouette(c, Speaker::Brevalle, Pose(610, 478, 19, -1, Expression::Calm), body, rim);
    // Morrit is drawn last and at the largest scale, so she leads the group and overlaps the other
    // two where they touch.
    Silhouette(c, Speaker::Morrit, Pose(520, 462, 23, -1, Expression::Calm), body, rim);
    Band(c, 540, 40, {60, 32, 40, 255});
    Leaves(c, 24, 7, 125, 0.8);
    return c;
}

// Paints four scenes and writes them as one sheet. The array's order is the layout: 0 top left, 1
// top right, 2 bottom left, 3 bottom right. The parameter is a reference to an array of exactly
// four, so a set of another size does not compile.
bool WriteSet(const GenContext& ctx, const char* path, const char* who, const std::function<Canvas()> (&scenes)[4]) {
    Canvas sheet(2 * kW, 2 * kH);
    for (int k = 0; k < 4; ++k) {
        Canvas s = scenes[k]();
        // Applied before the copy, so it works on each 800x600 scene by itself and not on the
        // sheet as a whole.
        Vignette(s, 0.35);
        sheet.copyFrom(s, kW * (k % 2), kH * (k / 2));
        // This rectangle must stay equal to the one the scene was just copied to.
        ui::Cell(path, kW * (k % 2), kH * (k / 2), kW, kH, std::string(who) + " scene " + std::to_string(k));
    }
    return WritePicture(ctx, path, sheet);
}

}  // namespace

// The sets are joined by &&, so the first sheet that cannot be encoded or written ends the run:
// later heroines' scenes are then not painted, and sheets already written stay on disk.
bool WriteEndingScenes(const GenContext& ctx) {
    const std::function<Canvas()> tessaly[4] = {TessalyNightWind, TessalyBonfire, TessalyTea, TessalyBirds};
    const std::function<Canvas()> pelliwen[4] = {PelliwenMoon, PelliwenDawn, PelliwenSpiritChild, PelliwenWinter};
    const std::function<Canvas()> morrit[4] = {MorritMoon, MorritConcert, MorritMeadow, MorritRoad};
    return WriteSet(ctx, "img\\ending1.jpg", "Tessaly", tessaly) && WriteSet(ctx, "img\\ending2.jpg", "Pelliwen", pelliwen) &&
           WriteSet(ctx, "img\\ending3.jpg", "Morrit", morrit);
}
