// Quorrel's spiral: an invisible familiar that winds bullets inward around
// itself, several a frame, turning faster as the radius closes. Each bullet
// waits as many frames as steps remain, so the spiral launches all at once.
// Tables by difficulty (D0..D5).
#include "bosses/quorrel1/boss_quorrel1.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int kDifficulties = 6;
constexpr int32_t kLife[kDifficulties] = {60, 70, 80, 86, 92, 83};
constexpr float kRate[kDifficulties] = {2.7f, 3.3f, 3.9f, 4.5f, 5.1f, 4.2f};
constexpr float kRadiusStep[kDifficulties] = {0.6f, 0.45f, 0.32f, 0.22f, 0.16f, 0.27f};
constexpr float kRadiusBase[kDifficulties] = {2.5f, 1.5f, 1.0f, 0.6f, 0.5f, 0.8f};
constexpr float kSpeedBase[kDifficulties] = {2.6f, 2.85f, 3.1f, 3.4f, 3.7f, 3.3f};
constexpr float kSpeedDrop[kDifficulties] = {0.006f, 0.004f, 0.003f, 0.002f, 0.0014f, 0.0017f};
// Every PL-th bullet is a flame; at Easy (1) none is, since n mod 1 is never 1.
constexpr int32_t kFlameEvery[kDifficulties] = {1, 12, 9, 8, 7, 8};
constexpr int32_t kLaunchFrames = 40;

int32_t Steps(int32_t frames, float rate) { return static_cast<int32_t>(static_cast<float>(frames) * rate); }

}  // namespace

Quorrel1_Spiral::Quorrel1_Spiral(TaskList& list, float x0, float y0, bool variant)
    : Enemy(list, EnemyKind::kFamiliar, x0, y0, 1, 3, variant), turnSign(1) {
    flags = kUnitNoHit | kUnitScripted | kUnitNoDamage | (variant ? kUnitVariant : 0);
    damageRate = 1.0f;
    heading = RandomSigned() * kPi;
}

bool Quorrel1_Spiral::CheckAlive() { return count <= kLife[ClampedDifficulty()]; }

void Quorrel1_Spiral::Update() {
    const int d = ClampedDifficulty();
    const float rate = kRate[d];
    const int32_t first = Steps(count, rate), end = Steps(count + 1, rate);
    int32_t e = Steps(kLife[d], rate) - first;
    for (int32_t n = first; n < end; ++n, --e) {
        const float rad = kRadiusStep[d] * static_cast<float>(e) + kRadiusBase[d];
        heading -= static_cast<float>(turnSign) * (1.8f / rad);
        const float v = (kSpeedBase[d] - kSpeedDrop[d] * static_cast<float>(n)) * 1.2f;
        EShotDesc b;
        b.x = x + rad * SinF(heading);
        b.y = y + rad * CosF(heading);
        b.vx = 0.1f * SinF(heading);
        b.vy = 0.1f * CosF(heading);
        b.graphic = n % kFlameEvery[d] == 1 ? 254 : (Variant() ? 202 : 201);
        b.moveKind = 12;
        b.absorbKind = 2;
        b.p1 = 0.01f;
        b.p2 = heading;
        b.p3 = v / static_cast<float>(kLaunchFrames);
        b.k1 = e;
        b.k2 = kLaunchFrames;
        InitEShot(TakeEShot(), b, true, nullptr);
    }
}
