// A loaded model: its mesh in memory, its GPU copy and the transform and
// settings its next draw uses.
#pragma once

#include "kit/draw/gl_api.h"

#include <memory>
#include <vector>

#include "kit/draw/gpu_texture.h"
#include "kit/render3d/matrix3d.h"
#include "kit/render3d/model_mesh.h"

struct ModelGpuBatch {
    GLint first = 0;  // vertices of the model's buffer
    GLsizei count = 0;
    std::shared_ptr<GpuTexture> texture;  // null: the material's colour alone
};

struct ModelGpu {
    bool uploaded = false;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    std::vector<ModelGpuBatch> batches;
};

struct ModelRecord {
    ModelMesh mesh;
    ModelGpu gpu;
    Vec3f position{0.0f, 0.0f, 0.0f};
    Vec3f scale{1.0f, 1.0f, 1.0f};
    Vec3f rotation{0.0f, 0.0f, 0.0f};
    float opacity = 1.0f;
    bool culling = false;
    bool depthBuffer = true;
    // A sphere around every vertex: draws wholly outside the view are left out.
    Vec3f boundCentre{0.0f, 0.0f, 0.0f};
    float boundRadius = 0.0f;
};

// Null for a handle that is not loaded.
ModelRecord* FindModel(KitModel model);

// Sends the mesh and its textures to the GPU (once; a no-op when already
// there); false when GL refuses the buffers. A texture that cannot be read
// leaves its material in plain colour.
bool UploadModel(ModelRecord& record);
void ReleaseModelGpu(ModelGpu& gpu);
// At KitEnd: every model's GPU copy goes with the context; meshes stay and
// are sent again at their next draw under a new context.
void ReleaseAllModelGpu();
