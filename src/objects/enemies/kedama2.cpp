/*
 * Drops a fuzzball in, slows it, sends it sideways and fires aimed fans. Update settles the
 * velocity first, then asks MayFire, which looks at position, difficulty and the ship, before Fan
 * checks its own interval.
 */
#include "objects/enemies/kedama2.h"

#include <cmath>

#include "app/play_state.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/bullets/eshot_field.h"

namespace {

constexpr int kInterval[6] = {300, 300, 200, 120, 90, 90};
constexpr int kWidth[6] = {3, 3, 5, 5, 7, 7};
constexpr double kSpacing[6] = {0.03, 0.04, 0.03, 0.04, 0.03, 0.04};
constexpr double kSpeed[6] = {1.8, 1.8, 2.0, 2.15, 2.3, 2.5};
// Fan's p3 uses 0.125, one over this value; change both together or the bullets settle at another
// speed.
constexpr int32_t kSettleFrames = 8;

}  // namespace

Kedama2::Kedama2(TaskList& list, float x0, float y0, uint8_t path, bool variant)
    : Enemy(list, EnemyKind::kKedama2, x0, y0, 120, 5, variant), direction(path), phase(Random(120)) {
    if (path < 2) vy = 2.8f;
}

bool Kedama2::MayFire(const Enemy& e) {
    // The depth limit follows the difficulty as played, not clamped.
    return e.x >= 20.0f && e.x <= 400.0f && e.y >= 20.0f &&
           e.y <= static_cast<float>(40 * PlayState.difficulty + 300) && DistanceToShip(e.x, e.y) >= 48.0f;
}

void Kedama2::Update() {
    if (direction < 2) {
        // From 2.8 it takes about 27 frames to fall below 1.5. The pull goes on past zero while y
        // is over 200, so the fuzzball then climbs.
        if (y > 200.0f) vy = static_cast<float>(vy - 0.05);
        // Once slowed it turns off sideways, once.
        if (vy < 1.5f && std::fabs(vx) < 0.01f) {
            if (direction == 0)
                vx = 1.5f;
            else
                vx = static_cast<float>(vx - 1.5);
        }
    }
    if (MayFire(*this)) Fan();
}

void Kedama2::Fan() {
    const int d = ClampedDifficulty();
    if ((phase + count) % kInterval[d] != 1) return;
    const float aim = AimFrom(*this);
    const int w = kWidth[d];
    const double s = kSpeed[d];
    for (int i = 0; i < w; ++i) {
        // Leaves at three times its speed and settles over 8 frames.
        EShotDesc b = BulletAt(*this, Variant() ? 108 : 107, 13, 2);
        b.p1 = aim + FanOffset(i, w, kSpacing[d]);
        b.p2 = static_cast<float>(3 * s);
        // With s at 2.0 the bullet starts at 6.0 and loses 0.5 a frame, which gives 2.0 after 8
        // frames.
        b.p3 = static_cast<float>((3 * s - s) * 0.125);
        b.k1 = kSettleFrames;
        Fire(b);
    }
}

void Kedama2::DrawUnit() { DrawKedama(*this); }
