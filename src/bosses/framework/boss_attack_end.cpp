// The end of an attack: its bonus, the spell-card counts, the sounds and
// displays of each result, the clearing waves and the items.
#include <algorithm>
#include <cmath>

#include "app/play_state.h"
#include "app/scene.h"
#include "app/assets/sound_effects.h"
#include "bosses/framework/boss.h"
#include "bosses/spell_cards/spell_records.h"
#include "objects/enemies/enemy_drops.h"
#include "player/my_bomb.h"
#include "stage/global_info.h"
#include "stage/information.h"
#include "stage/scene_stage.h"
#include "stage/stage_score.h"

namespace {

// Caps the displayed number only; the points are paid from the uncapped value.
constexpr int64_t kShownBonusLimit = 99999999;

// The points for a result: the bonus times its factor, cut to whole hundreds.
void PayBonus(int64_t value, double factor) {
    const double scaled = std::trunc(static_cast<double>(value) * factor);
    // The clamp keeps the amount within int32_t for the cast below. For example, 12345 at 0.7
    // scales to 8641 and pays 8600.
    const int64_t points = static_cast<int64_t>(std::clamp(scaled, -2147483648.0, 2147483647.0)) / 100 * 100;
    // A negative bonus pays nothing rather than taking score away.
    if (points >= 0) AddScore(static_cast<int32_t>(points));
}

int32_t Shown(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, kShownBonusLimit)); }

TaskList* Notices() { return CurrentStage != nullptr ? CurrentStage->NoticeList() : nullptr; }
TaskList* Banners() { return CurrentStage != nullptr ? CurrentStage->InfoList() : nullptr; }

void Play(SoundId sound) { PlaySoundEffect(sound, true, 1.0f); }

}  // namespace

// The factor is a half at the time limit and gains 0.0005 for each frame left: with a limit of
// 3000 and 1000 frames gone it is 0.5 + 0.0005 * 2000 = 1.5. With elapsedFifth those 1000 frames
// count as 200, which gives 1.9.
int64_t Boss::BonusValue(bool elapsedFifth) const {
    const int32_t elapsed = elapsedFifth ? phaseFrames / 5 : phaseFrames;
    const double factor = 0.5 + 0.0005 * (static_cast<double>(attack.timeLimit) - elapsed);
    return static_cast<int64_t>(std::trunc(factor * attack.bonusBase));
}

void Boss::EndNonSpell(int32_t result) {
    // Read before EndAttack, which resets phaseFrames and replaces attack. The notice shows this
    // full value, while the points paid below take the result's factor.
    const int64_t v = BonusValue();
    CreateInformation(Notices(), result, Shown(v));
    switch (result) {
        case kNonSpellDestroyed:
        case kNonSpellAbsorbedUntouched:
            PayBonus(v, 1.0);
            break;
        case kNonSpellAbsorbed:
            PayBonus(v, 0.7);
            break;
        // Failure and time-out both land here.
        default:
            PayBonus(v, 0.2);
            break;
    }
    EndAttack(result);
}

void Boss::EndSpell(int32_t result) {
    const int64_t v = BonusValue(result == kSpellAbsorbedUntouched);
    // This tally and the two in the cases below rise in replays too; only the record table is held
    // back.
    PlayState.spellsEnded += 1;
    // A watched replay pays as the recorded run did but counts nothing.
    const bool counts = PlayState.playMode != kPlayReplay;
    SpellRecordTable& records = CardRecords();
    const int character = PlayState.character, difficulty = PlayState.difficulty;
    switch (result) {
        case kSpellCaptured:
            PlayState.spellsCaptured += 1;
            if (counts) AddCapture(records, character, attack.spellId, difficulty);
            Play(kSoundSpellGet);
            CreateBanner(Banners(), 1, Shown(v));
            PayBonus(v, 1.0);
            break;
        case kSpellFailed:
            Play(kSoundSpellFailed);
            CreateBanner(Banners(), 2, Shown(v));
            PayBonus(v, 0.2);
            break;
        case kSpellTimedOut:
            Play(kSoundSpellTimeout);
            PlayState.spellsTimedOut += 1;
            CreateBanner(Banners(), 3, Shown(v));
            PayBonus(v, 0.2);
            break;
        case kSpellAbsorbed:
            Play(kSoundSpellAbsorb);
            // An absorbed card goes into the record table as a capture but does not raise
            // spellsCaptured.
            if (counts) AddCapture(records, character, attack.spellId, difficulty);
            CreateBanner(Banners(), 4, Shown(v));
            PayBonus(v, 0.7);
            break;
        case kSpellAbsorbedUntouched:
            Play(kSoundSpellDoteat);
            if (counts) AddCapture(records, character, attack.spellId, difficulty);
            CreateBanner(Banners(), 5, Shown(v));
            PayBonus(v, 1.0);
            break;
        default:
            break;
    }
    // Undoes the hiding that BeginAttack set for the card.
    if (CurrentStage != nullptr) CurrentStage->backgroundHidden = 0;
    // From here on PhaseStep returns early, so no later phase begins.
    if (practising) practiceOver = 1;
    EndAttack(result);
}

void Boss::EndAttack(int32_t result) {
    attackNumber += 1;
    phaseRunning = 0;
    // The attack's bullets (hardened ones too), then its ordinary enemies.
    ClearingWave(kBombClearHard, 30, true);
    ClearingWave(kBombSweep, 30, true);
    // Moves phaseIndex on, so that StepAttack sees the next phase's kind when it calls Changed
    // after this.
    ResetPhaseCounters();
    // Stays set until BeginAttack clears it for the next attack.
    flags |= kUnitIdle;
    damageRate = 1.0f;
    // A non-spell result is never whole, so it gets the lesser pattern of its class: 2 for class
    // 2, 110 for class 3.
    const bool whole = result == kSpellCaptured || result == kSpellAbsorbedUntouched;
    if (attack.dropClass == 2) DropItems(*this, whole ? 110 : 2);
    if (attack.dropClass == 3) DropItems(*this, whole ? 111 : 110);
    // Comes last because the drops above still read attack.dropClass.
    attack = kNoAttack;
}
