// Trebbit's first attack: two rings turning opposite ways, one of bullets
// slowing in, one of bullets speeding up. Tables have a column per effective
// level (L0..L6), read when used.
#include "bosses/trebbit1/boss_trebbit1.h"
#include "objects/bullets/eshot.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// Attack 0: ring A of slowing-in bullets, ring B of speeding-up ones.
constexpr float kTurnA[kLevels] = {0.005f, -0.007f, 0.009f, -0.035f, 0.035f, -0.04f, 0.045f};
constexpr int32_t kPeriodA[kLevels] = {15, 10, 7, 4, 3, 2, 2};
constexpr int32_t kCountA[kLevels] = {3, 4, 5, 4, 5, 5, 6};
constexpr float kSpeedA[kLevels] = {1.5f, 1.8f, 2.0f, 2.8f, 3.0f, 3.35f, 3.5f};
constexpr float kTurnB[kLevels] = {0.008f, -0.01f, 0.012f, -0.005f, 0.0065f, -0.008f, 0.009f};
constexpr int32_t kPeriodB[kLevels] = {15, 10, 7, 5, 4, 4, 4};
constexpr int32_t kCountB[kLevels] = {4, 6, 8, 10, 12, 14, 16};
constexpr float kSpeedB[kLevels] = {2.5f, 3.0f, 3.6f, 5.5f, 6.1f, 6.8f, 7.7f};

}  // namespace

void Boss_Trebbit1::Rings() {
    const int32_t af = attackFrames;
    if (af < 30) return;
    const int32_t l = EffectiveLevel();
    spinA += kTurnA[l];
    spinB -= kTurnB[l];
    if (af % kPeriodA[l] == 1) {
        for (int32_t i = 0; i < kCountA[l]; ++i)
            FireDecelBullet(*this, 2, 0.1f, kSpeedA[l], 40, 6.28318f * static_cast<float>(i) / kCountA[l] + spinA,
                            251);
    }
    if (af % kPeriodB[l] == 1) {
        for (int32_t i = 0; i < kCountB[l]; ++i)
            FireDecelBullet(*this, 2, 0.1f, kSpeedB[l], 40, 6.28318f * static_cast<float>(i) / kCountB[l] + spinB,
                            252);
    }
}
