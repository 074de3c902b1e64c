// Trebbit's fight: entrance, the attacks' set-up, the sidestep of attack 1,
// then the exit with its shower of items. The sidestep's table has a column
// per effective level (L0..L6), read when used.
#include "bosses/trebbit1/boss_trebbit1.h"

#include "app/play_state.h"
#include "objects/tasks/game_math.h"
#include "player/my_bomb.h"

namespace {

constexpr int kLevels = kLastEffectiveLevel + 1;

// The sidestep of attack 1.
constexpr float kStepBase[kLevels] = {30, 35, 40, 50, 60, 70, 70};
constexpr float kStepSpread[kLevels] = {15, 25, 40, 55, 70, 80, 90};
constexpr int32_t kStepFrames[kLevels] = {90, 77, 65, 55, 47, 40, 35};

// The exit: it waits a second, showers the items and flies off the top.
constexpr int32_t kShowerFrame = 60;
constexpr int32_t kShowerPattern = 5;  // a ring of 32
constexpr float kLeaveY = -80.0f;

}  // namespace

Boss_Trebbit1::Boss_Trebbit1(TaskList& list) : Boss(list, kBossTrebbit) {
    x = 210.0f;
    y = -100.0f;
    phaseCount = kPhaseCount;
    flags = 0;
    spinA = RandomSigned() * kPi;
    spinB = RandomSigned() * kPi;
    MoveTo(90, 210.0f, 120.0f);
}

void Boss_Trebbit1::SetupAttack() {
    const int32_t d = PlayState.difficulty;
    AttackParams p;
    p.spellId = -1;
    p.shielded = 0;
    p.powerFrames = 5;
    switch (attackNumber) {
        case 0:
            p.timeLimit = 1800;
            p.maxHp = 4000;
            p.absorbThreshold = d >= 4 ? 6000 - 400 * d : 6000;
            p.bonusBase = 60000;
            p.dropClass = 3;
            break;
        case 1:
            p.timeLimit = 2700;
            p.maxHp = 7200;
            p.absorbThreshold = d >= 3 ? 12000 - 600 * d : 12000;
            p.bonusBase = 90000;
            p.dropClass = 0;
            break;
        default:
            p.timeLimit = 1500;
            p.maxHp = 3500;
            p.absorbThreshold = 10000;
            p.bonusBase = 0;
            p.dropClass = 0;
            break;
    }
    attack = p;
}

void Boss_Trebbit1::Update() {
    if (phaseIndex == 4) {
        Exit();
    } else if (PhaseStep() == kPhasePowered && (phaseIndex == 1 || phaseIndex == 3)) {
        PauseForFilledGauge();
    }
    switch (phaseIndex) {
        case 0:
        case 1:
            MoveStep();
            break;
        case 3: {
            const int32_t l = EffectiveLevel();
            SidestepTowardShip(kStepBase[l], kStepSpread[l], kStepFrames[l]);
            MoveStep();
            break;
        }
        case 4:
            ExitWithShower(kShowerFrame, kShowerPattern);
            break;
        default:
            break;
    }
    switch (phaseIndex) {
        case 1:
            Rings();
            break;
        case 2:
            SummonSpirits();
            break;
        case 3:
            RainAndBursts();
            break;
        default:
            break;
    }
}

void Boss_Trebbit1::Exit() {
    // Whatever the attack's own waves left (spirits included) goes at once.
    if (attackFrames == 1) CreateBomb(kBombSweep, x, y, 30);
    if (y < kLeaveY) AdvancePhase();
}
