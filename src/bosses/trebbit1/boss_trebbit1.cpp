// Trebbit's fight: entrance, the attacks' set-up, the sidestep of attack 1,
// then the exit with its shower of items.
#include "bosses/trebbit1/boss_trebbit1.h"

#include "app/play_state.h"
#include "player/my_bomb.h"

Boss_Trebbit1::Boss_Trebbit1(TaskList& list) : MidBoss(list, kBossTrebbit) {}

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
            // The threshold drops only from difficulty 4: 6000 - 400 x 4 = 4400, then 4000 at 5.
            p.absorbThreshold = d >= 4 ? 6000 - 400 * d : 6000;
            p.bonusBase = 60000;
            p.dropClass = 3;
            break;
        case 1:
            p.timeLimit = 2700;
            p.maxHp = 7200;
            // Here the drop starts one difficulty earlier: 10200 at 3, 9600 at 4 and 9000 at 5.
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
    // PhaseStep isn't called in phase 4, so Exit has to advance the phase itself.
    if (phaseIndex == 4) {
        Exit();
    } else if (PhaseStep() == kPhasePowered && (phaseIndex == 1 || phaseIndex == 3)) {
        PauseForFilledGauge();
    }
    // phaseIndex is read afresh here and in the switch below, so a phase change made above already
    // decides this frame's movement and firing.
    switch (phaseIndex) {
        case 0:
        case 1:
            MoveStep();
            break;
        case 3: {
            Sidestep();
            MoveStep();
            break;
        }
        case 4:
            ShowerAndLeave();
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

// The test for frame 1 makes a single wave instead of one on each frame of the exit. The phase
// lasts until OffTheTop is true, however many frames that takes.
void Boss_Trebbit1::Exit() {
    // Whatever the attack's own waves left (spirits included) goes at once.
    if (attackFrames == 1) CreateBomb(kBombSweep, x, y, 30);
    if (OffTheTop()) AdvancePhase();
}
