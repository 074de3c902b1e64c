// Spell practice: a boss entered at one card's declaration, and the counts a
// card adds to.
#include "app/play_state.h"
#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "bosses/spell_cards/spell_records.h"

bool Boss::EnterAtSpellCard(int32_t spellId) {
    // A declaration the fight never reaches sets up no card (-1).
    if (spellId < 0) return false;
    // Walk the table as the fight would: every attack phase before a
    // declaration raises the attack number its SetupAttack reads.
    const int32_t keptIndex = phaseIndex, keptNumber = attackNumber;
    const AttackParams kept = attack;
    int32_t attacks = 0;
    for (int32_t i = 0; i < phaseCount; ++i) {
        phaseIndex = i;
        const int32_t kind = CurrentPhaseKind();
        if (kind == kPhaseDeclaration) {
            attackNumber = attacks;
            SetupAttack();
            const bool found = attack.spellId == spellId;
            attack = kept;
            if (found) {
                phaseFrames = attackFrames = 0;
                practising = 1;
                // From wherever the boss waits off the field; a boss whose
                // declaration moves it replaces this move with its own.
                MoveTo(kPracticeEntryFrames, kPracticeEntryX, kPracticeEntryY);
                return true;
            }
        }
        if (kind == kPhaseNonSpell || kind == kPhaseSpell) ++attacks;
    }
    phaseIndex = keptIndex;
    attackNumber = keptNumber;
    return false;
}

SpellRecordTable& CardRecords() {
    return PlayState.playMode == kPlaySpellPractice ? SpellPracticeRecords : SpellRecords;
}
