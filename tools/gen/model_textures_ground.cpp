// The ground pictures: late-autumn farmland and woods in warm evening light,
// mid-toned so bullets stay readable over them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "model_textures.h"
#include "texture_paint.h"

namespace {

constexpr double kPi = kTexturePi;

// Paints every pixel from a function of its world position (x across, z along
// the scroll axis; the top row is the far end of the segment).
Canvas PaintGround(int w, int h, double width, double length, const std::function<Rgba(double, double)>& at) {
    Canvas c(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double x = (px + 0.5) / w * width - width / 2;
            const double z = (1.0 - (py + 0.5) / h) * length;
            c.set(px, py, Shade(at(x, z), 0.92));  // a little darker than painted: bullets read over it
        }
    return c;
}

// About three world units a pixel across, the rows to match.
int PixelsAlong(double units) { return std::max(64, static_cast<int>(std::lround(units / 3.2 / 8.0)) * 8); }

// Dry autumn grass: straw, olive and russet patches, a few still green.
Rgba Grass(double x, double z, double length, uint32_t seed) {
    const double n = TileNoise(x, z, 420, 0, length, 4, seed);
    const double tint = TileNoise(x, z, 260, 0, length, 3, seed + 1);
    const double fine = TileNoise(x, z, 24, 0, length, 2, seed + 2);
    Rgba c = Mix(Rgba{112, 108, 58, 255}, Rgba{180, 156, 92, 255}, SmoothStep(0.25, 0.75, n));
    c = Mix(c, Rgba{156, 94, 54, 255}, SmoothStep(0.58, 0.74, tint) * 0.8);
    c = Mix(c, Rgba{86, 110, 56, 255}, SmoothStep(0.4, 0.24, tint) * 0.75);
    return Shade(c, 0.9 + 0.2 * fine);
}

// Fallen leaves: soft red and orange drifts where `amount` is high.
Rgba Leaves(Rgba c, double x, double z, double length, double amount, uint32_t seed) {
    const double fleck = TileNoise(x, z, 9, 0, length, 2, seed);
    const double kind = TileNoise(x, z, 30, 0, length, 1, seed + 1);
    const double edge = 1.0 - 0.3 * amount;
    const double cover = SmoothStep(edge, edge + 0.12, fleck) * 0.6;
    return Mix(c, kind > 0.5 ? Rgba{176, 60, 34, 255} : Rgba{204, 132, 48, 255}, cover);
}

// Lone shrubs scattered over open ground, each with its shadow to the lower
// right; `where` (0..1) says how many of them may grow here.
Rgba Shrubs(Rgba c, double x, double z, double length, double where, uint32_t seed) {
    if (where <= 0.0) return c;
    constexpr double kCell = 200.0;
    const double cellZ = length / std::max(1.0, std::round(length / kCell));
    const int32_t rows = static_cast<int32_t>(std::lround(length / cellZ));
    const int32_t cx = static_cast<int32_t>(std::floor(x / kCell)), cz = static_cast<int32_t>(std::floor(z / cellZ));
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) {
            const int32_t hx = cx + dx, hz = ((cz + dz) % rows + rows) % rows;
            if (Hash01(hx, hz, seed) > 0.45) continue;
            const double px = (hx + 0.2 + 0.6 * Hash01(hx, hz, seed + 1)) * kCell;
            const double pz = (cz + dz + 0.2 + 0.6 * Hash01(hx, hz, seed + 2)) * cellZ;
            const double r = 16.0 + 16.0 * Hash01(hx, hz, seed + 3);
            const double shadow = std::hypot(x - px - 0.35 * r, z - pz + 0.35 * r) / r;
            const double bush = std::hypot(x - px, z - pz) / r;
            if (shadow < 1.0) c = Mix(c, Shade(c, 0.55), where * 0.8 * (1.0 - SmoothStep(0.8, 1.0, shadow)));
            if (bush < 1.0) {
                const double pick = Hash01(hx, hz, seed + 4);
                const Rgba leaf = pick < 0.4 ? Rgba{68, 84, 44, 255} : pick < 0.75 ? Rgba{150, 56, 34, 255}
                                                                                : Rgba{178, 120, 46, 255};
                const double light = 0.7 + 0.4 * std::clamp((px - x + z - pz) / r, -1.0, 1.0) * 0.5;
                c = Mix(c, Shade(leaf, light), where * (1.0 - SmoothStep(0.85, 1.0, bush)));
            }
        }
    return c;
}

// A harvested paddy: stubble in rows, or ripe rice still standing, or a
// ploughed plot; some carry a drying rack of sheaves across them.
Rgba Paddy(double lx, double lz, double plotW, double plotL, int32_t px, int32_t pz, double fine, uint32_t seed) {
    const double kind = Hash01(px, pz, seed);
    Rgba c;
    if (kind < 0.28) {
        c = Mix(Rgba{200, 160, 64, 255}, Rgba{226, 186, 82, 255}, fine);  // ripe rice
        if (std::fmod(lx, 10.0) < 3.0) c = Shade(c, 0.86);
    } else if (kind < 0.42) {
        c = Mix(Rgba{96, 78, 58, 255}, Rgba{122, 98, 70, 255}, fine);  // ploughed, damp
        if (std::fmod(lz, 16.0) < 5.0) c = Shade(c, 0.82);
    } else {
        c = Mix(Rgba{176, 150, 98, 255}, Rgba{204, 178, 118, 255}, fine);  // stubble
        if (std::fmod(lx, 12.0) < 4.0) c = Mix(c, Rgba{132, 106, 70, 255}, 0.6);
        if (Hash01(px, pz, seed + 1) < 0.5) {
            // A drying rack: a dark pole line hung with golden sheaves.
            const double rack = Band(lx, plotW * 0.5, 5.0, 1.5);
            const bool sheaf = std::fmod(lz, 18.0) < 13.0 && lz > 30.0 && lz < plotL - 30.0;
            if (rack > 0.1 && sheaf) c = Mix(c, Rgba{222, 176, 72, 255}, rack);
            c = Mix(c, Rgba{70, 52, 36, 255}, Band(lx, plotW * 0.5 + 7.0, 1.6, 0.6) * (lz > 30 && lz < plotL - 30));
        }
    }
    // The earth ridges between plots, grassy.
    const double edge = std::min(std::min(lx, plotW - lx), std::min(lz, plotL - lz));
    return Mix(c, Rgba{126, 114, 66, 255}, 1.0 - SmoothStep(7.0, 12.0, edge));
}

Rgba Road(Rgba c, double x, double centre, double halfWidth, double fine) {
    const double road = Band(x, centre, halfWidth, 6.0);
    if (road <= 0.0) return c;
    Rgba dirt = Mix(Rgba{160, 130, 94, 255}, Rgba{182, 152, 110, 255}, fine);
    // Two worn wheel tracks and a grassy crown between them.
    const double rut = Band(x, centre - halfWidth * 0.42, halfWidth * 0.14, 4.0) +
                       Band(x, centre + halfWidth * 0.42, halfWidth * 0.14, 4.0);
    dirt = Mix(dirt, Rgba{146, 116, 84, 255}, std::min(1.0, rut) * 0.4);
    dirt = Mix(dirt, Rgba{144, 128, 78, 255}, Band(x, centre, halfWidth * 0.12, 3.0) * 0.3);
    return Mix(c, dirt, road);
}

// Cosmos flowers in pink, white and crimson dots.
Rgba Flowers(Rgba c, double x, double z, double length, double amount, uint32_t seed) {
    const double dot = TileNoise(x, z, 5, 0, length, 1, seed);
    if (dot < 1.0 - 0.22 * amount) return c;
    const double kind = Hash01(static_cast<int32_t>(x / 5), static_cast<int32_t>(z / 5), seed + 1);
    const Rgba petal = kind < 0.45 ? Rgba{232, 146, 176, 255} : kind < 0.75 ? Rgba{240, 228, 226, 255}
                                                                           : Rgba{190, 52, 96, 255};
    return Mix(c, petal, 0.85);
}

// A stream with sandy banks and the evening sky in its water.
Rgba Stream(Rgba c, double x, double centre, double halfWidth, double fine) {
    c = Mix(c, Mix(Rgba{160, 142, 106, 255}, Rgba{180, 164, 124, 255}, fine), Band(x, centre, halfWidth + 12, 6));
    const double water = Band(x, centre, halfWidth, 5);
    const Rgba deep = Mix(Rgba{78, 92, 104, 255}, Rgba{100, 114, 124, 255}, fine);
    const Rgba glint = Rgba{196, 164, 146, 255};
    return Mix(c, Mix(deep, glint, Band(x, centre, halfWidth * 0.3, 6) * 0.25 + (fine > 0.82 ? 0.2 : 0.0)), water);
}

}  // namespace

Canvas PaintMeadowGround(double width, double length) {
    return PaintGround(PixelsAlong(width), PixelsAlong(length), width, length, [=](double x, double z) {
        const double fine = TileNoise(x, z, 18, 0, length, 2, 12);
        Rgba c = Grass(x, z, length, 10);
        // Harvested paddies right of the road, 300-unit plots.
        if (x > 260 && x < 1160) {
            const double lx = std::fmod(x - 260, 300.0), lz = std::fmod(z, 300.0);
            c = Paddy(lx, lz, 300, 300, static_cast<int32_t>((x - 260) / 300), static_cast<int32_t>(z / 300), fine, 21);
        }
        // Small fields beyond the stream: buckwheat in flower, stubble, vegetable rows.
        if (x > -1150 && x < -880) {
            const double lx = x + 1150, lz = std::fmod(z, 360.0);
            const double kind = Hash01(0, static_cast<int32_t>(z / 360), 27);
            if (kind < 0.4)
                c = Mix(Rgba{196, 186, 170, 255}, Rgba{226, 210, 206, 255}, TileNoise(x, z, 5, 0, length, 1, 28));
            else if (kind < 0.7)
                c = Mix(Rgba{168, 142, 94, 255}, Rgba{128, 102, 70, 255}, std::fmod(lx, 14.0) < 5.0 ? 1.0 : 0.0);
            else
                c = std::fmod(lx, 20.0) < 9.0 ? Mix(Rgba{84, 104, 52, 255}, Rgba{110, 128, 62, 255}, fine)
                                              : Rgba{112, 86, 60, 255};
            const double edge = std::min(std::min(lx, 270.0 - lx), std::min(lz, 360.0 - lz));
            c = Mix(c, Rgba{110, 100, 58, 255}, 1.0 - SmoothStep(6.0, 10.0, edge));
        }
        // Pampas grass along the stream on the left.
        const double sx = -760 + 90 * std::sin(4 * kPi * z / length + 1.0);
        const double pampas = TileNoise(x, z, 60, 0, length, 2, 13) * Band(x, sx, 150, 60);
        c = Mix(c, Mix(Rgba{196, 184, 150, 255}, Rgba{222, 212, 182, 255}, fine), SmoothStep(0.45, 0.7, pampas) * 0.8);
        c = Stream(c, x, sx, 38, fine);
        const bool inPaddies = x > 250 && x < 1170;
        c = Shrubs(c, x, z, length, inPaddies ? 0.0 : 1.0 - Band(x, sx, 70, 20), 19);
        // Woods at both sides, their edge wandering.
        const double edge = 1180 + 160 * (TileNoise(x, z, 300, 0, length, 2, 14) - 0.5) * 2;
        const double wood = SmoothStep(edge - 30, edge + 30, std::fabs(x));
        if (wood > 0) c = Mix(c, CanopyAt(x, z, 105, 0, length, CanopyPalette::Village, 15), wood);
        c = Leaves(c, x, z, length, SmoothStep(edge - 260, edge, std::fabs(x)), 16);
        // The lane: leaves the road, swings out left and comes back.
        const double lane = 40 - 520 * std::pow(std::sin(kPi * z / length), 2.0);
        c = Road(c, x, lane, 22, fine);
        // The main road, winding, with flowers along its sides.
        const double road = 40 + 60 * std::sin(2 * kPi * z / length);
        c = Flowers(c, x, z, length, Band(x, road, 78, 8) - Band(x, road, 64, 4), 17);
        c = Road(c, x, road, 55, fine);
        c = Leaves(c, x, z, length, Band(x, road, 50, 10) * 0.4, 18);
        return c;
    });
}

// Leaf litter over dark soil with moss, the shade of the crowns and roots:
// the floor under trees. `crimson` adds the edge wood's red leaves.
Rgba Litter(double x, double z, double length, double crimson, uint32_t seed) {
    const double n = TileNoise(x, z, 300, 0, length, 4, seed);
    const double fine = TileNoise(x, z, 16, 0, length, 2, seed + 1);
    Rgba c = Mix(Rgba{86, 64, 46, 255}, Rgba{118, 70, 44, 255}, n);
    c = Mix(c, Rgba{150, 104, 50, 255}, SmoothStep(0.62, 0.8, TileNoise(x, z, 140, 0, length, 3, seed + 2)) * 0.7);
    c = Mix(c, Rgba{74, 78, 42, 255}, SmoothStep(0.35, 0.2, TileNoise(x, z, 180, 0, length, 3, seed + 3)) * 0.7);
    c = Leaves(c, x, z, length, 0.8, seed + 4);
    if (crimson > 0) c = Mix(c, Rgba{150, 40, 30, 255}, SmoothStep(0.55, 0.75, TileNoise(x, z, 60, 0, length, 2, seed + 5)) * crimson);
    c = Shade(c, 0.66 + 0.42 * TileNoise(x, z, 230, 0, length, 2, seed + 6) + 0.1 * fine);
    const double vein = std::fabs(TileNoise(x, z, 90, 0, length, 2, seed + 7) - 0.5);
    return Mix(c, Rgba{58, 38, 26, 255}, (1.0 - SmoothStep(0.003, 0.011, vein)) * 0.3);
}

Canvas PaintForestEdgeGround(double width, double length) {
    return PaintGround(PixelsAlong(width), PixelsAlong(length), width, length, [=](double x, double z) {
        const double fine = TileNoise(x, z, 18, 0, length, 2, 32);
        // The floor under the crimson wood, lit where the crowns open over the path.
        Rgba c = Litter(x, z, length, 0.45, 41);
        const double path = 40 + 22 * std::sin(2 * kPi * z / length);
        c = Mix(c, Shade(Grass(x, z, length, 30), 0.9), Band(x, path, 120, 60) * 0.35);
        // Red spider lilies along the path and in the clearing's far edge.
        const double lilies = std::max(Band(x, path + 42, 12, 5), Band(x, -455, 14, 6));
        if (lilies > 0 && TileNoise(x, z, 6, 0, length, 1, 33) > 0.6) c = Mix(c, Rgba{204, 36, 32, 255}, lilies * 0.9);
        c = Road(c, x, path, 26, fine);
        // The crowns close in at both sides.
        const double wander = 70 * (TileNoise(x, z, 220, 0, length, 2, 34) - 0.5) * 2;
        const double right = SmoothStep(150 + wander - 25, 150 + wander + 25, x);
        const double left = SmoothStep(-520 - wander + 25, -520 - wander - 25, x);
        const double wood = std::max(right, left);
        if (wood > 0) c = Mix(c, CanopyAt(x, z, 95, 0, length, CanopyPalette::Crimson, 35), wood);
        return c;
    });
}

Canvas PaintForestFloor(double width, double length) {
    return PaintGround(PixelsAlong(width) * 4 / 5, PixelsAlong(length) * 4 / 5, width, length, [=](double x, double z) {
        const double fine = TileNoise(x, z, 16, 0, length, 2, 52);
        Rgba c = Litter(x, z, length, 0.0, 51);
        // The trodden path (dark with wet leaves) and the brook.
        const double path = Band(x, 90 * std::sin(6 * kPi * z / length), 30, 8);
        c = Mix(c, Mix(Rgba{98, 72, 50, 255}, Rgba{120, 88, 58, 255}, fine), path * 0.85);
        c = Stream(c, x, 560 + 160 * std::sin(4 * kPi * z / length), 34, fine);
        // Old trees close in at the sides.
        const double edge = 1250 + 150 * (TileNoise(x, z, 260, 0, length, 2, 58) - 0.5) * 2;
        const double wood = SmoothStep(edge - 30, edge + 30, std::fabs(x));
        if (wood > 0) c = Mix(c, CanopyAt(x, z, 115, 0, length, CanopyPalette::Deep, 59), wood);
        return c;
    });
}

Canvas PaintHills(double tile) {
    Canvas c(256, 256);
    for (int py = 0; py < 256; ++py)
        for (int px = 0; px < 256; ++px) {
            const double x = (px + 0.5) / 256 * tile, z = (1.0 - (py + 0.5) / 256) * tile;
            c.set(px, py, CanopyAt(x, z, 100, tile, tile, CanopyPalette::Village, 61));
        }
    return c;
}
