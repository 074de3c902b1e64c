// What the next draw operation uses: target, clip, blend, tint and filter.
// The 3D side draws into the same target: FlushSprites() first, then bind
// CurrentTarget()'s framebuffer (it has a depth-stencil buffer); the next 2D
// run sets every GL state it relies on again.
#pragma once

#include "kit/kit.h"
#include "kit/draw/sprite_batch.h"

struct DrawState {
    int blend = kBlendNone;
    int param = 255;
    int tintR = 255, tintG = 255, tintB = 255;
    int filter = kDrawNearest;
    KitImage target = kBackBuffer;
    bool clipWhole = true;  // the clip follows the whole target
    int clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
};

DrawState& CurrentDrawState();
void ResetDrawState();

struct TargetInfo {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    bool premultiplied = false;  // render targets with alpha hold premultiplied colour
};
// False when there is nothing to draw into (before KitStart).
bool CurrentTarget(TargetInfo* out);
// The batch key of a draw with this texture under the current state; false: nothing to draw into.
bool CurrentBatchKey(GLuint texture, BatchKey* out);

// Called when the back buffer is replaced (new screen size) or a target image is deleted.
void BackBufferReplaced();
void TargetDeleted(KitImage image);
