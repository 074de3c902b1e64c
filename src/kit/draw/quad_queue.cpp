#include "kit/draw/quad_queue.h"

#include "kit/draw/draw_state.h"
#include "kit/draw/sprite_batch.h"

QuadSource ImageSource(const ImageRecord& image, bool transparent) {
    QuadSource s;
    s.texture = image.texture->Name();
    s.textureWidth = image.texture->width;
    s.textureHeight = image.texture->height;
    s.left = static_cast<float>(image.x);
    s.top = static_cast<float>(image.y);
    s.right = static_cast<float>(image.x + image.w);
    s.bottom = static_cast<float>(image.y + image.h);
    s.ignoreAlpha = !transparent || !image.hasAlpha;
    s.premultiplied = image.premultiplied;
    return s;
}

void MakeQuadVertices(const QuadSource& source, const float (&x)[4], const float (&y)[4], uint8_t r,
                      uint8_t g, uint8_t b, uint8_t a, SpriteVertex (&quad)[4]) {
    const float invW = 1.0f / static_cast<float>(source.textureWidth);
    const float invH = 1.0f / static_cast<float>(source.textureHeight);
    const float u[4] = {source.left * invW, source.right * invW, source.right * invW, source.left * invW};
    const float v[4] = {source.top * invH, source.top * invH, source.bottom * invH, source.bottom * invH};
    for (int i = 0; i < 4; ++i) {
        SpriteVertex& vertex = quad[i];
        vertex.x = x[i];
        vertex.y = y[i];
        vertex.u = u[i];
        vertex.v = v[i];
        vertex.r = r;
        vertex.g = g;
        vertex.b = b;
        vertex.a = a;
        vertex.untextured = source.texture == 0;
        vertex.ignoreAlpha = source.ignoreAlpha;
        vertex.premultipliedSource = source.premultiplied;
        vertex.grayscale = source.grayscale;
    }
}

int QueueQuad(const QuadSource& source, const float (&x)[4], const float (&y)[4], int r, int g, int b) {
    BatchKey key;
    if (!CurrentBatchKey(source.texture, &key)) return -1;
    const DrawState& state = CurrentDrawState();
    const auto channel = [](int value, int tint) { return static_cast<uint8_t>(value * tint / 255); };
    // Blend "none" is an opaque copy: only the picture's own alpha cuts its holes.
    const uint8_t alpha = state.blend == kBlendNone ? 255 : static_cast<uint8_t>(state.param);
    SpriteVertex quad[4];
    MakeQuadVertices(source, x, y, channel(r, state.tintR), channel(g, state.tintG),
                     channel(b, state.tintB), alpha, quad);
    SubmitQuad(key, quad);
    return 0;
}
