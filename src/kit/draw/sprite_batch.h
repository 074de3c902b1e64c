// Collects textured quads and sends each run that shares the same GPU state to
// the GPU as one draw call. Tint and blend parameter travel in the vertex
// colours so they never split a run.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>

struct SpriteVertex {
    float x, y;  // target pixels, y down
    float u, v;  // normalised texture coordinates, v = 0 at the top row
    uint8_t r, g, b, a;
    // untextured, ignore texture alpha, premultiplied texture, desaturate (see shaders.cpp)
    uint8_t untextured, ignoreAlpha, premultipliedSource, grayscale;
};

constexpr int kBlendCopy = -1;  // internal: replace the target's pixels (image filter)

// Everything whose change needs a new draw call.
struct BatchKey {
    GLuint texture = 0;  // 0 for untextured quads: they join any run
    GLuint framebuffer = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    bool premultipliedTarget = false;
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
