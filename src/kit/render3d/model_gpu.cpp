// A model's GPU copy: one vertex buffer holding every material's triangles
// and a mipmapped texture per material picture, made once.
#include <map>
#include <string>

#include "kit/draw/gl_context.h"
#include "kit/draw/images.h"
#include "kit/render3d/model_record.h"
#include "kit/render3d/model_shader.h"

// Joins the batches into one vertex array in memory, noting where each begins, then creates the
// buffer and the layout that draws bind later. Without a live context it returns false and leaves
// the record as it was, so a later draw can try again.
bool UploadModel(ModelRecord& record) {
    ModelGpu& gpu = record.gpu;
    if (gpu.uploaded) return true;
    if (!GlContextAlive()) return false;
    std::vector<ModelVertex> vertices;
    std::map<std::string, std::shared_ptr<GpuTexture>> textures;  // a picture shared by materials loads once
    for (const ModelBatch& batch : record.mesh.batches) {
        ModelGpuBatch out;
        // Batches of 6 and 9 vertices get first 0, count 6 and first 6, count 9.
        out.first = static_cast<GLint>(vertices.size());
        out.count = static_cast<GLsizei>(batch.vertices.size());
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        if (!batch.texture.empty()) {
            auto found = textures.find(batch.texture);
            if (found == textures.end()) {
                auto texture = LoadPictureTexture(batch.texture);
                if (texture && !MakeMipmaps(*texture)) texture.reset();
                // A failed load is stored as null too, so a picture that cannot be read is tried
                // once here, not once per material.
                found = textures.emplace(batch.texture, std::move(texture)).first;
            }
            out.texture = found->second;
        }
        gpu.batches.push_back(std::move(out));
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    // Bound before the attribute calls below, because the vertex array is what records them.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ModelVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(ModelVertex);
    glEnableVertexAttribArray(kAttrib3DPosition);
    glVertexAttribPointer(kAttrib3DPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, x)));
    glEnableVertexAttribArray(kAttrib3DTexCoord);
    glVertexAttribPointer(kAttrib3DTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, u)));
    glEnableVertexAttribArray(kAttrib3DColour);
    glVertexAttribPointer(kAttrib3DColour, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, r)));
    // The instance attributes point into the shared instance buffer at each draw.
    for (GLuint i = 0; i < 5; ++i) {
        // Locations 3 to 7: four matrix columns, then the opacity. Divisor 1 moves them on once
        // per instance rather than once per vertex.
        glEnableVertexAttribArray(kAttrib3DMatrix + i);
        glVertexAttribDivisor(kAttrib3DMatrix + i, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    gpu.uploaded = glGetError() == GL_NO_ERROR;
    if (!gpu.uploaded) ReleaseModelGpu(gpu);
    return gpu.uploaded;
}

// GL names die with their context, so the delete calls are made only while it lives. The reset
// happens either way: it lets go of the shared textures and clears uploaded, so that UploadModel
// builds the copy anew.
void ReleaseModelGpu(ModelGpu& gpu) {
    if (GlContextAlive()) {
        if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
        if (gpu.vertexArray) glDeleteVertexArrays(1, &gpu.vertexArray);
    }
    gpu = ModelGpu{};
}
