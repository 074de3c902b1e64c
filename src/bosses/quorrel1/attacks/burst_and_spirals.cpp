// Quorrel's second attack, while she hangs still: bursts of webs from her and
// winding spirals on an ellipse above her. The burst's spread goes by
// difficulty plus the gauge, the rest of the burst by effective level
// (L0..L6), the spirals' timing by difficulty (D0..D5); all are read when used.
#include <algorithm>

#include "app/play_state.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "objects/bullets/eshot.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/stage_room.h"
#include "objects/tasks/task_list.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;
constexpr int kDifficulties = 6;

constexpr int32_t kCycle = 360;
constexpr float kBurstSpread[kLevels] = {0.2f, 0.26f, 0.32f, 0.4f, 0.44f, 0.46f, 0};
constexpr int32_t kBurstWebs[kLevels] = {4, 5, 5, 6, 7, 8, 9};
constexpr float kBurstSpacing[kLevels] = {1.4f, 1.1f, 1.1f, 0.95f, 0.8f, 0.7f, 0.62f};
constexpr float kBurstJitter[kLevels] = {0, 0, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f};
constexpr int32_t kSpirals[kDifficulties] = {2, 2, 2, 3, 3, 4};
constexpr int32_t kSpiralGap[kDifficulties] = {100, 80, 60, 50, 42, 36};
constexpr float kSpiralArc[kDifficulties] = {2.5f, 2.5f, 1.5f, 1.5f, 1.1f, 1.1f};

}  // namespace

void Boss_Quorrel1::BurstAndSpirals() {
    const int32_t a = phaseFrames % kCycle;
    TaskList* enemies = StageList(kListEnemy);
    if (a == 1) {
        const int32_t l = EffectiveLevel();
        const int32_t lp = std::min(PlayState.difficulty + (powered ? 1 : 0), kLastEffectiveLevel);
        const float base = kBurstSpread[lp] * RandomSigned() + kPi;  // upward
        const int32_t n = kBurstWebs[l];
        for (int32_t k = 0; k < n; ++k) {
            const float heading = kBurstSpacing[l] * (static_cast<float>(k) - static_cast<float>(n - 1) / 2.0f) + base;
            if (enemies != nullptr) Spawn<Quorrel1_Web1>(*enemies, x, y, heading, kBurstJitter[l]);
        }
    }
    const int d = ClampedDifficulty();
    const int32_t ns = kSpirals[d];
    for (int32_t i = 0; i < ns; ++i) {
        if (a != kSpiralGap[d] * i + 40) continue;
        // On an ellipse above her, spread out from the middle.
        const float q = (static_cast<float>(i) - static_cast<float>(ns - 1) / 2.0f) * kSpiralArc[d] + kPi;
        if (enemies != nullptr)
            Spawn<Quorrel1_Spiral>(*enemies, x + 150.0f * SinF(q), y + 50.0f * CosF(q), phaseWork % 2 == 0);
        phaseWork += 1;
    }
}
