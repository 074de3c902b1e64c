/*
 * Runs a spirit's short life off its frame count: untouchable until 60, later one volley, and a
 * kill request in the same frame as the volley. Update tests count for equality, so each step
 * happens as count passes that value and not again. DrawUnit layers shadow, halo and body in that
 * order.
 */
#include "objects/enemies/spirit2.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int32_t kWake = 60;
constexpr int32_t kFireAfterWaking[6] = {80, 60, 55, 50, 45, 42};
constexpr int kRows[6] = {1, 1, 1, 3, 3, 5};
constexpr double kRowSpacing[6] = {0, 0, 0, 1.2, 1.1, 1.0};
constexpr int kPerRow[6] = {4, 5, 6, 6, 9, 8};
constexpr double kSpeedStep[6] = {1.0, 0.9, 0.8, 0.8, 0.6, 0.7};

}  // namespace

Spirit2::Spirit2(TaskList& list, float x0, float y0, bool variant)
    : Enemy(list, EnemyKind::kSpirit2, x0, y0, 120, 8, variant) {
    // Neither hit nor aimed at until it wakes.
    flags = static_cast<uint8_t>(flags | kUnitNoHit | kUnitScripted);
}

void Spirit2::Update() {
    if (count == kWake) flags = static_cast<uint8_t>(flags & ~(kUnitNoHit | kUnitScripted));
    // On Easy that is count 140, on Overdrive 102.
    if (count == kWake + ByDifficulty(kFireAfterWaking)) {
        Volley();
        killRequest = 1;  // the kill pass of this frame bursts it, with its rewards
    }
}

void Spirit2::Volley() {
    const int d = ClampedDifficulty();
    const float aim = AimFrom(*this);
    const int rows = kRows[d];
    for (int i = 0; i < rows; ++i) {
        // Offsets are in radians: five rows at spacing 1.0 lie at -2, -1, 0, 1 and 2 from the aim.
        const float a = aim + FanOffset(i, rows, kRowSpacing[d]);
        for (int j = 0; j < kPerRow[d]; ++j) {
            EShotDesc b = BulletAt(*this, Variant() ? 202 : 201, 0, 3);
            // One angle with rising speeds, so a row stretches into a line: 1.2, 2.2, 3.2 and 4.2
            // on Easy.
            Along(b, static_cast<float>(j * kSpeedStep[d] + 1.2), a);
            Fire(b);
        }
    }
}

void Spirit2::DrawUnit() {
    DrawSpiritShadow(*this);
    // A halo of its colour over the shadow.
    SetBlendMode(kBlendAdd, std::min(6 * count, 191));
    if (Variant())
        SetDrawTint(32, 96, 255);
    else
        SetDrawTint(255, 96, 96);
    DrawImageRotated(x + 13.0f, y + 21.0f, 1.0, 0.0,
                     PictureCell("img\\enemy_spirit.bmp", SpiritShadowColumn(count), 160, 40, 40), true);
    // White again before the body, which must not take the halo's tint.
    SetDrawTint(255, 255, 255);
    DrawSpiritBody(*this);
}
