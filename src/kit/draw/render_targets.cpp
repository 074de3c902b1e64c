// Choosing, clearing and clipping the draw target.
#include "kit/draw/gl_api.h"

#include "kit/draw/draw_state.h"
#include "kit/draw/images.h"
#include "kit/draw/sprite_batch.h"

int SetDrawTarget(KitImage target) {
    const ImageRecord* image = FindImage(target);
    if (!image || !image->texture->framebuffer) return -1;
    DrawState& state = CurrentDrawState();
    state.target = target;
    state.clipWhole = true;
    return 0;
}

int ClearDrawTarget() {
    TargetInfo target;
    if (!CurrentTarget(&target)) return -1;
    // The clear covers the whole target: quads still queued for it would not be seen.
    DropQueuedQuadsOf(target.framebuffer);
    FlushSprites();
    // The whole target, whatever the clip.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return 0;
}

int SetClipRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1 || y2 < y1) return -1;
    DrawState& state = CurrentDrawState();
    state.clipWhole = false;
    state.clipX1 = x1;
    state.clipY1 = y1;
    state.clipX2 = x2;
    state.clipY2 = y2;
    return 0;
}

void ResetClipRect() { CurrentDrawState().clipWhole = true; }
