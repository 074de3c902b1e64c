#include "model_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// Hills beside the flat middle, rising over 1400 units and rolling along z
// with whole waves per segment, so one segment's far edge meets the next.
double GroundHeight(double x, double z, double length, double flatHalf) {
    const double out = std::fabs(x) - flatHalf;
    if (out <= 0.0) return 0.0;
    const double t = std::clamp(out / 1400.0, 0.0, 1.0);
    const double rise = t * t * (3.0 - 2.0 * t);
    const double waves = std::max(1.0, std::round(length / 1500.0));
    const double side = x < 0 ? 0.0 : 2.1;
    const double roll = 0.62 + 0.24 * std::sin(2 * kPi * waves * z / length + side) +
                        0.14 * std::sin(2 * kPi * (2 * waves + 1) * z / length + 2 * side + 0.7);
    return 420.0 * rise * roll + 0.12 * std::max(0.0, out - 1400.0);
}

// A surface of revolution around the y axis through (x, z): rings (y, r),
// bottom up. The texture's v runs from vTopY (0) down to vBottomY (1) by
// height, so a picture shaded from a lit top to a dark underside wraps the
// whole crown; u goes once around.
void AddLathe(ModelShape& shape, int material, double x, double z, const std::vector<std::pair<double, double>>& rings,
              int sides, double vTopY, double vBottomY) {
    auto v = [&](double y) { return std::clamp((vTopY - y) / (vTopY - vBottomY), 0.0, 1.0); };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const auto [y0, r0] = rings[i];
        const auto [y1, r1] = rings[i + 1];
        for (int k = 0; k < sides; ++k) {
            const double t0 = 2.0 * kPi * k / sides, t1 = 2.0 * kPi * (k + 1) / sides;
            const double u0 = static_cast<double>(k) / sides, u1 = static_cast<double>(k + 1) / sides;
            const Vec3 b0{x + r0 * std::sin(t0), y0, z + r0 * std::cos(t0)};
            const Vec3 b1{x + r0 * std::sin(t1), y0, z + r0 * std::cos(t1)};
            const Vec3 a0{x + r1 * std::sin(t0), y1, z + r1 * std::cos(t0)};
            const Vec3 a1{x + r1 * std::sin(t1), y1, z + r1 * std::cos(t1)};
            // Seen from outside, the larger angle is on the left.
            if (r1 <= 0.0)
                shape.AddTriangle(material, {x, y1, z}, b0, b1, {(u0 + u1) / 2, v(y1)}, {u0, v(y0)}, {u1, v(y0)});
            else if (r0 <= 0.0)
                shape.AddTriangle(material, a1, a0, {x, y0, z}, {u1, v(y1)}, {u0, v(y1)}, {(u0 + u1) / 2, v(y0)});
            else
                shape.AddQuad(material, a1, a0, b0, b1, {u1, v(y1)}, {u0, v(y1)}, {u0, v(y0)}, {u1, v(y0)});
        }
    }
}

// Crossed upright quads through the origin, seen from both sides.
void AddCrossedQuads(ModelShape& shape, int material, double halfWidth, double height, int planes) {
    for (int i = 0; i < planes; ++i) {
        const double a = kPi * i / planes, dx = halfWidth * std::cos(a), dz = halfWidth * std::sin(a);
        shape.AddQuad(material, {-dx, height, -dz}, {dx, height, dz}, {dx, 0, dz}, {-dx, 0, -dz}, {0, 0}, {1, 0},
                      {1, 1}, {0, 1}, true);
    }
}

}  // namespace

ModelData BuildGround(const std::string& name, double lengthWorld, double scale, double flatHalfWidth,
                      const std::string& texture, const std::string& hillTexture) {
    ModelData model;
    model.materials.push_back({"ground", 1.0, 1.0, 1.0, 1.0, texture});
    model.materials.push_back({"hills", 1.0, 1.0, 1.0, 1.0, hillTexture});
    ModelShape shape{name, {}, {}};
    // Columns: one across the flat middle (a flat quad needs no more), finer
    // where the hills rise, coarser on the far hills. Fewer triangles are
    // less vertex work every frame.
    std::vector<double> xs;
    for (double x = -kGroundWidth / 2; x < -kGroundPaintedHalf; x += 200.0) xs.push_back(x);
    for (double x = -kGroundPaintedHalf; x <= -flatHalfWidth + 0.5; x += 100.0) xs.push_back(x);
    for (size_t i = xs.size(); i-- > 0;) xs.push_back(-xs[i]);
    const int rows = std::max(4, static_cast<int>(std::lround(lengthWorld / 200.0)));
    const double hillTileZ = lengthWorld / std::max(1.0, std::round(lengthWorld / kHillTile));
    auto at = [&](double x, int r) {
        const double z = lengthWorld * r / rows;
        return Vec3{x / scale, GroundHeight(x, z, lengthWorld, flatHalfWidth) / scale, z / scale};
    };
    for (int r = 0; r < rows; ++r) {
        const double z0 = lengthWorld * r / rows, z1 = lengthWorld * (r + 1) / rows;
        for (size_t c = 0; c + 1 < xs.size(); ++c) {
            const double x0 = xs[c], x1 = xs[c + 1];
            const bool painted = x0 >= -kGroundPaintedHalf && x1 <= kGroundPaintedHalf;
            auto uv = [&](double x, double z) {
                if (painted) return UV{(x + kGroundPaintedHalf) / (2 * kGroundPaintedHalf), 1.0 - z / lengthWorld};
                return UV{x / kHillTile, -z / hillTileZ};
            };
            // Seen from above: far-left, far-right, near-right, near-left.
            shape.AddQuad(painted ? 0 : 1, at(x0, r + 1), at(x1, r + 1), at(x1, r), at(x0, r), uv(x0, z1),
                          uv(x1, z1), uv(x1, z0), uv(x0, z0));
        }
    }
    model.shapes.push_back(std::move(shape));
    return model;
}

ModelData BuildTree() {
    ModelData model;
    model.materials.push_back({"bark", 1.0, 1.0, 1.0, 1.0, "field_tree_bark.png"});
    model.materials.push_back({"leaves", 1.0, 1.0, 1.0, 1.0, "field_tree_leaves.png"});
    ModelShape trunk{"trunk", {}, {}};
    AddLathe(trunk, 0, 0, 0, {{0, 15}, {40, 11}, {100, 9}, {150, 5}}, 6, 150, 0);
    ModelShape crown{"crown", {}, {}};
    // One broad dome with two lumps leaning out, all shaded by height alike.
    const double top = 282, bottom = 92;
    AddLathe(crown, 1, 0, 0, {{96, 0}, {112, 62}, {145, 104}, {185, 112}, {225, 96}, {258, 62}, {282, 0}}, 10, top,
             bottom);
    AddLathe(crown, 1, -62, 26, {{100, 0}, {118, 44}, {150, 58}, {182, 40}, {200, 0}}, 7, top, bottom);
    AddLathe(crown, 1, 56, -30, {{112, 0}, {130, 40}, {165, 54}, {200, 34}, {216, 0}}, 7, top, bottom);
    model.shapes.push_back(std::move(trunk));
    model.shapes.push_back(std::move(crown));
    return model;
}

ModelData BuildBillboardTree() {
    ModelData model;
    model.materials.push_back({"tree", 1.0, 1.0, 1.0, 1.0, "field_tree_billboard.png"});
    ModelShape shape{"billboard", {}, {}};
    AddCrossedQuads(shape, 0, 105, 300, 2);
    model.shapes.push_back(std::move(shape));
    return model;
}

ModelData BuildRicePlant() {
    ModelData model;
    model.materials.push_back({"rice", 1.0, 1.0, 1.0, 1.0, "field_rice.png"});
    ModelShape shape{"rice", {}, {}};
    AddCrossedQuads(shape, 0, 30, 80, 3);
    model.shapes.push_back(std::move(shape));
    return model;
}

ModelData BuildStall() {
    ModelData model;
    model.materials.push_back({"wood", 1.0, 1.0, 1.0, 1.0, "forest_stall_wood.png"});
    model.materials.push_back({"awning", 1.0, 1.0, 1.0, 1.0, "forest_stall_awning.png"});
    model.materials.push_back({"persimmons", 0.93, 0.45, 0.12, 1.0, ""});
    model.materials.push_back({"pumpkins", 0.55, 0.42, 0.18, 1.0, ""});
    ModelShape frame{"frame", {}, {}};
    for (double x : {-80.0, 74.0})
        for (double z : {-45.0, 39.0}) frame.AddBox(0, {x, 0, z}, {x + 6, z < 0 ? 120.0 : 140.0, z + 6});
    frame.AddBox(0, {-84, 0, -52}, {84, 55, -38});   // the counter
    frame.AddBox(0, {-84, 55, -56}, {84, 60, -30});  // its top board
    frame.AddBox(0, {-84, 0, 40}, {84, 100, 46});    // the back wall
    frame.AddBox(2, {-70, 60, -52}, {-30, 74, -36});  // baskets of persimmons on the counter
    frame.AddBox(2, {-20, 60, -52}, {20, 70, -36});
    frame.AddBox(3, {32, 60, -52}, {70, 78, -34});
    ModelShape roof{"roof", {}, {}};
    // The awning slopes from the back (140) down over the counter (115).
    roof.AddQuad(1, {-95, 142, 52}, {95, 142, 52}, {95, 112, -68}, {-95, 112, -68}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, true);
    model.shapes.push_back(std::move(frame));
    model.shapes.push_back(std::move(roof));
    return model;
}
