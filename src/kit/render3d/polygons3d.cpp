// DrawPolygons3D: a caller's triangles in world space, sent at once (the
// field's dome, once a frame).
#include "kit/render3d/polygons3d.h"

#include <cstddef>

#include "kit/draw/draw_state.h"
#include "kit/draw/images.h"
#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/render3d/model_shader.h"
#include "kit/render3d/render3d_pass.h"
#include "kit/draw/sprite_batch.h"

namespace {

// One set of GL objects serves every call; the buffers get new contents with each draw, while the
// vertex array keeps the layout.
struct PolygonBuffers {
    bool ready = false;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

PolygonBuffers g_buffers;

}  // namespace

// Needs a current GL context. The attribute layout is recorded once, so a draw has only to bind
// the vertex array and fill the buffers.
bool InitPolygons3D() {
    PolygonBuffers& b = g_buffers;
    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertexBuffer);
    glGenBuffers(1, &b.indexBuffer);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);  // recorded in the vertex array
    const GLsizei stride = sizeof(KitVertex3D);
    glEnableVertexAttribArray(kAttrib3DPosition);
    // This call stores the currently bound array buffer with the attribute, which is why the
    // buffer can be unbound below without losing the link.
    glVertexAttribPointer(kAttrib3DPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(KitVertex3D, x)));
    glEnableVertexAttribArray(kAttrib3DTexCoord);
    glVertexAttribPointer(kAttrib3DTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(KitVertex3D, u)));
    glEnableVertexAttribArray(kAttrib3DColour);
    // GL_TRUE normalises the bytes, so a colour value of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kAttrib3DColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(KitVertex3D, r)));
    // The vertex array goes first: index buffer bindings made after this no longer change it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    b.ready = glGetError() == GL_NO_ERROR;
    return b.ready;
}

void ShutdownPolygons3D() {
    PolygonBuffers& b = g_buffers;
    if (!b.ready) return;
    glDeleteBuffers(1, &b.indexBuffer);
    glDeleteBuffers(1, &b.vertexBuffer);
    glDeleteVertexArrays(1, &b.vertexArray);
    // Clearing the names and the ready flag makes a second shutdown do nothing and later draws
    // return -1.
    b = PolygonBuffers{};
}

// Returns 0 when drawn and -1 when refused. The arguments are checked before any GL call, so a
// refused list or picture changes nothing on the target.
int DrawPolygons3D(const KitVertex3D* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                   KitImage picture, bool transparent) {
    const PolygonBuffers& b = g_buffers;
    if (!b.ready || !vertices || !indices || vertexCount <= 0 || indexCount <= 0 || indexCount % 3 != 0) return -1;
    // An index past the end would make GL read outside the vertex buffer, so one bad index refuses
    // the whole call.
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount) return -1;
    const ImageRecord* image = nullptr;
    // -1 asks for no picture; any other handle must be found.
    if (picture != -1 && !(image = FindImage(picture))) return -1;
    FlushSprites();  // everything queued before lies under the polygons
    BatchKey key;
    if (!CurrentBatchKey(0, &key) || !Begin3DPass(key)) return -1;

    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    // glBufferData copies the vertices into a fresh store, so the caller may reuse its array on
    // return and an earlier draw still in progress keeps its data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * sizeof(KitVertex3D), vertices,
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * sizeof(uint16_t), indices,
                 GL_STREAM_DRAW);
    SetSingleInstance();
    // Both sides of a triangle are drawn, so the caller's winding order does not matter.
    SetPassCulling(false);
    SetPassDepth(true);
    if (image) {
        const float w = static_cast<float>(image->texture->width), h = static_cast<float>(image->texture->height);
        // The picture may be part of a larger texture. A 32x32 picture at (64, 0) in a 256x128
        // texture gives 0.25, 0, 0.125, 0.25.
        const float rect[4] = {image->x / w, image->y / h, image->w / w, image->h / h};
        // The picture's alpha counts only if the caller asked for transparency and the picture has
        // alpha.
        SetPassTexture(image->texture.get(), false, !transparent || !image->hasAlpha, rect);
    } else {
        const float whole[4] = {0.0f, 0.0f, 1.0f, 1.0f};
        SetPassTexture(nullptr, false, false, whole);
    }
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    CountKitDrawCall();
    End3DPass();
    return 0;
}
