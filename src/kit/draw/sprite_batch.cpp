#include "kit/draw/sprite_batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/draw/shaders.h"
#include "kit/kit.h"
#include "kit/kit_stats.h"
#include "kit/render3d/model_queue.h"

namespace {

constexpr int kMaxQuads = 16384;  // per flush; the index buffer is built once for this many
constexpr int kMaxRuns = 64;      // runs open at once (one draw call each)
constexpr int kCellShift = 3;     // the overlap grid's cells are 8 x 8 pixels

// The GPU blend states. Colour leaves the shader premultiplied, so over,
// additive (no coverage) and subtract need no per-quad state.
enum GlBlend {
    kGlOver,             // s + d (1 - coverage): blends none, alpha, and additive into targets without alpha
    kGlAddKeepingAlpha,  // additive into a target with alpha, whose coverage grows as with over
    kGlSubtract,
    kGlMultiply,
    kGlCopy,  // replaces the pixels, alpha included
};

GlBlend GlBlendOf(const BatchKey& k) {
    switch (k.blend) {
        case kBlendCopy: return kGlCopy;
        case kBlendAdd: return k.premultipliedTarget ? kGlAddKeepingAlpha : kGlOver;
        case kBlendSubtract: return kGlSubtract;
        case kBlendMultiply: return kGlMultiply;
        default: return kGlOver;
    }
}

// Quads of one state (and texture) in the order they came, sent as one draw call.
struct Run {
    BatchKey key;
    GlBlend blend = kGlOver;
    int quads = 0;
    int first = 0;  // at the flush: its first quad in the upload
    bool opaque = true;  // every quad replaces what it covers: blending can be off
    bool aligned = true;  // every quad copies texels one to one: the nearest texel is the filtered one
};

struct Batch {
    SpriteProgram programs[kSpriteVariants];
    bool built[kSpriteVariants] = {};
    bool failed[kSpriteVariants] = {};
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint samplers[2] = {0, 0};  // nearest, bilinear
    std::vector<SpriteVertex> vertices;  // queued quads, in the order they came
    std::vector<uint8_t> quadRun;        // each queued quad's run
    std::vector<SpriteVertex> upload;    // the queued quads run by run
    Run runs[kMaxRuns];
    int runCount = 0;
    // For each 8 x 8 cell of the runs' target, the latest run that has a
    // quad over it (-1: none). A quad may join run r only when no later run
    // covers any of its cells: it then moves before nothing it overlaps.
    std::vector<int8_t> grid;
    int gridWidth = 0, gridHeight = 0;
    bool ready = false;
};

Batch g_batch;
int64_t g_drawCalls = 0;

SpriteVariant VariantOf(const Run& run) {
    SpriteVariant v;
    v.untextured = run.key.texture == 0;
    v.unpremultiplySource = run.key.premultipliedSource;
    v.grayscale = run.key.grayscale;
    if (run.blend == kGlMultiply) v.output = kOutputMultiply;
    else if (run.blend == kGlCopy && !run.key.premultipliedTarget) v.output = kOutputStraight;
    return v;
}

// The programs are compiled for their first draw: a run that draws nothing
// compiles nothing, and most variants are never needed.
const SpriteProgram* ProgramFor(Batch& b, const SpriteVariant& variant) {
    const int i = variant.Index();
    if (!b.built[i] && !b.failed[i]) {
        b.built[i] = BuildSpriteProgram(variant, &b.programs[i]);
        b.failed[i] = !b.built[i];
    }
    return b.built[i] ? &b.programs[i] : nullptr;
}

void ApplyBlend(GlBlend blend, bool opaque) {
    if (blend == kGlCopy || (blend == kGlOver && opaque)) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (blend) {
        case kGlAddKeepingAlpha:
            glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case kGlSubtract:
            glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case kGlMultiply:
            glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
        default:  // over. Colour into a target with alpha comes out premultiplied.
            glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

bool SameClip(const BatchKey& a, const BatchKey& b) {
    return a.clipX1 == b.clipX1 && a.clipY1 == b.clipY1 && a.clipX2 == b.clipX2 && a.clipY2 == b.clipY2;
}

// Whether a quad of this key may be drawn by the run's draw call.
bool Fits(const Run& run, const BatchKey& key, GlBlend blend) {
    if (run.blend != blend || run.key.filter != key.filter || run.key.blend == kBlendCopy ||
        key.blend == kBlendCopy || !SameClip(run.key, key) || run.quads >= kMaxQuads)
        return false;
    // Rectangles join any run, and a run of rectangles takes the first picture's texture.
    if (key.texture == 0 || run.key.texture == 0) return true;
    return key.texture == run.key.texture;
}

void ResetGrid(Batch& b, int width, int height) {
    b.gridWidth = (width + (1 << kCellShift) - 1) >> kCellShift;
    b.gridHeight = (height + (1 << kCellShift) - 1) >> kCellShift;
    b.grid.assign(static_cast<size_t>(b.gridWidth) * static_cast<size_t>(b.gridHeight), -1);
}

// The cells a quad may touch: its corners' box, within the clip; false when
// it touches no pixel of the clip at all.
bool CellsOf(const BatchKey& key, const SpriteVertex (&quad)[4], int* x1, int* y1, int* x2, int* y2) {
    float left = quad[0].x, right = quad[0].x, top = quad[0].y, bottom = quad[0].y;
    for (const SpriteVertex& v : quad) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    int px1 = key.clipX1, py1 = key.clipY1, px2 = key.clipX2 - 1, py2 = key.clipY2 - 1;
    // Pixels whose centre lies inside the box, with a pixel to spare; a box
    // that is not a number covers the whole clip.
    if (std::isfinite(left) && std::isfinite(right) && std::isfinite(top) && std::isfinite(bottom)) {
        px1 = std::max(px1, static_cast<int>(std::max(std::floor(left) - 1.0f, -1.0f)));
        py1 = std::max(py1, static_cast<int>(std::max(std::floor(top) - 1.0f, -1.0f)));
        px2 = std::min(px2, static_cast<int>(std::min(std::floor(right) + 1.0f, 65536.0f)));
        py2 = std::min(py2, static_cast<int>(std::min(std::floor(bottom) + 1.0f, 65536.0f)));
    }
    if (px1 > px2 || py1 > py2) return false;
    *x1 = px1 >> kCellShift;
    *y1 = py1 >> kCellShift;
    *x2 = px2 >> kCellShift;
    *y2 = py2 >> kCellShift;
    return true;
}

// Whether every quad vertex is opaque: it replaces the pixels it covers.
bool Opaque(const BatchKey& key, const SpriteVertex& v) {
    const bool over = key.blend == kBlendNone || key.blend == kBlendAlpha;
    return over && v.a == 255 && (v.ignoreAlpha || !v.textured);
}

// An opaque upright quad over the whole of its target, clip and all.
bool CoversTarget(const BatchKey& key, const SpriteVertex (&q)[4]) {
    if (key.clipX1 != 0 || key.clipY1 != 0 || key.clipX2 != key.targetWidth || key.clipY2 != key.targetHeight)
        return false;
    for (const SpriteVertex& v : q)
        if (!Opaque(key, v)) return false;
    if (q[0].x != q[3].x || q[1].x != q[2].x || q[0].y != q[1].y || q[2].y != q[3].y) return false;
    const float left = std::min(q[0].x, q[1].x), right = std::max(q[0].x, q[1].x);
    const float top = std::min(q[0].y, q[3].y), bottom = std::max(q[0].y, q[3].y);
    return left <= 0.0f && top <= 0.0f && right >= static_cast<float>(key.targetWidth) &&
           bottom >= static_cast<float>(key.targetHeight);
}

void ClearQueue(Batch& b) {
    b.vertices.clear();
    b.quadRun.clear();
    b.runCount = 0;
    std::fill(b.grid.begin(), b.grid.end(), static_cast<int8_t>(-1));
}

}  // namespace

bool InitSpriteBatch() {
    Batch& b = g_batch;
    // Unless pictures wait for their first draw, the usual program is compiled
    // now, so a driver that cannot build it fails the start.
    if (!GetKitOptions().deferPictureUploads && !ProgramFor(b, SpriteVariant{})) return false;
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
                          reinterpret_cast<void*>(offsetof(SpriteVertex, textured)));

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
    // Drawing allocates nothing once these hold a full flush.
    b.vertices.reserve(static_cast<size_t>(kMaxQuads) * 4);
    b.upload.reserve(static_cast<size_t>(kMaxQuads) * 4);
    b.quadRun.reserve(kMaxQuads);
    ResetGrid(b, 800, 600);
    ClearQueue(b);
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
    for (int i = 0; i < kSpriteVariants; ++i)
        if (b.built[i]) glDeleteProgram(b.programs[i].program);
    b = Batch{};
}

void SubmitQuad(const BatchKey& key, const SpriteVertex (&quad)[4]) {
    Batch& b = g_batch;
    if (!b.ready) return;
    Flush3D();  // queued models lie under this quad
    if (b.runCount > 0) {
        const BatchKey& open = b.runs[0].key;
        if (open.framebuffer != key.framebuffer || open.targetWidth != key.targetWidth ||
            open.targetHeight != key.targetHeight || b.quadRun.size() >= static_cast<size_t>(kMaxQuads))
            FlushQueuedQuads();
    }
    if (b.runCount == 0 && (b.gridWidth != ((key.targetWidth + 7) >> kCellShift) ||
                            b.gridHeight != ((key.targetHeight + 7) >> kCellShift)))
        ResetGrid(b, key.targetWidth, key.targetHeight);
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    if (!CellsOf(key, quad, &cx1, &cy1, &cx2, &cy2)) return;  // wholly outside the clip: draws nothing
    // An opaque quad over the whole target hides everything queued before it.
    if (b.runCount > 0 && CoversTarget(key, quad)) ClearQueue(b);
    cx2 = std::min(cx2, b.gridWidth - 1);
    cy2 = std::min(cy2, b.gridHeight - 1);

    int latest = -1;
    for (int y = cy1; y <= cy2; ++y) {
        const int8_t* row = &b.grid[static_cast<size_t>(y) * b.gridWidth];
        for (int x = cx1; x <= cx2; ++x) latest = std::max(latest, static_cast<int>(row[x]));
    }
    const GlBlend blend = GlBlendOf(key);
    int chosen = -1;
    for (int r = b.runCount - 1; r >= std::max(latest, 0); --r)
        if (Fits(b.runs[r], key, blend)) {
            chosen = r;
            break;
        }
    if (chosen < 0) {
        if (b.runCount == kMaxRuns) FlushQueuedQuads();
        chosen = b.runCount++;
        b.runs[chosen] = Run{};
        b.runs[chosen].key = key;
        b.runs[chosen].blend = blend;
    } else if (b.runs[chosen].key.texture == 0 && key.texture != 0) {
        b.runs[chosen].key.texture = key.texture;
        b.runs[chosen].key.premultipliedSource = key.premultipliedSource;
        b.runs[chosen].key.grayscale = key.grayscale;
    }
    for (int y = cy1; y <= cy2; ++y) {
        int8_t* row = &b.grid[static_cast<size_t>(y) * b.gridWidth];
        for (int x = cx1; x <= cx2; ++x) row[x] = static_cast<int8_t>(chosen);
    }

    Run& run = b.runs[chosen];
    // An additive quad into a target without alpha leaves the coverage alone,
    // so the over blend adds its premultiplied colour.
    const uint8_t keeps = key.blend == kBlendAdd && !key.premultipliedTarget ? 0 : 1;
    for (int i = 0; i < 4; ++i) {
        SpriteVertex v = quad[i];
        v.keepsCoverage = keeps;
        run.opaque = run.opaque && keeps && v.a == 255 && (v.ignoreAlpha || !v.textured);
        run.aligned = run.aligned && v.pixelAligned;
        b.vertices.push_back(v);
    }
    b.quadRun.push_back(static_cast<uint8_t>(chosen));
    ++run.quads;
}

void FlushSprites() {
    Flush3D();
    FlushQueuedQuads();
}

void DropQueuedQuadsOf(GLuint framebuffer) {
    Batch& b = g_batch;
    if (b.runCount > 0 && b.runs[0].key.framebuffer == framebuffer) ClearQueue(b);
}

void FlushQueuedQuads() {
    Batch& b = g_batch;
    if (!b.ready || b.runCount == 0) return;
    // The quads run by run, each run's in the order they came.
    int first = 0;
    for (int r = 0; r < b.runCount; ++r) {
        b.runs[r].first = first;
        first += b.runs[r].quads;
    }
    int cursor[kMaxRuns];
    for (int r = 0; r < b.runCount; ++r) cursor[r] = b.runs[r].first;
    b.upload.resize(b.vertices.size());
    for (size_t q = 0; q < b.quadRun.size(); ++q) {
        const int at = cursor[b.quadRun[q]]++;
        std::copy_n(&b.vertices[q * 4], 4, &b.upload[static_cast<size_t>(at) * 4]);
    }

    const BatchKey& target = b.runs[0].key;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.targetWidth, target.targetHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    // Fresh storage of just the size needed, so the driver never waits for the previous flush.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.upload.size() * sizeof(SpriteVertex)), b.upload.data(),
                 GL_STREAM_DRAW);
    GLuint program = 0;
    for (int r = 0; r < b.runCount; ++r) {
        const Run& run = b.runs[r];
        const SpriteProgram* p = ProgramFor(b, VariantOf(run));
        if (p == nullptr) continue;
        if (p->program != program) {
            program = p->program;
            glUseProgram(program);
            glUniform2f(p->targetSize, static_cast<float>(target.targetWidth), static_cast<float>(target.targetHeight));
            glUniform1i(p->texture, 0);
        }
        const BatchKey& k = run.key;
        glScissor(k.clipX1, k.clipY1, k.clipX2 - k.clipX1, k.clipY2 - k.clipY1);
        ApplyBlend(run.blend, run.opaque);
        glBindTexture(GL_TEXTURE_2D, k.texture);
        glBindSampler(0, b.samplers[k.filter == kDrawBilinear && !run.aligned ? 1 : 0]);
        glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(run.first) * 6 * sizeof(GLuint)));
        CountKitDrawCall();
    }
    glBindVertexArray(0);
    glBindSampler(0, 0);
    ClearQueue(b);
}

int64_t KitDrawCallCount() { return g_drawCalls; }

void CountKitDrawCall() { ++g_drawCalls; }
