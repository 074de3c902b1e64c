// Score arithmetic on the run and stage score pairs, and the extra life.
#pragma once

#include <cstdint>

constexpr int32_t kScoreLowLimit = 100000000;  // the low part stays below this

// Adds points to the run score pair and the stage score pair, carrying into
// the high parts.
void AddScore(int32_t points);

// True when the pair (high, low) is at least the plain score `points`.
bool ScoreAtLeast(int32_t high, int32_t low, int64_t points);

// One extra life; at 9 lives it becomes three bombs (or 1000000 points each
// once the bombs are full).
void AddLife();
