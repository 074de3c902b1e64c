/*
 * Builds the matrices that carry a model's points into the world, then into view space, then into
 * clip space. Points are column vectors, so in Multiply(a, b) the matrix b acts first, and the
 * whole chain is perspective times view times model. View space has x right, y up and z forward,
 * so a larger z is farther away. The functions keep no state.
 */
#include "kit/render3d/matrix3d.h"

#include <cmath>

namespace {

Vec3f Sub(Vec3f a, Vec3f b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(Vec3f a, Vec3f b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3f Cross(Vec3f a, Vec3f b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The negated test also sends a NaN length to the fallback, not only a vector too short to give a
// direction.
Vec3f Normalise(Vec3f v, Vec3f fallback) {
    const float length = std::sqrt(Dot(v, v));
    if (!(length > 1e-12f)) return fallback;
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

Mat4 IdentityMatrix() {
    Mat4 r{};
    for (int i = 0; i < 4; ++i) r.at(i, i) = 1.0f;
    return r;
}

Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 r{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

// Leaves out the fourth row and does not divide by w, so it suits model and view matrices but not
// the result of Perspective.
Vec3f TransformPoint(const Mat4& m, Vec3f p) {
    return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
            m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
            m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3)};
}

Mat4 LookAt(Vec3f eye, Vec3f target, Vec3f up) {
    // A target at the eye gives no direction, so the view then runs along world z.
    const Vec3f z = Normalise(Sub(target, eye), {0.0f, 0.0f, 1.0f});
    // An up vector along the view axis leaves the roll open: take world y, or z.
    Vec3f x = Normalise(Cross(up, z), {0.0f, 0.0f, 0.0f});
    // The zero fallback above is a marker that a unit vector cannot equal, so exact comparison
    // works. Looking straight up, |z.y| is 1, and world z serves as the up vector.
    if (x.x == 0.0f && x.y == 0.0f && x.z == 0.0f)
        x = Normalise(Cross(std::fabs(z.y) < 0.99f ? Vec3f{0, 1, 0} : Vec3f{0, 0, 1}, z), {1, 0, 0});
    // Both inputs are perpendicular unit vectors, so y has unit length already; it is the up
    // vector squared to the view axis.
    const Vec3f y = Cross(z, x);
    Mat4 r = IdentityMatrix();
    const Vec3f axes[3] = {x, y, z};
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = axes[row].x;
        r.at(row, 1) = axes[row].y;
        r.at(row, 2) = axes[row].z;
        // Moves the eye to the origin: with the eye at (0, 0, -5) looking along +z this gives 5,
        // the depth of the world's origin.
        r.at(row, 3) = -Dot(axes[row], eye);
    }
    return r;
}

Mat4 Perspective(float fovY, float nearZ, float farZ, float centreX, float centreY, int width, int height) {
    // A view point (X, Y, Z) lands on pixel (cx + f X / Z, cy - f Y / Z), f the
    // focal length in pixels; pixel row 0 is the 2D side's clip y of -1.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float f = 0.5f * h / std::tan(0.5f * fovY);
    Mat4 r{};
    r.at(0, 0) = 2.0f * f / w;
    // This term is multiplied by Z and later divided by w, which is also Z, so the shift is the
    // same at every depth. For width 640, a centre of 320 gives 0 and 480 gives 0.5.
    r.at(0, 2) = 2.0f * centreX / w - 1.0f;
    r.at(1, 1) = -2.0f * f / h;
    r.at(1, 2) = 2.0f * centreY / h - 1.0f;
    // Maps nearZ to -1 and farZ to 1 after the divide. With 1 and 3 the terms are 2 and -3: Z = 1
    // gives -1, and Z = 3 gives 3 / 3 = 1.
    r.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
    r.at(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
    r.at(3, 2) = 1.0f;
    return r;
}

Mat4 ModelMatrix(Vec3f position, Vec3f scale, Vec3f rotation) {
    const float cx = std::cos(rotation.x), sx = std::sin(rotation.x);
    const float cy = std::cos(rotation.y), sy = std::sin(rotation.y);
    const float cz = std::cos(rotation.z), sz = std::sin(rotation.z);
    Mat4 rx = IdentityMatrix(), ry = IdentityMatrix(), rz = IdentityMatrix(), s = IdentityMatrix();
    rx.at(1, 1) = cx, rx.at(1, 2) = -sx, rx.at(2, 1) = sx, rx.at(2, 2) = cx;
    ry.at(0, 0) = cy, ry.at(0, 2) = sy, ry.at(2, 0) = -sy, ry.at(2, 2) = cy;
    rz.at(0, 0) = cz, rz.at(0, 1) = -sz, rz.at(1, 0) = sz, rz.at(1, 1) = cz;
    s.at(0, 0) = scale.x, s.at(1, 1) = scale.y, s.at(2, 2) = scale.z;
    // The rightmost factor acts first: scale, then the turns about x, y and z. Another order would
    // change the pose of a model turned about more than one axis.
    Mat4 r = Multiply(rz, Multiply(ry, Multiply(rx, s)));
    // The product has no translation yet, so filling the last column equals moving afterwards; the
    // position is neither scaled nor turned.
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}
