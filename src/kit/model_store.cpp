// The kit's model operations: a loaded model is its mesh in memory, found
// by handle. Drawing arrives with the 3D field background.
#include <algorithm>
#include <cctype>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "kit/file_read.h"
#include "kit/kit.h"
#include "kit/model_mesh.h"
#include "kit/paths.h"

namespace {

// A handle is an index into this vector. A deleted model leaves a null slot instead of being
// erased, so the handles behind it keep their meaning, and the unique_ptr keeps each mesh at its
// address when the vector grows.
std::vector<std::unique_ptr<ModelMesh>>& Models() {
    static std::vector<std::unique_ptr<ModelMesh>> models;
    return models;
}

// Only the path is folded to lower case, so the suffix must be given in lower case: "A.MQO"
// matches ".mqo".
bool EndsWith(std::string_view path, std::string_view suffix) {
    if (path.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

}  // namespace

size_t ModelMesh::TriangleCount() const {
    size_t n = 0;
    for (const ModelBatch& batch : batches) n += batch.vertices.size() / 3;
    return n;
}

// The first vertex seeds both corners, so the caller need not initialise them. With no vertices
// the result is false and min and max stay untouched.
bool ModelMesh::Bounds(float min[3], float max[3]) const {
    bool any = false;
    for (const ModelBatch& batch : batches)
        for (const ModelVertex& v : batch.vertices) {
            const float p[3] = {v.x, v.y, v.z};
            for (int i = 0; i < 3; ++i) {
                min[i] = any ? std::min(min[i], p[i]) : p[i];
                max[i] = any ? std::max(max[i], p[i]) : p[i];
            }
            any = true;
        }
    return any;
}

KitModel LoadModel(std::string_view path) {
    const bool mqo = EndsWith(path, ".mqo");
    if (!mqo && !EndsWith(path, ".x")) return -1;
    // The folder keeps its trailing separator: "img\a.x" gives "img\", and a path without a
    // separator gives an empty folder.
    const size_t slash = path.find_last_of('\\');
    const std::string folder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1));
    auto mesh = std::make_unique<ModelMesh>();
    try {
        std::string text;
        if (!ReadWholeFile(NativePath(path), &text)) return -1;
        if (!(mqo ? ParseMqoModel(text, folder, mesh.get()) : ParseXModel(text, folder, mesh.get()))) return -1;
    } catch (const std::bad_alloc&) {
        return -1;  // too large to hold: refused like a damaged file
    }
    auto& models = Models();
    // The lowest empty slot is used first, so the handle of a deleted model can later name a new
    // one. The mesh gets here only after parsing succeeded; a failed load takes no slot.
    for (size_t i = 0; i < models.size(); ++i)
        if (!models[i]) {
            models[i] = std::move(mesh);
            return static_cast<KitModel>(i);
        }
    models.push_back(std::move(mesh));
    return static_cast<KitModel>(models.size() - 1);
}

// The store keeps ownership: the pointer is good until DeleteModel is called for this handle. A
// deleted slot gives null, just as an out-of-range handle does.
const ModelMesh* GetModelMesh(KitModel model) {
    const auto& models = Models();
    if (model < 0 || static_cast<size_t>(model) >= models.size()) return nullptr;
    return models[static_cast<size_t>(model)].get();
}

int DeleteModel(KitModel model) {
    auto& models = Models();
    if (model < 0 || static_cast<size_t>(model) >= models.size() || !models[static_cast<size_t>(model)]) return -1;
    models[static_cast<size_t>(model)].reset();
    return 0;
}

int DrawModel(KitModel model) { return GetModelMesh(model) ? 0 : -1; }
