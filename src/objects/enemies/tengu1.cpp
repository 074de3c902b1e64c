/*
 * Drops a tengu in at a steady speed, halts it for its attack and lets it climb out. In state 1
 * Update raises timer, then runs Scatter or Flower by difficulty with AimedBurst alongside; all
 * three read the raised timer, so their first frame is 1. The aimed burst uses the bullet graphic
 * the other two leave out. The ring is kept up until the departure and then only follows.
 */
#include "objects/enemies/tengu1.h"

#include <cmath>

#include "kit/kit.h"
#include "objects/enemies/enemy_pictures.h"
#include "objects/enemies/enemy_script.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int32_t kAttackFrames = 300;
constexpr float kRingRadius = 64.0f;
constexpr int32_t kRingColour = 2;  // excused by neither support

// Scatter, Easy to Hard.
constexpr int kScatterEvery[4] = {8, 6, 4, 3};
constexpr int kScatterUntil[4] = {200, 240, 270, 300};
constexpr int kScatterCount[4] = {2, 3, 5, 8};
constexpr double kScatterStep[4] = {1.0, 0.8, 0.7, 0.6};
constexpr double kScatterSpeed[4] = {3.5, 3.5, 3.2, 3.0};
// Flower, Lunatic and Overdrive.
constexpr double kFlowerT[2] = {150, 110};
constexpr int kFlowerEvery[2] = {22, 16};
constexpr int kFlowerUntil[2] = {260, 300};
constexpr int kPetals[2] = {10, 16};
constexpr double kPetalSpeed[2] = {3.6, 4.4};
// Aimed burst.
constexpr int kBurstRows[6] = {3, 3, 3, 5, 6, 8};
constexpr int kBurstCycle[6] = {130, 100, 100, 75, 75, 60};
constexpr int kBurstGap[6] = {8, 8, 7, 7, 6, 5};
constexpr int kBurstWidth[6] = {1, 1, 3, 3, 5, 5};
constexpr double kBurstSpacing[6] = {0, 0, 0.5, 0.5, 0.4, 0.35};
constexpr double kBurstSpeed[6] = {3.5, 4.2, 4.4, 4.6, 4.8, 5.0};

}  // namespace

Tengu1::Tengu1(TaskList& list, float x0, float stop, bool variant)
    : Enemy(list, EnemyKind::kTengu1, x0, -40.0f, 750 + 50 * ClampedDifficulty(), 8, variant),
      stopY(stop),
      state(0),
      timer(0),
      burstAim(0.0f) {
    vy = 3.5f;
}

void Tengu1::Update() {
    const int d = ClampedDifficulty();
    if (state == 0) {
        // There is no braking: at 3.5 a frame it halts up to 3.5 pixels past the line.
        if (y > stopY) {
            state = 1;
            vx = vy = 0.0f;
        }
    } else if (state == 1) {
        timer += 1;
        // Scatter's tables have four columns and Flower's two, hence the split at 3 and the index
        // d - 4.
        if (d <= 3)
            Scatter(d);
        else
            Flower(d - 4);
        AimedBurst(d);
        if (timer > kAttackFrames) {
            state = 2;
            vx = 0.0f;
            vy = -1.5f;
        }
    }
    // A separate test, so the frame that switches to state 2 already stops topping up the ring.
    if (state == 2)
        FollowRing(ring, *this);  // no longer kept up: it fades
    else if (count >= 41)
        KeepRing(ring, *this, kRingRadius, kRingColour);
}

void Tengu1::Scatter(int d) {
    const int t = timer;
    if (t % kScatterEvery[d] != 1 || t >= kScatterUntil[d]) return;
    const float j = RandomSigned();
    const float a = static_cast<float>((j + t) * 2.4818561);
    for (int i = 0; i < kScatterCount[d]; ++i)
        FireBullet(*this, static_cast<float>(i * kScatterStep[d] + kScatterSpeed[d]), a, Variant() ? 252 : 251, 1);
}

void Tengu1::Flower(int f) {
    const int t = timer;
    if (t % kFlowerEvery[f] != 1 || t >= kFlowerUntil[f]) return;
    const double T = kFlowerT[f];
    const float base = RandomSigned() * 3.14159f;
    const int n = kPetals[f];
    for (int i = 0; i < n; ++i) {
        const float e = static_cast<float>(i * kTwoPiD / n + base);
        for (int h = -1; h <= 1; h += 2) {
            void* node = TakeEShot();
            if (node == nullptr) continue;  // no draw for a petal that has no room
            const double a = h * 0.5 + e;
            EShotDesc b = BulletAt(*this, Variant() ? 252 : 251, 6, 1);
            b.vx = static_cast<float>(kPetalSpeed[f] * SinD(a));
            b.vy = static_cast<float>(kPetalSpeed[f] * CosD(a));
            // Each petal curls back toward its centre line for k1 frames.
            const float u = RandomSigned();
            // h gives the two bullets of a petal opposite signs. With T 150 and u 0, p1 is about
            // 0.0073 either way and k1 is 200; u alters p1 but not k1.
            b.p1 = static_cast<float>(1.0995565 / ((u * 0.1 + 1) * T) * h);
            b.k1 = static_cast<int32_t>(T + 50);
            InitEShot(node, b, true, nullptr);
        }
    }
}

void Tengu1::AimedBurst(int d) {
    const int phase = timer % kBurstCycle[d];
    for (int i = 0; i < kBurstRows[d]; ++i) {
        // Rows follow each other by the gap: on Easy at phases 5, 13 and 21 of 130. The last row's
        // phase must stay below the cycle or that row would not fire.
        if (phase != i * kBurstGap[d] + 5) continue;
        // Aimed once for the whole burst, so later rows keep the first row's line though the ship
        // moves.
        if (i == 0) burstAim = AimFrom(*this);
        const int w = kBurstWidth[d];
        for (int k = 0; k < w; ++k)
            FireBullet(*this, static_cast<float>(kBurstSpeed[d]), burstAim + FanOffset(k, w, kBurstSpacing[d]),
                       Variant() ? 251 : 252, 0);
    }
}

bool Tengu1::CheckAlive() {
    // A departing tengu ends 10 pixels above its entry height of -40; until then the base class
    // decides.
    if (state == 2 && y < -50.0f) return false;
    return Enemy::CheckAlive();
}

void Tengu1::DrawUnit() { DrawTengu(*this); }
