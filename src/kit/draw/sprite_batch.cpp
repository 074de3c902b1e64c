#include "kit/draw/sprite_batch.h"

#include <vector>

#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/render3d/model_queue.h"
#include "kit/draw/shaders.h"

namespace {

constexpr int kMaxQuads = 16384;  // per draw call; the index buffer is built once for this many

struct Batch {
    SpriteProgram program;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint samplers[2] = {0, 0};  // nearest, bilinear
    std::vector<SpriteVertex> vertices;
    BatchKey key;
    bool ready = false;
    bool programBuilt = false;
    bool programFailed = false;
};

Batch g_batch;
int64_t g_drawCalls = 0;

// Same GPU state apart from the texture.
bool SameState(const BatchKey& a, const BatchKey& b) {
    return a.framebuffer == b.framebuffer &&
           a.targetWidth == b.targetWidth && a.targetHeight == b.targetHeight &&
           a.premultipliedTarget == b.premultipliedTarget && a.blend == b.blend &&
           a.filter == b.filter && a.clipX1 == b.clipX1 && a.clipY1 == b.clipY1 &&
           a.clipX2 == b.clipX2 && a.clipY2 == b.clipY2;
}

void ApplyBlend(int blend, bool premultipliedTarget) {
    int mode = kShaderModeNormal;
    glEnable(GL_BLEND);
    switch (blend) {
    case kBlendCopy:
        glDisable(GL_BLEND);
        if (premultipliedTarget) mode = kShaderModeCopy;
        break;
    case kBlendAdd:
        glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case kBlendSubtract:
        glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case kBlendMultiply:
        mode = kShaderModeMultiply;
        glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        break;
    default:  // none and alpha: over. Colour into a target with alpha comes out premultiplied.
        glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    glUniform1i(g_batch.program.mode, mode);
}

// Under deferred uploads the program is compiled for the first 2D draw: a
// run that draws nothing compiles nothing.
bool EnsureProgram(Batch& b) {
    if (b.programBuilt) return true;
    if (b.programFailed) return false;
    b.programBuilt = BuildSpriteProgram(&b.program);
    b.programFailed = !b.programBuilt;
    return b.programBuilt;
}

}  // namespace

bool InitSpriteBatch() {
    Batch& b = g_batch;
    if (!GetKitOptions().deferPictureUploads && !EnsureProgram(b)) return false;
    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertexBuffer);
    glGenBuffers(1, &b.indexBuffer);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(SpriteVertex) * 4 * kMaxQuads, nullptr, GL_STREAM_DRAW);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(kAttribTexCoord);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, u)));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, r)));
    glEnableVertexAttribArray(kAttribFlags);
    glVertexAttribPointer(kAttribFlags, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, untextured)));

    std::vector<GLuint> indices(static_cast<size_t>(kMaxQuads) * 6);
    for (GLuint q = 0; q < kMaxQuads; ++q) {
        const GLuint v = q * 4;
        GLuint* i = &indices[q * 6];
        i[0] = v; i[1] = v + 1; i[2] = v + 2;
        i[3] = v; i[4] = v + 2; i[5] = v + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);  // recorded in the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    glGenSamplers(2, b.samplers);
    for (int i = 0; i < 2; ++i) {
        const GLint filter = i == kDrawBilinear ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(b.samplers[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(b.samplers[i], GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(b.samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(b.samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    b.vertices.reserve(static_cast<size_t>(kMaxQuads) * 4);
    b.vertices.clear();
    b.ready = glGetError() == GL_NO_ERROR;
    return b.ready;
}

void ShutdownSpriteBatch() {
    Batch& b = g_batch;
    if (!b.ready) return;
    glDeleteSamplers(2, b.samplers);
    glDeleteBuffers(1, &b.indexBuffer);
    glDeleteBuffers(1, &b.vertexBuffer);
    glDeleteVertexArrays(1, &b.vertexArray);
    if (b.programBuilt) glDeleteProgram(b.program.program);
    b = Batch{};
}

void SubmitQuad(const BatchKey& key, const SpriteVertex (&quad)[4]) {
    Batch& b = g_batch;
    if (!b.ready) return;
    Flush3D();  // queued models lie under this quad
    // Untextured quads (rectangles) join a run of any texture, and a run that so far
    // holds only rectangles takes the texture of the first image drawn.
    const bool textureFits = key.texture == 0 || b.key.texture == 0 || key.texture == b.key.texture;
    if (b.vertices.empty()) {
        b.key = key;
    } else if (!textureFits || !SameState(b.key, key) ||
               b.vertices.size() >= static_cast<size_t>(kMaxQuads) * 4) {
        FlushQueuedQuads();
        b.key = key;
    } else if (b.key.texture == 0) {
        b.key.texture = key.texture;
    }
    b.vertices.insert(b.vertices.end(), quad, quad + 4);
}

void FlushSprites() {
    Flush3D();
    FlushQueuedQuads();
}

void FlushQueuedQuads() {
    Batch& b = g_batch;
    if (!b.ready || b.vertices.empty()) return;
    if (!EnsureProgram(b)) {
        b.vertices.clear();
        return;
    }
    const BatchKey& k = b.key;
    glBindFramebuffer(GL_FRAMEBUFFER, k.framebuffer);
    glViewport(0, 0, k.targetWidth, k.targetHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(k.clipX1, k.clipY1, k.clipX2 - k.clipX1, k.clipY2 - k.clipY1);
    glUseProgram(b.program.program);
    glUniform2f(b.program.targetSize, static_cast<float>(k.targetWidth), static_cast<float>(k.targetHeight));
    glUniform1i(b.program.texture, 0);
    ApplyBlend(k.blend, k.premultipliedTarget);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, k.texture);
    glBindSampler(0, b.samplers[k.filter == kDrawBilinear ? 1 : 0]);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(b.vertices.size() * sizeof(SpriteVertex));
    // Fresh storage of just the size needed, so the driver never waits for the previous run.
    glBufferData(GL_ARRAY_BUFFER, bytes, b.vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.vertices.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    CountKitDrawCall();
    b.vertices.clear();
}

int64_t KitDrawCallCount() { return g_drawCalls; }

void CountKitDrawCall() { ++g_drawCalls; }
