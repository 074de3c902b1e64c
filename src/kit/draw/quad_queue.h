// Turns a picture rectangle and four screen corners into a queued sprite quad,
// applying the current tint, blend parameter and target.
#pragma once

#include "kit/draw/gl_api.h"

#include "kit/draw/images.h"
#include "kit/draw/sprite_batch.h"

struct QuadSource {
    GLuint texture = 0;  // 0: untextured (a filled rectangle)
    int textureWidth = 1;
    int textureHeight = 1;
    float left = 0, top = 0, right = 0, bottom = 0;  // texture pixels; left > right mirrors
    bool ignoreAlpha = false;
    bool premultiplied = false;
    bool grayscale = false;
    // Drawn with its alpha: the part of the texture rectangle that can show
    // (texture pixels); the quad is cut to it when its shape allows.
    bool trimmable = false;
    float visibleLeft = 0, visibleTop = 0, visibleRight = 0, visibleBottom = 0;
};

// The source of an image's whole rectangle; transparent=false draws it opaque.
QuadSource ImageSource(const ImageRecord& image, bool transparent);

// Fills the four vertices of a quad. Corners: top-left, top-right, bottom-right,
// bottom-left of the source.
void MakeQuadVertices(const QuadSource& source, const float (&x)[4], const float (&y)[4], uint8_t r,
                      uint8_t g, uint8_t b, uint8_t a, SpriteVertex (&quad)[4]);

// Tests: off draws every quad whole, as a reference for the cut ones.
void SetQuadTrimming(bool on);

// Queues a quad under the current draw state; r, g, b (0..255) are multiplied by
// the tint. -1 when there is no target.
int QueueQuad(const QuadSource& source, const float (&x)[4], const float (&y)[4], int r = 255,
              int g = 255, int b = 255);
