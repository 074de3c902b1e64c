// The playfield mesh: a grid of triangles over the field picture, textured
// with the whole of "img\sippou.png", which bosses draw as a screen effect.
#pragma once

#include "kit/kit.h"

struct MeshVertex {
    float x, y;  // field picture pixels
    float u, v;  // texture coordinates, 0..1 over the mesh rectangle
};

constexpr int kMeshColumns = 20;
constexpr int kMeshRows = 28;
constexpr float kMeshLeft = -20.0f, kMeshTop = -10.0f, kMeshRight = 440.0f, kMeshBottom = 550.0f;
constexpr float kMeshCellWidth = (kMeshRight - kMeshLeft) / kMeshColumns;   // 23
constexpr float kMeshCellHeight = (kMeshBottom - kMeshTop) / kMeshRows;     // 20
constexpr int kMeshVertexCount = kMeshColumns * kMeshRows * 6;              // 3360

// Allocates and fills the mesh; false when the buffer cannot be allocated.
bool BuildPlayfieldMesh();
void ReleasePlayfieldMesh();
// kMeshVertexCount vertices, three per triangle, two triangles per cell, cells
// row by row; null before BuildPlayfieldMesh. Writable: effects move them.
MeshVertex* PlayfieldMesh();
// The mesh's texture, the whole of "img\sippou.png".
KitImage PlayfieldMeshTexture();
