#include "kit/draw/quad_queue.h"

#include <algorithm>
#include <cmath>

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
    s.trimmable = image.knowsVisiblePart && !s.ignoreAlpha;
    s.visibleLeft = static_cast<float>(image.visibleX1);
    s.visibleTop = static_cast<float>(image.visibleY1);
    s.visibleRight = static_cast<float>(image.visibleX2);
    s.visibleBottom = static_cast<float>(image.visibleY2);
    return s;
}

namespace {

bool g_trimming = true;

// The texture range [a, b] (b < a when mirrored) cut to [lo, hi].
void CutRange(float a, float b, float lo, float hi, float* a2, float* b2) {
    if (a <= b) {
        *a2 = std::max(a, lo);
        *b2 = std::min(b, hi);
    } else {
        *a2 = std::min(a, hi);
        *b2 = std::max(b, lo);
    }
}

// A quad drawn with its alpha covers only the part of its texture rectangle
// whose texels can show: the rest blends in nothing. Only a parallelogram
// (an upright, turned or scaled rectangle) maps the texture by one affine map,
// so only it is cut. False when nothing of it can show.
bool CutToVisible(QuadSource& s, float (&x)[4], float (&y)[4]) {
    if (!s.trimmable || !g_trimming) return true;
    if (s.visibleLeft >= s.visibleRight || s.visibleTop >= s.visibleBottom) return false;
    float left = 0, right = 0, top = 0, bottom = 0;
    CutRange(s.left, s.right, s.visibleLeft, s.visibleRight, &left, &right);
    CutRange(s.top, s.bottom, s.visibleTop, s.visibleBottom, &top, &bottom);
    if ((s.left <= s.right ? left >= right : left <= right) || (s.top <= s.bottom ? top >= bottom : top <= bottom))
        return false;
    if (left == s.left && right == s.right && top == s.top && bottom == s.bottom) return true;
    const double eps = 1e-3;
    if (std::fabs(double(x[0]) + x[2] - x[1] - x[3]) > eps || std::fabs(double(y[0]) + y[2] - y[1] - y[3]) > eps ||
        s.right == s.left || s.bottom == s.top)
        return true;
    // An upright quad keeps the exact place of every side it does not cut. A
    // turned one would not (its corners move along the side and round off
    // it, and a pixel centre on that side may then change hands while the
    // texels by it show): it is cut only on all four sides, each then in
    // texels that show nothing.
    const bool upright = (x[0] == x[3] && x[1] == x[2] && y[0] == y[1] && y[2] == y[3]) ||
                         (x[0] == x[1] && x[2] == x[3] && y[0] == y[3] && y[1] == y[2]);
    if (!upright && (left == s.left || right == s.right || top == s.top || bottom == s.bottom)) return true;
    // Texture to screen: the corner, and a texel's step along each side.
    const double ux = (double(x[1]) - x[0]) / (double(s.right) - s.left), uy = (double(y[1]) - y[0]) / (double(s.right) - s.left);
    const double vx = (double(x[3]) - x[0]) / (double(s.bottom) - s.top), vy = (double(y[3]) - y[0]) / (double(s.bottom) - s.top);
    const auto at = [&](float u, float v, float* px, float* py) {
        *px = static_cast<float>(x[0] + (double(u) - s.left) * ux + (double(v) - s.top) * vx);
        *py = static_cast<float>(y[0] + (double(u) - s.left) * uy + (double(v) - s.top) * vy);
    };
    float nx[4], ny[4];
    at(left, top, &nx[0], &ny[0]);
    at(right, top, &nx[1], &ny[1]);
    at(right, bottom, &nx[2], &ny[2]);
    at(left, bottom, &nx[3], &ny[3]);
    for (int i = 0; i < 4; ++i) {
        x[i] = nx[i];
        y[i] = ny[i];
    }
    s.left = left;
    s.right = right;
    s.top = top;
    s.bottom = bottom;
    return true;
}

bool Whole(float v) { return v == std::floor(v) && std::fabs(v) < 65536.0f; }

// An upright rectangle on whole pixels, as many pixels wide and high as the
// texels it shows (mirrored or not).
bool PixelAligned(const QuadSource& s, const float (&x)[4], const float (&y)[4]) {
    if (s.texture == 0) return true;
    if (x[0] != x[3] || x[1] != x[2] || y[0] != y[1] || y[2] != y[3]) return false;
    for (int i = 0; i < 4; ++i)
        if (!Whole(x[i]) || !Whole(y[i])) return false;
    if (!Whole(s.left) || !Whole(s.right) || !Whole(s.top) || !Whole(s.bottom)) return false;
    return std::fabs(x[1] - x[0]) == std::fabs(s.right - s.left) && std::fabs(y[3] - y[0]) == std::fabs(s.bottom - s.top);
}

}  // namespace

void MakeQuadVertices(const QuadSource& source, const float (&x)[4], const float (&y)[4], uint8_t r,
                      uint8_t g, uint8_t b, uint8_t a, SpriteVertex (&quad)[4]) {
    const uint8_t aligned = PixelAligned(source, x, y) ? 1 : 0;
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
        vertex.textured = source.texture != 0;
        vertex.ignoreAlpha = source.ignoreAlpha;
        vertex.keepsCoverage = 1;
        vertex.pixelAligned = aligned;
    }
}

void SetQuadTrimming(bool on) { g_trimming = on; }

int QueueQuad(const QuadSource& whole, const float (&wholeX)[4], const float (&wholeY)[4], int r, int g, int b) {
    QuadSource source = whole;
    float x[4] = {wholeX[0], wholeX[1], wholeX[2], wholeX[3]};
    float y[4] = {wholeY[0], wholeY[1], wholeY[2], wholeY[3]};
    if (!CutToVisible(source, x, y)) {
        TargetInfo target;
        return CurrentTarget(&target) ? 0 : -1;  // nothing of it can show
    }
    BatchKey key;
    if (!CurrentBatchKey(source.texture, &key)) return -1;
    key.premultipliedSource = source.premultiplied && source.texture != 0;
    key.grayscale = source.grayscale;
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
