/*
 * State 0 drops to the stop line, state 1 counts the timer and from frame 15 calls Chevron with
 * the frames since then, and state 2 just drifts off at a fixed velocity. Chevron takes its aim
 * once, at a = 0, and keeps it in aimStored, so the arms stay symmetrical even if the ship moves
 * while they are being fired.
 */
#include "objects/enemies/dragonfly2.h"

#include <algorithm>
#include <cmath>

#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int kArms[6] = {3, 5, 8, 11, 10, 10};
constexpr double kSpeed[6] = {3.3, 3.4, 3.5, 3.7, 3.0, 3.2};
constexpr double kSpeedStep[6] = {-0.2, -0.15, -0.1, -0.05, 0.2, 0.3};
constexpr double kSpread[6] = {0.085, 0.07, 0.05, 0.04, 0.032, 0.04};
constexpr uint16_t kChevronAt = 15;
constexpr uint16_t kAttackFrames = 180;

}  // namespace

DragonFly2::DragonFly2(TaskList& list, float x0, float stop, bool m)
    : Enemy(list, EnemyKind::kDragonFly2, x0, -60.0f, 300 + 30 * ClampedDifficulty(), 4, false),
      stopY(stop),
      state(0),
      timer(65535),  // the first frame of attack wraps it to 0
      mirror(m ? 1 : 0),
      aimStored(0.0f) {
    vy = 6.0f;
}

void DragonFly2::Update() {
    if (state == 0) {
        // The position is not snapped to stopY, so with steps of 6 pixels it can come to rest a
        // little past the line.
        if (y > stopY) {
            vx = vy = 0.0f;
            state = 1;
        }
    } else if (state == 1) {
        timer = static_cast<uint16_t>(timer + 1);
        if (timer >= kChevronAt) Chevron(timer - kChevronAt);
        if (timer > kAttackFrames) {
            state = 2;
            vx = mirror ? -3.5f : 3.5f;
            vy = 3.0f;
        }
    }
}

// One bullet down the middle at a = 0, then a pair one step further out and
// one step slower (or faster) in each following frame.
void DragonFly2::Chevron(int a) {
    const int d = ClampedDifficulty();
    if (a == 0) aimStored = AimFrom(*this);
    // The longest chevron has 11 steps and ends at timer 26; for the rest of the 180 frames the
    // dragonfly only waits.
    if (a > kArms[d]) return;
    if (a == 0) {
        FireBullet(*this, static_cast<float>(kSpeed[d]), aimStored, 254, 1);
        return;
    }
    // At difficulty 0 the speeds run 3.3 in the middle, then 3.1, 2.9 and 2.7, so the arms trail
    // back. At difficulty 5 they rise from 3.2 to 6.2, and the outer bullets overtake the middle
    // one.
    const float speed = static_cast<float>(kSpeed[d] + a * kSpeedStep[d]);
    const float ox = mirror ? -1.0f : 1.0f;
    for (int k = -1; k <= 1; k += 2) {
        const bool left = k < 0;
        // The left arm is 202 and the right 201; mirror flips the comparison and so swaps both.
        const uint16_t graphic = (left != (mirror != 0)) ? 202 : 201;
        FireBullet(*this, speed, static_cast<float>(aimStored + k * a * kSpread[d]), graphic, 2, ox, 0.0f);
    }
}

void DragonFly2::DrawUnit() {
    constexpr const char* kFile = "img\\enemy_dragonfly.png";
    const float left = std::trunc(x) - 19.0f, top = std::trunc(y) - 19.0f;
    const int wings = (std::max(count - 1, 0) / 2) % 3;
    DrawCell(kFile, 60 * wings, 0, 60, 60, left, top, mirror != 0);
    DrawCell(kFile, 60 * FrameOf(count, 9), 180, 60, 60, left, top, mirror != 0);
}
