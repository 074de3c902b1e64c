/*
 * Computes procedural colour and noise at single points, with no stored state, so the same
 * arguments give the same result in whatever order pixels are painted. Randomness comes from
 * hashing integer cell coordinates with a seed. Patterns repeat because cell indices are wrapped
 * before hashing, after the cell size has been adjusted to fit the period. CanopyAt builds on the
 * same hash and on TileNoise for its leaf texture.
 */
#include "texture_paint.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t Wrap(int32_t i, int32_t period) {
    // Period 0 marks an axis that does not repeat. C++ remainders keep the sign of i, so -1 with
    // period 8 gives -1 and needs the correction to 7.
    if (period <= 0) return i;
    const int32_t m = i % period;
    return m < 0 ? m + period : m;
}

double PeriodicValueNoise(double x, double y, int32_t periodX, int32_t periodY, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    double tx = x - fx, ty = y - fy;
    // Eased weights have zero slope at the lattice points, which hides creases between cells.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const int32_t x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
    const int32_t y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
    const double a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
    const double c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

int32_t Cells(double period, double cellSize) {
    if (period <= 0) return 0;
    // At least one cell, because 0 means no repeat to the callers. Period 100 with cell size 14
    // gives 7 cells, each stretched to about 14.29 units.
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(period / cellSize)));
}

}  // namespace

double Hash01(int32_t a, int32_t b, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates hash repeatably. Changing a
    // constant here changes all the noise and crowns.
    uint32_t h = static_cast<uint32_t>(a) * 0x8DA6B343u ^ static_cast<uint32_t>(b) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double TileNoise(double x, double z, double cellSize, double periodX, double periodZ, int octaves, uint32_t seed) {
    const int32_t cellsX = Cells(periodX, cellSize), cellsZ = Cells(periodZ, cellSize);
    // Cell sizes that fit the periods exactly.
    const double sx = cellsX ? cellsX / periodX : 1.0 / cellSize;
    const double sz = cellsZ ? cellsZ / periodZ : 1.0 / cellSize;
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Frequency and cell count double together, so each octave still repeats over the same
        // period.
        const int32_t m = 1 << o;
        sum += PeriodicValueNoise(x * sx * m, z * sz * m, cellsX * m, cellsZ * m, seed + static_cast<uint32_t>(o) * 1013u) * amp;
        norm += amp;
        amp *= 0.5;
    }
    // Dividing by the summed weights keeps the result in 0..1; two octaves divide by 1.5. octaves
    // must be at least 1.
    return sum / norm;
}

double SmoothStep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double Band(double x, double centre, double hw, double soft) {
    // With hw 2 and soft 0.5 the result is 1 up to distance 1.5, 0.5 at 2 and 0 from 2.5. soft
    // must be above 0.
    return 1.0 - SmoothStep(hw - soft, hw + soft, std::fabs(x - centre));
}

Rgba Shade(Rgba c, double f) {
    // Clamping before the cast stops bright channels wrapping round: 200 * 1.5 becomes 255.
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Rgba CanopyAt(double x, double z, double cellSize, double periodX, double periodZ, CanopyPalette palette,
              uint32_t seed) {
    const int32_t cellsX = Cells(periodX, cellSize), cellsZ = Cells(periodZ, cellSize);
    // World units per cell here, the inverse of the scale in TileNoise.
    const double sx = cellsX ? periodX / cellsX : cellSize;
    const double sz = cellsZ ? periodZ / cellsZ : cellSize;
    const double gx = x / sx, gz = z / sz;
    const int32_t cx = static_cast<int32_t>(std::floor(gx)), cz = static_cast<int32_t>(std::floor(gz));
    // The nearest crown, measured in crown radii: crowns overlap a little.
    double best = 1e9, bdx = 0, bdz = 0;
    int32_t bx = 0, bz = 0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) {
            // Only the hash input is wrapped; the centre below keeps the unwrapped cell, so
            // distances stay right across the seam.
            const int32_t hx = Wrap(cx + dx, cellsX), hz = Wrap(cz + dz, cellsZ);
            const double px = cx + dx + 0.2 + 0.6 * Hash01(hx, hz, seed);
            const double pz = cz + dz + 0.2 + 0.6 * Hash01(hx, hz, seed + 1);
            // Radii run from 0.5 to 0.78 cells. A crown two cells away is at least 1.2 cells off,
            // over 1.5 radii, so the 3 by 3 search cannot miss one covering this point.
            const double r = 0.5 + 0.28 * Hash01(hx, hz, seed + 2);
            const double ex = (gx - px) / r, ez = (gz - pz) / r;
            const double d = std::sqrt(ex * ex + ez * ez);
            if (d < best) best = d, bdx = ex, bdz = ez, bx = hx, bz = hz;
        }
    const double pick = Hash01(bx, bz, seed + 3);
    Rgba crown;
    // Thresholds are cumulative: in Village a pick of 0.6 fails 0.55 and passes 0.75, so that
    // colour gets a 20 percent share.
    switch (palette) {
        case CanopyPalette::Village:  // mixed: maples, ginkgos, a few cedars
            crown = pick < 0.3   ? Rgba{178, 58, 36, 255}
                    : pick < 0.55 ? Rgba{206, 116, 44, 255}
                    : pick < 0.75 ? Rgba{212, 170, 62, 255}
                    : pick < 0.9  ? Rgba{64, 78, 46, 255}
                                  : Rgba{140, 82, 46, 255};
            break;
        case CanopyPalette::Crimson:  // the red wood
            crown = pick < 0.5    ? Rgba{172, 40, 34, 255}
                    : pick < 0.72 ? Rgba{204, 84, 38, 255}
                    : pick < 0.86 ? Rgba{214, 150, 54, 255}
                                  : Rgba{58, 70, 44, 255};
            break;
        case CanopyPalette::Deep:  // darker, older trees
            crown = pick < 0.4    ? Rgba{132, 36, 30, 255}
                    : pick < 0.65 ? Rgba{160, 82, 36, 255}
                    : pick < 0.8  ? Rgba{170, 128, 48, 255}
                                  : Rgba{42, 56, 38, 255};
            break;
    }
    const double leaves = TileNoise(x, z, 14.0, periodX, periodZ, 2, seed + 9);
    if (best > 1.0) {
        // Between crowns: the shade under the trees, a little lighter near a crown.
        const Rgba gap{44, 34, 28, 255};
        // The first term drops from 0.35 at the rim to 0 at 1.35 radii; leaves add up to 0.15.
        return Mix(gap, Shade(crown, 0.45), std::clamp(1.35 - best, 0.0, 0.35) + 0.15 * leaves);
    }
    // A dome lit from the upper left (toward -x, +z on the ground), darker at the rim.
    const double h = std::sqrt(std::max(0.0, 1.0 - best * best));
    // h is the height of a unit dome. The crown's centre gets 0.81, while the rim facing away from
    // the light is clamped to 0.45.
    const double light = 0.45 + 0.6 * std::clamp(h * 0.6 + (-bdx + bdz) * 0.3, 0.0, 1.0);
    return Shade(crown, light * (0.82 + 0.3 * leaves));
}
