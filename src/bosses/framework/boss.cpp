// The boss's life on the stage: becoming the current boss, the per-frame
// timers, the level that scales every pattern and the attack cycle.
#include "bosses/framework/boss.h"

#include <algorithm>

#include "app/play_state.h"
#include "app/scene.h"
#include "app/assets/sound_effects.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "stage/information.h"
#include "stage/scene_stage.h"

namespace {

// The last ten seconds tick once a second.
constexpr int32_t kCountdownFrames = 600;

}  // namespace

// Takes over as current boss without looking for an earlier one, which is why the release code
// compares with this before clearing. powered is still 0, so startLevel is the plain difficulty
// held to 0..6.
Boss::Boss(TaskList& list, int32_t number) : Unit(list, 0.0f, 0.0f), bossNumber(number) {
    startLevel = EffectiveLevel();
    if (CurrentStage != nullptr) {
        CurrentStage->currentBoss = this;
        CurrentStage->bossPresent = 1;
    }
}

void Boss::Destroy(int release) {
    // Normally CheckAlive has let go already; a boss removed with the whole
    // list at the stage's end must not stay behind as the current boss.
    if (alive && CurrentStage != nullptr && CurrentStage->currentBoss == this) {
        CurrentStage->currentBoss = nullptr;
        CurrentStage->bossPresent = 0;
    }
    Unit::Destroy(release);
}

// phaseFrames advances even while a hold keeps attackFrames at 0, so a held pattern still uses up
// the time limit.
bool Boss::CheckAlive() {
    if (holdFrames > 0) {
        holdFrames -= 1;
        attackFrames = 0;
    } else {
        attackFrames += 1;
    }
    phaseFrames += 1;
    if (phaseRunning) {
        flags &= static_cast<uint8_t>(~kUnitIdle);
        const int32_t left = attack.timeLimit - phaseFrames;
        // With a limit of 3600 this sounds at phaseFrames 3000, 3060 and so on to 3540, ten times
        // in all.
        if (left > 0 && left <= kCountdownFrames && left % 60 == 0) PlaySoundEffect(kSoundOK, true, 1.0f);
    } else {
        flags |= kUnitIdle;
    }
    if (powerFlash > 0) {
        flags |= kUnitFlashing;
        powerFlash -= 1;
    } else {
        flags &= static_cast<uint8_t>(~kUnitFlashing);
    }
    // The last table entry only marks the end: with 8 entries the boss leaves on reaching index 7.
    // phaseCount must be set before the first check, since its default of 0 makes this true at
    // once.
    if (phaseIndex >= phaseCount - 1) {
        if (CurrentStage != nullptr && CurrentStage->currentBoss == this) {
            CurrentStage->currentBoss = nullptr;
            CurrentStage->bossPresent = 0;
        }
        return false;
    }
    return true;
}

void Boss::DrawSpellBackground() {
    if (IsStageBoss()) DrawStageSpellBackdrop();
}

// The clamp matters at the top: difficulty 6 while powered would give 7, past the last level.
int32_t Boss::EffectiveLevel() const {
    return std::clamp(static_cast<int32_t>(PlayState.difficulty) + (powered ? 1 : 0), 0, kLastEffectiveLevel);
}

void Boss::SetCycle(int32_t t0, int32_t t1, int32_t t3, int32_t t4, int32_t t5) {
    const int32_t steps[kBossCycleSteps] = {t0, t1, 60, t3, t4, t5, 0, 0, 0, 0};
    std::copy(steps, steps + kBossCycleSteps, cycle);
}

// Wraps attackFrames over the summed cycle and walks the steps. After SetCycle(100, 30, 40, 50,
// 20) the sum is 300, so attackFrames 420 wraps to 120, which lies past step 0 and gives index 1,
// frame 20. Steps of length 0 are passed over.
void Boss::CyclePosition(int32_t* index, int32_t* frame) const {
    *index = 0;
    *frame = 0;
    int64_t total = 0;
    for (int32_t t : cycle) total += t;
    // An empty cycle stays at step 0, frame 0, and avoids a remainder by zero below.
    if (total <= 0) return;
    const int64_t p = attackFrames % total;
    int64_t start = 0;
    for (int32_t i = 0; i < kBossCycleSteps; ++i) {
        if (p < start + cycle[i] || i == kBossCycleSteps - 1) {
            *index = i;
            *frame = static_cast<int32_t>(p - start);
            return;
        }
        start += cycle[i];
    }
}

int32_t Boss::CycleIndex() const {
    int32_t index, frame;
    CyclePosition(&index, &frame);
    return index;
}

int32_t Boss::CycleFrame() const {
    int32_t index, frame;
    CyclePosition(&index, &frame);
    return frame;
}

// An index off either end gives kPhaseScripted, on which PhaseStep does nothing.
int32_t Boss::PhaseKindAt(const int32_t* table, int32_t size) const {
    return phaseIndex >= 0 && phaseIndex < size ? table[phaseIndex] : kPhaseScripted;
}

void Boss::PauseForFilledGauge() {
    // Keeps attackFrames at 0 through the next CheckAlive, so the cycle restarts from step 0.
    holdFrames = 1;
    attackFrames = 0;
    ClearingWave(kBombClear, 10, false);
}

MyBomb* Boss::ClearingWave(int32_t kind, int32_t duration, bool owned) {
    MyBomb* wave = CreateBomb(kind, x, y, duration);
    if (wave != nullptr && owned) wave->owner = this;
    return wave;
}

void Boss::OpenDialogue() {
    if (CurrentStage != nullptr) CurrentStage->StartDialogue();
}

void Boss::ShowNotice(int32_t kind, int32_t value) {
    CreateInformation(CurrentStage != nullptr ? CurrentStage->NoticeList() : nullptr, kind, value);
}

bool Boss::LetsFieldDrain() {
    const int32_t kind = CurrentPhaseKind();
    return phaseRunning && (kind == kPhaseNonSpell || kind == kPhaseSpell) && phaseFrames >= kFieldHoldFrames;
}

// No stage or no ship reads as a lost flag, so a boss beaten then counts as failed.
bool CaptureFlag() {
    return CurrentStage != nullptr && CurrentStage->ship != nullptr && CurrentStage->ship->captureEligible != 0;
}

const char* BossClassName(int32_t number) {
    switch (number) {
        case kBossTrebbit:
            return "Boss_Trebbit1";
        case kBossSollvane:
            return "Boss_Sollvane1";
        case kBossQuorrel:
            return "Boss_Quorrel1";
        case kBossLavirre:
            return "Boss_Lavirre1";
        default:
            return "";
    }
}
