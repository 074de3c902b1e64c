/*
 * Update is a small state machine: brake to the stop line, attack, leave. The timer advances only
 * in the attack and drives both the rhythm of Fans and the moment of departure. The ring is kept
 * up after the state has run, so it uses the state just entered.
 */
#include "objects/enemies/crow2.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"

namespace {

constexpr int kBurstFrames[6] = {40, 50, 60, 70, 80, 90};  // of every 120
constexpr int kEvery[6] = {10, 10, 8, 8, 6, 6};
constexpr int kWidth[6] = {3, 3, 3, 5, 5, 7};
constexpr double kSpacing[6] = {2.0, 2.0, 2.0, 1.0, 1.0, 0.7};
constexpr double kSpeed[6] = {3.2, 3.3, 3.5, 3.6, 3.9, 4.0};
constexpr uint16_t kAttackFrames = 240;
constexpr float kBrakeAbove = 48.0f;  // it brakes over its last 48 pixels
constexpr float kRingRadius = 48.0f;

}  // namespace

// Hit points grow with difficulty in steps of 32, from 320 at 0 to 480 at 5.
Crow2::Crow2(TaskList& list, float x0, float stop, bool variant)
    : Enemy(list, EnemyKind::kCrow2, x0, -60.0f, (ClampedDifficulty() + 10) * 32, 4, variant),
      stopY(stop),
      state(0),
      timer(0) {
    vy = 3.2f;
}

void Crow2::Update() {
    switch (state) {
        case 0:
            damageRate = 0.5f;
            // The rate is 3.2 squared over twice 48, just what brings the starting speed to rest
            // within the braking distance. Changing the speed or kBrakeAbove means working it out
            // again.
            if (BrakeToLine(*this, stopY, kBrakeAbove, 0.10666666666666667)) state = 1;
            break;
        case 1:
            timer = static_cast<uint16_t>(timer + 1);
            damageRate = 1.0f;
            Fans();
            // This first holds at 241, after Fans has run, and 241 % 120 is 1, so one last fan
            // goes out in the frame it turns to leave.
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
    // During the approach the ring appears only once the crow is within 48 pixels of its line.
    if (state != 0 || y > stopY - kBrakeAbove) KeepRing(ring, *this, kRingRadius, Variant() ? 0 : 1);
}

void Crow2::Fans() {
    const int d = ClampedDifficulty();
    const int a = timer % 120;
    // At difficulty 2 fans go out at a = 1, 9, 17 and on to 57, eight in all, and then it rests
    // until a comes round to 1 again.
    if (a >= kBurstFrames[d] || a % kEvery[d] != 1) return;
    const int w = kWidth[d];
    for (int j = 0; j < w; ++j)
        FireBullet(*this, static_cast<float>(kSpeed[d]), FanOffset(j, w, kSpacing[d]), Variant() ? 202 : 201, 3);
}

void Crow2::DrawUnit() {
    constexpr const char* kFile = "img\\enemy_crow.png";
    const int f = FrameOf(count, 8);
    const float left = std::trunc(x) - 10.0f, top = std::trunc(y) - 10.0f;
    const bool mirrored = vx < 0.0f;
    // A glow of fire, or of ice for the variant, around the dark bird.
    if (Variant())
        SetDrawTint(32, 127, 255);
    else
        SetDrawTint(255, 96, 0);
    SetBlendMode(kBlendAdd, 255);
    DrawCell(kFile, 40 * f, 80, 40, 40, left, top, mirrored);
    // The tint is meant for the glow alone, so it goes back to white before the bird itself is
    // drawn.
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendNone, 255);
    DrawCell(kFile, 40 * f, Variant() ? 40 : 0, 40, 40, left, top, mirrored);
}
