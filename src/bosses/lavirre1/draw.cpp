// Lavirre on screen: her sprite by phase and motion, the darkness outside the
// sight window behind her cards, and the look her familiars share.
#include <algorithm>

#include "app/assets/picture_table.h"
#include "app/scene.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "kit/kit.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

// Picks the boss's cell from phase, hold and motion, and darkens the field around the ship while
// her sight is narrow. The backdrop takes its square from SightWindow, so the dark edge follows
// the same visibilityRadius that the fading bullets read. The familiars share one routine that
// draws a shadow and a light turned to their velocity. Blend modes persist between calls, so each
// routine that changes the mode sets it back to plain drawing at its end.
constexpr const char* kSheet = "img\\b_lavirre.png";
constexpr const char* kFamiliarSheet = "img\\enemy_bird.png";
constexpr int kCell = 120;
constexpr int kNoCell = -1;

// The darkness is drawn only while the sight is narrower than this.
constexpr float kDarkFrom = 740.0f;

}  // namespace

void Boss_Lavirre1::DrawUnit() {
    DrawBossHud();
    // Three cells of 8 frames each make a loop of 24 frames; the other terms pick the row by
    // adding a multiple of 3.
    const int a = (attackFrames / 8) % 3;
    int cell = 9 + a;
    bool mirrored = false;
    if (holdFrames > 0) {
        // Subtracting from 1000 turns a falling counter into a rising one, so the loop plays
        // forward during a hold: 60 left gives cell 9, 52 left gives cell 10.
        cell = 9 + ((1000 - holdFrames) / 8) % 3;
    } else {
        switch (phaseIndex) {
            case 0:
                cell = attackFrames < 40 ? 9 + a : 3 + a;
                break;
            case 1:
            case 5:
                if (moveMode == 2) {
                    cell = x < 210.0f ? 3 + a : a;
                } else {
                    cell = vx < 0.0f ? 3 + a : 6 + a;
                }
                break;
            case 2:
                cell = 6 + a;
                break;
            case 3:
                cell = a;
                break;
            case 4:
            case 14:
            case 15:
                cell = 12 + a;
                break;
            case 7: {
                const int32_t step = CycleIndex();
                if (step <= 2) {
                    cell = 6 + a;
                    mirrored = vx > 0.0f;
                } else if (step <= 5) {
                    cell = 3 + a;
                } else {
                    cell = a;
                }
                break;
            }
            case 16:
                // She is shown for 90 frames of the defeat, then kNoCell ends the method before
                // the sheet is touched.
                cell = attackFrames < 90 ? 9 + a : kNoCell;
                mirrored = true;
                break;
            case 17:
                cell = kNoCell;
                break;
            default:
                cell = 9 + a;
                mirrored = vx > 0.0f;
                break;
        }
    }
    if (cell == kNoCell) return;
    // The sheet has three cells to a row: cell 7 is cut at x 120, y 240.
    const KitImage picture = PictureCell(kSheet, kCell * (cell % 3), kCell * (cell / 3), kCell, kCell);
    SetBlendMode(kBlendNone, 255);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (mirrored) {
        DrawImageFlipped(static_cast<float>(ix - 50), static_cast<float>(iy - 50), picture, true);
    } else {
        DrawImage(static_cast<float>(ix - 49), static_cast<float>(iy - 49), picture, true);
    }
}

void Boss_Lavirre1::DrawSpellBackground() {
    if (!DrawStageSpellBackdrop()) return;
    const float r = visibilityRadius;
    if (!(r < kDarkFrom)) return;
    float sx, sy;
    ShipPosition(sx, sy);
    int32_t w[4];
    SightWindow(r, sx, sy, w);
    const int32_t left = w[0], top = w[1], right = w[2], bottom = w[3];
    const int white = MakeColor(255, 255, 255);
    // Subtracting white darkens toward black, and the strength follows phaseFrames, so the dark
    // fades in over 255 frames.
    SetBlendMode(kBlendSubtract, std::min(std::max(phaseFrames, 0), 255));
    // The upper and lower bars span the full width and the side bars only the height between them.
    // They must not overlap, since a doubly covered area would be subtracted twice. An edge
    // outside the picture needs no bar.
    if (top > 0) DrawRectangle(0, 0, kFieldImageWidth, top, white, true);
    if (bottom < kFieldImageHeight) DrawRectangle(0, bottom, kFieldImageWidth, kFieldImageHeight, white, true);
    if (left > 0) DrawRectangle(0, top, left, bottom, white, true);
    if (right < kFieldImageWidth) DrawRectangle(right, top, kFieldImageWidth, bottom, white, true);
    // Fills the window itself, still in subtract mode, so this must come before the blend mode is
    // set back.
    DrawImageStretched(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                       static_cast<float>(bottom), PictureCell("img\\barrier.png", 400, 0, 400, 400), false);
    SetBlendMode(kBlendNone, 255);
}

void DrawLavirreFamiliar(const Enemy& e, int row) {
    // Taking vx first matches the familiars' sine for vx and cosine for vy, so this returns their
    // heading, with 0 pointing down the field.
    const double b = Atan2F(e.vx, e.vy);
    const float cx = e.x + 10.0f, cy = e.y + 10.0f;
    // The loop is 32 frames long, so adding 28 makes the shadow trail the light by 4 frames.
    const int shadow = ((e.count + 28) / 8) % 4, light = (e.count / 8) % 4;
    SetBlendMode(kBlendSubtract, 191);
    DrawImageRotatedAbout(cx, cy, 19.0f, 19.0f, 1.0, -b, PictureCell(kFamiliarSheet, 40 * shadow, 40 * row, 40, 40),
                          true);
    SetBlendMode(kBlendAdd, 255);
    DrawImageRotatedAbout(cx, cy, 19.0f, 19.0f, 1.0, -b,
                          PictureCell(kFamiliarSheet, 40 * light, 40 * (row + (e.Variant() ? 1 : 0)), 40, 40), true);
    SetBlendMode(kBlendNone, 255);
}
