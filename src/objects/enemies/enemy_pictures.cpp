/*
 * Turns an enemy's count, velocity and variant flag into picture cells without changing the enemy.
 * DrawCell is the shared last step for plain or mirrored cells; DrawKedama picks a pose and goes
 * through it, while DrawSpirit layers scaled and blended images itself, setting the blend mode
 * before each layer that needs another one.
 */
#include "objects/enemies/enemy_pictures.h"

#include <algorithm>
#include <cmath>

#include "app/picture_table.h"
#include "kit/kit.h"
#include "objects/enemy_base.h"

void DrawCell(const char* file, int cx, int cy, int w, int h, float left, float top, bool mirrored) {
    const KitImage cell = PictureCell(file, cx, cy, w, h);
    if (mirrored)
        DrawImageFlipped(left, top, cell, true);
    else
        DrawImage(left, top, cell, true);
}

void DrawKedama(const Enemy& e) {
    const int f = FrameOf(e.count, 7);
    const float speed = std::fabs(e.vx);
    // Above speed 1 comes pose 0, below 0.01 the still pose 2, and between them pose 1, whose
    // cells lie 120 further right.
    const int pose = speed > 1.0f ? 0 : (speed < 0.01f ? 2 : 1);
    const int lower = e.Variant() ? 160 : 0;
    const float left = std::trunc(e.x) - 9.0f, top = std::trunc(e.y) - 9.0f;
    if (pose == 2)
        DrawCell("img\\enemy_kedama.png", 200, 160 + 40 * f + lower, 40, 40, left, top, e.vx < 0.0f);
    else
        DrawCell("img\\enemy_kedama.png", 40 * f + 120 * pose, 280 + lower, 40, 40, left, top, e.vx < 0.0f);
}

void DrawSpirit(const Enemy& e) {
    constexpr const char* kFile = "img\\enemy_spirit.bmp";
    const int k = e.count;
    const int v = e.Variant() ? 1 : 0;
    const int age = std::max(k - 1, 0);
    const float x = e.x, y = e.y;
    // Its shadow on the ground.
    SetBlendMode(kBlendSubtract, std::min(2 * k, 64));
    DrawImageRotated(x + 13.0f, y + 21.0f, 1.3, 0.0, PictureCell(kFile, 40 * ((age / 12) % 4), 160, 40, 40), true);
    const int q5 = (age / 5) % 4;
    if (k >= 60) {
        SetBlendMode(kBlendAdd, 255);
        DrawImage(std::trunc(x) - 9.0f, std::trunc(y) - 9.0f, PictureCell(kFile, 40 * q5, 80 * v, 40, 40), true);
        SetBlendMode(kBlendNone, 255);
    } else {
        // Materialising: a rising, spreading wisp and a growing glow.
        SetBlendMode(kBlendAdd, 128 - 128 * k / 60);
        DrawImageRotated(x + 10.0f, static_cast<float>(y + 10.0f - 0.2 * k), 0.06 * k, 0.0,
                         PictureCell(kFile, 40 * ((age / 120) % 4), 80 * v, 40, 40), true);
        // The glow reaches full size and strength together: at k 30 it is half size at 127.
        SetBlendMode(kBlendAdd, 255 * k / 60);
        DrawImageRotated(x + 10.0f, y + 10.0f, k / 60.0, 0.0, PictureCell(kFile, 40 * q5, 80 * v, 40, 40), true);
        // Stays set for the body below, which so fades in with the glow.
        SetBlendMode(kBlendAlpha, 255 * k / 60);
    }
    // Count 0 is split off because (0 + 7) / 8 - 1 is -1, a cell left of the sheet; 1..8 show cell
    // 0 and 9..16 cell 1.
    const int q8 = k == 0 ? 0 : ((k + 7) / 8 - 1) % 4;
    DrawImage(std::trunc(x) - 9.0f, std::trunc(y) - 9.0f, PictureCell(kFile, 40 * q8, 40 + 80 * v, 40, 40), true);
    SetBlendMode(kBlendNone, 255);
}
