/*
 * Moves a fuzzball along its path and fires aimed fans from a bounded part of the field. Each
 * Update calls Drift first, then Volley if the position and the distance to the ship allow it.
 */
#include "objects/enemies/kedama1.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/bullets/eshot_field.h"

namespace {

// The interval is a divisor even where the width is 0 and nothing is fired, so it must not be 0.
constexpr int kInterval[6] = {1000, 1000, 200, 120, 90, 90};
constexpr int kWidth[6] = {0, 0, 1, 1, 2, 3};
constexpr double kSpacing[6] = {0, 0, 0, 0, 0.03, 0.03};
constexpr double kSpeed[6] = {0, 0, 2.4, 3.0, 3.6, 4.0};

}  // namespace

Kedama1::Kedama1(TaskList& list, float x0, float y0, uint8_t path, bool variant)
    : Kedama1(list, EnemyKind::kKedama1, x0, y0, path, variant) {}

Kedama1::Kedama1(TaskList& list, EnemyKind kind, float x0, float y0, uint8_t path, bool variant)
    : Enemy(list, kind, x0, y0, 120, 5, variant), direction(path), phase(Random(120)) {
    if (path < 2) vy = 2.0f;
}

void Kedama1::Update() {
    Drift();
    const int d = ClampedDifficulty();
    // The margin shrinks with the difficulty, below zero on Overdrive.
    const float m = static_cast<float>(20 - 5 * d);
    if (!(m < x && x < 420.0f - m && m < y && y < 540.0f - m && y < static_cast<float>(3 * d + 510))) return;
    if (DistanceToShip(x, y) < 48.0f) return;
    Volley();
}

void Kedama1::Drift() {
    // Starting with no sideways speed, about forty steps bring vx to 4 while vy falls from 2.0 to
    // about 0.6; then both stay as they are.
    if (direction < 2 && y > 180.0f && std::fabs(vx) < 4.0f) {
        vx = static_cast<float>(vx + 0.1 * (direction == 1 ? 1 : -1));
        vy = static_cast<float>(vy * 0.97);
    }
}

void Kedama1::Volley() {
    const int d = ClampedDifficulty();
    // A phase of 30 with interval 90 fires at counts 61 and 151, so fuzzballs made together need
    // not fire together.
    if ((phase + count) % kInterval[d] != 1) return;
    const float aim = AimFrom(*this);
    for (int i = 0; i < kWidth[d]; ++i)
        FireBullet(*this, static_cast<float>(kSpeed[d]), aim + FanOffset(i, kWidth[d], kSpacing[d]),
                   Variant() ? 108 : 107, 0);
}

void Kedama1::DrawUnit() { DrawKedama(*this); }
