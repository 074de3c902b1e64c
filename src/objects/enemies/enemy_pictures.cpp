/*
 * Draws enemies from sheet cells chosen by count, velocity and the variant flag, without changing
 * the enemy. Upright cells are placed on whole pixels by truncating the position, while rotated
 * images keep its fraction. Functions that change the blend mode put it back to none before
 * returning, apart from DrawSpiritShadow, so the order of calls matters there.
 */
#include "objects/enemies/enemy_pictures.h"

#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_base.h"

void DrawCell(const char* file, int cx, int cy, int w, int h, float left, float top, bool mirrored) {
    const KitImage cell = PictureCell(file, cx, cy, w, h);
    if (mirrored)
        DrawImageFlipped(left, top, cell, true);
    else
        DrawImage(left, top, cell, true);
}

void DrawElf(const Enemy& e) {
    const int f = FrameOf(e.count, 9);
    const int column = (e.Variant() ? 120 : 0) + 40 * f;
    const float left = std::trunc(e.x) - 9.0f, top = std::trunc(e.y) - 9.0f;
    // The additive layer goes down first and is mirrored by direction; the body over it has a row
    // of its own for each direction and needs no flip.
    SetBlendMode(kBlendAdd, 255);
    DrawCell("img\\enemy_elf.png", column, 160, 40, 40, left, top, e.vx <= 0.0f);
    SetBlendMode(kBlendNone, 255);
    DrawCell("img\\enemy_elf.png", column, e.vx > 0.0f ? 80 : 40, 40, 40, left, top, false);
}

void DrawGhost(const Enemy& e) {
    DrawCell("img\\enemy_ghost.png", 60 * FrameOf(e.count, 15), e.Variant() ? 60 : 0, 60, 60, std::trunc(e.x) - 19.0f,
             std::trunc(e.y) - 19.0f, e.vx > 0.0f);
}

void DrawTengu(const Enemy& e) {
    DrawCell("img\\enemy_tengu.bmp", 100 * FrameOf(e.count, 8), e.Variant() ? 80 : 0, 100, 80, std::trunc(e.x) - 40.0f,
             std::trunc(e.y) - 30.0f, false);
}

void DrawKedama(const Enemy& e) {
    const int f = FrameOf(e.count, 7);
    const float speed = std::fabs(e.vx);
    // Sideways speed above 1.0 is pose 0, below 0.01 pose 2, and the rest pose 1. Pose 2 has its
    // frames stacked in a column, while the others run along a row.
    const int pose = speed > 1.0f ? 0 : (speed < 0.01f ? 2 : 1);
    const int lower = e.Variant() ? 160 : 0;
    const float left = std::trunc(e.x) - 9.0f, top = std::trunc(e.y) - 9.0f;
    if (pose == 2)
        DrawCell("img\\enemy_kedama.png", 200, 160 + 40 * f + lower, 40, 40, left, top, e.vx < 0.0f);
    else
        DrawCell("img\\enemy_kedama.png", 40 * f + 120 * pose, 280 + lower, 40, 40, left, top, e.vx < 0.0f);
}

namespace {

constexpr const char* kSpiritFile = "img\\enemy_spirit.bmp";

}  // namespace

// Each column lasts twelve frames: counts 1 to 12 give 0, 13 gives 40, and 49 is back at 0.
int SpiritShadowColumn(int32_t count) { return 40 * ((std::max(count - 1, 0) / 12) % 4); }

void DrawSpirit(const Enemy& e) {
    DrawSpiritShadow(e);
    DrawSpiritBody(e);
}

// Leaves subtract blending switched on, so whatever is drawn next must set its own mode, as
// DrawSpiritBody does. The strength reaches its limit of 64 at count 32.
void DrawSpiritShadow(const Enemy& e) {
    // Its shadow on the ground.
    SetBlendMode(kBlendSubtract, std::min(2 * e.count, 64));
    DrawImageRotated(e.x + 13.0f, e.y + 21.0f, 1.3, 0.0, PictureCell(kSpiritFile, SpiritShadowColumn(e.count), 160, 40, 40),
                     true);
}

void DrawSpiritBody(const Enemy& e) {
    constexpr const char* kFile = kSpiritFile;
    const int k = e.count;
    const int v = e.Variant() ? 1 : 0;
    const int age = std::max(k - 1, 0);
    const float x = e.x, y = e.y;
    const int q5 = (age / 5) % 4;
    if (k >= 60) {
        SetBlendMode(kBlendAdd, 255);
        DrawImage(std::trunc(x) - 9.0f, std::trunc(y) - 9.0f, PictureCell(kFile, 40 * q5, 80 * v, 40, 40), true);
        SetBlendMode(kBlendNone, 255);
    } else {
        // Materialising: a rising, spreading wisp and a growing glow.
        SetBlendMode(kBlendAdd, 128 - 128 * k / 60);
        // At count 30 the wisp is 6 pixels up, 1.8 times its size and at strength 64, while the
        // glow is at half size and strength 127.
        DrawImageRotated(x + 10.0f, static_cast<float>(y + 10.0f - 0.2 * k), 0.06 * k, 0.0,
                         PictureCell(kFile, 40 * ((age / 120) % 4), 80 * v, 40, 40), true);
        SetBlendMode(kBlendAdd, 255 * k / 60);
        DrawImageRotated(x + 10.0f, y + 10.0f, k / 60.0, 0.0, PictureCell(kFile, 40 * q5, 80 * v, 40, 40), true);
        SetBlendMode(kBlendAlpha, 255 * k / 60);
    }
    // Eight counts a cell: 1 to 8 give 0, 9 to 16 give 1. Count 0 is singled out because the
    // formula would give -1 there.
    const int q8 = k == 0 ? 0 : ((k + 7) / 8 - 1) % 4;
    DrawImage(std::trunc(x) - 9.0f, std::trunc(y) - 9.0f, PictureCell(kFile, 40 * q8, 40 + 80 * v, 40, 40), true);
    SetBlendMode(kBlendNone, 255);
}

void DrawTurret(const Enemy& e) {
    constexpr const char* kFile = "img\\enemy_kedama.png";
    const int f = FrameOf(e.count, 7);
    // Judged on vertical speed alone, so an enemy sinking at 1.8 counts as slow.
    const bool slow = std::fabs(e.vy) <= 2.0f;
    const float left = std::trunc(e.x) - 20.0f, top = std::trunc(e.y) - 20.0f;
    const bool mirrored = e.vx < 0.0f;
    // The coloured carriers have their own two rows of the sheet, centred
    // like the plain ones (the small fuzzball's cells sit 11 pixels off at
    // this offset).
    if (e.Variant())
        DrawCell(kFile, 60 * f, slow ? 60 : 0, 60, 60, left, top, mirrored);
    else if (slow)
        DrawCell(kFile, 60 * f, 160, 60, 60, left, top, mirrored);
    else
        DrawCell(kFile, 200, 40 * f, 40, 40, left, top, mirrored);
}
