// Lavirre's patterns before her last card: the swings of her non-spell
// attacks with their spirals, and the walk of her first card with its cages
// (Easy to Normal) or staring eyes (Hard and above). Tables have a column per
// effective level L0..L6 unless they say otherwise.
#include <algorithm>

#include "app/play_state.h"
#include "app/scene.h"
#include "bosses/lavirre1/boss_lavirre1.h"
#include "kit/kit.h"
#include "objects/bullets/eshot_field.h"
#include "objects/tasks/game_math.h"
#include "objects/tasks/task_list.h"
#include "stage/scene_stage.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;
constexpr float kPiF = 3.14159f;

// The swing and pause of both non-spell attacks.
constexpr int32_t kSwingFrames[kLevels] = {120, 110, 100, 90, 80, 100, 90};
constexpr int32_t kSwingPause[kLevels] = {60, 45, 30, 18, 5, 3, 2};

// Attack 0: a spiral laid from the aim during each swing, bursting out later.
constexpr float kRate[kLevels] = {1.6f, 2.2f, 2.8f, 3.3f, 4.0f, 3.2f, 3.6f};
constexpr int32_t kSweep[kLevels] = {80, 70, 60, 50, 40, 70, 50};
constexpr float kStart[kLevels] = {-0.2f, -0.2f, -0.4f, -0.4f, -0.4f, -0.4f, -0.4f};
constexpr float kEnd[kLevels] = {4.2f, 4.2f, 4.2f, 4.4f, 4.35f, 6.5f, 6.6f};
constexpr int32_t kPerStep[kLevels] = {2, 3, 4, 4, 5, 5, 5};
constexpr float kSlope[kLevels] = {0.5f, 0.45f, 0.35f, 0.4f, 0.38f, 0.42f, 0.48f};
constexpr float kFirst[kLevels] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.6f};
constexpr float kFinal[kLevels] = {3.2f, 4.0f, 4.3f, 4.6f, 5.3f, 5.2f, 5.6f};

// Attack 2: two sweeps turning apart.
constexpr float kRate2[kLevels] = {0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 0.7f, 0.7f};
constexpr int32_t kPerStep2[kLevels] = {4, 4, 5, 5, 6, 6, 7};
constexpr float kSlope2[kLevels] = {0.5f, 0.45f, 0.32f, 0.34f, 0.3f, 0.32f, 0.3f};
constexpr float kFirst2[kLevels] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.6f};
constexpr float kEnd2[kLevels] = {4.2f, 4.2f, 4.2f, 4.4f, 4.35f, 6.5f, 6.6f};
constexpr float kFinal2[kLevels] = {3.2f, 4.0f, 4.3f, 4.6f, 5.4f, 5.2f, 5.6f};
constexpr int32_t kTwinPeriod = 240;
constexpr int32_t kTwinFrames = 120;

// Spell card 3, easier variant: a cage every CP frames (L0..L3).
constexpr int32_t kCagePeriod[4] = {90, 85, 80, 75};

// The waypoint walk: a step toward the ship's side, then a pause.
constexpr int32_t kWalkStep = 60;
constexpr int32_t kWalkPause = 90;

uint16_t SpiralGraphic(bool sideSet, int32_t n) {
    const bool odd = n % 2 != 0;
    if (sideSet) return odd ? 114 : 107;
    return odd ? 108 : 113;
}

}  // namespace

void Boss_Lavirre1::SwingAndPause() {
    if (moving) return;
    const int32_t l = EffectiveLevel();
    if (patternFlag) {
        const float ry = RandomSigned();
        const float rx = RandomSigned();
        const float s = side ? -1.0f : 1.0f;
        MoveTo(kSwingFrames[l], 210.0f + s * (80.0f + 20.0f * rx), 120.0f + 29.0f * ry);
        side = side ? 0 : 1;
    } else {
        MoveAlong(kSwingPause[l], moveTo, 2);
    }
    patternFlag = patternFlag ? 0 : 1;
}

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
        const float a = g * (kStart[s] + span * static_cast<float>(n) / static_cast<float>(total)) * kPiF + aimAngle;
        const uint16_t graphic = SpiralGraphic(side != 0, n);
        const int32_t absorbKind = (graphic == 113 || graphic == 114) ? 3 : (l < 4 ? 1 : 0);
        for (int32_t k = 0; k < kPerStep[s]; ++k)
            FireLavirreShot(x, y,
                            {graphic, 30, absorbKind, a, kFirst[s] + kSlope[s] * static_cast<float>(k), kFinal[s] / 30.0f,
                             120, 30},
                            nullptr);
    }
}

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
    const int32_t first = static_cast<int32_t>(static_cast<float>(a) * kRate2[s]);
    const int32_t last = static_cast<int32_t>(static_cast<float>(a + 1) * kRate2[s]);
    for (int32_t i : {-1, 1}) {
        const float fi = static_cast<float>(i);
        for (int32_t n = first; n < last; ++n) {
            const bool odd = n % 2 != 0;
            const uint16_t graphic = i < 0 ? (odd ? 108 : 107) : (odd ? 114 : 113);
            const int32_t absorbKind = i < 0 ? (l < 4 ? 1 : 0) : 3;
            const float turn = kEnd2[s] * static_cast<float>(n) / static_cast<float>(total) * kPiF;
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

void Boss_Lavirre1::WaypointWalk() {
    if (phaseFrames == 1) {
        for (int i = 0; i < 5; ++i) {
            const float wx = 50.0f + 80.0f * static_cast<float>(i) + 30.0f * RandomSigned();
            const float wy = 70.0f + 10.0f * RandomSigned();
            waypoints[i][0] = wx;
            waypoints[i][1] = wy;
        }
        waypoints[2][0] = x;
        waypoints[2][1] = y;
        moveTo = 2;
        patternFlag = 1;  // the walk begins with a step
        moving = 0;
    }
    if (moving) return;
    if (patternFlag) {
        float sx, sy;
        ShipPosition(sx, sy);
        int32_t next = x < sx ? moveTo + 1 : moveTo - 1;
        if (next > 4) next = 3;
        if (next < 0) next = 1;
        MoveAlong(kWalkStep, next, 1);
    } else {
        MoveAlong(kWalkPause, moveTo, 2);
    }
    patternFlag = patternFlag ? 0 : 1;
}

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
                               (0.56f * s + 0.2f * r1) * kPiF, phaseWork % 2 == 0, l);
    phaseWork += 1;
}

void Boss_Lavirre1::StaringEyes() {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    TaskList& enemies = CurrentStage->lists[kListEnemy];
    const int32_t d = PlayState.difficulty;
    const int32_t level = std::clamp(EffectiveLevel() - 3, 0, 3);
    const float e = 0.1f * static_cast<float>(d) + 0.4f;
    const float f = 2.4f * e;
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
        const float g = static_cast<float>(Random(100)) / 100.0f;
        const float aim = AimAngleFrom(x, y);
        for (int32_t i : {-1, 1}) {
            const float fi = static_cast<float>(i);
            for (int r = 0; r < count; ++r) {
                const Row& row = rows[r];
                const float factor = row.factorG * g + row.factor;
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
            const float heading = five ? static_cast<float>(j - 2) * (g + 0.13f) * kPiF
                                       : static_cast<float>(j - 1) * (g + 0.18f) * kPiF;
            Spawn<Lavirre1_IllStared2>(enemies, this, x, y, f, aim + heading, 0.942477f, level, j % 2 == 0);
        }
    }
}
