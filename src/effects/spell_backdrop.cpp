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

}  // namespace

void StepSpellBackdrop(int32_t count) {
    g_count = count;
    MeshVertex* mesh = PlayfieldMesh();
    if (mesh == nullptr) return;
    const float t = static_cast<float>(count);
    for (int i = 0; i < kMeshVertexCount; ++i) {
        MeshVertex& m = mesh[i];
        // The resting place follows from the texture coordinates, which never move.
        const float bx = kMeshLeft + m.u * kMeshWidth, by = kMeshTop + m.v * kMeshHeight;
        // Two crossing waves drifting down the field, and a slow breath from the middle.
        const float breath = 1.0f + 0.015f * std::sin(t * 0.013f);
        const float cx = 210.0f + (bx - 210.0f) * breath, cy = 280.0f + (by - 280.0f) * breath;
        m.x = cx + kSwayX * std::sin(by * 0.021f - t * 0.031f) + 2.0f * std::sin(bx * 0.05f + t * 0.07f);
        m.y = cy + kSwayY * std::sin(bx * 0.017f + t * 0.023f) + 2.0f * std::cos(by * 0.043f - t * 0.05f);
    }
}

void DrawSpellBackdrop() {
    const MeshVertex* mesh = PlayfieldMesh();
    const KitImage texture = PlayfieldMeshTexture();
    if (mesh == nullptr || texture == -1) return;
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
