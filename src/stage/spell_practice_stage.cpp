// Spell practice on the stage: the practised card's boss enters at its
// declaration, and the run ends a little after the card does (its result
// shown, the field faded out), or when the ship is lost; the list of cards
// comes back (the counts are saved as the scene ends).
#include "app/play_state.h"
#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "objects/spawner/spawner_classes.h"
#include "stage/scene_stage.h"

namespace {

// The result banner shows for 120 frames; the fade takes the last 30.
constexpr int32_t kAfterCardFrames = 150;
constexpr int32_t kAfterMissFrames = 60;

const PracticeCard* CardOf(int spell) {
    for (const PracticeCard& card : kPracticeCards)
        if (card.spell == spell) return &card;
    return nullptr;
}

}  // namespace

bool Scene_Stage::StartSpellPractice() {
    const PracticeCard* card = CardOf(PlayState.practiceSpell);
    if (card == nullptr || card->stage != PlayState.stage) return false;
    if (!CreateBoss(BossList(), static_cast<uint16_t>(card->boss)) || currentBoss == nullptr) return false;
    return currentBoss->EnterAtSpellCard(card->spell);
}

void Scene_Stage::EndSpellPractice() {
    if (endFrame != 0) return;
    endFrame = frameCount + (PlayState.spellsEnded > 0 ? kAfterCardFrames : kAfterMissFrames);
}

int Scene_Stage::SpellPracticeChecks() {
    if (PlayState.spellsEnded > 0) EndSpellPractice();
    if (endFrame != 0 && frameCount >= endFrame) return kSceneSpellPractice;
    return kSceneStay;
}
