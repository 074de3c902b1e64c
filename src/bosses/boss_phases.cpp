// The phase machine: intros, declarations, pauses and dialogue waits lead into
// the attacks, and each attack ends on hit points, time or the absorb gauge.
#include "app/play_state.h"
#include "app/scene.h"
#include "app/sound_effects.h"
#include "bosses/boss.h"
#include "bosses/spell_records.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

// Moves to the next table entry and restarts both clocks, so the next CheckAlive brings
// phaseFrames to 1. holdFrames and powerFlash carry over.
void Boss::ResetPhaseCounters() {
    phaseIndex += 1;
    vx = vy = 0.0f;
    attackFrames = 0;
    phaseFrames = 0;
    phaseWork = 0;
    moving = 0;
    moveFrame = 0;
    absorbed = 0;
    powered = 0;
}

void Boss::AdvancePhase() { ResetPhaseCounters(); }

// Needs attack already filled by SetupAttack. The reset steps phaseIndex from the intro or
// declaration onto the attack's own entry; phaseRunning then lets CheckAlive run the countdown and
// stop marking the boss idle.
void Boss::BeginAttack() {
    hp = attack.maxHp;
    if (attack.shielded) flags |= kUnitNoHit | kUnitNoDamage;
    flags &= static_cast<uint8_t>(~kUnitIdle);
    ResetPhaseCounters();
    // Each attack starts eligible again; CaptureFlag reads this back when the attack ends.
    if (CurrentStage != nullptr && CurrentStage->ship != nullptr) CurrentStage->ship->captureEligible = 1;
    if (attack.spellId != -1) {
        // A watched replay fights the card but leaves the records alone.
        if (PlayState.playMode != 2) AddAttempt(PlayState.character, attack.spellId, PlayState.difficulty);
        if (CurrentStage != nullptr) CurrentStage->backgroundHidden = 1;
    }
    phaseRunning = 1;
}

// Call it only after phaseIndex has moved: it looks at the new entry's kind, and a dialogue not
// opened here would be found inactive by PhaseStep and stepped past.
int32_t Boss::Changed() {
    if (CurrentPhaseKind() == kPhaseDialogue) OpenDialogue();
    return kPhaseChanged;
}

// SetupAttack is tied to phaseFrames even when clock is attackFrames, which can sit at 0 during a
// hold. With a wait of 90 the attack begins when the clock reads 91.
int32_t Boss::StepIntro(int32_t clock, int32_t wait) {
    if (phaseFrames == 1) SetupAttack();
    if (clock <= wait) return kPhaseSame;
    BeginAttack();
    barrier = nullptr;
    return Changed();
}

// The tests run in order, so hit points outrank time, and time outranks the gauge, when several
// are met on one frame. Exactly 0 hit points, or a clock equal to the limit, still fights on.
int32_t Boss::StepNonSpell() {
    if (hp < 0) {
        PlaySoundEffect(kSoundCrash1, true, 1.0f);
        EndNonSpell(CaptureFlag() ? kNonSpellDestroyed : kNonSpellFailed);
        return Changed();
    }
    if (phaseFrames > attack.timeLimit) {
        EndNonSpell(kNonSpellTimedOut);
        return Changed();
    }
    if (absorbed > attack.absorbThreshold) {
        if (!powered) {
            powered = 1;
            // The surplus is dropped: with a threshold of 10000, a gauge at 10300 restarts from 0
            // and must pass 10000 again to end the attack.
            absorbed = 0;
            powerFlash = attack.powerFrames;
            return kPhasePowered;
        }
        if (!CaptureFlag()) {
            EndNonSpell(kNonSpellFailed);
        } else {
            EndNonSpell(hp == attack.maxHp ? kNonSpellAbsorbedUntouched : kNonSpellAbsorbed);
        }
        return Changed();
    }
    return kPhaseSame;
}

int32_t Boss::StepSpell() {
    if (hp < 0) {
        EndSpell(CaptureFlag() ? kSpellCaptured : kSpellFailed);
        return Changed();
    }
    if (phaseFrames > attack.timeLimit) {
        EndSpell(kSpellTimedOut);
        return Changed();
    }
    if (absorbed > attack.absorbThreshold) {
        if (!powered) {
            // The card's bullets go with the first fill; a non-spell keeps them.
            ClearingWave(kBombClear, 10, false);
            powered = 1;
            absorbed = 0;
            powerFlash = attack.powerFrames;
            return kPhasePowered;
        }
        if (!CaptureFlag()) {
            EndSpell(kSpellFailed);
        } else {
            EndSpell(hp == attack.maxHp ? kSpellAbsorbedUntouched : kSpellAbsorbed);
        }
        return Changed();
    }
    return kPhaseSame;
}

int32_t Boss::PhaseStep() {
    switch (CurrentPhaseKind()) {
        case kPhaseIntro:
            return StepIntro(phaseFrames, kIntroFrames);
        case kPhaseIntroOnAttackClock:
            return StepIntro(attackFrames, kIntroFrames);
        case kPhaseDeclaration:
            if (phaseFrames == 1) {
                PlaySoundEffect(kSoundSpellAssert, true, 1.0f);
                SetupAttack();
            }
            if (attackFrames <= kDeclarationFrames) return kPhaseSame;
            barrier = nullptr;
            BeginAttack();
            return Changed();
        case kPhasePause:
            if (attackFrames <= kPauseFrames) return kPhaseSame;
            AdvancePhase();
            return Changed();
        case kPhaseDialogue:
            // Without a stage the wait ends at once instead of holding the boss here.
            if (CurrentStage != nullptr && CurrentStage->dialogue.active) return kPhaseSame;
            AdvancePhase();
            return Changed();
        case kPhaseNonSpell:
            return StepNonSpell();
        case kPhaseSpell:
            return StepSpell();
        default:
            return kPhaseSame;
    }
}
