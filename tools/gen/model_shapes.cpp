#include "model_shapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// Height of the ground at world (x, z): flat in the middle, hills beyond.
double GroundHeight(double x, double z, double length) {
    const double side = std::clamp((std::fabs(x) - 1000.0) / 900.0, 0.0, 1.0);
    const double wave = 0.65 + 0.35 * std::sin(2 * kPi * z / length * 2 + (x < 0 ? 0.0 : 2.0));
    return side * side * 260.0 * wave;
}

// A surface of revolution around the y axis through (x, z): rings (y, r).
void AddLathe(ModelShape& shape, int material, double x, double z, const std::vector<std::pair<double, double>>& rings,
              int sides) {
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        shape.AddTube(material, x, z, rings[i].first, rings[i + 1].first, rings[i].second, rings[i + 1].second, sides);
}

}  // namespace

ModelData BuildGround(const std::string& name, double lengthWorld, double scale, const std::string& texture) {
    ModelData model;
    model.materials.push_back({"ground", 1.0, 1.0, 1.0, 1.0, texture});
    ModelShape shape{name, {}, {}};
    const int columns = 36;
    const int rows = std::max(4, static_cast<int>(std::lround(lengthWorld / 150.0)));
    auto at = [&](int c, int r) {
        const double x = kGroundWidth * c / columns - kGroundWidth / 2, z = lengthWorld * r / rows;
        return Vec3{x / scale, GroundHeight(x, z, lengthWorld) / scale, z / scale};
    };
    auto uv = [&](int c, int r) { return UV{static_cast<double>(c) / columns, 1.0 - static_cast<double>(r) / rows}; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            // Seen from above: far-left, far-right, near-right, near-left.
            shape.AddQuad(0, at(c, r + 1), at(c + 1, r + 1), at(c + 1, r), at(c, r), uv(c, r + 1), uv(c + 1, r + 1),
                          uv(c + 1, r), uv(c, r));
    model.shapes.push_back(std::move(shape));
    return model;
}

ModelData BuildTree() {
    ModelData model;
    model.materials.push_back({"bark", 1.0, 1.0, 1.0, 1.0, "field_tree_bark.png"});
    model.materials.push_back({"leaves", 1.0, 1.0, 1.0, 1.0, "field_tree_leaves.png"});
    ModelShape trunk{"trunk", {}, {}};
    AddLathe(trunk, 0, 0, 0, {{0, 16}, {60, 11}, {130, 8}}, 8);
    ModelShape crown{"crown", {}, {}};
    AddLathe(crown, 1, 0, 0, {{95, 0.1}, {120, 70}, {170, 95}, {220, 80}, {255, 45}, {272, 0}}, 10);
    AddLathe(crown, 1, -55, 20, {{100, 0.1}, {125, 45}, {160, 55}, {195, 30}, {205, 0}}, 8);
    AddLathe(crown, 1, 50, -25, {{110, 0.1}, {135, 40}, {170, 50}, {200, 25}, {210, 0}}, 8);
    model.shapes.push_back(std::move(trunk));
    model.shapes.push_back(std::move(crown));
    return model;
}

ModelData BuildBillboardTree() {
    ModelData model;
    model.materials.push_back({"tree", 1.0, 1.0, 1.0, 1.0, "field_tree_billboard.png"});
    ModelShape shape{"billboard", {}, {}};
    const double w = 90, h = 280;
    shape.AddQuad(0, {-w, h, 0}, {w, h, 0}, {w, 0, 0}, {-w, 0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, true);
    shape.AddQuad(0, {0, h, w}, {0, h, -w}, {0, 0, -w}, {0, 0, w}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, true);
    model.shapes.push_back(std::move(shape));
    return model;
}

ModelData BuildRicePlant() {
    ModelData model;
    model.materials.push_back({"rice", 1.0, 1.0, 1.0, 1.0, "field_rice.png"});
    ModelShape shape{"rice", {}, {}};
    const double w = 22, h = 70;
    for (int i = 0; i < 3; ++i) {
        const double a = kPi * i / 3, dx = w * std::cos(a), dz = w * std::sin(a);
        shape.AddQuad(0, {-dx, h, -dz}, {dx, h, dz}, {dx, 0, dz}, {-dx, 0, -dz}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, true);
    }
    model.shapes.push_back(std::move(shape));
    return model;
}

ModelData BuildStall() {
    ModelData model;
    model.materials.push_back({"wood", 1.0, 1.0, 1.0, 1.0, "forest_stall_wood.png"});
    model.materials.push_back({"awning", 1.0, 1.0, 1.0, 1.0, "forest_stall_awning.png"});
    model.materials.push_back({"goods", 0.85, 0.62, 0.25, 1.0, ""});
    ModelShape frame{"frame", {}, {}};
    for (double x : {-80.0, 74.0})
        for (double z : {-45.0, 39.0}) frame.AddBox(0, {x, 0, z}, {x + 6, z < 0 ? 120.0 : 140.0, z + 6});
    frame.AddBox(0, {-84, 0, -52}, {84, 55, -38});  // the counter
    frame.AddBox(0, {-84, 55, -56}, {84, 60, -30});  // its top board
    frame.AddBox(0, {-84, 0, 40}, {84, 100, 46});    // the back wall
    frame.AddBox(2, {-60, 60, -50}, {-20, 75, -36});  // goods on the counter
    frame.AddBox(2, {10, 60, -50}, {50, 70, -36});
    ModelShape roof{"roof", {}, {}};
    // The awning slopes from the back (140) down over the counter (115).
    roof.AddQuad(1, {-95, 142, 52}, {95, 142, 52}, {95, 112, -68}, {-95, 112, -68}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, true);
    model.shapes.push_back(std::move(frame));
    model.shapes.push_back(std::move(roof));
    return model;
}
