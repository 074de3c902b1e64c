/*
 * Edits the global PlayState record in place at the turning points of a run: start, next stage,
 * continue and retry. The continue count has no field of its own but lives in the score's last two
 * digits, which ties the continue functions to scoreLow.
 */
#include "stage/play_state_reset.h"

#include <cstdio>
#include <string>

#include "app/play_state.h"
#include "kit/system/paths.h"

void DeleteStageTempFiles() {
    for (int digit = 0; digit <= 9; ++digit) {
        for (const char* kind : {"ini", "pry"}) {
            std::string path = "dat\\stage" + std::to_string(digit) + "_" + kind;
            std::remove(NativePath(path).c_str());  // a missing file is fine
        }
    }
}

void ResetPlayState(bool newRun) {
    PlayStateRecord& p = PlayState;
    p.scoreLow = p.scoreHigh = 0;
    p.inputCursor = 0;
    p.stageScoreLow = p.stageScoreHigh = 0;
    p.extendIndex = 0;
    p.releaseCount = 0;
    p.gauge = 0;
    p.lives = 3;
    p.bombs = 3;
    if (newRun) p.stage = 1;
    p.graze = p.gaugeItems = p.itemValue = p.enemiesDestroyed = 0;
    p.grazeAll = p.gaugeItemsAll = p.itemValueAll = p.enemiesDestroyedAll = 0;
    p.spellsEnded = p.spellsCaptured = p.spellsTimedOut = 0;
    p.itemsCollected = p.itemsSpawned = p.bombsUsed = p.misses = p.bombsAtMisses = 0;
    p.stageStartTime = 0;
    p.replayWriteFailed = 0;
    p.replaySavable = 1;
    p.extraUnlocked = 0;
    DeleteStageTempFiles();
}

// Lives, bombs, gauge and extendIndex carry over. The stage score is not cleared here;
// Scene_Stage::Init does that.
void NextStage() {
    PlayStateRecord& p = PlayState;
    p.stage += 1;
    p.grazeAll = p.gaugeItemsAll = p.itemValueAll = p.enemiesDestroyedAll = 0;
    p.spellsCaptured = p.spellsTimedOut = p.spellsEnded = 0;
    p.itemsCollected = p.itemsSpawned = p.bombsUsed = p.misses = p.bombsAtMisses = 0;
    p.stageStartTime = 0;
}

bool ContinuesUsedUp() { return PlayState.scoreLow % 100 == kMaxContinues; }

void ApplyContinue() {
    PlayStateRecord& p = PlayState;
    // Drops the points but keeps the count: 4502 becomes 3. At 99 this would give 100, which reads
    // as no continues, so check ContinuesUsedUp first.
    p.scoreLow = p.scoreLow % 100 + 1;
    p.lives = 3;
    p.replaySavable = 0;
}

void RetryRun(bool practice, bool slowHeld) {
    // Saved first because the reset puts the stage back to 1.
    uint16_t stage = PlayState.stage;
    ResetPlayState(true);
    if (practice) PlayState.stage = stage;
    // Adding 5 modulo 6 steps down without going negative: 3 becomes 2, 0 becomes 5.
    if (slowHeld) PlayState.difficulty = static_cast<uint16_t>((PlayState.difficulty + 5) % 6);
}
