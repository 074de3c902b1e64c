// Models in memory: what LoadModel keeps for a .mqo or .x file, ready for a
// GL renderer to upload. Positions are world units as stored in the file
// (x right, y up, z into the screen); texture coordinates have v down from
// the top of the picture; triangles keep the file's corner order (clockwise
// seen from the front).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"

struct ModelVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;  // the material's colour
};

// All triangles of one material: every three vertices make a triangle.
struct ModelBatch {
    std::string texture;  // game path of the picture ("model_object\tree.png"), "" for none
    std::vector<ModelVertex> vertices;
};

struct ModelMesh {
    std::vector<ModelBatch> batches;

    size_t TriangleCount() const;
    // Bounding box of every vertex; false when the mesh is empty.
    bool Bounds(float min[3], float max[3]) const;
};

// Parse the text of a model file; folder is the model's own game folder
// ("model_object\") that texture names are relative to. False for anything
// damaged or outside the subset the game's models use.
bool ParseMqoModel(std::string_view text, const std::string& folder, ModelMesh* mesh);
bool ParseXModel(std::string_view text, const std::string& folder, ModelMesh* mesh);

// The mesh of a loaded model; null for a handle that is not loaded.
const ModelMesh* GetModelMesh(KitModel model);
