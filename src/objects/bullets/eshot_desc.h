// What a spawner fills in to fire one enemy bullet; copied into the EShot.
#pragma once

#include <cstdint>

class Character;

struct EShotDesc {
    float x = 0.0f, y = 0.0f;    // spawn position
    float vx = 0.0f, vy = 0.0f;  // initial velocity
    uint16_t graphic = 0;
    int32_t moveKind = 51;   // 51 and every number without a script fly straight
    int32_t absorbKind = 1;  // gauge value class 0..7
    float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f;
    int32_t k1 = 0, k2 = 0;
    uint8_t hold = 0;  // frames the script waits before it starts
    Character* owner = nullptr;   // orbit centre, fading radius source
    Character* target = nullptr;  // the object an attached bullet (kind 48) follows
};

inline void ResetEShotDesc(EShotDesc& desc) { desc = EShotDesc{}; }
