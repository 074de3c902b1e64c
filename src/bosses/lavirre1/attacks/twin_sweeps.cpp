// Lavirre's second non-spell attack: while she swings from side to side,
// two sweeps turning apart. Tables have a column per effective level L0..L6.
#include "app/play_state.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"

namespace {

// Sends two mirrored streams of shots around one base angle in the first half of each 240-frame
// cycle and rests in the second. Frame 0 of a cycle stores the base angle and the table column in
// startLevel, so a level change in mid-sweep does not bend a running pattern. Later frames turn
// the fractional rate into whole steps, and each step sends a fan through FireLavirreShot.
constexpr int kLevels = kLastEffectiveLevel + 1;

// Attack 2: two sweeps turning apart.
constexpr float kRate2[kLevels] = {0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 0.7f, 0.7f};
constexpr int32_t kPerStep2[kLevels] = {4, 4, 5, 5, 6, 6, 7};
constexpr float kSlope2[kLevels] = {0.5f, 0.45f, 0.32f, 0.34f, 0.3f, 0.32f, 0.3f};
constexpr float kFirst2[kLevels] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.6f};
constexpr float kEnd2[kLevels] = {4.2f, 4.2f, 4.2f, 4.4f, 4.35f, 6.5f, 6.6f};
constexpr float kFinal2[kLevels] = {3.2f, 4.0f, 4.3f, 4.6f, 5.4f, 5.2f, 5.6f};
constexpr int32_t kTwinPeriod = 240;
constexpr int32_t kTwinFrames = 120;

}  // namespace

void Boss_Lavirre1::TwinSweeps() {
    const int32_t a = attackFrames % kTwinPeriod;
    if (a > kTwinFrames) return;
    const int32_t total = static_cast<int32_t>(kRate2[startLevel] * static_cast<float>(kTwinFrames));
    const int32_t l = EffectiveLevel();
    if (a == 0) {
        aimAngle = AimAngleFrom(x, y) + 2.3561925f;
        startLevel = l;
        phaseWork = Random(2 * PlayState.difficulty + 3);  // drawn, not used
    }
    const int32_t s = startLevel;
    // The gap between two truncated products spreads a rate below 1 over whole frames: at 0.4,
    // frame 2 gives 0 to 1 and fires step 0, frame 3 gives 1 to 1 and fires nothing.
    const int32_t first = static_cast<int32_t>(static_cast<float>(a) * kRate2[s]);
    const int32_t last = static_cast<int32_t>(static_cast<float>(a + 1) * kRate2[s]);
    for (int32_t i : {-1, 1}) {
        const float fi = static_cast<float>(i);
        for (int32_t n = first; n < last; ++n) {
            const bool odd = n % 2 != 0;
            const uint16_t graphic = i < 0 ? (odd ? 108 : 107) : (odd ? 114 : 113);
            // Follows the live level, while the tables stay on the stored column.
            const int32_t absorbKind = i < 0 ? (l < 4 ? 1 : 0) : 3;
            // At column 0 total is 24, so step 12 has turned 2.1 pi.
            const float turn = kEnd2[s] * static_cast<float>(n) / static_cast<float>(total) * kPi;
            for (int32_t k = 0; k < kPerStep2[s]; ++k) {
                const float angle = fi * turn + aimAngle + fi * 0.035f * static_cast<float>(k);
                FireLavirreShot(x, y,
                                {graphic, 30, absorbKind, angle, kSlope2[s] * static_cast<float>(k) + kFirst2[s],
                                 (kFinal2[s] + fi) / 30.0f, 120, 30},
                                nullptr);
            }
        }
    }
}
