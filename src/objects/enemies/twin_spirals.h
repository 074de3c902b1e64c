// Two counter-rotating spirals of ring bursts, half a period apart: the
// attack of the fire cart and of the spiral turret.
#pragma once

#include <cstdint>

class Enemy;

struct TwinSpirals {
    float spin[2] = {0.0f, 0.0f};       // each side's turning angle
    float burstBase[2] = {0.0f, 0.0f};  // the angle a burst's rows start from

    // One frame, from the enemy's frame 121 on.
    void Step(const Enemy& e);
};
