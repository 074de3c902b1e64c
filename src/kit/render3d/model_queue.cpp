/*
 * Collects model draws and sends them to the GPU as instanced calls. QueueModelDraw makes sure the
 * model is uploaded and stores its matrix and opacity; Flush3D leaves out what is outside the
 * view, regroups the rest by model into one buffer and draws each model's material batches. The
 * waiting draws share one target and clip, kept in the global queue, so a change of either sends
 * them first. InitModelQueue has to succeed before draws are accepted.
 */
#include "kit/render3d/model_queue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/draw/draw_state.h"
#include "kit/kit_stats.h"
#include "kit/render3d/model_record.h"
#include "kit/render3d/render3d_pass.h"
#include "kit/draw/sprite_batch.h"

namespace {

// Flush3D's attribute offsets rely on this layout: columns at floats 0, 4, 8 and 12, opacity at
// 16, 68 bytes in all.
constexpr int kInstanceFloats = 17;  // model matrix, opacity

// A snapshot of transform and opacity, so changing the model later does not alter a waiting draw.
// Culling and depth settings are not stored here but read from the record at the flush.
struct QueuedDraw {
    KitModel model;
    float instance[kInstanceFloats];
};

// A run of neighbouring instances of one model, drawn with one call per material.
struct Group {
    KitModel model;
    int first;  // instances into the staging buffer
    int count;
};

struct Queue {
    bool ready = false;
    GLuint instanceBuffer = 0;
    BatchKey key;
    // Kept between frames: after the first frames nothing is allocated here.
    std::vector<QueuedDraw> draws;
    std::vector<float> staging;
    std::vector<Group> groups;
};

Queue g_queue;

// Target and clip area decide whether draws can wait together; differences elsewhere in the key do
// not force a flush.
bool SameTarget(const BatchKey& a, const BatchKey& b) {
    return a.framebuffer == b.framebuffer && a.targetWidth == b.targetWidth && a.targetHeight == b.targetHeight &&
           a.clipX1 == b.clipX1 && a.clipY1 == b.clipY1 && a.clipX2 == b.clipX2 && a.clipY2 == b.clipY2;
}

// The six planes of the view (inside: a x + b y + c z + d >= 0), normalised.
struct Frustum {
    float plane[6][4];
};

// A point is in view when its clip x, y and z lie between -w and w, so each plane is row 3 plus or
// minus one of the rows 0 to 2. For i = 3 that is row 1 with a minus: w - y >= 0.
Frustum FrustumOf(const Mat4& m) {
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 ? -1.0f : 1.0f;
        float* p = f.plane[i];
        for (int k = 0; k < 4; ++k) p[k] = m.at(3, k) + sign * m.at(row, k);
        // Dividing by the normal's length makes the plane's value a distance in world units, which
        // OutsideView compares with a radius.
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        for (int k = 0; k < 4 && length > 0.0f; ++k) p[k] /= length;
    }
    return f;
}

// Whether the model's bounding sphere, placed by the instance's matrix, lies
// wholly outside the view: then drawing it would only cost vertex work.
bool OutsideView(const Frustum& f, const ModelRecord& model, const float (&m)[kInstanceFloats]) {
    // Without a radius there is nothing to judge by, so the model is kept.
    if (model.boundRadius <= 0.0f) return false;
    const Vec3f c = model.boundCentre;
    const float x = m[0] * c.x + m[4] * c.y + m[8] * c.z + m[12];
    const float y = m[1] * c.x + m[5] * c.y + m[9] * c.z + m[13];
    const float z = m[2] * c.x + m[6] * c.y + m[10] * c.z + m[14];
    // The longest of the three axis columns is the greatest stretch: a scale of 1, 3, 2 gives 3,
    // and the sphere still covers the model.
    float scale = 0.0f;
    for (int column = 0; column < 3; ++column) {
        const float* v = m + column * 4;
        scale = std::max(scale, std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    }
    const float r = model.boundRadius * scale;
    // Being behind a single plane by more than the radius is enough. A sphere just off a corner of
    // the view may pass all six tests and be drawn needlessly, which changes nothing on screen.
    for (const auto& p : f.plane)
        if (p[0] * x + p[1] * y + p[2] * z + p[3] < -r) return true;
    return false;
}

// The draws in view regrouped by model, each model's in their order.
void GroupDraws(Queue& q, const Frustum& view) {
    q.groups.clear();
    q.staging.clear();
    for (size_t i = 0; i < q.draws.size(); ++i) {
        const KitModel model = q.draws[i].model;
        bool seen = false;
        // A model is gathered whole at its first draw, so its later draws are skipped here.
        for (const Group& g : q.groups) seen = seen || g.model == model;
        const ModelRecord* record = FindModel(model);
        if (seen || !record) continue;
        // Draws A B A, all in view, give the staging order A A B with groups A (first 0, count 2)
        // and B (first 2, count 1).
        Group group{model, static_cast<int>(q.staging.size() / kInstanceFloats), 0};
        for (size_t k = i; k < q.draws.size(); ++k)
            if (q.draws[k].model == model && !OutsideView(view, *record, q.draws[k].instance)) {
                q.staging.insert(q.staging.end(), q.draws[k].instance, q.draws[k].instance + kInstanceFloats);
                ++group.count;
            }
        if (group.count > 0) q.groups.push_back(group);
    }
}

}  // namespace

bool InitModelQueue() {
    Queue& q = g_queue;
    glGenBuffers(1, &q.instanceBuffer);
    q.draws.reserve(1024);
    q.staging.reserve(1024 * kInstanceFloats);
    q.groups.reserve(64);
    q.ready = glGetError() == GL_NO_ERROR;
    return q.ready;
}

// Waiting draws are dropped, not sent, and new ones are refused until InitModelQueue runs again.
void ShutdownModelQueue() {
    Queue& q = g_queue;
    if (!q.ready) return;
    glDeleteBuffers(1, &q.instanceBuffer);
    q = Queue{};
}

int QueueModelDraw(KitModel handle, ModelRecord& record) {
    Queue& q = g_queue;
    if (!q.ready || !UploadModel(record)) return -1;
    FlushQueuedQuads();  // 2D drawn before lies under the model
    BatchKey key;
    if (!CurrentBatchKey(0, &key)) return -1;
    // Draws for another target or clip go out under their own key before it is replaced below.
    if (!q.draws.empty() && !SameTarget(q.key, key)) Flush3D();
    q.key = key;
    QueuedDraw draw;
    draw.model = handle;
    const Mat4 m = ModelMatrix(record.position, record.scale, record.rotation);
    for (int i = 0; i < 16; ++i) draw.instance[i] = m.m[i];
    draw.instance[16] = record.opacity;
    q.draws.push_back(draw);
    return 0;
}

void Flush3D() {
    Queue& q = g_queue;
    if (q.draws.empty()) return;
    if (!Begin3DPass(q.key)) {
        // Draws that cannot get a pass are given up; kept, they would turn up in a later one.
        q.draws.clear();
        return;
    }
    GroupDraws(q, FrustumOf(ViewProjectionFor(q.key)));
    glBindBuffer(GL_ARRAY_BUFFER, q.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.staging.size() * sizeof(float)), q.staging.data(),
                 GL_STREAM_DRAW);
    const float wholePicture[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (const Group& g : q.groups) {
        const ModelRecord* record = FindModel(g.model);
        if (!record || !record->gpu.uploaded) continue;
        glBindVertexArray(record->gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, q.instanceBuffer);
        // The plain instanced call starts at instance 0, so the attributes are pointed at the
        // group's start instead. For first = 2 the base is 136 bytes, and the opacity sits at 136
        // + 64 = 200.
        const size_t base = static_cast<size_t>(g.first) * stride;
        for (GLuint column = 0; column < 5; ++column)
            glVertexAttribPointer(kAttrib3DMatrix + column, column < 4 ? 4 : 1, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
        SetPassCulling(record->culling);
        SetPassDepth(record->depthBuffer);
        for (const ModelGpuBatch& batch : record->gpu.batches) {
            SetPassTexture(batch.texture.get(), true, false, wholePicture);
            glDrawArraysInstanced(GL_TRIANGLES, batch.first, batch.count, g.count);
            CountKitDrawCall();
        }
    }
    End3DPass();
    q.draws.clear();
}
