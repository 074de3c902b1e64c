// img\myship.bmp (the three characters' ships: 9 columns = character x 3 +
// pose, 3 rows = animation frames) and img\mysupport.bmp (the supports: 8
// columns by 3 rows). BMP: black is transparent, so nothing visible is pure black.
#include <cmath>
#include <string>

#include "pictures_sprites_figures.h"
#include "pictures_sprites_files.h"
#include "pictures_sprites_sheet.h"

namespace {

using Pts = std::vector<std::pair<double, double>>;

struct ShipLook {
    Rgba hull, wing, canopy, flame;
};

const ShipLook kShips[3] = {
    {{236, 232, 240, 255}, {220, 50, 60, 255}, {255, 200, 90, 255}, {255, 150, 60, 255}},   // Tessaly
    {{90, 70, 150, 255}, {190, 170, 255, 255}, {120, 240, 255, 255}, {170, 120, 255, 255}},  // Pelliwen
    {{70, 150, 90, 255}, {240, 220, 110, 255}, {255, 255, 220, 255}, {130, 255, 140, 255}},  // Morrit
};

// A ship centred on (39.5, 39.5), nose up. bank -1..1 narrows one wing (turning),
// frame 0..2 the engine flicker.
void Ship(Canvas& c, const ShipLook& look, int character, double bank, int frame) {
    const double cx = 39.5, cy = 39.5;
    auto P = [&](const Pts& in) {
        Pts out;
        for (auto [x, y] : in) out.push_back({cx + x * (x < 0 ? 1 - 0.35 * bank : 1 + 0.35 * bank) * (1 - 0.1 * std::abs(bank)), cy + y});
        return out;
    };
    const Rgba outline = {30, 24, 40, 255};
    // Engine flames below the hull.
    const double flame = 7 + 3 * frame;
    for (double side : {-5.0, 5.0}) {
        c.fillEllipse(cx + side * (1 + 0.3 * bank * (side > 0 ? 1 : -1)), cy + 15 + flame / 2, 2.8, flame / 2 + 2, 0,
                      WithAlpha(look.flame, 0.9));
        c.fillEllipse(cx + side * (1 + 0.3 * bank * (side > 0 ? 1 : -1)), cy + 14 + flame / 3, 1.4, flame / 3 + 1, 0,
                      {255, 250, 230, 255});
    }
    // Wings: swept for Tessaly, forward-swept for Pelliwen, broad for Morrit.
    Pts wing;
    if (character == 0) wing = {{-3, -4}, {-19, 10}, {-18, 15}, {-6, 11}, {6, 11}, {18, 15}, {19, 10}, {3, -4}};
    else if (character == 1) wing = {{-3, 2}, {-17, -6}, {-19, -2}, {-8, 13}, {8, 13}, {19, -2}, {17, -6}, {3, 2}};
    else wing = {{-4, -2}, {-20, 4}, {-20, 12}, {-7, 14}, {7, 14}, {20, 12}, {20, 4}, {4, -2}};
    Pts wingOut;
    for (auto [x, y] : wing) wingOut.push_back({x * 1.08, y + (y > 0 ? 0.8 : -0.8)});
    c.fillPolygon(P(wingOut), outline);
    c.fillPolygon(P(wing), look.wing);
    // Hull with its nose, the canopy and a stripe.
    const Pts hull = {{0, -22}, {5, -10}, {6, 8}, {4, 16}, {-4, 16}, {-6, 8}, {-5, -10}};
    Pts hullOut;
    for (auto [x, y] : hull) hullOut.push_back({x * 1.25, y * 1.06});
    c.fillPolygon(P(hullOut), outline);
    c.fillPolygon(P(hull), look.hull);
    c.fillPolygon(P({{0, -18}, {1.5, -10}, {1.5, 10}, {-1.5, 10}, {-1.5, -10}}), Lighter(look.hull, 0.5));
    c.fillEllipse(cx + bank * 1.5, cy - 7, 2.8, 5, 0, look.canopy);
    c.fillEllipse(cx + bank * 1.5 - 0.8, cy - 8.5, 1, 2, 0, {255, 255, 255, 230});
    // Wing-tip lights.
    c.fillCircle(cx - 17 * (1 - 0.35 * bank), cy + 11, 1.6, {255, 240, 200, 255});
    c.fillCircle(cx + 17 * (1 + 0.35 * bank), cy + 11, 1.6, {255, 240, 200, 255});
}

// A support: a small winged spirit carrying a glowing orb of its colour.
void Support(Canvas& c, Rgba body, Rgba orb, int frame, bool facingLeft, Headwear head) {
    Canvas fig(80, 80);
    GirlLook look;
    look.hair = Darker(body, 0.3);
    look.dress = body;
    look.trim = Lighter(body, 0.6);
    look.head = head;
    look.wings = Wings::Fairy;
    look.wingColour = WithAlpha(Lighter(orb, 0.6), 0.75);
    DrawGirl(fig, 38, 38, 1.35, look, 1, frame);
    fig.fillCircle(60, 44, 7.5, {30, 24, 40, 255});
    fig.fillCircle(60, 44, 6.5, orb);
    fig.fillCircle(58.5, 42.5, 2.5, {255, 255, 255, 240});
    if (facingLeft) fig = Mirrored(fig);
    c.blit(fig, 0, 0);
}

}  // namespace

bool GeneratePlayerPictures(const GenContext& ctx) {
    SpriteSheet ships("img\\myship.bmp", 720, 240);
    const char* names[3] = {"Tessaly", "Pelliwen", "Morrit"};
    const char* poses[3] = {"still", "left", "right"};
    for (int ch = 0; ch < 3; ++ch)
        for (int pose = 0; pose < 3; ++pose)
            for (int row = 0; row < 3; ++row)
                ships.cell(80 * (3 * ch + pose), 80 * row, 80, 80,
                           std::string(names[ch]) + " " + poses[pose] + " f" + std::to_string(row), Blend::Alpha,
                           [&](Canvas& c) { Ship(c, kShips[ch], ch, pose == 0 ? 0 : (pose == 1 ? -1 : 1), row); });
    if (!ships.write(ctx)) return false;

    // Columns: 0-1 Orlenne (support A), 2-3 Haskett (support B), the second of
    // each pair used while the support is left of the ship; 4-5 Morrit's right
    // companion, 6-7 the left one.
    SpriteSheet supports("img\\mysupport.bmp", 640, 240);
    struct Who {
        const char* name;
        Rgba body, orb;
        Headwear head;
    } who[4] = {{"Orlenne", {240, 110, 70, 255}, BulletColour(0), Headwear::Ribbon},
                {"Haskett", {70, 120, 230, 255}, BulletColour(1), Headwear::Hat},
                {"companion right", {90, 200, 110, 255}, {255, 230, 90, 255}, Headwear::Ears},
                {"companion left", {220, 190, 80, 255}, {140, 255, 150, 255}, Headwear::Horns}};
    for (int w = 0; w < 4; ++w)
        for (int side = 0; side < 2; ++side)
            for (int row = 0; row < 3; ++row)
                supports.cell(80 * (2 * w + side), 80 * row, 80, 80,
                              std::string(who[w].name) + (side ? " b" : " a") + " f" + std::to_string(row), Blend::Alpha,
                              [&](Canvas& c) { Support(c, who[w].body, who[w].orb, row, side == 1, who[w].head); });
    return supports.write(ctx);
}
