/*
 * Sets an entry velocity from the mode, then bends or brakes it each frame before deciding whether
 * to shoot. A shot needs three things at once: a place inside the firing area, enough distance
 * from the ship and the right beat of phase plus count. Movement comes before those tests, since a
 * failed test returns at once.
 */
#include "objects/enemies/elf2.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int kInterval[6] = {1, 70, 45, 30, 22, 14};  // 1: never
constexpr double kEndSpeed[6] = {0, 2.2, 2.4, 3.0, 3.6, 4.0};
constexpr int32_t kSpeedUpFrames = 15;

}  // namespace

Elf2::Elf2(TaskList& list, float x0, float y0, uint8_t m, bool variant)
    : Enemy(list, EnemyKind::kElf2, x0, y0, 80, 5, variant), mode(m), phase(Random(120)) {
    switch (mode) {
        case 1:
            vx = static_cast<float>(6 * SinD(0.7853975));
            vy = static_cast<float>(6 * CosD(0.7853975));
            break;
        case 2:
            vx = static_cast<float>(-6 * SinD(0.7853975));
            vy = static_cast<float>(6 * CosD(0.7853975));
            break;
        case 3:
            vx = static_cast<float>(12 * SinD(0.942477));
            vy = static_cast<float>(12 * CosD(0.942477));
            break;
        case 4:
            vx = static_cast<float>(-12 * SinD(0.942477));
            vy = static_cast<float>(12 * CosD(0.942477));
            break;
        default:
            break;
    }
}

void Elf2::Update() {
    if (mode == 1 || mode == 2) {
        if (count < 15) {
            vx = static_cast<float>(vx * 0.95);
            vy = static_cast<float>(vy * 0.95);
        }
        // A curve that straightens out by frame 200.
        const float b = static_cast<float>(std::max(0.004 - count * 0.00002, 0.0));
        // The two modes turn by equal and opposite angles, so their curves mirror each other; the
        // turn is 0.002 at frame 100.
        RotateVelocity(vx, vy, mode == 1 ? -b : b);
    } else if (mode == 3 || mode == 4) {
        if (count < 30) {
            vx = static_cast<float>(vx * 0.95);
            vy = static_cast<float>(vy * 0.95);
        }
        // Mode 3 enters at about 9.7 sideways, brakes to roughly 2.2, and at 0.08 a frame turns
        // back less than thirty frames after frame 90.
        if (count > 90) vx = static_cast<float>(vx + (mode == 3 ? -0.08 : 0.08));
    }
    const int d = ClampedDifficulty();
    if (!(x >= 20.0f && x <= 400.0f && y >= 20.0f && y <= static_cast<float>(40 * d + 300))) return;
    // Holds fire close to the ship: inside 48 at difficulty 0, inside 23 at difficulty 5.
    if (DistanceToShip(x, y) < static_cast<float>(48 - 5 * d)) return;
    // With phase 10 and an interval of 14 it can fire at counts 5, 19 and 33.
    if ((phase + count) % kInterval[d] != 1) return;
    FireDecelBullet(*this, 1, 0.2f, static_cast<float>(kEndSpeed[d]), kSpeedUpFrames, AimFrom(*this),
                    Variant() ? 108 : 107);
}

void Elf2::DrawUnit() { DrawElf(*this); }
