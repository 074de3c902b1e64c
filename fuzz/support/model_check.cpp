/*
 * Feeds arbitrary bytes to the model loader as a game file. Bytes the loader turns down end the
 * run quietly, while an accepted model with a malformed mesh aborts, which the fuzzer records as a
 * crash.
 */
#include "support/model_check.h"

#include <cmath>
#include <cstdlib>

#include "kit/kit.h"
#include "kit/render3d/model_mesh.h"
#include "support/fuzz_files.h"

void LoadAndCheckModel(std::string_view gamePath, const uint8_t* data, size_t size) {
    StartFuzzScratch();
    PutGameFile(gamePath, data, size);
    const KitModel model = LoadModel(gamePath);
    if (model < 0) return;
    const ModelMesh* mesh = GetModelMesh(model);
    if (!mesh || mesh->batches.empty()) std::abort();
    for (const ModelBatch& batch : mesh->batches) {
        // Each three vertices form a triangle, so 6 pass and 7 abort.
        if (batch.vertices.empty() || batch.vertices.size() % 3 != 0) std::abort();
        for (const ModelVertex& v : batch.vertices)
            for (float f : {v.x, v.y, v.z, v.u, v.v, v.r, v.g, v.b, v.a})
                if (!std::isfinite(f)) std::abort();
    }
    float low[3], high[3];
    if (!mesh->Bounds(low, high)) std::abort();
    DeleteModel(model);
}
