/*
 * Runs on count alone: it hovers before frame 60, rests until 90, streams aimed shots until 330
 * and fires timed bursts until 360. Update picks the phase and hands Stream or Burst a time
 * counted from that phase's start. It refreshes side first, because MouthX and DrawUnit read it
 * for the muzzle and the mirroring.
 */
#include "objects/enemies/dragonfly1.h"

#include <algorithm>
#include <cmath>

#include "app/assets/picture_table.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/bullets/eshot_field.h"

namespace {

constexpr int32_t kShimmer = 30;  // the particle of its coming and going
constexpr int kStreamEvery[6] = {12, 10, 8, 6, 8, 6};
constexpr int kStreamCount[6] = {1, 1, 1, 2, 2, 3};
constexpr double kStreamSpeed[6] = {4.4, 4.7, 5.0, 3.0, 3.3, 2.4};
// Difficulties 0 and 1 have no bursts, so the zero gaps, widths and speeds in their columns are
// never used.
constexpr int kBursts[6] = {0, 0, 1, 2, 2, 3};
constexpr int kBurstGap[6] = {0, 0, 20, 20, 12, 7};
constexpr int kBurstWidth[6] = {0, 0, 2, 4, 6, 6};
constexpr double kBurstSpacing[6] = {0, 0, 0.3, 0.25, 0.2, 0.18};
constexpr double kBurstSpeed[6] = {0, 0, 2, 2, 2.2, 2.4};
constexpr double kBurstSlower[6] = {0, 0, 0, 0.4, 0.5, 0.4};
constexpr int32_t kLife = 360;

float ShipX() {
    float sx, sy;
    ShipPosition(sx, sy);
    return sx;
}

}  // namespace

DragonFly1::DragonFly1(TaskList& list, float x0, float y0, bool variant)
    : Enemy(list, EnemyKind::kDragonFly1, x0, y0, 450, 8, variant), side(x0 > ShipX() ? 1 : 0) {
    // Or-ing keeps the variant bit set by the base constructor; Update clears these two bits while
    // it hovers.
    flags = static_cast<uint8_t>(flags | kUnitNoHit | kUnitScripted);
}

void DragonFly1::Update() {
    side = ShipX() < x ? 1 : 0;
    if (count == 1) {
        CreateParticle(kShimmer, x, y);
    } else if (count < 60) {
        // Arriving: a bobbing hover, hard to hurt.
        damageRate = 0.3f;
        vy = static_cast<float>(vy + 0.2);
        flags = static_cast<uint8_t>(flags & ~(kUnitNoHit | kUnitScripted));
        // The net pull on vy is +0.2 for twelve frames and then -0.2 for twelve, for example
        // upwards over frames 6 to 17.
        if ((count + 6) % 24 >= 12) vy = static_cast<float>(vy - 0.4);
    } else if (count < 90) {
        damageRate = 1.0f;
        vx = vy = 0.0f;
    } else if (count < 330) {
        Stream(count - 90);
    } else if (count < 360) {
        Burst(count - 330);
    }
    if (count == 350) CreateParticle(kShimmer, x, y);
}

void DragonFly1::Stream(int32_t t) {
    const int d = ClampedDifficulty();
    if (t % kStreamEvery[d] != 1) return;
    const float ox = MouthX();
    const float a = AimAngleFrom(ox, y);
    // The bullets share one angle and differ in speed, so they string out: at difficulty 5 they
    // fly at 2.4, 4.8 and 7.2.
    for (int i = 1; i <= kStreamCount[d]; ++i) {
        EShotDesc b = BulletAt(*this, Variant() ? 252 : 251, 0, 3);
        b.x = ox;
        Along(b, static_cast<float>(i * kStreamSpeed[d]), a);
        Fire(b);
    }
}

void DragonFly1::Burst(int32_t t) {
    const int d = ClampedDifficulty();
    for (int v = 1; v <= kBursts[d]; ++v) {
        // v sets both the moment and the speed: at difficulty 5 the bursts fall on t 7, 14 and 21
        // with launch speeds of 12, 11.6 and 11.2.
        if (t != v * kBurstGap[d]) continue;
        const float ox = MouthX();
        const float a = AimAngleFrom(ox, y);
        const int w = kBurstWidth[d];
        for (int j = 0; j < w; ++j) {
            // Shoots out 10 faster than it flies on, and slows by 1 a frame.
            EShotDesc b = BulletAt(*this, 254, 13, 1);
            b.x = ox;
            b.p1 = a + FanOffset(j, w, kBurstSpacing[d]);
            b.p2 = static_cast<float>(kBurstSpeed[d] - v * kBurstSlower[d] + 10);
            b.p3 = 1.0f;
            b.k1 = 10;
            Fire(b);
        }
    }
}

bool DragonFly1::CheckAlive() { return count < kLife && Enemy::CheckAlive(); }

void DragonFly1::DrawUnit() {
    constexpr const char* kFile = "img\\enemy_dragonfly.png";
    // Opacity climbs by 25 a frame to full at frame 11 and starts to fall at 350 (25 * 10 = 250),
    // the frame of the parting particle.
    SetBlendMode(kBlendAlpha, std::min({25 * count, 25 * (kLife - count), 255}));
    // It shivers while it streams.
    const float o = (count >= 90 && count < 330 && count % 8 < 4) ? 2.0f : 0.0f;
    const float left = std::trunc(x) + o - 19.0f, top = std::trunc(y) + o - 19.0f;
    const int wings = (std::max(count - 1, 0) / 2) % 3;
    DrawCell(kFile, 60 * wings, 0, 60, 60, left, top, side != 0);
    DrawCell(kFile, 60 * FrameOf(count, 9), Variant() ? 120 : 60, 60, 60, left, top, side != 0);
    SetBlendMode(kBlendNone, 255);
}
