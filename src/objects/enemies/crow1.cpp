/*
 * Update resets the speed from direction in each frame, then fires one aimed bullet when the bird
 * is well inside the field and its rhythm comes round. OnKilled, which KillEnemy calls between
 * Kill and Destroy, answers the death with a fan of bullets that creep first and speed up later.
 * Both ask ShipOnSupportB at the moment of firing, so the colours follow the support in use then,
 * not the one in use when the crow appeared.
 */
#include "objects/enemies/crow1.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int kInterval[6] = {9999, 9999, 180, 90, 30, 18};
constexpr double kSpeed[6] = {0, 0, 3.0, 3.5, 3.8, 4.0};
// Parting shots: fan width and spacing, rows and the speed step per row.
constexpr int kPartingW[6] = {0, 1, 3, 3, 5, 7};
constexpr double kPartingSpacing[6] = {0, 0, 1.0, 1.0, 0.65, 0.65};
constexpr int kPartingRows[6] = {0, 1, 1, 2, 2, 2};
constexpr double kPartingStep[6] = {0, 0, 0, 0.2, 0.2, 0.15};

}  // namespace

Crow1::Crow1(TaskList& list, float x0, float y0, uint8_t dir)
    : Enemy(list, EnemyKind::kCrow1, x0, y0, 50, 2, false), direction(dir), phase(Random(200) + 5) {}

void Crow1::Update() {
    vx = direction == 0 ? 2.0f : direction == 1 ? -2.0f : 0.0f;
    vy = 0.0f;
    if (!(x > 20.0f && x < 400.0f && y > 20.0f && y < 520.0f)) return;
    // With an interval of 30 and a phase of 47 it fires at counts 14, 44, 74 and so on. A turn
    // that falls outside the window above is lost, not made up later.
    if ((phase + count) % ByDifficulty(kInterval) != 1) return;
    // Always the colour the selected support cannot take in.
    FireBullet(*this, static_cast<float>(ByDifficulty(kSpeed)), AimFrom(*this), ShipOnSupportB() ? 201 : 202, 3);
}

// KillEnemy calls this for silent deaths too. At the lowest difficulty the width is 0, so nothing
// is fired.
void Crow1::OnKilled() {
    const int d = ClampedDifficulty();
    const int w = kPartingW[d];
    const float aim = AimFrom(*this);
    // These the selected support can absorb.
    const uint16_t graphic = ShipOnSupportB() ? 114 : 113;
    for (int i = 0; i < w; ++i) {
        const float a = aim + FanOffset(i, w, kPartingSpacing[d]);
        for (int k = 0; k < kPartingRows[d]; ++k) {
            // In the second row with a step of 0.2, g is 1.2: the bullet creeps at 0.18, then
            // gains 0.054 a frame for 30 frames and ends at 1.8.
            const float g = static_cast<float>(k * kPartingStep[d] + 1);
            // Creeps at 0.15 g for 75 frames, then speeds up to 1.5 g over 30.
            EShotDesc b = BulletAt(*this, graphic, 12, 0);
            b.p1 = static_cast<float>(0.15 * g);
            b.p2 = a;
            b.p3 = static_cast<float>(g * (1.5 - 0.15) / 30);
            b.k1 = 75;
            b.k2 = 30;
            Fire(b);
        }
    }
}

void Crow1::DrawUnit() {
    const int f = FrameOf(count, 8);
    const float left = std::trunc(x) - 10.0f, top = std::trunc(y) - 10.0f;
    const bool mirrored = vx < 0.0f;
    SetBlendMode(kBlendAdd, 127);
    DrawCell("img\\enemy_crow.png", 40 * f, 80, 40, 40, left, top, mirrored);
    SetBlendMode(kBlendNone, 255);
    DrawCell("img\\enemy_crow.png", 40 * f, 0, 40, 40, left, top, mirrored);
}
