// The image and rectangle drawing operations.
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/draw/images.h"
#include "kit/kit.h"
#include "kit/draw/quad_queue.h"

namespace {

// Places the image's local rectangle (left..right, top..bottom, relative to the
// pivot) scaled, rotated clockwise by angle and moved to (x, y).
int DrawTransformed(const ImageRecord& image, double x, double y, double left, double top, double right,
                    double bottom, double scale, double angle, bool transparent, bool flip) {
    // Source edges are in texels of the shared texture and already name the image's own cell, so
    // only the destination corners need the transform.
    QuadSource source = ImageSource(image, transparent);
    if (flip) {
        // Mirror about the pivot: the picture's right edge becomes the left one.
        std::swap(source.left, source.right);
        // With the pivot 10 pixels into a 40 pixel wide picture, -10..30 becomes -30..10. Swapping
        // the texture edges alone would mirror about the picture's middle and shift the pivot; for
        // a centred picture the two are the same.
        const double l = left;
        left = -right;
        right = -l;
    }
    // Radians. With y growing downwards a positive angle turns clockwise: at a quarter turn the
    // local corner (10, 0) lands at (0, 10), below the pivot.
    const double c = std::cos(angle), s = std::sin(angle);
    // Corners run top-left, top-right, bottom-right, bottom-left, the order the other operations
    // here use too; another order would twist the picture.
    const double lx[4] = {left, right, right, left};
    const double ly[4] = {top, top, bottom, bottom};
    float px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        // Rotation and scale act on pivot-relative values and (x, y) is added last, so the pivot
        // stays at (x, y) at any scale or angle.
        px[i] = static_cast<float>(x + (lx[i] * c - ly[i] * s) * scale);
        py[i] = static_cast<float>(y + (lx[i] * s + ly[i] * c) * scale);
    }
    return QueueQuad(source, px, py);
}

int DrawAxisAligned(const QuadSource& source, float x1, float y1, float x2, float y2) {
    // The edges are passed on unsorted, so a caller giving x2 < x1 gets its corners in that
    // mirrored order.
    const float px[4] = {x1, x2, x2, x1};
    const float py[4] = {y1, y1, y2, y2};
    return QueueQuad(source, px, py);
}

}  // namespace

int DrawImage(float x, float y, KitImage image, bool transparent) {
    const ImageRecord* img = FindImage(image);
    // Null means a handle never given out or deleted, or no back buffer yet. That is an error, -1,
    // unlike a draw that is merely empty.
    if (!img) return -1;
    return DrawAxisAligned(ImageSource(*img, transparent), x, y, x + img->w, y + img->h);
}

int DrawImageFlipped(float x, float y, KitImage image, bool transparent) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    QuadSource source = ImageSource(*img, transparent);
    // Only the texture edges trade places; the rectangle on the target is the one DrawImage would
    // fill.
    std::swap(source.left, source.right);
    return DrawAxisAligned(source, x, y, x + img->w, y + img->h);
}

int DrawImageStretched(float x1, float y1, float x2, float y2, KitImage image, bool transparent) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    return DrawAxisAligned(ImageSource(*img, transparent), x1, y1, x2, y2);
}

int DrawImageRotated(float cx, float cy, double scale, double angle, KitImage image, bool transparent,
                     bool flip) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    // Halved as doubles so odd sizes keep their true centre: a width of 5 spans -2.5..2.5.
    const double hw = img->w * 0.5, hh = img->h * 0.5;
    return DrawTransformed(*img, cx, cy, -hw, -hh, hw, hh, scale, angle, transparent, flip);
}

int DrawImageRotatedAbout(float x, float y, float pivotX, float pivotY, double scale, double angle,
                          KitImage image, bool transparent, bool flip) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    // The pivot is in picture pixels from the top-left corner, so the local rectangle starts at
    // minus the pivot. It may lie outside the picture.
    return DrawTransformed(*img, x, y, -pivotX, -pivotY, img->w - pivotX, img->h - pivotY, scale, angle,
                           transparent, flip);
}

int DrawImageRect(float x, float y, int srcX, int srcY, int w, int h, KitImage image, bool transparent,
                  bool flip) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    // Only the part inside the picture is drawn; never its neighbours in the shared texture.
    const int x1 = std::max(srcX, 0), y1 = std::max(srcY, 0);
    // Example: srcX = -4 and w = 20 on a picture 10 wide keep columns 0..10, the end being
    // exclusive.
    const int x2 = std::min(srcX + w, img->w), y2 = std::min(srcY + h, img->h);
    // A request wholly outside the picture, or with no size, is an empty success.
    if (x2 <= x1 || y2 <= y1) return 0;
    QuadSource source = ImageSource(*img, transparent);
    // x1..y2 are relative to the picture; adding its place in the texture makes them texel
    // positions.
    source.left = static_cast<float>(img->x + x1);
    source.top = static_cast<float>(img->y + y1);
    source.right = static_cast<float>(img->x + x2);
    source.bottom = static_cast<float>(img->y + y2);
    // Where the kept part lands inside the requested w x h box (mirrored when flipped).
    const float offsetX = static_cast<float>(flip ? (srcX + w) - x2 : x1 - srcX);
    // In the example above the kept part starts 4 pixels into the box, or 16 - 10 = 6 when
    // flipped, because the gap on the right is then on the left.
    const float offsetY = static_cast<float>(y1 - srcY);
    // Swapped only after the cut, which needs left below right.
    if (flip) std::swap(source.left, source.right);
    const float left = x + offsetX, top = y + offsetY;
    return DrawAxisAligned(source, left, top, left + (x2 - x1), top + (y2 - y1));
}

int DrawImageQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                  KitImage image, bool transparent) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    const float px[4] = {x1, x2, x3, x4};
    const float py[4] = {y1, y2, y3, y4};
    return QueueQuad(ImageSource(*img, transparent), px, py);
}

int DrawImageQuadPart(const float (&x)[4], const float (&y)[4], float u1, float v1, float u2, float v2,
                      KitImage image, bool transparent) {
    const ImageRecord* img = FindImage(image);
    if (!img) return -1;
    QuadSource source = ImageSource(*img, transparent);
    const float w = static_cast<float>(img->w), h = static_cast<float>(img->h);
    // Clamped to the picture, so a fraction outside 0..1 can't reach its neighbours in the
    // texture. The two ends aren't sorted: u1 > u2 mirrors the part.
    const float u[2] = {std::clamp(u1, 0.0f, 1.0f), std::clamp(u2, 0.0f, 1.0f)};
    const float v[2] = {std::clamp(v1, 0.0f, 1.0f), std::clamp(v2, 0.0f, 1.0f)};
    // Fractions are of this image, not of the whole texture: u = 0.25 in a cell 32 wide at x = 64
    // gives 72.
    source.left = static_cast<float>(img->x) + u[0] * w;
    source.right = static_cast<float>(img->x) + u[1] * w;
    source.top = static_cast<float>(img->y) + v[0] * h;
    source.bottom = static_cast<float>(img->y) + v[1] * h;
    return QueueQuad(source, x, y);
}

KitColor MakeColor(int r, int g, int b) {
    // Clamping before the shift keeps a component out of its neighbours' bits: 300 becomes 255 and
    // -5 becomes 0.
    const auto c = [](int v) { return static_cast<KitColor>(std::clamp(v, 0, 255)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

int DrawRectangle(int x1, int y1, int x2, int y2, KitColor color, bool filled) {
    // Corners may come in either order; after sorting, x2 and y2 are exclusive, so 10..14 covers
    // four columns.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return 0;
    const int r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    const QuadSource plain;  // untextured
    const auto fill = [&](int ax, int ay, int bx, int by) {
        // Frames at most two pixels high have no rows left for the side strips, which end here.
        if (bx <= ax || by <= ay) return 0;
        const float px[4] = {float(ax), float(bx), float(bx), float(ax)};
        const float py[4] = {float(ay), float(ay), float(by), float(by)};
        return QueueQuad(plain, px, py, r, g, b);
    };
    if (filled) return fill(x1, y1, x2, y2);
    // A one-pixel frame; the four strips never overlap, so blending stays even.
    if (fill(x1, y1, x2, y1 + 1) != 0) return -1;
    // In a frame one pixel high the bottom row is the top row, and drawing it again would blend it
    // twice.
    if (y2 - y1 > 1) fill(x1, y2 - 1, x2, y2);
    // The sides leave out the corner pixels the top and bottom rows own: a 4 x 3 frame is 4 + 4 +
    // 1 + 1 pixels.
    fill(x1, y1 + 1, x1 + 1, y2 - 1);
    if (x2 - x1 > 1) fill(x2 - 1, y1 + 1, x2, y2 - 1);
    return 0;
}
