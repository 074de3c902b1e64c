// The image filter: a desaturated, darkened copy for the spell-result pictures.
#include "kit/draw/draw_state.h"
#include "kit/draw/images.h"
#include "kit/kit.h"
#include "kit/draw/quad_queue.h"
#include "kit/draw/sprite_batch.h"

namespace {
constexpr int kFilterGrayDark = 4;
}

// Draws source over target as one grey quad with a key built by hand, so the current clip, tint
// and target play no part.
int FilterImage(KitImage source, KitImage target, int kind, int p0, int p1, int p2, int p3) {
    // Only this exact combination is supported; the parameters are checked, not used.
    if (kind != kFilterGrayDark || p0 != 0 || p1 != 0 || p2 != 0 || p3 != 255) return -1;
    const ImageRecord* from = FindImage(source);
    const ImageRecord* to = FindImage(target);
    if (!from || !to || !to->texture->framebuffer || source == target) return -1;
    // Equal sizes make the copy one texel to one pixel, with no scaling.
    if (from->w != to->w || from->h != to->h) return -1;

    QuadSource quad = ImageSource(*from, true);
    quad.grayscale = true;
    // The target may be a part of its texture, so the quad and the clip start at its offset there.
    const float x1 = static_cast<float>(to->x), y1 = static_cast<float>(to->y);
    const float x2 = x1 + to->w, y2 = y1 + to->h;
    const float px[4] = {x1, x2, x2, x1};
    const float py[4] = {y1, y1, y2, y2};
    SpriteVertex vertices[4];
    // Full 255 tint and alpha leave the source's values unscaled.
    MakeQuadVertices(quad, px, py, 255, 255, 255, 255, vertices);

    // The copy replaces the target's pixels, alpha included, whatever the draw state.
    BatchKey key;
    key.texture = quad.texture;
    key.framebuffer = to->texture->framebuffer;
    key.targetWidth = to->texture->width;
    key.targetHeight = to->texture->height;
    key.premultipliedTarget = to->premultiplied;
    key.premultipliedSource = quad.premultiplied;
    key.grayscale = true;
    key.blend = kBlendCopy;
    key.filter = kDrawNearest;
    key.clipX1 = to->x;
    key.clipY1 = to->y;
    key.clipX2 = to->x + to->w;
    key.clipY2 = to->y + to->h;
    SubmitQuad(key, vertices);
    // The copy is drawn before returning instead of waiting for the batch.
    FlushSprites();
    return 0;
}
