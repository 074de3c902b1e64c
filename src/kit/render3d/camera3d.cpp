// The 3D state operations: camera, fog, alpha test and depth test.
#include <algorithm>
#include "kit/draw/gl_api.h"

#include "kit/draw/draw_state.h"
#include "kit/render3d/model_queue.h"
#include "kit/render3d/render3d_state.h"
#include "kit/draw/sprite_batch.h"

namespace {

// Holds the one set of 3D state. The setters reach it through Change(), and refuse bad values
// before that call, so a refused call neither flushes nor alters anything.
Render3DState g_state;

// Queued draws were made under the old state: they go out before it changes.
Render3DState& Change() {
    Flush3D();
    return g_state;
}

}  // namespace

const Render3DState& Current3DState() { return g_state; }

// Assigns the defaults directly instead of through Change(), so this call does not flush queued
// draws.
void Reset3DState() { g_state = Render3DState{}; }

int SetCamera(float x, float y, float z, float targetX, float targetY, float targetZ, float upX, float upY,
              float upZ) {
    Render3DState& s = Change();
    s.eye = {x, y, z};
    s.target = {targetX, targetY, targetZ};
    s.up = {upX, upY, upZ};
    return 0;
}

int SetCameraCentre(float x, float y) {
    Render3DState& s = Change();
    // Marks the centre as chosen by the caller; of the operations here, only Reset3DState undoes
    // it.
    s.centreSet = true;
    s.centreX = x;
    s.centreY = y;
    return 0;
}

int SetCameraFov(float radians) {
    // Written as a negation so that NaN is refused too. The upper limit stays just below pi, where
    // the tangent of the half angle has no bound.
    if (!(radians > 0.0f && radians < 3.1f)) return -1;
    Change().fovY = radians;
    return 0;
}

int SetCameraNearFar(float nearZ, float farZ) {
    // Perspective divides by farZ - nearZ, so the two must differ, and NaN fails here as well.
    if (!(nearZ > 0.0f && farZ > nearZ)) return -1;
    Render3DState& s = Change();
    s.nearZ = nearZ;
    s.farZ = farZ;
    return 0;
}

int SetFogEnabled(bool on) {
    Change().fogOn = on;
    return 0;
}

int SetFogColour(int r, int g, int b) {
    Render3DState& s = Change();
    s.fogR = static_cast<float>(std::clamp(r, 0, 255)) / 255.0f;
    s.fogG = static_cast<float>(std::clamp(g, 0, 255)) / 255.0f;
    s.fogB = static_cast<float>(std::clamp(b, 0, 255)) / 255.0f;
    return 0;
}

int SetFogRange(float start, float end) {
    Render3DState& s = Change();
    s.fogStart = start;
    s.fogEnd = end;
    return 0;
}

int SetAlphaTest(int compare, int reference) {
    // The range check relies on the KitCompare values running without gaps from never to always.
    // An unknown comparison is refused, while a reference out of range is only clamped.
    if (compare < kCompareNever || compare > kCompareAlways) return -1;
    Render3DState& s = Change();
    s.alphaCompare = compare;
    s.alphaReference = std::clamp(reference, 0, 255);
    return 0;
}

void ResetAlphaTest() { SetAlphaTest(kCompareGreater, 0); }

int SetDepthTest(bool on) {
    Change().depthTest = on;
    return 0;
}

int ClearDepthBuffer() {
    TargetInfo target;
    if (!CurrentTarget(&target)) return -1;
    FlushSprites();  // 2D and 3D draws made before still test against the old depth
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // glClear obeys the depth mask and the scissor: with writes masked it would do nothing, and
    // with a clip set it would clear only that part. Both settings stay as made here.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    return 0;
}
