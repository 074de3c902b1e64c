/*
 * Runs a three-state flight: brake to a stop, attack for a fixed time, then slide right while
 * accelerating upward. Update counts the attack frames and RingVolleys compares that timer with
 * each ring's start frame, so it must run once per timer step, or rings are lost or doubled. The
 * rings share one stored aim.
 */
#include "objects/enemies/oo_kedama1.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int kRings[6] = {1, 2, 2, 3, 4, 5};
// The last ring starts at 60 + (rings - 1) * gap, 165 at the latest here; past 211 the end of the
// attack would cut it off.
constexpr int kRingGap[6] = {1, 80, 70, 50, 35, 25};
constexpr int kRingSize[6] = {24, 16, 28, 32, 32, 30};
constexpr double kTurn[6] = {0, 0, 0.2, 0.3, 0.4, 0.65};
constexpr double kSpeedStep[6] = {0, 0, -0.2, -0.2, -0.16, -0.16};
constexpr double kSpeed[6] = {1.7, 1.8, 2.0, 2.25, 2.5, 2.8};
constexpr int kSpread[6] = {45, 45, 60, 70, 75, 80};
constexpr int32_t kAimAt = 60;
constexpr int32_t kAttackFrames = 210;

}  // namespace

OoKedama1::OoKedama1(TaskList& list, float x0, float stop, bool variant)
    : Enemy(list, EnemyKind::kOoKedama1, x0, -60.0f, 800 + 80 * ClampedDifficulty(), 4, variant),
      stopY(stop),
      state(0),
      timer(0),
      aimStored(0.0f) {
    vy = 3.0f;
}

void OoKedama1::Update() {
    switch (state) {
        case 0:
            damageRate = 0.5f;
            // Losing 0.075 a frame from speed 3 takes about 40 frames and 60 pixels, 3 * 3 / (2 *
            // 0.075), so it halts near stopY.
            if (y > stopY - 60.0f) {
                vy = static_cast<float>(vy - 0.075);
                if (vy < 0.0f) {
                    vx = vy = 0.0f;
                    state = 1;
                }
            }
            break;
        case 1:
            timer += 1;
            damageRate = 1.0f;
            RingVolleys();
            if (timer > kAttackFrames) {
                state = 2;
                vx = 1.5f;
                vy = 0.0f;
            }
            break;
        default:
            vy = static_cast<float>(vy - 0.1);
            break;
    }
    if (state != 0 || y > stopY - 60.0f) KeepRing(ring, *this, 48.0f, Variant() ? 0 : 1);
}

void OoKedama1::RingVolleys() {
    const int d = ClampedDifficulty();
    // Taken before the loop because ring 0 goes out in this same frame; later rings keep the angle
    // however the ship moves.
    if (timer == kAimAt) aimStored = AimFrom(*this);
    for (int i = 0; i < kRings[d]; ++i) {
        if (timer != kAimAt + i * kRingGap[d]) continue;
        const int n = kRingSize[d];
        const float turn = static_cast<float>(kTurn[d] * (i % 2 == 1 ? 1 : -1));
        // Later rings are slower: in the last column ring 4 leaves at 4 * -0.16 + 2.8 = 2.16.
        const float leave = static_cast<float>(i * kSpeedStep[d] + kSpeed[d]);
        for (int j = 0; j < n; ++j) {
            // Spreads out to about k1 pixels, halts, turns by p2 and leaves at p3.
            EShotDesc b = BulletAt(*this, Variant() ? 252 : 251, 26, 1);
            b.p1 = RingAngle(aimStored, j, n);
            b.p2 = turn;
            b.p3 = leave;
            b.k1 = kSpread[d];
            b.k2 = 60;
            Fire(b);
        }
    }
}

void OoKedama1::DrawUnit() {
    const int f = FrameOf(count, 7);
    const int row = (std::fabs(vy) > 2.0f ? 160 : 220) + (Variant() ? 160 : 0);
    DrawCell("img\\enemy_kedama.png", 60 * f, row, 60, 60, std::trunc(x) - 20.0f, std::trunc(y) - 20.0f, vx < 0.0f);
}
