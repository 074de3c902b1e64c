// Lavirre's first non-spell attack: while she swings from side to side, a
// spiral laid from the aim during each swing, bursting out later. Tables
// have a column per effective level L0..L6.
#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// Attack 0: a spiral laid from the aim during each swing, bursting out later.
constexpr float kRate[kLevels] = {1.6f, 2.2f, 2.8f, 3.3f, 4.0f, 3.2f, 3.6f};
constexpr int32_t kSweep[kLevels] = {80, 70, 60, 50, 40, 70, 50};
constexpr float kStart[kLevels] = {-0.2f, -0.2f, -0.4f, -0.4f, -0.4f, -0.4f, -0.4f};
constexpr float kEnd[kLevels] = {4.2f, 4.2f, 4.2f, 4.4f, 4.35f, 6.5f, 6.6f};
constexpr int32_t kPerStep[kLevels] = {2, 3, 4, 4, 5, 5, 5};
constexpr float kSlope[kLevels] = {0.5f, 0.45f, 0.35f, 0.4f, 0.38f, 0.42f, 0.48f};
constexpr float kFirst[kLevels] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.6f};
constexpr float kFinal[kLevels] = {3.2f, 4.0f, 4.3f, 4.6f, 5.3f, 5.2f, 5.6f};

uint16_t SpiralGraphic(bool sideSet, int32_t n) {
    const bool odd = n % 2 != 0;
    if (sideSet) return odd ? 114 : 107;
    return odd ? 108 : 113;
}

}  // namespace

void Boss_Lavirre1::SpiralSweeps() {
    if (moveMode != 1) return;
    // The limit and the spiral's length come from the level the frame began with.
    const int32_t sweep = kSweep[startLevel];
    const int32_t total = static_cast<int32_t>(kRate[startLevel] * static_cast<float>(sweep));
    const int32_t m = moveFrame;
    const int32_t l = EffectiveLevel();
    if (m == 0) {
        aimAngle = AimAngleFrom(x, y);
        startLevel = l;
        phaseWork = Random(2 * PlayState.difficulty + 3);
    }
    if (m > sweep) return;
    const int32_t s = startLevel;
    const float g = side ? -1.0f : 1.0f;
    const int32_t first = static_cast<int32_t>(static_cast<float>(m) * kRate[s]);
    const int32_t last = static_cast<int32_t>(static_cast<float>(m + 1) * kRate[s]);
    const float span = kEnd[s] + 0.1f * static_cast<float>(phaseWork) - kStart[s];
    for (int32_t n = first; n < last; ++n) {
        const float a = g * (kStart[s] + span * static_cast<float>(n) / static_cast<float>(total)) * kPi + aimAngle;
        const uint16_t graphic = SpiralGraphic(side != 0, n);
        const int32_t absorbKind = (graphic == 113 || graphic == 114) ? 3 : (l < 4 ? 1 : 0);
        for (int32_t k = 0; k < kPerStep[s]; ++k)
            FireLavirreShot(x, y,
                            {graphic, 30, absorbKind, a, kFirst[s] + kSlope[s] * static_cast<float>(k), kFinal[s] / 30.0f,
                             120, 30},
                            nullptr);
    }
}
