/*
 * Flies a tengu in sideways to its column, holds it there while it fires, and sends it on the way
 * it was heading. During the attack one timer feeds two patterns, each with its own interval per
 * difficulty, and both stop at a cutoff that may come before the departure. Their bullets use
 * movement 13 with the parameters laid out as in FireDecelBullet: angle, start speed, loss per
 * frame and number of frames. The flower volley count carries over between volleys to alternate
 * their shape.
 */
#include "objects/enemies/tengu2.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int32_t kAttackFrames = 300;
constexpr int32_t kFireUntil[6] = {240, 240, 275, 275, 300, 300};
// Flowers.
constexpr int kFlowerEvery[6] = {65, 55, 45, 40, 36, 36};
constexpr int kFlowers[6] = {5, 7, 9, 10, 12, 15};
constexpr double kFlowerSpread[6] = {0.042, 0.04, 0.035, 0.03, 0.027, 0.022};
constexpr double kFlowerSpeedStep[6] = {0.12, 0.12, 0.112, 0.108, 0.104, 0.096};
constexpr double kFlowerSpeed[6] = {2.4, 2.4, 2.6, 2.7, 2.8, 2.8};
constexpr int kPetals[6] = {9, 9, 9, 10, 11, 12};
// Spray.
constexpr int kSprayEvery[6] = {13, 12, 11, 10, 9, 8};
constexpr double kSprayTurn[6] = {0.05, 0.054, 0.057, 0.062, 0.07, 0.076};
constexpr int kSprayCount[6] = {5, 8, 12, 16, 20, 23};
constexpr double kSprayJitter[6] = {0.1, 0.1, 0.135, 0.15, 0.17, 0.19};
constexpr double kSpraySpeedJitter[6] = {0.06, 0.08, 0.1, 0.11, 0.125, 0.13};
constexpr double kSpraySpeed[6] = {2.0, 2.2, 2.35, 2.5, 2.65, 2.75};

}  // namespace

Tengu2::Tengu2(TaskList& list, bool right, float stop, float y0, bool variant)
    : Enemy(list, EnemyKind::kTengu2, right ? 480.0f : -60.0f, y0, 1100 + 80 * ClampedDifficulty(), 8, variant),
      enterRight(right ? 1 : 0),
      stopX(stop),
      state(0),
      timer(0),
      rings(0),
      aimStored(0.0f) {
    vx = right ? -2.0f : 2.0f;
    damageRate = 0.6f;
}

void Tengu2::Update() {
    if (state == 0) {
        // Only the one from the right drops its guard, and only the one from
        // the left takes aim: the other sends its flowers straight down.
        if (enterRight) {
            if (stopX > x) {
                state = 1;
                damageRate = 1.0f;
                vx = vy = 0.0f;
            }
        } else if (stopX < x) {
            state = 1;
            vx = vy = 0.0f;
            aimStored = AimFrom(*this);
        }
    } else if (state == 1) {
        timer += 1;
        // Difficulty 0 falls silent after timer 240 and waits 60 more frames before leaving;
        // difficulties 4 and 5 fire right up to 300.
        if (timer <= ByDifficulty(kFireUntil)) {
            Flowers(timer);
            Spray(timer);
        }
        if (timer > kAttackFrames) {
            state = 2;
            // The same direction as the entry, but at 1.5 instead of 2.
            vx = enterRight ? -1.5f : 1.5f;
            vy = 0.0f;
        }
    }
}

// A fan of rings, each ring a little faster than the last, their petals
// leaving at 10 and settling; every other volley fans the other way and
// turns its petals half a step.
void Tengu2::Flowers(int32_t t) {
    const int d = ClampedDifficulty();
    // At difficulty 0 volleys leave at timer 1, 66, 131 and 196.
    if (t % kFlowerEvery[d] != 1) return;
    const int g = rings % 2 == 1 ? 1 : -1;
    const double h = rings % 2 == 0 ? 0.5 : 0.0;
    const int m = kFlowers[d], k = kPetals[d];
    for (int i = 0; i < m; ++i) {
        // Subtracting (m - 1) / 2 centres the fan on the stored aim: five rings at 0.042 apart lie
        // from -0.084 to 0.084. The sign g decides which end gets the faster rings.
        const float base = static_cast<float>(aimStored + (i - (m - 1) * 0.5) * kFlowerSpread[d] * g);
        const double s = i * kFlowerSpeedStep[d] + kFlowerSpeed[d];
        for (int j = 0; j < k; ++j) {
            EShotDesc b = BulletAt(*this, Variant() ? 202 : 201, 13, 2);
            b.p1 = static_cast<float>((j + h) * kTwoPiD / k * (Variant() ? 1 : -1) + base);
            b.p2 = 10.0f;
            // Ten equal steps bring the speed from 10 down to s: for s = 2.4 each step takes 0.76.
            // The divisor must match k1.
            b.p3 = static_cast<float>((10 - s) / 10);
            b.k1 = 10;
            Fire(b);
        }
    }
    // Counted once per volley, after its last bullet, so that all its rings share the same g and
    // h.
    rings += 1;
}

// Fast bullets from all around it, drifting round as the attack goes on.
void Tengu2::Spray(int32_t t) {
    const int d = ClampedDifficulty();
    if (t % kSprayEvery[d] != 1) return;
    // Growing with the timer, this heading turns 0.05 * 13 = 0.65 radians between sprays at
    // difficulty 0; the variant turns the other way.
    const double base = kSprayTurn[d] * t * (Variant() ? 1 : -1);
    for (int n = 0; n < kSprayCount[d]; ++n) {
        // All four draws come first, in a fixed order; reordering them would change which random
        // value goes to which use.
        const float j1 = RandomSigned(), j2 = RandomSigned(), j3 = RandomSigned(), j4 = RandomSigned();
        EShotDesc b = BulletAt(*this, Variant() ? 213 : 214, 13, 1);
        b.x = x + 20.0f * j2;
        b.y = y + 20.0f * j1;
        b.p1 = static_cast<float>(kSprayJitter[d] * j3 + base);
        b.p2 = 12.0f;
        const double s = kSpraySpeedJitter[d] * j4 + kSpraySpeed[d];
        // As with the flowers, ten steps settle the bullet at s, here from a start of 12.
        b.p3 = static_cast<float>((12 - s) / 10);
        b.k1 = 10;
        Fire(b);
    }
}

bool Tengu2::CheckAlive() {
    if (state == 2 && y < -50.0f) return false;
    return Enemy::CheckAlive();
}

void Tengu2::DrawUnit() { DrawTengu(*this); }
