// The kit's model table: a loaded model is its mesh in memory and its GPU
// copy, found by handle, with the transform of its next draw.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "kit/draw/gl_context.h"
#include "kit/system/file_read.h"
#include "kit/kit.h"
#include "kit/render3d/model_queue.h"
#include "kit/render3d/model_record.h"
#include "kit/system/paths.h"

namespace {

// A handle is an index into this table. Deleting empties a slot without shifting the others, so
// their handles stay good, and the records sit behind pointers, so they stay put when the table
// grows.
std::vector<std::unique_ptr<ModelRecord>>& Models() {
    // Never destroyed: a program leaving without KitEnd must not call GL during exit.
    static auto& models = *new std::vector<std::unique_ptr<ModelRecord>>;
    return models;
}

// Ignores the case of the path only, so the suffix has to be given in lower case: "Tree.MQO" ends
// with ".mqo".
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

// Leaves min and max unwritten when there is no vertex.
bool ModelMesh::Bounds(float min[3], float max[3]) const {
    bool any = false;
    for (const ModelBatch& batch : batches)
        for (const ModelVertex& v : batch.vertices) {
            const float p[3] = {v.x, v.y, v.z};
            for (int i = 0; i < 3; ++i) {
                // The first vertex sets both corners of the box, so the caller need not prepare
                // them.
                min[i] = any ? std::min(min[i], p[i]) : p[i];
                max[i] = any ? std::max(max[i], p[i]) : p[i];
            }
            any = true;
        }
    return any;
}

// Reads, parses and measures the file, uploads it if that is possible now, then gives it a handle.
// The record enters the table last, so a failure on the way returns -1 and leaves no half-loaded
// model behind.
KitModel LoadModel(std::string_view path) {
    const bool mqo = EndsWith(path, ".mqo");
    if (!mqo && !EndsWith(path, ".x")) return -1;
    const size_t slash = path.find_last_of('\\');
    // The folder keeps its last backslash, since texture names are appended directly:
    // "model_object\tree.mqo" gives "model_object\".
    const std::string folder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1));
    auto record = std::make_unique<ModelRecord>();
    try {
        std::string text;
        if (!ReadWholeFile(NativePath(path), &text)) return -1;
        if (!(mqo ? ParseMqoModel(text, folder, &record->mesh) : ParseXModel(text, folder, &record->mesh))) return -1;
    } catch (const std::bad_alloc&) {
        return -1;  // too large to hold: refused like a damaged file
    }
    float lo[3], hi[3];
    if (record->mesh.Bounds(lo, hi)) {
        // The sphere sits at the middle of the bounding box and reaches its corners. A box of 2 x
        // 4 x 4 has a diagonal of 6, so the radius is 3.
        record->boundCentre = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
        const float dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
        record->boundRadius = 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Loaded before the kit starts, or by a runner that defers its uploads,
    // the model goes to the GPU at its first draw.
    if (GlContextAlive() && !GetKitOptions().deferPictureUploads && !UploadModel(*record)) return -1;
    auto& models = Models();
    // The lowest free slot is used again: with 0, 1 and 2 loaded and 1 deleted, the next model
    // becomes 1. A handle is therefore finished once its model is deleted.
    for (size_t i = 0; i < models.size(); ++i)
        if (!models[i]) {
            models[i] = std::move(record);
            return static_cast<KitModel>(i);
        }
    models.push_back(std::move(record));
    return static_cast<KitModel>(models.size() - 1);
}

// Gives null for a deleted model's empty slot as well as for an index outside the table. The
// pointer holds until DeleteModel.
ModelRecord* FindModel(KitModel model) {
    auto& models = Models();
    if (model < 0 || static_cast<size_t>(model) >= models.size()) return nullptr;
    return models[static_cast<size_t>(model)].get();
}

const ModelMesh* GetModelMesh(KitModel model) {
    const ModelRecord* record = FindModel(model);
    return record ? &record->mesh : nullptr;
}

int DeleteModel(KitModel model) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    // Flush3D finds models by handle and skips those that are gone, so it has to run while the
    // record and its GPU copy still exist.
    Flush3D();  // queued draws may still use it
    ReleaseModelGpu(record->gpu);
    Models()[static_cast<size_t>(model)].reset();
    return 0;
}

// Draws still waiting have to be sent before this, because Flush3D passes over a model that is no
// longer uploaded.
void ReleaseAllModelGpu() {
    for (auto& record : Models())
        if (record) ReleaseModelGpu(record->gpu);
}

// No flush here or in the position, rotation and opacity setters: waiting draws carry their own
// copy of these values, so the change shows from the next DrawModel on.
int SetModelScale(KitModel model, float x, float y, float z) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    record->scale = {x, y, z};
    return 0;
}

int SetModelPosition(KitModel model, float x, float y, float z) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    record->position = {x, y, z};
    return 0;
}

int SetModelRotation(KitModel model, float x, float y, float z) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    record->rotation = {x, y, z};
    return 0;
}

int SetModelOpacity(KitModel model, float opacity) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    record->opacity = std::clamp(opacity, 0.0f, 1.0f);
    return 0;
}

int SetModelCulling(KitModel model, bool on) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    Flush3D();  // queued draws of the model keep the setting they were made with
    record->culling = on;
    return 0;
}

int SetModelDepthBuffer(KitModel model, bool on) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    // The flag is read from the record during the flush, so draws already waiting go out before it
    // changes.
    Flush3D();
    record->depthBuffer = on;
    return 0;
}

// Returns once the draw is queued; the pixels follow at the next Flush3D. The result is -1 for an
// unknown handle or when QueueModelDraw refuses.
int DrawModel(KitModel model) {
    ModelRecord* record = FindModel(model);
    if (!record) return -1;
    return QueueModelDraw(model, *record);
}
