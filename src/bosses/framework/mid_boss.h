// What the two mid-bosses share: one phase table (the drop in, a non-spell
// attack, an intro, a second one, the exit), the drop from above the middle,
// the sidestep toward the ship's side during one of the attacks, the way out
// with its shower of items, and sprite sheets laid out alike.
#pragma once

#include <cstdint>

#include "bosses/framework/boss.h"

class MidBoss : public Boss {
public:
    // Above the middle of the field, on its way down to (210, 120).
    MidBoss(TaskList& list, int32_t number);

    double HitRadius() override { return 40.0; }
    void DrawSpellBackground() override {}
    bool IsStageBoss() override { return false; }
    int32_t PhaseTableSize() override { return kPhaseCount; }
    int32_t CurrentPhaseKind() override { return PhaseKindAt(kPhases, kPhaseCount); }

    static constexpr int32_t kPhaseCount = 6;
    static constexpr int32_t kPhases[kPhaseCount] = {kPhaseIntroOnAttackClock, kPhaseNonSpell, kPhaseIntro,
                                                     kPhaseNonSpell, kPhasePause, kPhaseScripted};

    // Two angles drawn at construction. Trebbit's rings turn from them;
    // Quorrel never reads hers, but the draws keep both fights' random
    // sequences alike.
    float spinA, spinB;

protected:
    // The sidestep toward the ship's side, every frame of the attack: one
    // draw for the step's length, a second for its height when a new step
    // starts (a decelerating move); the table goes by effective level.
    void Sidestep();
    // The way out, every frame of the exit: still for a second, the shower
    // of items then, and up and away after.
    void ShowerAndLeave();
    // Far enough above the field for the exit to end.
    bool OffTheTop() const { return y < -80.0f; }
    // The sheet's cell this frame: the drop's first frames, the climb away,
    // else the idle loop; cells run three to a row.
    int SpriteCell() const;
};
