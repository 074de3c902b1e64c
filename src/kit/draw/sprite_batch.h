// Collects textured quads and sends them to the GPU in as few draw calls as
// the picture allows. Tint and blend parameter travel in the vertex colours,
// and colour comes out premultiplied, so the blends none, alpha and additive
// share one GPU state (into targets without alpha) and never split a run. A
// quad of another state may join an earlier run of its own state when
// nothing drawn since covers any of its pixels: draw order only matters
// where quads overlap.
#pragma once

#include "kit/draw/gl_api.h"

#include <cstdint>

struct SpriteVertex {
    float x, y;  // target pixels, y down
    float u, v;  // normalised texture coordinates, v = 0 at the top row
    uint8_t r, g, b, a;
    // 1 when textured (0: a rectangle); 1 to ignore the texture's alpha (an
    // opaque draw); 0 when the quad adds its colour (set by the batch); 1 when
    // the quad copies texels one to one onto whole pixels (the batch then
    // samples the nearest texel, which is what filtering would give)
    uint8_t textured, ignoreAlpha, keepsCoverage, pixelAligned;
};

constexpr int kBlendCopy = -1;  // internal: replace the target's pixels (image filter)

// Everything whose change needs a new draw call (or another run).
struct BatchKey {
    GLuint texture = 0;  // 0 for untextured quads: they join any run
    GLuint framebuffer = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    bool premultipliedTarget = false;
    bool premultipliedSource = false;  // the texture holds premultiplied colour
    bool grayscale = false;            // the image filter's desaturated copy
    int blend = 1;  // KitBlend or kBlendCopy
    int filter = 0;  // KitFilter
    int clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
};

bool InitSpriteBatch();
void ShutdownSpriteBatch();
void SubmitQuad(const BatchKey& key, const SpriteVertex (&quad)[4]);
// Sends every queued draw, 2D and 3D: before anything else touches GL
// (reads, clears, presents, deletions).
void FlushSprites();
// Sends the queued 2D quads alone (the 3D queue sends its models itself).
void FlushQueuedQuads();
// Drops the queued 2D quads of a framebuffer that is about to be cleared
// whole: nothing of them would be seen.
void DropQueuedQuadsOf(GLuint framebuffer);
