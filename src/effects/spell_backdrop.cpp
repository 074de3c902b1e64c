#include "effects/spell_backdrop.h"

#include <cmath>

#include "app/assets/playfield_mesh.h"
#include "kit/kit.h"

namespace {

constexpr float kMeshWidth = kMeshRight - kMeshLeft, kMeshHeight = kMeshBottom - kMeshTop;
// How far the waves push a vertex, in pixels; below a mesh cell, so the
// pattern bends without folding over itself.
constexpr float kSwayX = 7.0f, kSwayY = 6.0f;

int32_t g_count = 0;
// A step has come since the mesh was last bent. Only drawing reads the mesh,
// so it is bent when drawn, for the last step's count: a replay checked
// without pictures never pays for it.
bool g_bendDue = false;

// The waves' parts that depend on the resting x alone, or on the resting y
// alone: the same for every vertex of a grid column or of a row edge.
struct ColumnWaves {
    float x;        // the column's place after the breath
    float wobbleX;  // its small sideways push
    float swayY;    // its vertical push
};
struct RowWaves {
    float y;
    float swayX;
    float wobbleY;
};

ColumnWaves Column(float u, float t, float breath) {
    // The resting place follows from the texture coordinates, which never move.
    const float bx = kMeshLeft + u * kMeshWidth;
    return {210.0f + (bx - 210.0f) * breath, 2.0f * std::sin(bx * 0.05f + t * 0.07f),
            kSwayY * std::sin(bx * 0.017f + t * 0.023f)};
}

RowWaves Row(float v, float t, float breath) {
    const float by = kMeshTop + v * kMeshHeight;
    return {280.0f + (by - 280.0f) * breath, kSwayX * std::sin(by * 0.021f - t * 0.031f),
            2.0f * std::cos(by * 0.043f - t * 0.05f)};
}

void Place(MeshVertex& m, const ColumnWaves& c, const RowWaves& r) {
    m.x = c.x + r.swayX + c.wobbleX;
    m.y = r.y + c.swayY + r.wobbleY;
}

constexpr int kRowVertices = kMeshColumns * 6;

// Two crossing waves drifting down the field, and a slow breath from the
// middle. Cells lie row by row, six vertices each (top-left, top-right,
// bottom-left, top-right, bottom-right, bottom-left); neighbouring cells
// share their corners, and the rows of one parity share their columns (odd
// rows are shifted), so the waves are worked out once per column and row
// edge rather than for every vertex.
void BendMesh(MeshVertex* mesh, int32_t count) {
    const float t = static_cast<float>(count);
    const float breath = 1.0f + 0.015f * std::sin(t * 0.013f);
    ColumnWaves columns[2][kMeshColumns + 1];
    for (int parity = 0; parity < 2; ++parity) {
        const MeshVertex* row = mesh + parity * kRowVertices;
        for (int c = 0; c < kMeshColumns; ++c) columns[parity][c] = Column(row[c * 6].u, t, breath);
        columns[parity][kMeshColumns] = Column(row[(kMeshColumns - 1) * 6 + 1].u, t, breath);
    }
    RowWaves edges[kMeshRows + 1];
    for (int r = 0; r < kMeshRows; ++r) edges[r] = Row(mesh[r * kRowVertices].v, t, breath);
    edges[kMeshRows] = Row(mesh[(kMeshRows - 1) * kRowVertices + 2].v, t, breath);

    for (int r = 0; r < kMeshRows; ++r) {
        const ColumnWaves* column = columns[r % 2];
        const RowWaves& top = edges[r];
        const RowWaves& bottom = edges[r + 1];
        MeshVertex* v = mesh + r * kRowVertices;
        for (int c = 0; c < kMeshColumns; ++c, v += 6) {
            Place(v[0], column[c], top);
            Place(v[1], column[c + 1], top);
            Place(v[2], column[c], bottom);
            Place(v[3], column[c + 1], top);
            Place(v[4], column[c + 1], bottom);
            Place(v[5], column[c], bottom);
        }
    }
}

}  // namespace

void StepSpellBackdrop(int32_t count) {
    g_count = count;
    g_bendDue = true;
}

void DrawSpellBackdrop() {
    MeshVertex* mesh = PlayfieldMesh();
    if (mesh == nullptr) return;
    if (g_bendDue) {
        BendMesh(mesh, g_count);
        g_bendDue = false;
    }
    const KitImage texture = PlayfieldMeshTexture();
    if (texture == -1) return;
    // The pattern's colour turns slowly between violet and blue.
    const float t = static_cast<float>(g_count);
    const int r = static_cast<int>(190.0f + 50.0f * std::sin(t * 0.011f));
    const int b = static_cast<int>(220.0f + 35.0f * std::sin(t * 0.017f + 1.0f));
    SetBlendMode(kBlendNone, 255);
    SetDrawTint(r, 200, b);
    for (int cell = 0; cell < kMeshColumns * kMeshRows; ++cell) {
        // Each cell's two triangles share their corners: top-left, top-right,
        // bottom-left, then top-right, bottom-right, bottom-left.
        const MeshVertex* v = mesh + cell * 6;
        const float xs[4] = {v[0].x, v[1].x, v[4].x, v[2].x};
        const float ys[4] = {v[0].y, v[1].y, v[4].y, v[2].y};
        DrawImageQuadPart(xs, ys, v[0].u, v[0].v, v[4].u, v[4].v, texture, false);
    }
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendNone, 255);
}
