// Shared by the .mqo and .x readers: materials and the triangles that the
// polygons of a file become.
#pragma once

#include <string>
#include <vector>

#include "kit/render3d/model_mesh.h"

struct ModelFileMaterial {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    std::string texture;  // as written in the file
};

class ModelMeshBuilder {
public:
    ModelMeshBuilder(const std::string& folder, std::vector<ModelFileMaterial> materials);
    // A polygon of 3 or more corners (a fan from the first corner); material
    // -1 is plain white. Positions are xyz triples, uvs uv pairs per corner.
    void AddPolygon(int material, const std::vector<const float*>& positions, const std::vector<const float*>& uvs);
    // Moves the non-empty batches into mesh; false when there is no triangle.
    bool Finish(ModelMesh* mesh);

private:
    std::string folder_;
    std::vector<ModelFileMaterial> materials_;
    std::vector<ModelBatch> batches_;  // one per material, then one for -1
};
