// Lavirre's first spell card, harder variant (Hard and above): while she
// walks toward the ship's side, staring eyes fly out from her, turning or
// straight, and carry rings.
#include <algorithm>

#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

// Fires two aimed volleys per cycle, counted in phaseFrames: mirrored IllStared1 pairs on the
// cycle's first frame, then an odd fan of IllStared2 159 frames later. Difficulty sets the cycle
// length, speed and number of eyes, while the effective level is only passed on to them. Each
// volley takes its own aim from her current position.
void Boss_Lavirre1::StaringEyes() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    TaskList& enemies = CurrentStage->lists[kListEnemy];
    const int32_t d = PlayState.difficulty;
    // Effective levels 3 to 6 become 0 to 3; anything lower counts as 0.
    const int32_t level = std::clamp(EffectiveLevel() - 3, 0, 3);
    const float e = 0.1f * static_cast<float>(d) + 0.4f;
    const float f = 2.4f * e;
    // Difficulty 3 gives 330 frames and 5 gives 270; the cycle must stay longer than 160 or the
    // second volley never comes.
    const int32_t q = 420 - 30 * d;
    const int32_t u = phaseFrames % q;
    if (phaseFrames == 1) phaseWork = Random(200);  // drawn, not used
    if (u == 1) {
        struct Row {
            float offset, factorG, factor;
            int32_t frames, variantSide;
        };
        static constexpr Row kHard[2] = {{0.942477f, 0.003f, 0.016f, 100, 1}, {1.570795f, 0.002f, 0.013f, 160, -1}};
        static constexpr Row kLunatic[3] = {{1.0995565f, 0.0024f, 0.018f, 90, 1},
                                            {1.4137155f, 0.0018f, 0.0135f, 120, 1},
                                            {1.7278745f, 0.0015f, 0.01f, 180, -1}};
        const Row* rows = d >= 5 ? kLunatic : kHard;
        const int count = d >= 5 ? 3 : 2;
        // Drawn once for the whole volley, so both sides get the same factors and stay mirror
        // images about the aim.
        const float g = static_cast<float>(Random(100)) / 100.0f;
        const float aim = AimAngleFrom(x, y);
        for (int32_t i : {-1, 1}) {
            const float fi = static_cast<float>(i);
            for (int r = 0; r < count; ++r) {
                const Row& row = rows[r];
                const float factor = row.factorG * g + row.factor;
                // e multiplies the turn factor but divides the frames, so their product hardly
                // changes with difficulty: at 3, e is 0.7 and 100 frames become 142.
                Spawn<Lavirre1_IllStared1>(enemies, this, x, y, f, aim + fi * row.offset, fi * factor * -e,
                                           static_cast<int32_t>(static_cast<float>(row.frames) / e), level,
                                           i == row.variantSide);
            }
        }
    }
    if (u == 160) {
        const float g = static_cast<float>(Random(100)) / 100.0f * 0.04f;
        const bool five = d >= 4;
        const int32_t n = five ? 5 : 3;
        const float aim = AimAngleFrom(x, y);
        for (int32_t j = 0; j < n; ++j) {
            // The middle eye heads straight at the ship; with g at 0, neighbours stand about 23
            // degrees apart in five, 32 in three.
            const float heading = five ? static_cast<float>(j - 2) * (g + 0.13f) * kPi
                                       : static_cast<float>(j - 1) * (g + 0.18f) * kPi;
            Spawn<Lavirre1_IllStared2>(enemies, this, x, y, f, aim + heading, 0.942477f, level, j % 2 == 0);
        }
    }
}
