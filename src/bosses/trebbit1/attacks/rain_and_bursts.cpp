// Trebbit's second attack: a row of floating spirits summoned in its intro,
// then rain and aimed bursts while it sidesteps. Tables have a column per
// effective level (L0..L6), read when used.
#include "app/scene.h"
#include "bosses/trebbit1/boss_trebbit1.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

namespace {

// Raising kLastEffectiveLevel without adding a column to each table leaves zeros at the end, and a
// zero in kRainPeriod or kBurstPeriod would make the % in RainAndBursts divide by zero.
constexpr int kLevels = kLastEffectiveLevel + 1;

// The spirits of attack 1's intro.
constexpr int32_t kPairs[kLevels] = {2, 3, 3, 4, 5, 6, 7};
constexpr float kSpacing[kLevels] = {80, 50, 50, 40, 32, 26, 23};

// Attack 1: the rain and the aimed bursts.
constexpr int32_t kRainPeriod[kLevels] = {20, 17, 13, 10, 7, 5, 3};
constexpr float kRainSpread[kLevels] = {5, 10, 13, 16, 20, 24, 30};
constexpr float kRainDrift[kLevels] = {0, 0, 0, 0.05f, 0.1f, 0.15f, 0.25f};
constexpr float kRainPull[kLevels] = {0.3f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f};
constexpr float kRainPullSpread[kLevels] = {0.05f, 0.06f, 0.075f, 0.1f, 0.15f, 0.2f, 0.25f};
constexpr float kRainTop[kLevels] = {3, 3.4f, 3.8f, 4.2f, 4.8f, 5.4f, 6.0f};
constexpr float kRainTopSpread[kLevels] = {0.5f, 0.6f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr int32_t kBurstPeriod[kLevels] = {120, 110, 100, 90, 80, 70, 60};
constexpr int32_t kBurstCount[kLevels] = {1, 1, 3, 3, 5, 5, 5};
constexpr float kBurstSpacing[kLevels] = {0, 0, 0.5f, 0.5f, 0.4f, 0.4f, 0.35f};
constexpr float kBurstSpeed[kLevels] = {1, 1.5f, 1.5f, 2.5f, 3.0f, 3.5f, 4.0f};

}  // namespace

void Boss_Trebbit1::SummonSpirits() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    const int32_t l = EffectiveLevel();
    const int32_t n = kPairs[l];
    const float half = static_cast<float>(n) * 0.5f;
    for (int32_t i = 1; i <= n; ++i) {
        const float a = static_cast<float>(i);
        // Each pair has one frame of its own: with n = 4 they come on frames 22, 30, 38 and 46.
        // The exact float comparison works because half is a multiple of 0.5, so the product with
        // 8 is whole.
        if (static_cast<float>(attackFrames) != (a - half) * 8.0f + 30.0f) continue;
        for (float s : {-1.0f, 1.0f}) {
            const float ry = RandomSigned();
            const float sx = x + kSpacing[l] * a * s, sy = y - 40.0f * SinF(2.0f * a);
            // Inner pairs wait longer: with n = 4 the innermost waits 220 frames and the outermost
            // 100, so the row breaks up from the outside in although it forms from the inside out.
            const int32_t delay = static_cast<int32_t>((static_cast<float>(n) - a) * 40.0f + 100.0f);
            Spawn<Trebbit1_Spirit>(CurrentStage->lists[kListEnemy], sx, sy, s * 1.5f + ry, attackFrames, delay);
        }
    }
}

void Boss_Trebbit1::RainAndBursts() {
    const int32_t af = attackFrames;
    const int32_t l = EffectiveLevel();
    // Two bullets are tried per period, at L6 on frames 1, 4, 7 and so on. A period of 1 would
    // never leave a remainder of 1, and the rain would stop.
    if (af % kRainPeriod[l] == 1) {
        for (int k = 0; k < 2; ++k) {
            const float bx = kRainSpread[l] * RandomSigned() + x;
            // A bullet too far outside is dropped before the other random numbers are drawn, and
            // it doesn't advance phaseWork.
            if (!(bx > -20.0f && bx < 440.0f)) continue;
            const float r2 = RandomSigned(), r3 = RandomSigned(), r4 = RandomSigned(), r5 = RandomSigned();
            EShotDesc d;
            d.x = bx;
            d.y = 50.0f * r3 + 20.0f;
            d.vx = kRainDrift[l] * r2;
            d.vy = 0.0f;
            // phaseWork goes up by one per bullet made, so one in three takes 235 and the others
            // 231.
            d.graphic = phaseWork % 3 == 1 ? 235 : 231;
            d.moveKind = 16;
            d.absorbKind = 2;
            d.p1 = kRainPullSpread[l] * r4 + kRainPull[l];
            d.p2 = kRainTopSpread[l] * r5 + kRainTop[l];
            InitEShot(TakeEShot(), d, true, nullptr);
            phaseWork += 1;
        }
    }
    const int32_t pq = kBurstPeriod[l];
    // The burst comes 20 frames before each period ends: at L0 on frames 100, 220 and 340.
    if (af % pq == pq - 20) {
        const float aim = AimAngleFrom(x, y);
        const int32_t nq = kBurstCount[l];
        for (int32_t q = 0; q <= (powered ? 1 : 0); ++q) {
            // Powered, a second burst leaves on the same angles at 1.5 times the speed.
            const float f = 0.5f * static_cast<float>(q) + 1.0f;
            for (int32_t i = 0; i < nq; ++i) {
                // Centres the fan on the aim: three bullets 0.5 apart go at aim - 0.5, aim and aim
                // + 0.5. The counts are odd, so one bullet flies straight along it.
                const float angle = (static_cast<float>(i) - 0.5f * static_cast<float>(nq - 1)) * kBurstSpacing[l] + aim;
                FireDecelBullet(*this, 6, 10.0f, kBurstSpeed[l] * f, 10, angle, 236);
            }
        }
    }
}
