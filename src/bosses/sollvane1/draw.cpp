// Sollvane on screen: her HUD, then one cell of her sheet. Rows of three
// frames: 0 idle, 1 standing to fire, 2 flying (facing left; mirrored for
// the right), 3 casting.
#include "app/assets/picture_table.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "kit/kit.h"

namespace {

constexpr int kCell = 120;
// First cell of a row, three cells to a row, so the frame of 0 to 2 added later must not leave it.
// DrawUnit splits the sum again: cell 7 is column 1, row 2, at pixel (120, 240).
constexpr int kIdle = 0, kFiring = 3, kFlying = 6, kCasting = 9;

}  // namespace

int32_t Boss_Sollvane1::SpriteCell(bool* mirrored) const {
    *mirrored = false;
    const int32_t a = (attackFrames / 8) % 3;
    // A hold overrides the phase's own pose. Subtracting from 1000 makes the frames run forward
    // while holdFrames falls: 60 gives 940 / 8 = 117, frame 0, and 52 gives 118, frame 1.
    if (holdFrames > 0) return kCasting + ((1000 - holdFrames) / 8) % 3;
    // While she walks a row of waypoints: flying between them, firing at a stop.
    auto walking = [&]() {
        if (moveMode == 1) {
            *mirrored = vx > 0.0f;
            return kFlying + a;
        }
        return moveMode == 2 ? kFiring + a : kIdle + a;
    };
    switch (phaseIndex) {
        case 0:
        case 1:
        case 3:
            return kIdle + a;
        case 2:
            return kFlying + a;
        case 4:
            return (attackFrames < 40 ? kCasting : kFiring) + a;
        case 5:
            return kFiring + a;
        case 6:
        case 10:
            *mirrored = vx < 0.0f;
            return kCasting + a;
        case 7: {
            const int32_t i = CycleIndex(), f = CycleFrame();
            if (i == 0 || i == 1) {
                // Follows the timing in DashAndArrowheads, a stop of 20 frames and a dash of 55.
                // With side set she dashes to the left half and faces left; the way back from
                // there to the middle is mirrored, so she faces right.
                const int32_t m = i == 0 ? f % 75 : f;
                *mirrored = i == 0 ? side == 0 : side != 0;
                return (m < 5 ? kCasting : (m < 20 ? kFiring : kFlying)) + a;
            }
            if (i == 2) {
                *mirrored = side != 0;
                return (f <= 10 ? kCasting : kFiring) + a;
            }
            return kIdle + a;
        }
        case 8:
        case 9:
        case 12:
        case 13:
            return kCasting + a;
        case 11:
            return walking();
        case 14:
            if (attackFrames < 200) return kFiring + a;
            if (attackFrames < 360) return kCasting + a;
            return walking();
        case 15:
            // She vanishes after 90 frames although the phase lasts beyond kDefeatFrames; DrawUnit
            // has already drawn the HUD when it returns on -1.
            return attackFrames < 90 ? kCasting + a : -1;
        default:
            return -1;
    }
}

void Boss_Sollvane1::DrawUnit() {
    DrawBossHud();
    bool mirrored = false;
    const int32_t cell = SpriteCell(&mirrored);
    if (cell < 0) return;
    const KitImage picture = PictureCell("img\\b_sollvane.png", kCell * (cell % 3), kCell * (cell / 3), kCell, kCell);
    SetBlendMode(kBlendNone, 255);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (mirrored) {
        DrawImageFlipped(static_cast<float>(ix - 50), static_cast<float>(iy - 50), picture, true);
    } else {
        DrawImage(static_cast<float>(ix - 49), static_cast<float>(iy - 49), picture, true);
    }
}
