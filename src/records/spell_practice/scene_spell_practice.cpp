/*
 * Lists the practice cards, lets only those already met be chosen, and starts the stage scene with
 * the chosen one. Init rebuilds the list for the current character and difficulty, and Update
 * reads it between the two fades. Leave records the destination in next and starts the fade-out,
 * after which Update returns it.
 */
#include "records/spell_practice/scene_spell_practice.h"

#include "app/assets/music.h"
#include "app/assets/sound_effects.h"
#include "app/assets/sound_table.h"
#include "app/play_state.h"
#include "bosses/spell_cards/spell_practice_records.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"
#include "stage/play_state_reset.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

}  // namespace

Scene_SpellPractice::Scene_SpellPractice() : list(MakeMenuCursor(kPracticeCardCount, true, true)) {}

bool Scene_SpellPractice::Init(uint8_t skipFrame) {
    Log("スペルカード練習画面へ遷移しました。\n");
    ResetLoopFields(skipFrame);
    PlayStateRecord& p = PlayState;
    p.playMode = kPlaySpellPractice;
    known = 0;
    int first = -1, last = -1;
    // first is the topmost known card, last the one practised before; a card no longer known under
    // this character or difficulty cannot become last.
    for (int i = 0; i < kPracticeCardCount; ++i) {
        const bool met = PracticeCardKnown(p.character, kPracticeCards[i].spell, p.difficulty);
        list.enabled[i] = met ? 1 : 0;
        if (!met) continue;
        ++known;
        if (first < 0) first = i;
        if (kPracticeCards[i].spell == p.practiceSpell) last = i;
    }
    // Back from a practice the list stands on that card, ready for a retry.
    list.selected = list.previous = last >= 0 ? last : (first >= 0 ? first : 0);
    PlayMusic(kMusicResult, false);
    return true;
}

bool Scene_SpellPractice::Finalize() {
    StopMusic(kMusicResult);
    Log("スペルカード練習画面を終了しました。\n");
    return true;
}

void Scene_SpellPractice::Leave(int sceneId) {
    next = sceneId;
    subCounting = 1;
    subFrames = 0;
}

int Scene_SpellPractice::Update() {
    // Once leaving, the list takes no more input, so the destination cannot change.
    if (subCounting != 0) {
        FadeMusic(kMusicResult, subFrames, kSpellPracticeFadeFrames);
        return subFrames > kSpellPracticeFadeFrames ? next : kSceneStay;
    }
    if (frameCount <= kSpellPracticeFadeFrames) return kSceneStay;
    const int result = list.Step();
    // Deciding on an unknown card does nothing, not even a sound.
    if (result == kMenuDecided && list.enabled[list.selected]) {
        PlaySoundEffect(kSoundDecision, true, 1.0f);
        const PracticeCard& card = kPracticeCards[list.selected];
        // The reset comes first so that it cannot wipe the stage, card and bombs set below.
        ResetPlayState(true);
        PlayState.stage = static_cast<uint16_t>(card.stage);
        PlayState.practiceSpell = static_cast<uint16_t>(card.spell);
        PlayState.bombs = 3;
        Leave(kSceneStage);
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        Leave(kSceneTitle);
    }
    return kSceneStay;
}
