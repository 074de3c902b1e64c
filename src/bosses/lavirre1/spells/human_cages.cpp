// Lavirre's first spell card, easier variant (Easy to Normal): while she
// walks toward the ship's side, human cages cross the field from either edge.
#include <algorithm>

#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

namespace {

// Spell card 3, easier variant: a cage every CP frames (L0..L3).
constexpr int32_t kCagePeriod[4] = {90, 85, 80, 75};

}  // namespace

void Boss_Lavirre1::HumanCages() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    const int32_t l = std::min(EffectiveLevel(), 3);
    const int32_t cp = kCagePeriod[l];
    if (attackFrames % cp != 1) return;
    const int32_t w = attackFrames % (2 * cp);
    const float r1 = RandomSigned();
    const float r2 = RandomSigned();
    // Alternately from the left edge heading right and the right edge heading left.
    const bool fromLeft = w > cp;
    const float s = fromLeft ? 1.0f : -1.0f;
    Spawn<Lavirre1_HumanCage1>(CurrentStage->lists[kListEnemy], this, fromLeft ? -20.0f : 440.0f, 100.0f + 40.0f * r2,
                               (0.56f * s + 0.2f * r1) * kPi, phaseWork % 2 == 0, l);
    phaseWork += 1;
}
