// The one record of the current run: choices, score, resources and counters.
#pragma once

#include <cstdint>

enum PlayMode : uint16_t {
    kPlayNormal = 0,
    kPlayPractice = 1,        // stage practice
    kPlayReplay = 2,          // replay playback
    kPlaySpellPractice = 3,   // one spell card alone (practiceSpell)
    kPlayViewing = 5,         // the replay or records scene entered to view
};

struct PlayStateRecord {
    uint16_t difficulty = 2;  // 0 Easy .. 5 Overdrive
    uint16_t character = 0;   // 0 Tessaly, 1 Pelliwen, 2 Morrit
    int32_t scoreHigh = 0, scoreLow = 0;            // low part below 100000000
    int32_t stageScoreHigh = 0, stageScoreLow = 0;  // this stage's share
    int32_t inputCursor = 0;   // position in the stage's input record
    int32_t extendIndex = 0;   // next extend threshold
    int32_t releaseCount = 0;
    int32_t gauge = 0;         // 0..50000
    uint16_t lives = 3;        // at most 9
    uint16_t bombs = 3;        // at most 8
    uint16_t stage = 1;        // from 1
    uint16_t playMode = 0;     // a PlayMode

    // Run totals.
    int32_t graze = 0, gaugeItems = 0, itemValue = 0, enemiesDestroyed = 0;
    // This stage's counters (the stage copy of enemiesDestroyed is enemiesDestroyedAll).
    int32_t grazeAll = 0, gaugeItemsAll = 0, itemValueAll = 0, enemiesDestroyedAll = 0;
    int32_t spellsEnded = 0, spellsCaptured = 0, spellsTimedOut = 0;
    int32_t itemsCollected = 0, itemsSpawned = 0, bombsUsed = 0, misses = 0, bombsAtMisses = 0;

    int32_t stageStartTime = 0;  // kit clock at the stage start; the stage's random seed
    uint8_t replaySavable = 1;
    uint16_t replaySlot = 0;     // 1..15 once chosen
    uint8_t replayWriteFailed = 0;
    uint8_t extraUnlocked = 0;   // this run's clear unlocked Morrit: the result says so
    uint16_t practiceSpell = 0;  // spell practice: the card played, 0..6
};

extern PlayStateRecord PlayState;

// Adds to a counter or a score part, stopping at the top instead of
// overflowing: a stage may start from any count a replay's snapshot holds.
inline void AddCapped(int32_t& value, int32_t amount) {
    const int64_t sum = int64_t{value} + amount;
    value = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

// Extend thresholds, in points.
constexpr int32_t kExtendThresholds[] = {5000000, 10000000, 20000000, 35000000,
                                         60000000, 100000000, 200000000};
