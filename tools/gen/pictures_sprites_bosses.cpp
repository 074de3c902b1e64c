// The four boss files: three cells to a row, each row one pose of three
// animation frames. The boss's position is pixel (39, 39) of an 80-pixel cell
// (drawn at x - 29) and (59, 59) of a 120-pixel cell (drawn at x - 49).
#include <string>

#include "pictures_sprites_figures.h"
#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

enum class Pose { Front, Right, Left, Cast, Power };

// Four jointed legs a side behind a spider's body, stepping with the frame;
// raised higher when she casts.
void SpiderLegs(Canvas& c, double cx, double cy, double scale, bool raised, int frame) {
    const Rgba leg{54, 38, 70, 255}, edge{150, 120, 170, 255}, tip{170, 230, 120, 255};
    for (int side : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            const double step = ((k + frame) % 2 == 0 ? 1.0 : -1.0) * (frame == 1 ? 1.5 : 0.0);
            const double rx = cx + side * 3 * scale, ry = cy + (1.0 + 1.3 * k) * scale;
            const double kx = rx + side * (6.5 + 1.2 * k) * scale,
                         ky = ry + (-6.5 + 2.8 * k - (raised ? 2.5 : 0.0) + step) * scale;
            const double fx = kx + side * (3.5 + 0.6 * k) * scale, fy = ky + (7.0 + 1.0 * k) * scale;
            for (int pass = 0; pass < 2; ++pass) {
                const double w = (pass == 0 ? 1.7 : 1.0) * scale;
                const Rgba col = pass == 0 ? edge : leg;
                c.line(rx, ry, kx, ky, w, col);
                c.line(kx, ky, fx, fy, w * 0.8, col);
            }
            c.fillCircle(fx, fy, 0.9 * scale, tip);
        }
}

void Boss(Canvas& c, double cx, double cy, double scale, const GirlLook& look, Pose pose, int frame, Rgba aura,
          bool spider) {
    c.glow(cx, cy, c.width() * 0.48, WithAlpha(aura, 0.35 + 0.08 * frame));
    if (spider) SpiderLegs(c, cx, cy, scale, pose == Pose::Cast, frame);
    if (pose == Pose::Power)
        for (int i = 0; i < 3; ++i) DrawLightRing(c, cx, cy, c.width() * (0.3 + 0.06 * i + 0.02 * frame), 2, aura);
    Canvas fig(c.width(), c.height());
    const int girlPose = pose == Pose::Front ? 0 : (pose == Pose::Cast || pose == Pose::Power ? 2 : 1);
    DrawGirl(fig, cx, cy, scale, look, girlPose, frame);
    c.blit(pose == Pose::Left ? Mirrored(fig) : fig, 0, 0);
}

bool WriteBoss(const GenContext& ctx, const char* path, const char* name, int cell, const Pose* rows, int rowCount,
               const char* const* rowNames, const GirlLook& look, Rgba aura, bool spider = false) {
    SpriteSheet s(path, cell * 3, cell * rowCount);
    const double centre = cell == 80 ? 39.5 : 59.5, scale = cell == 80 ? 1.45 : 2.2;
    for (int r = 0; r < rowCount; ++r)
        for (int a = 0; a < 3; ++a)
            s.cell(cell * a, cell * r, cell, cell,
                   std::string(name) + " " + std::to_string(3 * r + a) + " " + rowNames[r], Blend::Alpha,
                   [&](Canvas& c) { Boss(c, centre, centre + 3 * scale, scale, look, rows[r], a, aura, spider); });
    return s.write(ctx);
}

}  // namespace

bool GenerateBossPictures(const GenContext& ctx) {
    // Trebbit and Quorrel: cells 0-2 idle, 3-4 entrance, 5 attacking.
    GirlLook trebbit;
    trebbit.hair = {240, 235, 245, 255};
    trebbit.dress = {255, 140, 180, 255};
    trebbit.trim = {255, 255, 255, 255};
    trebbit.head = Headwear::Ears;
    const Pose smallRows[2] = {Pose::Front, Pose::Cast};
    const char* smallNames[2] = {"idle", "entrance / attack"};
    if (!WriteBoss(ctx, "img\\b_trebbit.png", "Trebbit", 80, smallRows, 2, smallNames, trebbit, {255, 150, 200, 255}))
        return false;

    GirlLook quorrel;
    quorrel.hair = {200, 210, 220, 255};
    quorrel.dress = {70, 50, 90, 255};
    quorrel.trim = {170, 230, 120, 255};
    quorrel.head = Headwear::Horns;
    quorrel.longHair = true;
    // A spider hanging on her thread: jointed legs behind the dress.
    if (!WriteBoss(ctx, "img\\b_quorrel.png", "Quorrel", 120, smallRows, 2, smallNames, quorrel, {140, 230, 120, 255},
                   true))
        return false;

    // Sollvane: a (front), 3 + a (moving right), 6 + a (moving left), 9 + a (casting).
    GirlLook sollvane;
    sollvane.hair = {255, 210, 90, 255};
    sollvane.dress = {255, 140, 50, 255};
    sollvane.trim = {255, 250, 230, 255};
    sollvane.head = Headwear::Ribbon;
    sollvane.wings = Wings::Feather;
    sollvane.wingColour = {255, 245, 220, 230};
    sollvane.longHair = true;
    const Pose sollRows[4] = {Pose::Front, Pose::Right, Pose::Left, Pose::Cast};
    const char* sollNames[4] = {"front", "right", "left", "casting"};
    if (!WriteBoss(ctx, "img\\b_sollvane.png", "Sollvane", 120, sollRows, 4, sollNames, sollvane, {255, 190, 90, 255}))
        return false;

    // Lavirre: a, 3 + a (moving left), 6 + a (moving right), 9 + a (casting), 12 + a (spell power).
    GirlLook lavirre;
    lavirre.hair = {120, 70, 150, 255};
    lavirre.dress = {180, 90, 200, 255};
    lavirre.trim = {255, 200, 240, 255};
    lavirre.head = Headwear::Hat;
    lavirre.wings = Wings::Feather;
    lavirre.wingColour = {120, 80, 140, 240};
    const Pose lavRows[5] = {Pose::Front, Pose::Left, Pose::Right, Pose::Cast, Pose::Power};
    const char* lavNames[5] = {"front", "left", "right", "casting", "power"};
    return WriteBoss(ctx, "img\\b_lavirre.png", "Lavirre", 120, lavRows, 5, lavNames, lavirre, {200, 120, 255, 255});
}
