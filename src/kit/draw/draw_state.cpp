/*
 * Keeps the one draw state that the setters change and turns it into what a batch needs.
 * CurrentBatchKey resolves the target through CurrentTarget, then copies blend and filter and fits
 * the clip to that target. The target is held as a handle and looked up on each call, so replacing
 * or deleting an image must be reported here to keep the clip and target valid.
 */
#include "kit/draw/draw_state.h"

#include <algorithm>

#include "kit/draw/images.h"

namespace {
DrawState g_state;

int Clamp255(int v) { return std::clamp(v, 0, 255); }
}  // namespace

DrawState& CurrentDrawState() { return g_state; }

void ResetDrawState() { g_state = DrawState{}; }

bool CurrentTarget(TargetInfo* out) {
    const ImageRecord* image = FindImage(g_state.target);
    // Loaded pictures have no framebuffer, so they can't be drawn into.
    if (!image || !image->texture || !image->texture->framebuffer) return false;
    out->framebuffer = image->texture->framebuffer;
    out->width = image->texture->width;
    out->height = image->texture->height;
    out->premultiplied = image->premultiplied;
    return true;
}

// The key's premultipliedSource and grayscale aren't touched; they depend on the source, not on
// this state.
bool CurrentBatchKey(GLuint texture, BatchKey* out) {
    TargetInfo target;
    if (!CurrentTarget(&target)) return false;
    out->texture = texture;
    out->framebuffer = target.framebuffer;
    out->targetWidth = target.width;
    out->targetHeight = target.height;
    out->premultipliedTarget = target.premultiplied;
    out->blend = g_state.blend;
    out->filter = g_state.filter;
    if (g_state.clipWhole) {
        out->clipX1 = 0;
        out->clipY1 = 0;
        out->clipX2 = target.width;
        out->clipY2 = target.height;
    } else {
        out->clipX1 = std::clamp(g_state.clipX1, 0, target.width);
        out->clipY1 = std::clamp(g_state.clipY1, 0, target.height);
        // The lower bound is the first edge, so the clip never gets a negative size: 100..40
        // becomes the empty 100..100.
        out->clipX2 = std::clamp(g_state.clipX2, out->clipX1, target.width);
        out->clipY2 = std::clamp(g_state.clipY2, out->clipY1, target.height);
    }
    return true;
}

void BackBufferReplaced() {
    // A clip set for the old size is dropped; one belonging to another target stays.
    if (g_state.target == kBackBuffer) g_state.clipWhole = true;
}

void TargetDeleted(KitImage image) {
    if (g_state.target != image) return;
    g_state.target = kBackBuffer;
    g_state.clipWhole = true;
}

int SetBlendMode(int mode, int param) {
    // An unknown mode leaves both the old mode and its parameter in place.
    if (mode != kBlendNone && mode != kBlendAlpha && mode != kBlendAdd && mode != kBlendSubtract &&
        mode != kBlendMultiply)
        return -1;
    g_state.blend = mode;
    g_state.param = Clamp255(param);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    g_state.tintR = Clamp255(r);
    g_state.tintG = Clamp255(g);
    g_state.tintB = Clamp255(b);
    return 0;
}

int SetDrawMode(int mode) {
    if (mode != kDrawNearest && mode != kDrawBilinear) return -1;
    g_state.filter = mode;
    return 0;
}
