// The shapes bombs share between their bullet and enemy tests.
#pragma once

#include <cstdint>

class MyBomb;

// Radius of a clearance or sweep (kinds 0-2): grows in whole units to 750
// over the bomb's duration. -1 (nothing inside) for a duration below 1.
int32_t ClearRadius(const MyBomb& bomb);
// How far Morrit's circles have grown: min(0.0012 e^2, 3); its picture's
// scale, and a fiftieth of its radius.
float MorritScale(int32_t elapsed);
inline float MorritRadius(int32_t elapsed) { return 50.0f * MorritScale(elapsed); }
