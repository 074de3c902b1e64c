// The phase machine: intros, declarations, pauses and dialogue waits lead into
// the attacks, and each attack ends on hit points, time or the absorb gauge.
#include "app/play_state.h"
#include "app/scene.h"
#include "app/assets/sound_effects.h"
#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_records.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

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

void Boss::BeginAttack() {
    hp = attack.maxHp;
    if (attack.shielded) flags |= kUnitNoHit | kUnitNoDamage;
    flags &= static_cast<uint8_t>(~kUnitIdle);
    ResetPhaseCounters();
    if (CurrentStage != nullptr && CurrentStage->ship != nullptr) CurrentStage->ship->captureEligible = 1;
    if (attack.spellId != -1) {
        // A watched replay fights the card but leaves the records alone.
        if (PlayState.playMode != kPlayReplay)
            AddAttempt(CardRecords(), PlayState.character, attack.spellId, PlayState.difficulty);
        if (CurrentStage != nullptr) CurrentStage->backgroundHidden = 1;
    }
    phaseRunning = 1;
}

int32_t Boss::Changed() {
    if (CurrentPhaseKind() == kPhaseDialogue) OpenDialogue();
    return kPhaseChanged;
}

int32_t Boss::StepIntro(int32_t clock, int32_t wait) {
    if (phaseFrames == 1) SetupAttack();
    if (clock <= wait) return kPhaseSame;
    BeginAttack();
    barrier = nullptr;
    return Changed();
}

int32_t Boss::StepAttack(bool spell) {
    // A card's results are 0..4, a non-spell attack's the same ones plus 7.
    const int32_t base = spell ? kSpellCaptured : kNonSpellDestroyed;
    auto end = [&](int32_t offset) {
        if (spell) {
            EndSpell(base + offset);
        } else {
            EndNonSpell(base + offset);
        }
        return Changed();
    };
    if (hp < 0) {
        if (!spell) PlaySoundEffect(kSoundCrash1, true, 1.0f);
        return end(CaptureFlag() ? kSpellCaptured : kSpellFailed);
    }
    if (phaseFrames > attack.timeLimit) return end(kSpellTimedOut);
    if (absorbed > attack.absorbThreshold) {
        if (!powered) {
            // A card's bullets go with the first fill; a non-spell attack keeps them.
            if (spell) ClearingWave(kBombClear, 10, false);
            powered = 1;
            absorbed = 0;
            powerFlash = attack.powerFrames;
            return kPhasePowered;
        }
        if (!CaptureFlag()) return end(kSpellFailed);
        return end(hp == attack.maxHp ? kSpellAbsorbedUntouched : kSpellAbsorbed);
    }
    return kPhaseSame;
}

int32_t Boss::PhaseStep() {
    // After a practised card the boss waits where the next phase begins.
    if (practiceOver) return kPhaseSame;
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
            if (CurrentStage != nullptr && CurrentStage->dialogue.active) return kPhaseSame;
            AdvancePhase();
            return Changed();
        case kPhaseNonSpell:
            return StepAttack(false);
        case kPhaseSpell:
            return StepAttack(true);
        default:
            return kPhaseSame;
    }
}
