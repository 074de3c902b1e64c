// Building the playfield mesh.
#include "app/assets/playfield_mesh.h"

#include <new>

#include "app/assets/picture_table.h"

namespace {

MeshVertex* g_mesh = nullptr;

MeshVertex Vertex(float x, float y) {
    return {x, y, (x - kMeshLeft) / (kMeshRight - kMeshLeft), (y - kMeshTop) / (kMeshBottom - kMeshTop)};
}

}  // namespace

bool BuildPlayfieldMesh() {
    if (!g_mesh) g_mesh = new (std::nothrow) MeshVertex[kMeshVertexCount];
    if (!g_mesh) return false;
    MeshVertex* out = g_mesh;
    for (int row = 0; row < kMeshRows; ++row) {
        // Odd rows are shifted so that the cell corners of neighbouring rows
        // do not line up, which hides the grid when the mesh is bent.
        float shift = (row % 2) ? kMeshCellWidth / 4 : 0.0f;
        float top = kMeshTop + kMeshCellHeight * row;
        float bottom = top + kMeshCellHeight;
        for (int column = 0; column < kMeshColumns; ++column) {
            float left = kMeshLeft + kMeshCellWidth * column + shift;
            float right = left + kMeshCellWidth;
            MeshVertex topLeft = Vertex(left, top), topRight = Vertex(right, top);
            MeshVertex bottomLeft = Vertex(left, bottom), bottomRight = Vertex(right, bottom);
            *out++ = topLeft;
            *out++ = topRight;
            *out++ = bottomLeft;
            *out++ = topRight;
            *out++ = bottomRight;
            *out++ = bottomLeft;
        }
    }
    return true;
}

void ReleasePlayfieldMesh() {
    delete[] g_mesh;
    g_mesh = nullptr;
}

MeshVertex* PlayfieldMesh() { return g_mesh; }

KitImage PlayfieldMeshTexture() { return Picture("img\\sippou.png"); }
