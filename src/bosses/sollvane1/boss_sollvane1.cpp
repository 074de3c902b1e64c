// Sollvane's phase machine: the entrance and the two conversations, the music
// switch, intros and declarations with their moves and cut-ins, the hold
// after a gauge fill, the defeat, and the rings she carries.
#include "bosses/sollvane1/boss_sollvane1.h"

#include <algorithm>

#include "app/play_state.h"
#include "bosses/framework/boss_patterns.h"
#include "effects/barrier.h"
#include "player/my_bomb.h"

namespace {

// Where she fights from, and the spot she settles on before the last card.
constexpr float kHomeX = 210.0f, kHomeY = 120.0f;
constexpr float kPauseX = 211.0f;
constexpr float kLastCardY = 357.0f;

// The stage piece and her own.
constexpr int kStageMusic = 1, kBossMusic = 2;

// The spell cut-in notice: kind 5, her picture.
constexpr int32_t kCutInKind = 5, kCutInValue = 2;

constexpr int32_t kDefeatFrames = 240;
constexpr int32_t kArrivalFrames = 120;

}  // namespace

Boss_Sollvane1::Boss_Sollvane1(TaskList& list) : Boss(list, kBossSollvane) {
    x = 330.0f;
    y = -100.0f;  // above the field until the first conversation is over
    phaseCount = kPhaseCount;
}

void Boss_Sollvane1::SetupAttack() {
    // Between attacks the gauge is empty, so the level is the difficulty.
    const int32_t l = EffectiveLevel();
    // spellId, timeLimit, maxHp, absorbThreshold, bonusBase, shielded, powerFrames, dropClass
    AttackParams p;
    switch (attackNumber) {
        case 0:
            p = {-1, 1800, (l + 8) * 500, 8000, 100000, 0, 5, 3};
            break;
        case 1:
            p = {0, 2400, 6500, 20000, 300000, 0, 5, 3};
            break;
        case 2:
            p = {-1, 1200, 4000, 7000, 150000, 0, 5, 3};
            break;
        case 3:
            p = {1, 2700, (l + 15) * 500, 12500, 500000, 0, 5, 3};
            break;
        case 4:
            p = {2, 4500, 840 * l + 12000, 10000, 1000000, 0, 5, 0};
            break;
        default:
            p = {-1, 1500, 3500, 10000, 300000, 0, 5, 0};
            break;
    }
    attack = p;
}

void Boss_Sollvane1::Update() {
    StepSpellBackdrop();
    SetUpPhase();
    DrivePhase();
    if (holdFrames <= 0) RunPatterns();
    MoveStep();
    CarryRings();
}

void Boss_Sollvane1::SetUpPhase() {
    if (attackFrames != 1) return;
    switch (phaseIndex) {
        case 2:
            MoveTo(kArrivalFrames, kHomeX, kHomeY);
            break;
        case 4:
            MoveTo(90, kHomeX, kHomeY);
            break;
        case 6:
        case 10:
            ShowNotice(kCutInKind, kCutInValue);
            MoveTo(240, kHomeX, kHomeY);
            break;
        case 7:
            // 225 frames of dashes, 75 back to the middle, 60 of the flower.
            SetCycle(225, 75, 0, 0, 0);
            barrier = CreateBarrier(this, kRingPurple, 32.0f);
            side = 0;
            break;
        case 8:
            MoveTo(240, kHomeX, kHomeY);
            break;
        case 9:
            x = kHomeX;
            y = kHomeY;
            LayWaypointRow(*this, 5, 50.0f, 80.0f, 30.0f, 70.0f, 10.0f);
            flags &= static_cast<uint8_t>(~kUnitNoDamage);
            break;
        case 12:
            MoveTo(120, kPauseX, kHomeY);
            break;
        case 13:
            ShowNotice(kCutInKind, kCutInValue);
            MoveTo(240, kPauseX, kLastCardY);
            break;
        case 14:
            // Shots strike without damage until she starts walking.
            flags |= kUnitNoDamage;
            break;
        default:
            break;
    }
}

void Boss_Sollvane1::DrivePhase() {
    switch (phaseIndex) {
        case 0:
            OpenDialogue();
            AdvancePhase();
            return;
        case 2:
            if (attackFrames > kArrivalFrames) {
                vx = vy = 0.0f;
                OpenDialogue();
                AdvancePhase();
            }
            return;
        case 4:
            SwitchMusicStep(kStageMusic, kBossMusic);
            PhaseStep();
            return;
        case 15:
            PlayDefeat();
            if (attackFrames > kDefeatFrames) {
                vx = vy = 0.0f;
                OpenDialogue();
                AdvancePhase();
            }
            return;
        default:
            break;
    }
    const int32_t phase = phaseIndex;
    if (PhaseStep() != kPhasePowered) return;
    switch (phase) {
        case 5:
            // The non-spell attack stops its patterns for a frame.
            attackFrames = 0;
            holdFrames = 1;
            break;
        case 7:
        case 9:
        case 11:
            // Back to the middle, the patterns resting for a second.
            MoveTo(60, kHomeX, kHomeY);
            attackFrames = 0;
            holdFrames = 60;
            break;
        default:
            break;
    }
    if (phase == 5 || phase == 7 || phase == 9 || phase == 11 || phase == 14) ClearingWave(kBombClear, 10, false);
}

void Boss_Sollvane1::RunPatterns() {
    switch (phaseIndex) {
        case 5:
            AimedPairsFansAndBeam();
            break;
        case 7:
            DashAndArrowheads();
            break;
        case 9:
            FoldingFansAndOrbs();
            break;
        case 11:
            // The variant goes by the difficulty, not by the level: a filled
            // gauge on Normal stays in the easier one.
            if (PlayState.difficulty <= 2) {
                BeamsAndStars();
            } else {
                CurtainsAndCircles();
            }
            break;
        case 14:
            ClosingRings();
            break;
        default:
            break;
    }
}

void Boss_Sollvane1::CarryRings() {
    if (phaseIndex != 7 && phaseIndex != 14) return;
    if (phaseIndex == 14 && phaseFrames == 16) barrier = CreateBarrier(this, kRingPurple, 16.0f);
    if (!HoldsBarrier(barrier, this)) {
        // Faded or never made (a full list): forgotten.
        barrier = nullptr;
        return;
    }
    // The first card's ring grows from 32 to 128, the last card's from 16 to 48.
    const float radius = phaseIndex == 7 ? static_cast<float>(std::min(attackFrames, 96)) + 32.0f
                                         : static_cast<float>(std::min(attackFrames, 32)) + 16.0f;
    PlaceBarrier(*barrier, radius, x, y);
}
