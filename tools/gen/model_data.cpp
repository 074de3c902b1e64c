/*
 * Builds shapes by appending vertices and the faces that index them. Tubes and boxes are cut into
 * quads and triangles, so the rules for winding and texture corners rest on AddTriangle and
 * AddQuad. Each of those calls adds vertices of its own, so neighbouring faces repeat the corners
 * where they meet.
 */
#include "model_data.h"

#include <cmath>

int ModelShape::AddVertex(Vec3 p) {
    vertices.push_back(p);
    return static_cast<int>(vertices.size()) - 1;
}

void ModelShape::AddTriangle(int material, Vec3 a, Vec3 b, Vec3 c, UV ua, UV ub, UV uc) {
    // A braced list is evaluated left to right, so the vertices are stored in the order a, b, c
    // with any compiler.
    faces.push_back({material, {AddVertex(a), AddVertex(b), AddVertex(c)}, {ua, ub, uc}});
}

void ModelShape::AddQuad(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 d, UV ua, UV ub, UV uc, UV ud, bool twoSided) {
    const int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c), id = AddVertex(d);
    faces.push_back({material, {ia, ib, ic, id}, {ua, ub, uc, ud}});
    // The back face reuses the four vertices in reverse order, and each corner keeps its own
    // texture point.
    if (twoSided) faces.push_back({material, {ib, ia, id, ic}, {ub, ua, ud, uc}});
}

// The ends stay open, as no caps are added.
void ModelShape::AddTube(int material, double x, double z, double y0, double y1, double r0, double r1, int sides) {
    constexpr double kPi = 3.141592653589793;
    for (int i = 0; i < sides; ++i) {
        // Angle 0 points to +z and a quarter turn to +x. With four sides, the first spans 0 to 90
        // degrees and u from 0 to 0.25.
        const double t0 = 2.0 * kPi * i / sides, t1 = 2.0 * kPi * (i + 1) / sides;
        const double u0 = static_cast<double>(i) / sides, u1 = static_cast<double>(i + 1) / sides;
        const Vec3 b0{x + r0 * std::sin(t0), y0, z + r0 * std::cos(t0)};
        const Vec3 b1{x + r0 * std::sin(t1), y0, z + r0 * std::cos(t1)};
        // Seen from outside, the larger angle is on the left.
        if (r1 <= 0.0) {
            // The tip is a single point, so it takes the u halfway across its side; a quad would
            // have two corners in one place.
            AddTriangle(material, {x, y1, z}, b0, b1, {(u0 + u1) / 2, 0}, {u0, 1}, {u1, 1});
        } else {
            const Vec3 a0{x + r1 * std::sin(t0), y1, z + r1 * std::cos(t0)};
            const Vec3 a1{x + r1 * std::sin(t1), y1, z + r1 * std::cos(t1)};
            AddQuad(material, a1, a0, b0, b1, {u1, 0}, {u0, 0}, {u0, 1}, {u1, 1});
        }
    }
}

// `lo` must be below `hi` on each axis, because swapping one pair turns the faces inward.
void ModelShape::AddBox(int material, Vec3 lo, Vec3 hi) {
    const UV tl{0, 0}, tr{1, 0}, br{1, 1}, bl{0, 1};
    // front (-z), back (+z), left (-x), right (+x), top, bottom
    AddQuad(material, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, tl, tr, br, bl);
    // Seen from behind, +x lies on the left, so this face starts at hi.x where the front starts at
    // lo.x.
    AddQuad(material, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, tl, tr, br, bl);
    AddQuad(material, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, tl, tr, br, bl);
    AddQuad(material, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, tl, tr, br, bl);
    AddQuad(material, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, tl, tr, br, bl);
    AddQuad(material, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, tl, tr, br, bl);
}
