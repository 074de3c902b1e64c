// The few 4x4 matrices the 3D side needs, column-major as GL takes them.
// Column vectors: a matrix M turns point p into M * p.
#pragma once

struct Vec3f {
    float x, y, z;
};

struct Mat4 {
    float m[16];  // m[column * 4 + row]

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
};

Mat4 IdentityMatrix();
Mat4 Multiply(const Mat4& a, const Mat4& b);  // a * b: b applies first
Vec3f TransformPoint(const Mat4& m, Vec3f p);

// World to view: x right, y up, z along the view axis from eye toward target.
Mat4 LookAt(Vec3f eye, Vec3f target, Vec3f up);
// View to clip for a target of width x height pixels whose view axis passes
// through pixel (centreX, centreY), with the target's pixel rows running down
// like the 2D side's.
Mat4 Perspective(float fovY, float nearZ, float farZ, float centreX, float centreY, int width, int height);
// Scale, then turn about x, y and z (radians), then move.
Mat4 ModelMatrix(Vec3f position, Vec3f scale, Vec3f rotation);
