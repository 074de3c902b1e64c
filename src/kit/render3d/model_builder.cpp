/*
 * Turns the polygons of a model file into one triangle list per material. The constructor settles
 * where each material's picture lies, AddPolygon appends coloured vertices to the material's list,
 * and Finish hands over the lists that got any. Finish moves the vertices out of the builder, so
 * it has to be the last call.
 */
#include "kit/render3d/model_builder.h"

#include <algorithm>
#include <utility>

#include "kit/system/paths.h"

ModelMeshBuilder::ModelMeshBuilder(const std::string& folder, std::vector<ModelFileMaterial> materials)
    : folder_(folder), materials_(std::move(materials)), batches_(materials_.size() + 1) {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!materials_[i].texture.empty()) {
            std::string name = materials_[i].texture;
            std::replace(name.begin(), name.end(), '/', '\\');
            // The file names the picture beside itself; a name that would
            // leave the model's folder is treated as a missing picture.
            if (IsContainedName(name)) batches_[i].texture = folder_ + name;
        }
}

void ModelMeshBuilder::AddPolygon(int material, const std::vector<const float*>& positions,
                                  const std::vector<const float*>& uvs) {
    // An index outside the material list, -1 included, takes the default white and the extra last
    // batch.
    const bool known = material >= 0 && static_cast<size_t>(material) < materials_.size();
    const ModelFileMaterial plain;
    const ModelFileMaterial& m = known ? materials_[static_cast<size_t>(material)] : plain;
    ModelBatch& batch = batches_[known ? static_cast<size_t>(material) : materials_.size()];
    auto corner = [&](size_t i) {
        static const float kNoUv[2] = {0.0f, 0.0f};
        const float* p = positions[i];
        // A corner without texture coordinates gets 0, 0.
        const float* t = i < uvs.size() && uvs[i] ? uvs[i] : kNoUv;
        batch.vertices.push_back({p[0], p[1], p[2], t[0], t[1], m.r, m.g, m.b, m.a});
    };
    // Corners 0 1 2 3 become the triangles 0 1 2 and 0 2 3; fewer than three corners add nothing.
    for (size_t i = 1; i + 1 < positions.size(); ++i) {
        corner(0);
        corner(i);
        corner(i + 1);
    }
}

bool ModelMeshBuilder::Finish(ModelMesh* mesh) {
    mesh->batches.clear();
    for (ModelBatch& batch : batches_)
        if (!batch.vertices.empty()) mesh->batches.push_back(std::move(batch));
    return !mesh->batches.empty();
}
