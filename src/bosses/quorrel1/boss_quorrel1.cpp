// Quorrel's fight: the drop on her thread, her sidestep during attack 0, back
// to the middle for attack 1, where she hangs still, then the climb away with
// its shower of items.
#include "bosses/quorrel1/boss_quorrel1.h"

#include "player/my_bomb.h"

Boss_Quorrel1::Boss_Quorrel1(TaskList& list) : MidBoss(list, kBossQuorrel) {}

void Boss_Quorrel1::SetupAttack() {
    AttackParams p;
    p.spellId = -1;
    p.shielded = 0;
    p.powerFrames = 5;
    switch (attackNumber) {
        case 0:
            p.timeLimit = 2400;
            p.maxHp = 5000;
            p.absorbThreshold = 10000;
            p.bonusBase = 80000;
            p.dropClass = 111;  // not a dropping class: the webs' end leaves no items
            break;
        case 1:
            p.timeLimit = 2100;
            p.maxHp = 8500;
            p.absorbThreshold = 12000;
            p.bonusBase = 200000;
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

void Boss_Quorrel1::Update() {
    // Back to the middle while attack 1 is announced.
    if (phaseIndex == 2 && attackFrames == 1) MoveTo(90, 210.0f, 120.0f);
    if (phaseIndex == 4) {
        Exit();
    } else if (PhaseStep() == kPhasePowered && (phaseIndex == 1 || phaseIndex == 3)) {
        PauseForFilledGauge();
    }
    switch (phaseIndex) {
        case 0:
        case 2:
            MoveStep();
            break;
        case 1: {
            Sidestep();
            MoveStep();
            break;
        }
        case 4:
            ShowerAndLeave();
            break;
        default:  // 3: she hangs still
            break;
    }
    if (phaseIndex == 1) WebsAndFan();
    if (phaseIndex == 3) BurstAndSpirals();
}

void Boss_Quorrel1::Exit() {
    // The webs and spirals the attack's own waves missed go at once.
    if (attackFrames == 1) ClearingWave(kBombSweep, 30, false);
    if (OffTheTop()) AdvancePhase();
}
