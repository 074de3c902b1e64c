// Sollvane's second non-spell attack: folding fans of bullets that stop,
// then dart at the ship, and rings of orbs, while she walks toward the ship's
// side. Every table has a column per effective level (L0..L6).
#include "bosses/framework/boss_patterns.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

constexpr int32_t kFoldPeriod[kLevels] = {55, 45, 35, 45, 38, 32, 30};
constexpr int32_t kFoldCount[kLevels] = {8, 11, 14, 18, 24, 30, 36};
constexpr float kFoldTurn[kLevels] = {0.006f, 0.008f, 0.011f, 0.014f, 0.017f, 0.02f, 0.022f};
constexpr float kFoldTravel[kLevels] = {0.5f, 0.42f, 0.35f, 0.28f, 0.29f, 0.28f, 0.25f};
constexpr float kFoldSpeed[kLevels] = {3.2f, 3.6f, 3.8f, 4.0f, 4.5f, 5.2f, 6.0f};
constexpr float kFoldWait[kLevels] = {0.2f, 0.4f, 0.55f, 0.65f, 0.72f, 0.79f, 0.85f};
constexpr int32_t kOrbPeriod[kLevels] = {32, 28, 22, 16, 13, 10, 8};
constexpr int32_t kOrbCount[kLevels] = {4, 5, 6, 8, 10, 11, 12};
constexpr float kOrbSpeed[kLevels] = {2.7f, 3.2f, 3.6f, 4.0f, 4.25f, 4.45f, 4.6f};

constexpr uint16_t kFoldBullet = 301, kFoldDart = 251, kOrb = 322;

}  // namespace

void Boss_Sollvane1::FoldingFansAndOrbs() {
    WalkTowardShip(*this, 4, 60, 90);
    const int32_t af = attackFrames;
    const int32_t l = EffectiveLevel();

    // The folding fan: successive fans open to alternate sides.
    const int32_t pa = kFoldPeriod[l];
    if (af % pa == 1) {
        aimA = AimAngleFrom(x, y);
        const float s = af % (2 * pa) > pa ? -1.0f : 1.0f;
        const int32_t fc = kFoldCount[l];
        for (int32_t n = 1; n <= fc; ++n) {
            const float fn = static_cast<float>(n);
            const float d = fn - static_cast<float>(fc - 1) / 2.0f;
            // The sign turns the aim too: the fan opens on the mirrored side.
            const float th = s * (aimA + 0.1f * d + 0.25f * kPi);
            EShotDesc e = BulletAlong(x, y, 1.0f, th, kFoldBullet, 29, 2);
            e.p1 = s * d * kFoldTurn[l];
            e.p2 = 30.0f + kFoldTravel[l] * fn * fn;
            e.p3 = kFoldSpeed[l];
            e.k1 = kFoldDart;
            e.k2 = static_cast<int32_t>(60.0f + kFoldWait[l] * fn);
            FireShot(e);
        }
    }

    // A ring of orbs, one of them at the ship.
    if (af % kOrbPeriod[l] == 4) {
        const float a = AimAngleFrom(x, y);
        const int32_t cb = kOrbCount[l];
        for (int32_t j = 0; j < cb; ++j)
            FireShot(BulletAlong(x, y, kOrbSpeed[l], a + 6.28318f * static_cast<float>(j) / static_cast<float>(cb),
                                 kOrb, 0, 2));
    }
}
