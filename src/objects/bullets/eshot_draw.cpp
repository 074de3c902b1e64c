// How each bullet graphic is drawn: every image is a cell of "img\particles.png".
#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/bullets/eshot_look.h"
#include "objects/tasks/game_math.h"

// While this hook is null, FadeLevel takes the radius as 0.
float (*EShotFadeRadius)(const Character& owner) = nullptr;

namespace {

constexpr const char* kSheet = "img\\particles.png";

bool In(int g, int lo, int hi) { return g >= lo && g <= hi; }

KitImage Cell40(int col, int row) { return PictureCell(kSheet, 40 * col, 40 * row, 40, 40); }

// Frame of an animation that shows each of four cells for 8 frames.
int AnimFrame(int count) { return (std::max(count - 1, 0) / 8) % 4; }

// Turns an alpha of 0 to 1 into an integer blend strength, dropping the fraction: 0.5 of 255 is
// 127.
int Param(float alpha, float scale) { return static_cast<int>(scale * alpha); }

// Places pictures around a bullet whose centre lies 10 pixels right of and below its position. The
// offsets differ by picture size but agree on that point: a 40-pixel cell starts 9 before the
// position, so its pixel 19 lands on +10. Positions are cut to whole pixels. It keeps a reference,
// so it must not outlive the bullet.
class Painter {
public:
    explicit Painter(const EShot& b) : b_(b), tx_(std::trunc(b.x)), ty_(std::trunc(b.y)) {}

    void Plain40(KitImage image) const { DrawImage(tx_ - 9.0f, ty_ - 9.0f, image, true); }
    void Plain30(KitImage image, bool transparent = true) const {
        DrawImage(tx_ - 4.0f, ty_ - 4.0f, image, transparent);
    }
    // The image's downward side points along the velocity.
    void Rotated(KitImage image, double scale = 1.0) const {
        // With vx passed first, the angle is measured from positive y: a bullet flying straight
        // down is not turned, and one flying right is turned by minus a quarter turn.
        DrawImageRotatedAbout(tx_ + 10.0f, ty_ + 10.0f, 19.0f, 19.0f, scale, -Atan2F(b_.vx, b_.vy), image,
                              true);
    }
    void Animated(KitImage image, double scale, double angle) const {
        DrawImageRotated(std::trunc(b_.x + 10.0f), std::trunc(b_.y + 10.0f), scale, angle, image, true);
    }
    void Stretched(KitImage image) const {
        // Spans 56 pixels, from -18 to +38, which is still centred on +10.
        DrawImageStretched(tx_ - 18.0f, ty_ - 18.0f, tx_ + 38.0f, ty_ + 38.0f, image, false);
    }
    void Grown(KitImage image) const {
        // The scale comes from the age: nothing at count 0, the cell's own size at count 20, twice
        // that at 40.
        DrawImageRotated(tx_ + 10.0f, ty_ + 10.0f, b_.count * 0.05, 0.0, image, false);
    }

private:
    const EShot& b_;
    float tx_, ty_;
};

// Counts 0 to 8 show the first cell, 9 to 16 the second, and the strip repeats every 32 frames.
KitImage Strip30(int count, int row) { return PictureCell(kSheet, 800 + 30 * AnimFrame(count), 30 * row, 30, 30); }
KitImage Strip40(int count, int row) { return PictureCell(kSheet, 640 + 40 * AnimFrame(count), 40 * row, 40, 40); }

// 0 near the ship, 1 beyond the owner's visibility radius.
float FadeLevel(const EShot& b) {
    const float radius = (b.owner != nullptr && EShotFadeRadius != nullptr) ? EShotFadeRadius(*b.owner) : 0.0f;
    // The fade band is 80 pixels wide and centred on the radius. For a radius of 100, a distance
    // of 60 gives 0, 100 gives 0.5 and 140 gives 1.
    const float l = (DistanceToShip(b.x, b.y) - radius + 40.0f) / 80.0f;
    return std::clamp(l, 0.0f, 1.0f);
}

// Graphics 401..412: the base image, and the colour over it while the ship is near.
void DrawFading(const EShot& b, const Painter& paint, float alpha) {
    const int g = b.graphic;
    // The level is inverted: near the ship the colour layer has full strength, and past the band
    // it has 0, leaving just the base image.
    const int faded = static_cast<int>((255 - static_cast<int>(FadeLevel(b) * 255.0f)) * alpha);
    if (g <= 406) {
        // Graphics 401 to 406 form three pairs, one per row: 404 gives row 1 and column 1.
        const int row = (g - 401) / 2;
        const int k = (g - 401) % 2;
        SetBlendMode(kBlendNone, 255);
        paint.Plain40(Cell40(5, row));
        SetBlendMode(kBlendAlpha, faded);
        paint.Plain40(Cell40(k, row));
    } else {
        // Valid for 411 and 412 only. DrawBodyOf keeps 407 to 410 out; they would make k negative
        // and pick cells from another group.
        const int k = g - 411;
        SetBlendMode(kBlendAlpha, Param(alpha, 255.0f));
        paint.Rotated(Cell40(13, 0));
        SetBlendMode(kBlendAlpha, faded);
        paint.Rotated(Cell40(8 + k, 0));
    }
}

// The body picture; marked picks the absorbable look of the colour members.
void DrawBodyOf(const EShot& b, float alpha, bool marked) {
    const int g = b.graphic;
    const Painter paint(b);
    const int alphaParam = Param(alpha, 255.0f);
    auto plainRow = [&](int first, int row) {
        const int k = g - first;
        SetBlendMode(kBlendAlpha, alphaParam);
        // DrawBodyMarked lets through just the first two graphics of each plain row, so a marked k
        // is 0 or 1 and lands on columns 6 and 7. A larger k would run on into the rotated
        // pictures, which start at column 8.
        paint.Plain40(Cell40(marked ? 6 + k : k, row));
    };
    auto rotatedRow = [&](int first, int col, int markedCol, int row, int blend) {
        const int k = g - first;
        SetBlendMode(blend, alphaParam);
        paint.Rotated(Cell40(marked ? markedCol + k : col + k, row));
    };
    if (In(g, 101, 106)) plainRow(101, 0);
    else if (In(g, 107, 112)) plainRow(107, 1);
    else if (In(g, 113, 118)) plainRow(113, 2);
    else if (In(g, 119, 124)) plainRow(119, 3);
    else if (In(g, 201, 205)) rotatedRow(201, 8, 14, 0, kBlendAlpha);
    else if (In(g, 207, 211)) rotatedRow(207, 8, 14, 1, kBlendAlpha);
    else if (In(g, 213, 217)) rotatedRow(213, 8, 14, 2, kBlendAlpha);
    else if (In(g, 221, 224)) rotatedRow(221, 8, 14, 3, kBlendAdd);
    else if (In(g, 231, 234)) {
        SetBlendMode(kBlendAdd, alphaParam);
        paint.Plain30(Strip30(b.count, g - 231));
    } else if (In(g, 235, 238)) {
        SetBlendMode(kBlendAdd, alphaParam);
        paint.Animated(Strip30(b.count, g - 235), 2.0, 0.0);
    } else if (In(g, 241, 244)) {
        SetBlendMode(kBlendAdd, alphaParam);
        paint.Rotated(Cell40(8 + g - 241, 2));
    } else if (In(g, 251, 254)) {
        SetBlendMode(kBlendAlpha, alphaParam);
        // Marked looks sit four rows below the plain ones: 251 uses row 0 plain and row 4 marked.
        paint.Animated(Strip40(b.count, g - 251 + (marked ? 4 : 0)), 1.0, -Atan2F(b.vx, b.vy));
    } else if (In(g, 301, 305)) rotatedRow(301, 0, 5, 4, kBlendAlpha);
    else if (In(g, 306, 310)) rotatedRow(306, 0, 5, 5, kBlendAlpha);
    else if (In(g, 321, 322)) {
        // The disc grows as it flies and fades out as it grows, so rings
        // crossing each other never wash the field out; a core of the
        // bullet's own size (its pulse orb) shows where it hits.
        const float dim = std::clamp(1.3f - static_cast<float>(b.count) / 45.0f, 0.0f, 1.0f);
        // The disc keeps full strength to about count 13 and is gone by 59. At count 36 it is at
        // half strength and 144 pixels wide.
        SetBlendMode(kBlendAdd, Param(alpha * dim, 255.0f));
        paint.Grown(PictureCell(kSheet, 440 + 80 * (g - 321), 160, 80, 80));
        SetBlendMode(kBlendAdd, alphaParam);
        paint.Animated(Strip30(b.count, g - 321), 1.2, 0.0);
    } else if (In(g, 401, 406) || In(g, 411, 412)) {
        DrawFading(b, paint, alpha);
    }
    // Reached by every branch, so no blend mode leaks into later drawing. A number outside the
    // ranges, such as 206, draws nothing.
    SetBlendMode(kBlendNone, 255);
}

// Only the colour members have a marked look; every other graphic shows nothing.
bool HasMarkedLook(int g) {
    // A graphic left out of this list disappears whenever DrawBodyMarked is used for it, so a new
    // colour member must be added here as well.
    return In(g, 101, 102) || In(g, 107, 108) || In(g, 113, 114) || In(g, 119, 120) || In(g, 201, 202) ||
           In(g, 207, 208) || In(g, 213, 214) || In(g, 221, 222) || In(g, 251, 252) || In(g, 301, 302) ||
           In(g, 306, 307) || In(g, 231, 232) || In(g, 235, 236) || In(g, 241, 242) || In(g, 321, 322) ||
           In(g, 401, 406) || In(g, 411, 412);
}

// Marked drawing keeps the plain look for these.
bool MarkedLooksPlain(int g) {
    return In(g, 231, 232) || In(g, 235, 236) || In(g, 241, 242) || In(g, 321, 322) || In(g, 401, 406) ||
           In(g, 411, 412);
}

// Four groups have an underlay. The rest return before the blend mode is touched, so there is
// nothing to reset for them.
void DrawShadowOf(const EShot& b, float alpha) {
    const int g = b.graphic;
    const Painter paint(b);
    const int param = Param(alpha, 191.0f);
    auto shadow30 = [] { return PictureCell(kSheet, 800, 120, 30, 30); };
    if (In(g, 221, 224)) {
        SetBlendMode(kBlendSubtract, param);
        paint.Rotated(Cell40(9, 3));
    } else if (In(g, 231, 234)) {
        SetBlendMode(kBlendSubtract, param);
        paint.Plain30(shadow30(), false);
    } else if (In(g, 235, 238)) {
        SetBlendMode(kBlendSubtract, param);
        paint.Stretched(shadow30());
    } else if (In(g, 241, 244)) {
        SetBlendMode(kBlendSubtract, param);
        // A tenth larger than the body, whose cell has the same size, so the dark reaches past its
        // edges.
        paint.Rotated(Cell40(10, 2), 1.1);
    } else {
        return;
    }
    SetBlendMode(kBlendNone, 255);
}

}  // namespace

void EShot::DrawBody(float alpha) { DrawBodyOf(*this, alpha, false); }

void EShot::DrawBodyMarked(float alpha) {
    if (!HasMarkedLook(graphic)) return;
    DrawBodyOf(*this, alpha, !MarkedLooksPlain(graphic));
}

void EShot::DrawShadow(float alpha) { DrawShadowOf(*this, alpha); }

void EShot::DrawShadowMarked(float alpha) {
    const int g = graphic;
    // Narrower than DrawShadowOf: 221 and 222 have a shadow when plain but none when marked, and
    // in the other groups only the first two graphics keep theirs.
    if (In(g, 231, 232) || In(g, 235, 236) || In(g, 241, 242)) DrawShadowOf(*this, alpha);
}
